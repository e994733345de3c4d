/*
 * Checks the command-line reading by tables: a case holds the words and the mode, fields or exact
 * message they should give, and a loop runs it through parse_options. The printer cases go a step
 * further and hand the result to choose_printer, with the environment's command and the locale
 * passed in as arguments, so they don't depend on the machine's own settings. Messages are
 * compared whole, so a change of wording, or of the order of the modes in the option table, shows
 * up here. The last test looks for pieces of usage_text.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ffl {
namespace {

// Two modes given at once.
const std::string kOnlyOne =
    "only one of --pro-teams, --stats-template, --import-stats, --import-nflverse, --weeks, --undo-week, "
    "--weekly-report and --publish";

// The last two fields have defaults, so a case that expects a mistake, or a mode without a file,
// can stop early and still has them checked as empty.
struct Case {
  std::vector<std::string_view> args;
  Action action;
  std::string folder_or_error;  // the folder to run in, or the mistake
  std::string sheet = "";
  std::string date = "";
};

TEST(ParseOptions, Table) {
  // The empty values of --date matter because no other option accepts one; as the last word,
  // without any value, --date is still a mistake. "--help --bogus" and "--bogus --help" show that
  // the reading ends at the first word that settles it, whether that is the help or a mistake.
  const Case cases[] = {
      {{}, Action::kRun, ""},
      {{"-C", "league"}, Action::kRun, "league"},
      {{"-Cleague"}, Action::kRun, "league"},
      {{"-C", "a", "-C", "b"}, Action::kRun, "a/b"},  // each relative to the one before
      {{"-C", "a", "-C", "/srv/b"}, Action::kRun, "/srv/b"},
      {{"-C", "--help"}, Action::kRun, "--help"},  // the word after -C is always the folder
      {{"--"}, Action::kRun, ""},
      {{"--help"}, Action::kHelp, ""},
      {{"-h"}, Action::kHelp, ""},
      {{"--version"}, Action::kVersion, ""},
      {{"-C", "a", "--version"}, Action::kVersion, ""},
      {{"--help", "--bogus"}, Action::kHelp, ""},  // read no further than the help
      {{"--bogus", "--help"}, Action::kUsageError, "unknown option '--bogus'"},
      {{"-x"}, Action::kUsageError, "unknown option '-x'"},
      {{"--Help"}, Action::kUsageError, "unknown option '--Help'"},
      {{"-C"}, Action::kUsageError, "option -C needs a folder"},
      {{"-C", ""}, Action::kUsageError, "option -C needs a folder"},
      {{"league"}, Action::kUsageError, "unexpected argument 'league'"},
      {{"-"}, Action::kUsageError, "unexpected argument '-'"},
      {{""}, Action::kUsageError, "unexpected argument ''"},
      {{"--", "-C"}, Action::kUsageError, "unexpected argument '-C'"},
      {{"--stats-template", "week.csv"}, Action::kStatsTemplate, "", "week.csv"},
      {{"-C", "a", "--import-stats", "w.csv"}, Action::kImportStats, "a", "w.csv"},
      {{"--date", "OCT 8, 1990", "--import-stats", "-w.csv"}, Action::kImportStats, "", "-w.csv", "OCT 8, 1990"},
      {{"--import-stats", "w.csv", "--date", ""}, Action::kImportStats, "", "w.csv", ""},
      {{"--import-stats"}, Action::kUsageError, "option --import-stats needs a file"},
      {{"--stats-template", ""}, Action::kUsageError, "option --stats-template needs a file"},
      {{"--stats-template", "a", "--import-stats", "b"}, Action::kUsageError,
       kOnlyOne},
      {{"--pro-teams", "current", "--import-stats", "b"}, Action::kUsageError,
       kOnlyOne},
      {{"--stats-template", "a", "--pro-teams", "current"}, Action::kUsageError,
       kOnlyOne},
      {{"--import-stats", "a", "--date"}, Action::kUsageError, "option --date needs a text"},
      {{"--import-stats", "a", "--date", "1", "--date", "2"}, Action::kUsageError, "option --date given twice"},
      {{"--stats-template", "a", "--date", "1"}, Action::kUsageError, "option --date goes with --import-stats or --import-nflverse"},
      {{"--date", "1"}, Action::kUsageError, "option --date goes with --import-stats or --import-nflverse"},
      {{"--pro-teams", "current"}, Action::kWriteProTeams, ""},
      {{"--pro-teams=classic", "-C", "a"}, Action::kWriteProTeams, "a"},
      {{"--pro-teams"}, Action::kUsageError, "option --pro-teams needs current or classic"},
      {{"--pro-teams="}, Action::kUsageError, "option --pro-teams needs current or classic"},
      {{"--pro-teams", "2026"}, Action::kUsageError, "unknown pro team list '2026' (current or classic)"},
      {{"--pro-teams", "Current"}, Action::kUsageError, "unknown pro team list 'Current' (current or classic)"},
      {{"--pro-teamscurrent"}, Action::kUsageError, "unknown option '--pro-teamscurrent'"},
      // Every option with a value takes it after "=" as well.
      {{"--stats-template=x.csv"}, Action::kStatsTemplate, "", "x.csv"},
      {{"--import-stats=w.csv", "--date=1"}, Action::kImportStats, "", "w.csv", "1"},
      {{"--import-stats=w.csv", "--date="}, Action::kImportStats, "", "w.csv", ""},
      {{"--import-stats="}, Action::kUsageError, "option --import-stats needs a file"},
      {{"--help=x"}, Action::kUsageError, "unknown option '--help=x'"},
      {{"-hx"}, Action::kUsageError, "unknown option '-hx'"},
      {{"--date=1"}, Action::kUsageError, "option --date goes with --import-stats or --import-nflverse"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Brackets show where a word begins and ends, so an empty one appears as [] in a failure's
    // output.
    for (std::string_view a : c.args) shown += " [" + std::string(a) + "]";
    const Options got = parse_options(c.args);
    EXPECT_EQ(got.action, c.action) << shown;
    // One column serves both outcomes: the message for kUsageError, the folder otherwise. The
    // choice follows the expected action; a wrong action is caught by the line above.
    EXPECT_EQ(c.action == Action::kUsageError ? got.error : got.folder, c.folder_or_error) << shown;
    // Compared after a mistake as well: in "--stats-template a --import-stats b" the "a" is stored
    // before the mistake is found, and must be gone from the result.
    EXPECT_EQ(got.sheet, c.sheet) << shown;
    EXPECT_EQ(got.date, c.date) << shown;
  }
}

TEST(ParseOptions, ProTeamsNamesTheList) {
  // kCurrent is also what Options starts with, so a reading that stored nothing would pass the
  // plain "current" cases. The "classic" ones prove that the value arrives, and the last case that
  // a later value replaces an earlier one.
  const struct {
    std::vector<std::string_view> args;
    ProTeamList list;
  } cases[] = {
      {{"--pro-teams", "current"}, ProTeamList::kCurrent},
      {{"--pro-teams=current"}, ProTeamList::kCurrent},
      {{"--pro-teams", "classic"}, ProTeamList::kClassic},
      {{"-C", "a", "--pro-teams=classic"}, ProTeamList::kClassic},
      {{"--pro-teams", "classic", "--pro-teams", "current"}, ProTeamList::kCurrent},  // the last one counts
  };
  for (const auto& c : cases) {
    const Options got = parse_options(c.args);
    EXPECT_EQ(got.action, Action::kWriteProTeams) << c.args.back();
    EXPECT_EQ(got.pro_teams, c.list) << c.args.back();
  }
}

// The option wins over the environment; an empty one is a mistake, not a
// way back to PRINTER.TXT.
TEST(ParseOptions, PrintCommand) {
  // environment stands for what FFLEAGUE_PRINT_COMMAND holds, nullptr for not set. In
  // "--print-command=lp -d A" against "lpr" both speak and the option wins. "--print-command=" is
  // refused even though the environment has "lp" to offer.
  const struct {
    std::vector<std::string_view> args;
    const char* environment;
    std::string command_or_error;
  } cases[] = {
      {{}, nullptr, ""},
      {{}, "lp -d Office", "lp -d Office"},
      {{"--print-command", "lp -d A"}, nullptr, "lp -d A"},
      {{"--print-command=lp -d A"}, "lpr", "lp -d A"},
      {{"--print-command", "lp", "--print-command", "lpr"}, nullptr, "lpr"},
      {{"--print-command", "-C"}, nullptr, "-C"},  // the word after it is always the command
      {{"--print-command"}, nullptr, "option --print-command needs a command"},
      {{"--print-command="}, "lp", "option --print-command needs a command"},
      {{"--print-commands"}, nullptr, "unknown option '--print-commands'"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (std::string_view a : c.args) shown += " [" + std::string(a) + "]";
    const Options got = parse_options(c.args);
    // The branch follows what came back, not what was expected. A case that goes the wrong way
    // still fails, for then a message is compared with a command.
    if (got.action == Action::kUsageError) {
      EXPECT_EQ(got.error, c.command_or_error) << shown;
    } else {
      // A lambda without captures turns into the plain function pointer the parameter asks for. No
      // case here makes PDFs, so its answer goes unused.
      const PrinterChoice choice = choose_printer(got, c.environment, [] { return SheetSize::kA4; });
      EXPECT_EQ(choice.error, "") << shown;
      EXPECT_EQ(choice.target.command, c.command_or_error) << shown;
      EXPECT_FALSE(choice.target.pdf_jobs) << shown;
      EXPECT_EQ(choice.target.pdf_folder, "") << shown;
    }
  }
}

// The ledger's modes; --weeks takes a week only when the next word is not
// another option.
TEST(ParseOptions, TheLedgersModes) {
  // "--weeks -C a" leaves the week at 0, because a word with a dash isn't taken for a value that
  // may be left out. --weekly-report must have its value, so it takes "-1" and the message is
  // about the week, not about an unknown option. "--undo-week 3" leaves "3" as a word of its own,
  // while "--undo-week=3" as a whole is no known option.
  const struct {
    std::vector<std::string_view> args;
    Action action;
    long week;
    bool again;
    std::string error = "";
  } cases[] = {
      {{"--weeks"}, Action::kWeeks, 0, false},
      {{"--weeks", "3"}, Action::kWeeks, 3, false},
      {{"--weeks=12"}, Action::kWeeks, 12, false},
      {{"--weeks", "-C", "a"}, Action::kWeeks, 0, false},
      {{"-C", "a", "--weeks", "999"}, Action::kWeeks, 999, false},
      {{"--weeks", "0"}, Action::kUsageError, 0, false, "a week is a number from 1 to 999, not '0'"},
      {{"--weeks", "1000"}, Action::kUsageError, 0, false, "a week is a number from 1 to 999, not '1000'"},
      {{"--weeks", "three"}, Action::kUsageError, 0, false, "a week is a number from 1 to 999, not 'three'"},
      {{"--weeks", "3", "x"}, Action::kUsageError, 0, false, "unexpected argument 'x'"},
      {{"--weeks="}, Action::kUsageError, 0, false, "option --weeks needs a week number"},
      {{"--undo-week"}, Action::kUndoWeek, 0, false},
      {{"--undo-week", "3"}, Action::kUsageError, 0, false, "unexpected argument '3'"},
      {{"--undo-week=3"}, Action::kUsageError, 0, false, "unknown option '--undo-week=3'"},
      {{"--weekly-report", "1"}, Action::kWeeklyReport, 1, false},
      {{"--print-command", "lp", "--weekly-report=2"}, Action::kWeeklyReport, 2, false},
      {{"--weekly-report"}, Action::kUsageError, 0, false, "option --weekly-report needs a week number"},
      {{"--weekly-report", "-1"}, Action::kUsageError, 0, false, "a week is a number from 1 to 999, not '-1'"},
      {{"--import-stats", "w.csv", "--again"}, Action::kImportStats, 0, true},
      {{"--again", "--import-stats", "w.csv"}, Action::kImportStats, 0, true},
      {{"--again"}, Action::kUsageError, 0, false, "option --again goes with --import-stats or --import-nflverse"},
      {{"--weeks", "--again"}, Action::kUsageError, 0, false, "option --again goes with --import-stats or --import-nflverse"},
      {{"--again=1", "--import-stats", "w.csv"}, Action::kUsageError, 0, false, "unknown option '--again=1'"},
      {{"--weeks", "--undo-week"}, Action::kUsageError, 0, false,
       kOnlyOne},
      {{"--date", "1", "--weeks"}, Action::kUsageError, 0, false, "option --date goes with --import-stats or --import-nflverse"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (std::string_view a : c.args) shown += " [" + std::string(a) + "]";
    const Options got = parse_options(c.args);
    EXPECT_EQ(got.action, c.action) << shown;
    EXPECT_EQ(got.error, c.error) << shown;
    if (c.action != Action::kUsageError) {
      EXPECT_EQ(got.week, c.week) << shown;
      EXPECT_EQ(got.again, c.again) << shown;
    }
  }
}

// A global, because choose_printer takes a plain function pointer, which a lambda that captures a
// counter can't become.
int g_locale_asked = 0;
// Answers A4, while the cases that make no PDFs expect letter, so an answer used where it
// shouldn't be shows in the sheet as well as in the count.
SheetSize a4_locale() {
  ++g_locale_asked;
  return SheetSize::kA4;
}

// PDFs: a file for each report, or the command's jobs; their sheets from
// --paper, else from the locale, which is asked only then. An option that
// would do nothing, or two that disagree, is a mistake.
TEST(ChoosePrinter, PdfsAndTheirPaper) {
  constexpr SheetSize kLetter = SheetSize::kLetter;
  constexpr SheetSize kA4 = SheetSize::kA4;
  // The target's fields are, in order, the command, whether its jobs are PDFs, the PDF folder and
  // the sheet. "--print-format pdf" followed by "text" ends as text, so the locale isn't asked
  // there either. In the cases with a message the empty target is a filler, as the loop doesn't
  // compare it.
  const struct {
    std::vector<std::string_view> args;
    const char* environment;
    PrintTarget target;
    bool locale_asked;
    std::string error = "";
  } cases[] = {
      {{"--print-command", "lp", "--print-format", "pdf"}, nullptr, {"lp", true, "", kA4}, true},
      {{"--print-format=pdf", "--paper=letter"}, "lp", {"lp", true, "", kLetter}, false},
      {{"--print-format", "text"}, "lp", {"lp", false, "", kLetter}, false},
      {{"--print-format", "pdf", "--print-format", "text"}, "lp", {"lp", false, "", kLetter}, false},
      // The environment's command is set aside for the PDFs.
      {{"--pdf", "out"}, "lp", {"", false, "out", kA4}, true},
      {{"--pdf", "out", "--paper", "letter"}, nullptr, {"", false, "out", kLetter}, false},
      {{"--pdf=out", "--paper=a4"}, nullptr, {"", false, "out", kA4}, false},
      {{"-C", "league", "--pdf", "out"}, nullptr, {"", false, "out", kA4}, true},
      {{"--print-format", "pdf"}, nullptr, {}, false,
       "option --print-format needs a print command (--print-command or FFLEAGUE_PRINT_COMMAND)"},
      {{"--pdf", "out", "--print-command", "lp"}, nullptr, {}, false,
       "options --pdf and --print-command print to different places: give one"},
      {{"--pdf", "out", "--print-format", "pdf"}, "lp", {}, false,
       "option --print-format goes with --print-command, not with --pdf"},
      {{"--paper", "a4"}, nullptr, {}, false, "option --paper goes with --pdf or --print-format pdf"},
      {{"--paper", "a4", "--print-command", "lp"}, nullptr, {}, false,
       "option --paper goes with --pdf or --print-format pdf"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (std::string_view a : c.args) shown += " [" + std::string(a) + "]";
    SCOPED_TRACE(shown);
    const Options got = parse_options(c.args);
    // Every case has to get past parse_options, since the mistakes meant here are
    // choose_printer's. ASSERT leaves the whole test on a failure, so the cases after it are not
    // run.
    ASSERT_NE(got.action, Action::kUsageError) << got.error;
    // Set back for each case, or the counts would add up over the table.
    g_locale_asked = 0;
    const PrinterChoice choice = choose_printer(got, c.environment, a4_locale);
    EXPECT_EQ(choice.error, c.error);
    // 1 where PDFs are made without --paper, else 0. It stands before the skip below, so a mistake
    // must also be found without asking the locale.
    EXPECT_EQ(g_locale_asked, c.locale_asked ? 1 : 0);
    if (!c.error.empty()) continue;
    EXPECT_EQ(choice.target.command, c.target.command);
    EXPECT_EQ(choice.target.pdf_jobs, c.target.pdf_jobs);
    EXPECT_EQ(choice.target.pdf_folder, c.target.pdf_folder);
    EXPECT_EQ(choice.target.sheet, c.target.sheet);
  }
}

TEST(ParseOptions, PdfValues) {
  // The messages have two sources. A missing or empty value is refused by parse_options with the
  // row's own words, before its function runs; "legal", "A4" and "ps" get as far as take_paper and
  // take_print_format, which don't know them.
  const struct {
    std::vector<std::string_view> args;
    std::string error;
  } cases[] = {
      {{"--pdf"}, "option --pdf needs a folder"},
      {{"--pdf="}, "option --pdf needs a folder"},
      {{"--paper", "legal"}, "unknown paper 'legal' (letter or a4)"},
      {{"--paper", "A4"}, "unknown paper 'A4' (letter or a4)"},
      {{"--paper"}, "option --paper needs letter or a4"},
      {{"--print-format", "ps"}, "unknown print format 'ps' (text or pdf)"},
      {{"--print-format="}, "option --print-format needs text or pdf"},
  };
  for (const auto& c : cases) {
    const Options got = parse_options(c.args);
    EXPECT_EQ(got.action, Action::kUsageError) << c.error;
    EXPECT_EQ(got.error, c.error);
  }
}

// The weekly file's mode: its week is needed, its season and a dry run may
// be given, and none of the three goes with another mode.
TEST(ParseOptions, TheWeeklyFilesMode) {
  // --week is tried past both ends: "0" is too small, "100" has a digit too many, and "+3" isn't
  // all digits. For --season, "26" is too short and "0999" is long enough but below 1000. The need
  // for --week is tested after the last word, so --import-nflverse beside --import-stats is told
  // about the two modes and not about the week.
  const struct {
    std::vector<std::string_view> args;
    std::string error;  // empty: the mode, with these
    // The defaults are what Options itself starts with, so a case that leaves season or dry_run
    // out checks that they weren't touched.
    long week = 0;
    long season = 0;
    bool dry_run = false;
  } cases[] = {
      {{"--import-nflverse", "stats.csv", "--week", "3"}, "", 3},
      {{"--week=18", "--import-nflverse=stats.csv", "--season", "2026", "--dry-run"}, "", 18, 2026, true},
      {{"--import-nflverse", "stats.csv", "--week", "22", "--again", "--date", "JAN 5"}, "", 22},
      {{"--import-nflverse", "stats.csv"}, "--import-nflverse needs --week N"},
      {{"--import-nflverse", "stats.csv", "--season", "2026"}, "--import-nflverse needs --week N"},
      {{"--import-nflverse"}, "option --import-nflverse needs a file"},
      {{"--import-nflverse", "s.csv", "--week"}, "option --week needs a week"},
      {{"--import-nflverse", "s.csv", "--week", "0"}, "a week of the file is a number from 1 to 99, not '0'"},
      {{"--import-nflverse", "s.csv", "--week", "100"}, "a week of the file is a number from 1 to 99, not '100'"},
      {{"--import-nflverse", "s.csv", "--week", "+3"}, "a week of the file is a number from 1 to 99, not '+3'"},
      {{"--import-nflverse", "s.csv", "--week", "1", "--week", "2"}, "option --week given twice"},
      {{"--import-nflverse", "s.csv", "--week", "1", "--season", "26"},
       "a season is a year of four digits, such as 2026, not '26'"},
      {{"--import-nflverse", "s.csv", "--week", "1", "--season", "0999"},
       "a season is a year of four digits, such as 2026, not '0999'"},
      {{"--import-nflverse", "s.csv", "--week", "1", "--dry-run=yes"}, "unknown option '--dry-run=yes'"},
      {{"--import-stats", "w.csv", "--week", "1"}, "option --week goes with --import-nflverse"},
      {{"--import-stats", "w.csv", "--dry-run"}, "option --dry-run goes with --import-nflverse"},
      {{"--weeks", "--season", "2026"}, "option --season goes with --import-nflverse"},
      {{"--import-nflverse", "s.csv", "--import-stats", "w.csv"},
       kOnlyOne},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (std::string_view a : c.args) shown += " [" + std::string(a) + "]";
    const Options got = parse_options(c.args);
    EXPECT_EQ(got.error, c.error) << shown;
    if (!c.error.empty()) continue;
    // The cases without a message are all of this one mode, so the table has no column for it.
    EXPECT_EQ(got.action, Action::kImportNflverse) << shown;
    EXPECT_EQ(got.week, c.week) << shown;
    EXPECT_EQ(got.season, c.season) << shown;
    EXPECT_EQ(got.dry_run, c.dry_run) << shown;
  }
  // The table doesn't compare the file's name, so one case is looked at on its own.
  EXPECT_EQ(parse_options({"--import-nflverse", "stats.csv", "--week", "3"}).sheet, "stats.csv");
}

// The folder of the pages is kept as given, to be taken from where the
// program starts; the telephone numbers only with it.
TEST(ParseOptions, PublishAndItsTelephones) {
  // "-pages" starts with a dash and is still the folder, since --publish can't do without a value.
  // With "-C season" beside it, site stays "-pages" and isn't joined to the folder, so both are
  // compared. --with-phones may come before --publish, because the check against the mode waits
  // for the end of the line.
  const struct {
    std::vector<std::string_view> args;
    Action action;
    std::string site_or_error;
    bool phones = false;
    std::string folder = "";
  } cases[] = {
      {{"--publish", "pages"}, Action::kPublish, "pages"},
      {{"--publish=../web/league"}, Action::kPublish, "../web/league"},
      {{"-C", "season", "--publish", "-pages", "--with-phones"}, Action::kPublish, "-pages", true, "season"},
      {{"--with-phones", "--publish", "/srv/www"}, Action::kPublish, "/srv/www", true},
      {{"--publish"}, Action::kUsageError, "option --publish needs a folder"},
      {{"--publish="}, Action::kUsageError, "option --publish needs a folder"},
      {{"--with-phones"}, Action::kUsageError, "option --with-phones goes with --publish"},
      {{"--weeks", "--with-phones"}, Action::kUsageError, "option --with-phones goes with --publish"},
      {{"--with-phones=yes", "--publish", "p"}, Action::kUsageError, "unknown option '--with-phones=yes'"},
      {{"--publish", "p", "--undo-week"}, Action::kUsageError,
       kOnlyOne},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (std::string_view a : c.args) shown += " [" + std::string(a) + "]";
    const Options got = parse_options(c.args);
    EXPECT_EQ(got.action, c.action) << shown;
    EXPECT_EQ(c.action == Action::kUsageError ? got.error : got.site, c.site_or_error) << shown;
    if (c.action != Action::kUsageError) {
      EXPECT_EQ(got.with_phones, c.phones) << shown;
      EXPECT_EQ(got.folder, c.folder) << shown;
    }
  }
}

// Each option's text starts in one column; a name too long for it stands on
// a line of its own.
TEST(UsageText, OptionsLineUp) {
  const std::string text = usage_text();
  // Pieces are found wherever they stand in the text. Help starts at column 14: "  -C DIR" has 8
  // characters and gets 6 blanks, "  --version" has 11 and gets 3, while "  --date TEXT" has 13,
  // which leaves no room for two blanks, so its text moves to the next line behind 14. A piece
  // that ends in a line break also proves that nothing more follows on that line; the others are
  // just beginnings.
  for (const std::string_view line : {
           "  -C DIR      use DIR as the data folder\n",
           "  -h, --help  show this help and end\n",
           "  --version   show the version and end\n",
           "  --date TEXT\n              the date of the games for --import-stats or --import-nflverse\n",
           "  --weeks [N]\n              list the weeks of the season's ledger",
           "  --again     let --import-stats or --import-nflverse count",
           "       ffleague [-C DIR] --import-nflverse FILE.csv --week N [--season YYYY]\n"
           "                         [--date TEXT] [--again] [--dry-run]\n",
           "  --dry-run   show what --import-nflverse would enter, and save nothing\n",
           "       ffleague [-C DIR] --weeks [N] | --undo-week\n",
           "       ffleague [-C DIR] --publish SITE [--with-phones]\n",
           "  --with-phones\n              let --publish show the owners' telephone numbers\n",
           "  --print-command CMD\n              send each printer report to CMD, run by /bin/sh -c, as one\n"
           "              job on its standard input,",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace ffl
