/*
 * Turns the command line's words into an Options, or into a message saying what is wrong with
 * them, and writes the --help text from the same rows. parse_options walks the words once: name_of
 * finds the row, the row's function stores the value, and the row's action sets the mode. What
 * depends on the whole line, such as which options suit the mode, waits until the last word is
 * read. choose_printer then works on the finished Options and finds printer mistakes that
 * parse_options lets pass, so its error has to be looked at too.
 */
#include "app/options.h"

#include <cstddef>
#include <filesystem>
#include <utility>

#include "app/version.h"

namespace ffl {
namespace {

// A set of actions, for the modes an option goes with.
using Modes = unsigned;
// One bit for each action: kRun is 0 and gets bit 0, kImportStats is 6 and gets 1u << 6 = 64.
// There may be no more actions than an unsigned has bits.
constexpr Modes mode(Action action) { return 1u << static_cast<unsigned>(action); }
constexpr Modes kAnyMode = ~0u;
// The modes that credit a week from a file.
constexpr Modes kImports = mode(Action::kImportStats) | mode(Action::kImportNflverse);

// What an option does with its value: an empty text when it took it, else
// what was wrong with it.
using Apply = std::string (*)(Options&, std::string_view value);

// Rows are filled in by position, so a new field belongs last and with a default, as
// value_may_be_absent is. apply must point to a function even where there is nothing to store,
// because parse_options calls it without a null check.
struct OptionRow {
  std::string_view name;   // the long name without "--"; empty: short only
  char short_name;         // 0: none
  std::string_view value;  // the value's name in --help; empty: takes none
  std::string_view needs;  // "option --NAME needs ..." when the value is missing
  bool empty_value_ok;     // an empty value is a value (a date may be empty)
  bool once;               // given twice is a mistake; otherwise each one counts
  Action chooses;          // the mode it chooses; kRun: none
  Modes goes_with;         // the modes it may be given in
  Apply apply;
  std::string_view help;   // its --help text; lines after the first are indented
  // The value may be left out: the next word is taken for it only when it
  // does not start with "-".
  bool value_may_be_absent = false;
};

std::string add_folder(Options& o, std::string_view dir) {
  // Several add up, each relative to the one before, as with make and git.
  o.folder = (std::filesystem::path(o.folder) / dir).string();
  return {};
}

std::string take_pro_teams(Options& o, std::string_view list) {
  if (list == "current") {
    o.pro_teams = ProTeamList::kCurrent;
  } else if (list == "classic") {
    o.pro_teams = ProTeamList::kClassic;
  } else {
    return "unknown pro team list '" + std::string(list) + "' (current or classic)";
  }
  return {};
}

std::string take_sheet(Options& o, std::string_view sheet) {
  o.sheet = sheet;
  return {};
}

std::string take_date(Options& o, std::string_view date) {
  o.date = date;
  return {};
}

// A number of 1 to `digits` digits, from 1 up; 0 when it is none.
long whole_number(std::string_view text, std::size_t digits) {
  // The limit on digits also keeps the sum below from overflowing. "+3" gives 0, and so does "0"
  // itself, so a caller can't tell them apart and has to treat 0 as a mistake.
  if (text.empty() || text.size() > digits || text.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  long n = 0;
  for (const char ch : text) n = n * 10 + (ch - '0');
  return n;
}

std::string take_file_week(Options& o, std::string_view week) {
  o.week = whole_number(week, 2);
  if (o.week < 1) return "a week of the file is a number from 1 to 99, not '" + std::string(week) + "'";
  return {};
}

std::string take_season(Options& o, std::string_view season) {
  // whole_number also takes fewer digits than its limit, so the length is tested first and "26"
  // becomes 0. "0999" comes to 999 and fails the test below.
  o.season = season.size() == 4 ? whole_number(season, 4) : 0;
  if (o.season < 1000) return "a season is a year of four digits, such as 2026, not '" + std::string(season) + "'";
  return {};
}

std::string take_dry_run(Options& o, std::string_view) {
  o.dry_run = true;
  return {};
}

std::string take_print_command(Options& o, std::string_view command) {
  o.print_command = command;
  return {};
}

std::string take_week(Options& o, std::string_view week) {
  // At most three digits reach std::stol, which would throw on a text without a number or on one
  // too large. "1000" and "three" become 0 and get the message instead.
  const bool digits = !week.empty() && week.size() <= 3 && week.find_first_not_of("0123456789") == std::string_view::npos;
  o.week = digits ? std::stol(std::string(week)) : 0;
  if (o.week < 1) return "a week is a number from 1 to 999, not '" + std::string(week) + "'";
  return {};
}

std::string take_again(Options& o, std::string_view) {
  o.again = true;
  return {};
}

std::string take_site(Options& o, std::string_view site) {
  o.site = site;
  return {};
}

std::string take_phones(Options& o, std::string_view) {
  o.with_phones = true;
  return {};
}

std::string take_pdf_folder(Options& o, std::string_view folder) {
  o.pdf_folder = folder;
  return {};
}

std::string take_paper(Options& o, std::string_view name) {
  o.paper = sheet_size_named(name);
  if (!o.paper) return "unknown paper '" + std::string(name) + "' (letter or a4)";
  return {};
}

std::string take_print_format(Options& o, std::string_view format) {
  if (format != "text" && format != "pdf") return "unknown print format '" + std::string(format) + "' (text or pdf)";
  // "text" stores false, which differs from storing nothing: choose_printer tests whether there is
  // a value at all, and so refuses either format beside --pdf or without a print command.
  o.pdf_jobs = format == "pdf";
  return {};
}

std::string nothing(Options&, std::string_view) { return {}; }

// A row's place counts in three ways: it is the index into parse_options' seen, the order of
// --help, and the order in which choosers names the modes in messages. A row with kRun as its
// action leaves the mode alone; its set of modes may then limit where it can be given.
constexpr OptionRow kOptions[] = {
    {"", 'C', "DIR", "a folder", false, false, Action::kRun, kAnyMode, add_folder,
     "use DIR as the data folder"},
    {"print-command", 0, "CMD", "a command", false, false, Action::kRun, kAnyMode, take_print_command,
     "send each printer report to CMD, run by /bin/sh -c, as one\n"
     "job on its standard input, pages ending with a form feed\n"
     "(for example 'lp -d Office -o cpi=12 -o lpi=7'), instead of\n"
     "adding it to PRINTER.TXT"},
    {"print-format", 0, "text|pdf", "text or pdf", false, false, Action::kRun, kAnyMode, take_print_format,
     "what each job of the print command is: text (the default),\n"
     "or a PDF with one sheet for each page"},
    {"pdf", 0, "DIR", "a folder", false, false, Action::kRun, kAnyMode, take_pdf_folder,
     "write each printer report as a PDF file of its own in DIR,\n"
     "one sheet for each page, never over a file already there,\n"
     "instead of adding it to PRINTER.TXT"},
    {"paper", 0, "letter|a4", "letter or a4", false, false, Action::kRun, kAnyMode, take_paper,
     "the sheets of the PDFs (default: the locale's LC_PAPER where\n"
     "set, else letter)"},
    {"help", 'h', "", "", false, false, Action::kHelp, kAnyMode, nothing, "show this help and end"},
    {"version", 0, "", "", false, false, Action::kVersion, kAnyMode, nothing, "show the version and end"},
    {"pro-teams", 0, "current|classic", "current or classic", false, false, Action::kWriteProTeams, kAnyMode,
     take_pro_teams,
     "write the pro team list into the data folder's PROTEAMS.TXT\n"
     "and end: current is today's 32 teams, classic the built-in 28\n"
     "of 1989; an existing PROTEAMS.TXT is never replaced"},
    {"stats-template", 0, "FILE.csv", "a file", false, false, Action::kStatsTemplate, kAnyMode, take_sheet,
     "write a sheet of every player, to fill in with a week's\n"
     "statistics; never over a file that is there"},
    {"import-stats", 0, "FILE.csv", "a file", false, false, Action::kImportStats, kAnyMode, take_sheet,
     "enter a filled sheet's statistics as one run of GAME STATS"},
    {"import-nflverse", 0, "FILE.csv", "a file", false, false, Action::kImportNflverse, kAnyMode, take_sheet,
     "enter a week of nflverse's weekly player statistics file as\n"
     "one run of GAME STATS"},
    {"week", 0, "N", "a week", false, true, Action::kRun, mode(Action::kImportNflverse), take_file_week,
     "the week of the file for --import-nflverse, as the file\n"
     "numbers it (the post-season's weeks follow the season's)"},
    {"season", 0, "YYYY", "a year", false, true, Action::kRun, mode(Action::kImportNflverse), take_season,
     "the season of that week, where the file holds several"},
    {"dry-run", 0, "", "", false, false, Action::kRun, mode(Action::kImportNflverse), take_dry_run,
     "show what --import-nflverse would enter, and save nothing"},
    {"date", 0, "TEXT", "a text", true, true, Action::kRun, kImports, take_date,
     "the date of the games for --import-stats or --import-nflverse"},
    {"again", 0, "", "", false, false, Action::kRun, kImports, take_again,
     "let --import-stats or --import-nflverse count a week whose\n"
     "entries are those of the last week saved"},
    {"weeks", 0, "N", "a week number", false, false, Action::kWeeks, kAnyMode, take_week,
     "list the weeks of the season's ledger with each team's points\n"
     "in each, or week N's team points and entries",
     true},
    {"undo-week", 0, "", "", false, false, Action::kUndoWeek, kAnyMode, nothing,
     "take back the last week saved: the four data files return to\n"
     "what they were just before it"},
    {"weekly-report", 0, "N", "a week number", false, false, Action::kWeeklyReport, kAnyMode, take_week,
     "print week N's weekly report again, from the ledger, to\n"
     "PRINTER.TXT or the print command"},
    {"publish", 0, "SITE", "a folder", false, false, Action::kPublish, kAnyMode, take_site,
     "write the league as web pages into the folder SITE (made\n"
     "when missing): the standings, each week of the ledger, each\n"
     "team and the player totals, each table also as CSV; SITE must\n"
     "be new, empty or written by --publish, and is replaced whole"},
    {"with-phones", 0, "", "", false, false, Action::kRun, mode(Action::kPublish), take_phones,
     "let --publish show the owners' telephone numbers"},
};

// Options a mode cannot go without.
struct NeededRow {
  Action mode;
  std::string_view option;  // its long name
};

// parse_options looks these names up with find_long and uses the result without a null check, so
// each must be the long name of a row in kOptions.
constexpr NeededRow kNeeded[] = {
    {Action::kImportNflverse, "week"},
};

// The ways the program is started, for the usage's first lines.
struct ModeRow {
  std::string_view synopsis;
};

// usage_text puts the program's name before an entry's first line only, so a second line brings
// its own indent: 25 blanks, 16 for "Usage: ffleague " and 9 for "[-C DIR] ".
constexpr ModeRow kModes[] = {
    {"[-C DIR] [--print-command CMD [--print-format text|pdf]]"},
    {"[-C DIR] --pdf DIR [--paper letter|a4]"},
    {"[-C DIR] --pro-teams current|classic"},
    {"[-C DIR] --stats-template FILE.csv"},
    {"[-C DIR] --import-stats FILE.csv [--date TEXT] [--again]"},
    {"[-C DIR] --import-nflverse FILE.csv --week N [--season YYYY]\n"
     "                         [--date TEXT] [--again] [--dry-run]"},
    {"[-C DIR] --weeks [N] | --undo-week"},
    {"[-C DIR] [--print-command CMD] --weekly-report N"},
    {"[-C DIR] --publish SITE [--with-phones]"},
    {"--help | --version"},
};

// Actions that end the reading where they stand.
bool ends_reading(Action action) { return action == Action::kHelp || action == Action::kVersion; }

// "--NAME" or "-X", as the user would write it.
std::string spelling(const OptionRow& row) {
  if (row.name.empty()) return std::string("-") + row.short_name;
  return "--" + std::string(row.name);
}

// The options that choose a mode among `modes`, as "--a, --b and --c" or
// "--a or --b".
std::string choosers(Modes modes, std::string_view last_joint) {
  std::vector<std::string> names;
  for (const OptionRow& row : kOptions) {
    // Rows with kRun choose nothing, and --help and --version may stand beside a mode, so neither
    // belongs in a list of modes that exclude one another.
    if (row.chooses != Action::kRun && !ends_reading(row.chooses) && (modes & mode(row.chooses)) != 0) {
      names.push_back(spelling(row));
    }
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With three names the first joint is ", " and the second, where i + 1 is 3, is last_joint. A
    // single name gets no joint, so last_joint may then be empty.
    if (i > 0) text += i + 1 == names.size() ? std::string(last_joint) : ", ";
    text += names[i];
  }
  return text;
}

const OptionRow* find_long(std::string_view name) {
  for (const OptionRow& row : kOptions) {
    // The row for -C has an empty long name; without the first test "--=x", whose name is empty as
    // well, would find it.
    if (!row.name.empty() && row.name == name) return &row;
  }
  return nullptr;
}

const OptionRow* find_short(char name) {
  for (const OptionRow& row : kOptions) {
    if (row.short_name != 0 && row.short_name == name) return &row;
  }
  return nullptr;
}

Options usage_error(std::string message) {
  Options options;
  options.action = Action::kUsageError;
  options.error = std::move(message);
  return options;
}

// One argument as the row it names and the value it carries within itself
// (`--name=VALUE`, `-XVALUE`), or null when it names none.
struct Named {
  const OptionRow* row = nullptr;
  bool has_value = false;
  std::string_view value;
};

Named name_of(std::string_view arg) {
  Named named;
  // arg has to start with "-" and hold at least one more character, since arg[1] is read below.
  // parse_options sees to that first, and handles a bare "--" itself.
  if (arg.substr(0, 2) == "--") {
    const std::string_view body = arg.substr(2);
    // The first "=" splits name from value and later ones stay in the value: "--print-command=lp
    // -o cpi=12" gives "lp -o cpi=12".
    const std::size_t equals = body.find('=');
    named.row = find_long(body.substr(0, equals));
    if (equals != std::string_view::npos) {
      // Set for "--date=" too: an empty value was given, which differs from giving none.
      named.has_value = true;
      named.value = body.substr(equals + 1);
    }
  } else {
    named.row = find_short(arg[1]);
    // The rest of the word is the value as it stands, "league" in "-Cleague". An "=" means nothing
    // special here, so "-C=a" names the folder "=a".
    if (arg.size() > 2) {
      named.has_value = true;
      named.value = arg.substr(2);
    }
  }
  return named;
}

}  // namespace

Options parse_options(const std::vector<std::string_view>& args) {
  Options chosen;
  std::vector<int> seen(std::size(kOptions), 0);
  bool operands_only = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // There are no operands, so a plain word is a mistake, and after "--" any word is. Testing for
    // empty first keeps arg[0] in range, and "-" must stop here because name_of reads arg[1].
    if (operands_only || arg.empty() || arg == "-" || arg[0] != '-') {
      return usage_error("unexpected argument '" + std::string(arg) + "'");
    }
    if (arg == "--") {
      operands_only = true;
      continue;
    }
    Named named = name_of(arg);
    const OptionRow* row = named.row;
    if (row == nullptr || (row->value.empty() && named.has_value)) {
      return usage_error("unknown option '" + std::string(arg) + "'");
    }
    const bool may_be_absent = row->value_may_be_absent;
    // An empty next word is taken as well, since its substr(0, 1) is "" and not "-". So --weeks
    // followed by an empty word is refused below, not read as a bare --weeks.
    if (!row->value.empty() && !named.has_value && i + 1 < args.size() &&
        (!may_be_absent || args[i + 1].substr(0, 1) != "-")) {
      // The word after an option that takes one, whatever it looks like.
      named.value = args[++i];
      named.has_value = true;
    }
    // Two ways to fail: a value that is there but empty, unless the row allows it, or none at all,
    // unless it may be absent. "--date=" and a bare "--weeks" pass; "--weeks=" and a final
    // "--date" don't.
    if (!row->value.empty() &&
        (named.has_value ? named.value.empty() && !row->empty_value_ok : !may_be_absent)) {
      return usage_error("option " + spelling(*row) + " needs " + std::string(row->needs));
    }
    if (ends_reading(row->chooses)) {
      // What earlier options stored is dropped, and the checks after the loop are passed over:
      // "--again --help" shows the help although --again has no mode to go with.
      Options ended;
      ended.action = row->chooses;
      return ended;
    }
    // The count has to stand left of &&, so that it goes up for rows that may repeat as well; the
    // checks after the loop depend on it.
    if (seen[static_cast<std::size_t>(row - kOptions)]++ > 0 && row->once) {
      return usage_error("option " + spelling(*row) + " given twice");
    }
    if (row->chooses != Action::kRun) {
      if (chosen.action != Action::kRun && chosen.action != row->chooses) {
        return usage_error("only one of " + choosers(kAnyMode, " and "));
      }
      chosen.action = row->chooses;
    }
    // A bare --weeks skips apply, as take_week would refuse the empty text; week then stays 0
    // unless an earlier --weeks set it.
    std::string error = named.has_value || row->value.empty() ? row->apply(chosen, named.value) : std::string();
    if (!error.empty()) return usage_error(std::move(error));
  }
  // An option may come before its mode, as in "--again --import-stats w.csv", so this waits for
  // the final mode. With none chosen it is kRun, whose bit kImports lacks, and "--date 1" alone is
  // refused. The loop variable must stay a reference, since its address gives the index.
  for (const OptionRow& row : kOptions) {
    if (seen[static_cast<std::size_t>(&row - kOptions)] > 0 && (row.goes_with & mode(chosen.action)) == 0) {
      return usage_error("option " + spelling(row) + " goes with " + choosers(row.goes_with, " or "));
    }
  }
  for (const NeededRow& needed : kNeeded) {
    const OptionRow* row = find_long(needed.option);
    if (chosen.action == needed.mode && seen[static_cast<std::size_t>(row - kOptions)] == 0) {
      return usage_error(choosers(mode(needed.mode), "") + " needs " + spelling(*row) + " " + std::string(row->value));
    }
  }
  return chosen;
}

PrinterChoice choose_printer(const Options& options, const char* from_environment, SheetSize (*locale_sheet)()) {
  PrinterChoice choice;
  PrintTarget& to = choice.target;
  // The environment's command is a standing default and gives way to --pdf without a word, while a
  // --print-command typed beside --pdf is a contradiction and is refused.
  if (!options.pdf_folder.empty()) {
    if (!options.print_command.empty()) return {{}, "options --pdf and --print-command print to different places: give one"};
    if (options.pdf_jobs) return {{}, "option --print-format goes with --print-command, not with --pdf"};
    to.pdf_folder = options.pdf_folder;
  } else {
    // A variable that is not set and one that is empty come to the same: no command.
    to.command = options.print_command.empty() && from_environment != nullptr ? from_environment : options.print_command;
    if (options.pdf_jobs && to.command.empty()) {
      return {{}, "option --print-format needs a print command (--print-command or FFLEAGUE_PRINT_COMMAND)"};
    }
    to.pdf_jobs = options.pdf_jobs.value_or(false);
  }
  const bool pdfs = !to.pdf_folder.empty() || to.pdf_jobs;
  if (options.paper && !pdfs) return {{}, "option --paper goes with --pdf or --print-format pdf"};
  // The one place that calls locale_sheet, after all the mistakes are ruled out. Without PDFs the
  // sheet keeps the value PrintTarget starts with.
  if (pdfs) to.sheet = options.paper ? *options.paper : locale_sheet();
  return choice;
}

std::string usage_text() {
  // The help's texts start at this column; a longer name has a line of its own.
  constexpr std::size_t kHelpColumn = 14;
  std::string text;
  for (const ModeRow& m : kModes) {
    text += (text.empty() ? "Usage: ffleague " : "       ffleague ") + std::string(m.synopsis) + "\n";
  }
  text +=
      "Keeps the books of one fantasy-football league for a season, on an\n"
      "80 x 25 terminal screen. The data files live in the current directory.\n"
      "\n";
  for (const OptionRow& row : kOptions) {
    std::string label = "  ";
    if (row.short_name != 0) label += std::string("-") + row.short_name + (row.name.empty() ? "" : ", ");
    // Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on " " + string.
    if (!row.name.empty()) label.append("--").append(row.name);
    if (!row.value.empty()) {
      if (row.value_may_be_absent) {
        label.append(" [").append(row.value).append("]");
      } else {
        label.append(" ").append(row.value);
      }
    }
    const std::string indent(kHelpColumn, ' ');
    // At least two blanks must part label and text. "  -h, --help" is 12 long and just fits; "
    // --date TEXT" is 13, so its text starts on the next line. The padding is worked out only when
    // it fits, as the unsigned subtraction would wrap for a longer label.
    const bool fits = label.size() + 2 <= kHelpColumn;
    text += fits ? label + std::string(kHelpColumn - label.size(), ' ') : label + "\n" + indent;
    for (const char ch : row.help) text += ch == '\n' ? "\n" + indent : std::string(1, ch);
    text += "\n";
  }
  text +=
      "\n"
      "A season's pro teams: without PROTEAMS.TXT the built-in 28; with it, the\n"
      "names it holds, one a line, 1 to 32 of them in ascending character order.\n"
      "It is read at start and kept by NEW YEAR. Players already stored keep the\n"
      "team name they were given, whether or not the list still has it.\n"
      "\n"
      "Environment: TERM names the terminal (required); ESCDELAY sets how many\n"
      "milliseconds a key's sequence may take after its Esc (default 100);\n"
      "FFLEAGUE_PRINT_COMMAND sets the print command (the option wins), and\n"
      "each job's command finds its title in FFLEAGUE_JOB_TITLE.\n"
      "\n"
      "See ffleague(1) for the menus, the keys and the data files.\n";
  return text;
}

std::string version_text() { return "ffleague " + std::string(kVersion) + "\n"; }

}  // namespace ffl
