// ffleague: keeps the books of one fantasy-football league for a season.
// The data files live in the current directory, or in the folder of -C.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/last_resort.h"
#include "app/locale_paper.h"
#include "app/options.h"
#include "app/stats_modes.h"
#include "app/shell.h"
#include "console/keyboard.h"
#include "console/terminal.h"
#include "errors/errors.h"
#include "league/league_folder.h"
#include "league/pro_team_file.h"
#include "ledger_modes/ledger_modes.h"
#include "publish/publish.h"
#include "reports/weekly_report.h"
#include "storage/files.h"
#include "posix/calls.h"
#include "session/session.h"

namespace {

// Exit statuses besides 0.
constexpr int kCannotGoOn = 1;
constexpr int kCannotStart = 2;
// A journal in the folder that must not be completed: kept for a person to judge.
constexpr int kForeignJournal = 3;

// Standard output or error. Not iostreams: their start-up work and code
// would double the program's resident size.
struct Stream {
  int fd;
};

// Writes `text` whole; false when it could not.
bool put(Stream out, std::string_view text) { return ffl::write_all(out.fd, text) == 0; }

Stream& operator<<(Stream& out, std::string_view text) {
  put(out, text);
  return out;
}
Stream& operator<<(Stream& out, char ch) { return out << std::string_view(&ch, 1); }

constexpr Stream kOut{STDOUT_FILENO};
constexpr Stream kErr{STDERR_FILENO};

void complain(const std::string& message) { put(kErr, "ffleague: " + message + "\n"); }

// Writes the chosen list as the data folder's PROTEAMS.TXT, never over one,
// and says what it wrote.
ffl::ModeReport write_pro_teams(ffl::ProTeamList list) {
  const std::string name(ffl::kProTeamFileName);
  const ffl::ProTeamNames names =
      list == ffl::ProTeamList::kCurrent ? ffl::current_pro_teams() : ffl::classic_pro_teams();
  try {
    if (!ffl::create_pro_team_file(ffl::league_data_dir(), names)) {
      return {kCannotStart, "",
              {name + " is already in this folder and is kept as it is; remove it first to write another"}};
    }
  } catch (const ffl::Failure& f) {
    return {kCannotGoOn, "", {"cannot write " + name + " (error code " + std::to_string(f.code) + ")"}};
  }
  const std::string what = std::to_string(names.size()) + " pro teams, " + names.front() + " to " + names.back();
  return {0, name + " written: " + what + "\n", {}};
}

// The season's pro team list: the folder's own, or the built-in one. A list
// that breaks a rule is refused with its line before the screen starts.
bool read_pro_teams(ffl::ProTeamNames& names) {
  const std::string wrong = ffl::read_season_pro_teams(ffl::league_data_dir(), names);
  if (!wrong.empty()) complain(wrong);
  return wrong.empty();
}

// Takes the data folder for this run: its lock, held until the program ends,
// and whatever a save cut off left put right, before any file is read.
// 0, or the exit status, with the reason told, when it cannot be had.
int take_folder() {
  // Two copies in one folder would overwrite each other's saves.
  int lock = -1;
  ffl::Recovery found = ffl::Recovery::kDone;
  try {
    lock = ffl::open_league_folder(ffl::league_data_dir(), &found);
  } catch (const ffl::Failure& f) {
    complain("cannot use this folder for the league files (error code " + std::to_string(f.code) +
             ")");
    return kCannotGoOn;
  }
  if (lock < 0) {
    complain("this league is already open in another window; finish there first");
    return kCannotGoOn;
  }
  const std::string journal(ffl::kJournalName);
  if (found == ffl::Recovery::kNotOurs) {
    complain(journal + " names files that are not this league's own; nothing was renamed, and it is kept as it is");
    return kForeignJournal;
  }
  if (found == ffl::Recovery::kChanged) {
    complain(journal + " names a new file that is missing or not as it was saved; nothing more was renamed, and it "
                       "is kept as it is");
    return kForeignJournal;
  }
  return 0;
}

// A statistics mode's report: its output, then each error on a line of its
// own. Output that cannot be written leaves the status as it is: an imported
// week is saved, and status 1 would invite importing it again.
int report(const ffl::ModeReport& r) {
  const bool shown = put(kOut, r.out);
  for (const std::string& error : r.errors) complain(error);
  if (!shown && r.status == 0) complain("standard output cannot be written; what was done stands");
  return r.status;
}

// A mode that works on the data folder without a screen, once the folder is
// taken. `sheet` and `site` are absolute, from where the program was started.
int run_folder_mode(const ffl::Options& options, const std::filesystem::path& sheet,
                    const std::filesystem::path& site, const ffl::PrintTarget& printer) {
  const ffl::DataDir data = ffl::league_data_dir();
  switch (options.action) {
    case ffl::Action::kStatsTemplate:
      return report(ffl::write_stats_template(data, sheet));
    case ffl::Action::kImportStats:
      return report(ffl::import_stats(data, sheet, options.date, {.again = options.again, .given = options.sheet}));
    case ffl::Action::kImportNflverse:
      return report(ffl::import_nflverse(data, sheet, options.date,
                                         {.week = options.week, .season = options.season, .dry_run = options.dry_run},
                                         {.again = options.again, .given = options.sheet}));
    case ffl::Action::kWeeks:
      return report(options.week == 0 ? ffl::list_weeks(data) : ffl::show_week(data, options.week));
    case ffl::Action::kUndoWeek:
      return report(ffl::undo_last_week(data, ffl::local_now));
    case ffl::Action::kWeeklyReport:
      return report(ffl::print_ledger_weekly_report(data, printer, options.week));
    case ffl::Action::kPublish:
      return report(ffl::publish_site(data, site, options.with_phones));
    default:
      return kCannotGoOn;
  }
}

int run_screens(ffl::ProTeamNames pro_teams, const ffl::PrintTarget& printer) {
  ffl::Terminal terminal = ffl::open_terminal();
  // From here on a signal waits for the step of a save under way.
  ffl::guard_saves({ffl::hold_end_signals, ffl::release_end_signals});
  Stream err = kErr;
  return ffl::run_guarded(terminal, err, [&] {
    // The tables are large enough to keep off the stack. Each member is made
    // once, as given here or as its initializer says: zeroing the whole
    // session first would touch pages the start-up has no use for.
    const std::unique_ptr<ffl::Session> session(new ffl::Session{
        .console = {.screen = {}, .io = ffl::terminal_io(terminal)},
        .tables = {},
        .pro_teams = std::move(pro_teams),
        .printer = printer,
    });
    ffl::run_program(*session);
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ffl::Options options = ffl::parse_options(args);
  switch (options.action) {
    case ffl::Action::kHelp:
      return put(kOut, ffl::usage_text()) ? 0 : kCannotGoOn;
    case ffl::Action::kVersion:
      return put(kOut, ffl::version_text()) ? 0 : kCannotGoOn;
    case ffl::Action::kUsageError:
      complain(options.error);
      put(kErr, ffl::usage_text());
      return kCannotStart;
    case ffl::Action::kRun:
    case ffl::Action::kWriteProTeams:
    case ffl::Action::kStatsTemplate:
    case ffl::Action::kImportStats:
    case ffl::Action::kWeeks:
    case ffl::Action::kUndoWeek:
    case ffl::Action::kWeeklyReport:
    case ffl::Action::kImportNflverse:
    case ffl::Action::kPublish:
      break;
  }
  ffl::PrinterChoice printer = ffl::choose_printer(options, std::getenv("FFLEAGUE_PRINT_COMMAND"), ffl::locale_sheet);
  if (!printer.error.empty()) {
    complain(printer.error);
    put(kErr, ffl::usage_text());
    return kCannotStart;
  }
  // The sheet, the PDFs' folder and the pages' folder are named from where
  // the program was started, before -C.
  std::error_code ec;
  const std::filesystem::path sheet =
      options.sheet.empty() ? std::filesystem::path() : std::filesystem::absolute(options.sheet, ec);
  const std::filesystem::path site =
      options.site.empty() ? std::filesystem::path() : std::filesystem::absolute(options.site, ec);
  if (!printer.target.pdf_folder.empty()) {
    struct stat st{};
    const bool found = ::stat(printer.target.pdf_folder.c_str(), &st) == 0;
    if (!found || !S_ISDIR(st.st_mode)) {
      const std::string why = found ? "not a folder" : std::strerror(errno);
      complain("cannot use '" + printer.target.pdf_folder + "' for the PDFs: " + why);
      return kCannotStart;
    }
    printer.target.pdf_folder = std::filesystem::absolute(printer.target.pdf_folder, ec).string();
  }
  if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) {
    complain("cannot use '" + options.folder + "' as the data folder: " + std::strerror(errno));
    return kCannotStart;
  }
  if (const int status = take_folder(); status != 0) return status;
  if (options.action == ffl::Action::kWriteProTeams) return report(write_pro_teams(options.pro_teams));
  // The sheets, the ledger and the pages name players by their stored pro team
  // text: no list is read before the mode (the weekly file's mode reads it itself).
  if (options.action != ffl::Action::kRun) return run_folder_mode(options, sheet, site, printer.target);
  ffl::ProTeamNames pro_teams;
  if (!read_pro_teams(pro_teams)) return kCannotStart;
  // Keys from a terminal but the screen into a file would fill the file with
  // escape sequences while the user types blind.
  if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) != 1) {
    complain("standard output is not a terminal; run ffleague in a terminal window");
    return kCannotStart;
  }
  // Without a terminal type the screens cannot be drawn right.
  if (isatty(STDOUT_FILENO) == 1 && !ffl::can_show_screens(std::getenv("TERM"))) {
    complain("TERM does not name a terminal that can show the screens; set it to your terminal's type, "
             "for example TERM=xterm");
    return kCannotStart;
  }
  return run_screens(std::move(pro_teams), printer.target);
}
