// Every writing operation run whole with its k-th file step failing, for every
// step it takes and every error the codes tell apart, or killed there: a save
// leaves the set of data files all as it was or all new, a report each file
// old or new; nothing stray is left; the handler has shown the message for
// that step's device and error, and the operation has ended with it: its
// entry returns to the caller (in the program, the main menu loop) with
// nothing shown after the key wait. Each operation is started here on its
// own, not from the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/menus.h"
#include "league/league_folder.h"
#include "reports/player_names.h"
#include "screens/error_handlers.h"
#include "reports/weekly_report.h"
#include "testing/harness.h"
#include "testing/local_time.h"
#include "testing/small_season.h"

namespace ffl {
namespace {

using testing::Files;
using testing::Script;
using testing::shows_failure;

const char* const kDataFiles[] = {"OWNERFBL", "FBPLAYER", "FBSTATS.TMP", "DAYFBTOT.TMP"};
const std::string kPrinter = "PRINTER.TXT";
const Files& kSeason = testing::small_season();

// In weeks/: the week of the weekly files, as the ledger keeps it.
const Files kLedger = {
    {"01", "(folder)"},
    {"01/FBSTATS.TMP", kSeason.at("FBSTATS.TMP") + "0,\"\",\"\",\"\",0,0,0,0,0\r\n"},
    {"01/DAYFBTOT.TMP", kSeason.at("DAYFBTOT.TMP")},
    {"01/WEEK.TXT", "week: 1\r\ndate: OCT 1\r\n"},
};

// Which system step is which, counted by hand from the small season and its
// ledger: the steps that open the printer, the disk steps in between a
// printout's lines, and the steps that make new year's copy of last season.
struct Writer {
  const char* what;
  MenuRow entry;
  std::vector<std::string_view> lines;  // typed, each followed by Enter
  int printer_opened = 0;               // the printer's open is steps 1 to this; 0: no printing
  int disk_from = 0, disk_to = -1;      // a printing report's disk steps
  int copy_steps = 0;                   // new year: the steps of the season copy
  bool without_ledger = false;          // the fixture has no ledger yet
};

// The printer's name looked at, the file opened and looked at.
constexpr int kPrinterOpenSteps = 3;
// New year looks at the owner file for a season to keep (1), at each of the
// six files it may copy (2-7), for a name not taken (8), makes the folder
// (9), copies all five files of the fixture: each file looked at, its copy
// opened, given its mode, written in one piece, flushed and closed (6 each),
// and flushes the folder (1).
constexpr int kNewYearCopySteps = 1 + 6 + 1 + 1 + 5 * 6 + 1;
// The weekly report opens the printer with its first line, then ends the
// weekly stats file: its name looked at, the file opened and looked at, then
// the append looks at it, writes, flushes and closes it (7 steps); the
// printout is appended whole at the end.
constexpr int kWeeklyEndsStatsFrom = kPrinterOpenSteps + 1;

const MenuRow& main_choice(long n) { return kMainMenu.rows[static_cast<std::size_t>(n - 1)]; }

const std::vector<Writer>& writers() {
  static const std::vector<Writer> all = {
      {"new year", main_choice(1), {"Y"}, 0, 0, -1, kNewYearCopySteps},
      {"input team owners", main_choice(2), {"CAL", "555-0103", "RAMS", "N"}},
      {"input team players", main_choice(3), {"1", "WR", "RICE", "25", "N"}},
      {"update owner file", main_choice(4), {"1", "1", "ANNE", "4"}},
      {"update player file", main_choice(5), {"", "1", "0", "5", "N"}},
      {"game-stats entry", main_choice(6), {"OCT 8", "", "25", "280", "3", "2", "N"}},
      {"game-stats entry, the ledger's first week", main_choice(6), {"OCT 8", "", "25", "280", "3", "2", "N"}, 0, 0,
       -1, 0, true},
      {"weekly player stats report",
       {"", print_weekly_player_stats, print_menu_error_handler},
       {},
       kPrinterOpenSteps,
       kWeeklyEndsStatsFrom,
       kWeeklyEndsStatsFrom + 6},
      // The other reports write nothing but the printout, from step 1 on.
      {"player names report", {"", print_player_names, print_menu_error_handler}, {}, kPrinterOpenSteps},
      {"player totals report", kPrintMenu.rows[1], {}, kPrinterOpenSteps},
      {"owner totals report", kPrintMenu.rows[3], {}, kPrinterOpenSteps},
      {"owners and players list", kPrintMenu.rows[5], {}, kPrinterOpenSteps},
  };
  return all;
}

struct WriterRun {
  testing::Outcome out;
  Files files;
  std::set<std::string> names;
  std::map<std::string, Files> seasons;  // each season-* folder and all it holds
  Files ledger;                          // all that weeks/ holds
  int steps = 0;
  std::vector<SystemStep> kinds;  // what each step was
};

// Everything in `folder`, by its path there.
Files all_in(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    files[name] = entry.is_directory() ? "(folder)" : entry.is_regular_file() ? testing::read_file(entry.path())
                                                                              : "(not a file)";
  }
  return files;
}

Files ledger_of(const Writer& w) { return w.without_ledger ? Files{} : kLedger; }

void put_season(const testing::TempFolder& folder, const Writer& w) {
  testing::put_files(folder, kSeason);
  for (const auto& [name, bytes] : ledger_of(w)) {
    const std::filesystem::path path = folder / "weeks" / name;
    if (bytes == "(folder)") {
      std::filesystem::create_directories(path);
    } else {
      testing::write_file(path, bytes);
    }
  }
}

// Runs the writer in `folder` as it stands.
testing::Outcome run_in(const Writer& w, const testing::TempFolder& folder, FileFaults* faults) {
  Session session = testing::make_session(folder.path, faults);
  // The ledger records the time of a save: one time for every run.
  session.clock = [] {
    return testing::local_time(2026, 10, 8, 21, 14);
  };
  Script script;
  for (std::string_view line : w.lines) script.line(line);
  // Keys for the closing key waits: the notice or the handler's message.
  script.key('x').key('x');
  return testing::run_operation(session, w.entry.operation, script, w.entry.handler);
}

void read_back(const testing::TempFolder& folder, WriterRun& r) {
  r.files.clear();
  r.names.clear();
  r.seasons.clear();
  r.ledger.clear();
  for (const std::string& name : folder.names()) {
    if (name == "weeks") {
      r.ledger = all_in(folder / name);
      continue;
    }
    // The season copy of a new year is a folder of its own.
    if (name.rfind("season-", 0) == 0) {
      r.seasons[name] = all_in(folder / name);
      continue;
    }
    r.names.insert(name);
    r.files[name] = folder.get(name);
  }
}

WriterRun run_writer(const Writer& w, FileFaults faults) {
  testing::TempFolder folder;
  put_season(folder, w);
  WriterRun r;
  r.out = run_in(w, folder, &faults);
  r.steps = faults.steps;
  r.kinds = testing::kinds_of(faults);
  read_back(folder, r);
  return r;
}

struct Shown {
  int row, col;
  std::string_view text;
};

// The message a failure of `err` at step `at` shows, by the table of codes:
// on the disk ENOSPC is 61, EROFS 70 and EIO 71; on the printer a failed open
// of any kind is 57, and a later step is 61 or 70 as on the disk, but EIO 25.
std::vector<Shown> expected_message(const Writer& w, int at, int err) {
  if (at <= w.printer_opened) {
    return {{10, 10, "THERE IS NO PRINTER "}, {11, 10, "YOU EITHER NEED TO HOOK "}};
  }
  const bool on_printer = w.printer_opened != 0 && (at < w.disk_from || at > w.disk_to);
  switch (err) {
    case ENOSPC:
      return {{10, 10, "DISK IS FULL, YOU "}, {11, 10, "NEED TO COPY THE FILES TO "}};
    case EROFS:
      return {{10, 10, "THE DISK IS WRITE PROTECTED"}, {11, 10, "YOU NEED TO EITHER REMOVE "}};
    case EIO:
      if (on_printer) {
        return {{10, 10, "CHECK TO SEE IF THE "},
                {11, 10, "PRINTER IS OFF OR OUT OF PAPER"},
                {12, 1, "OR CHECK TO SEE IF THE PRINTERCABLE IS OK"}};
      }
      return {{10, 10, "THE DISK DOOR IS OPEN "}, {11, 10, "YOU NEED TO EITHER CLOSE"}};
    default:
      ADD_FAILURE() << "no message worked out for errno " << err;
      return {};
  }
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Every errno the table of codes maps, and one it does not.
constexpr int kMappedErrnos[] = {ENOENT, ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, EIO,
                                 ENXIO,  ENODEV, ENOMEDIUM, EBUSY, ETXTBSY, EINVAL};

// New year's copy holds last season's files and, moved, its ledger; the new
// season has none.
bool season_kept(const WriterRun& r, const Writer& w) {
  Files last = kSeason;
  for (const auto& [name, bytes] : ledger_of(w)) last["weeks/" + name] = bytes;
  if (!w.without_ledger) last["weeks"] = "(folder)";
  return r.seasons.size() == 1 && r.seasons.begin()->second == last && r.ledger.empty();
}

// A save fails before its commit, with the error shown and every file as it
// was, or it has happened, with no error shown and every file new; never a
// mix. A failed one done again counts once.
TEST(FaultInjection, EveryStepOfEverySaveFailsCleanly) {
  for (const Writer& w : writers()) {
    SCOPED_TRACE(w.what);
    const WriterRun whole = run_writer(w, FileFaults{});
    ASSERT_FALSE(whole.out.ran_out_of_keys);
    ASSERT_GT(whole.steps, 0) << "the run saved nothing";
    EXPECT_EQ(whole.files.at(kPrinter) != kSeason.at(kPrinter), w.printer_opened != 0);
    // New year keeps one copy of every file of last season, byte for byte.
    if (w.copy_steps != 0) {
      ASSERT_TRUE(season_kept(whole, w));
      // The copy; the ledger looked at; two files staged (6 each); the three
      // staged names and the ledger looked at, the folder flushed; the
      // journal (4) and the commit; three renames and the ledger moved into
      // the copy; the data folder and the copy flushed, the journal removed,
      // a flush.
      EXPECT_EQ(whole.steps, w.copy_steps + 1 + 2 * 6 + 4 + 1 + 5 + 4 + 2 + 2);
    } else {
      EXPECT_TRUE(whole.seasons.empty());
    }
    // A week's save adds its week to the ledger; no other writer touches it.
    if (w.entry.operation == main_choice(6).operation) {
      EXPECT_EQ(whole.ledger.count(w.without_ledger ? "01/WEEK.TXT" : "02/WEEK.TXT"), 1u);
      EXPECT_EQ(whole.ledger.size(), ledger_of(w).size() + 9);  // the week, its three files, BEFORE and its four
    } else if (w.copy_steps == 0) {
      EXPECT_EQ(whole.ledger, ledger_of(w));
    }
    const bool saves = w.printer_opened == 0;
    // The ledger's first week adds steps of its own, not other errors: the
    // three the messages tell apart do there.
    constexpr int kToldApart[] = {ENOSPC, EROFS, EIO};
    const std::span<const int> errnos = !saves              ? std::span<const int>(kMappedErrnos).subspan(5, 3)
                                        : w.without_ledger ? std::span<const int>(kToldApart)
                                                           : std::span<const int>(kMappedErrnos);
    bool committed = false;
    for (int at = 1; at <= whole.steps; ++at) {
      for (int err : errnos) {
        // A stat that finds no file is an answer, not a failure: such a file
        // is not there to copy or keep, which no injection makes true of one
        // that is there.
        if (err == ENOENT && whole.kinds[static_cast<std::size_t>(at - 1)] == SystemStep::kStat) continue;
        SCOPED_TRACE("step " + std::to_string(at) + " of " + std::to_string(whole.steps) + ", errno " +
                     std::to_string(err));
        testing::TempFolder folder;
        put_season(folder, w);
        FileFaults faults{.fail_at = at, .error = err};
        WriterRun failed;
        failed.out = run_in(w, folder, &faults);
        read_back(folder, failed);
        EXPECT_FALSE(failed.out.ran_out_of_keys);
        const bool shown = shows_failure(failed.out);
        if (saves) {
          // The steps up to the commit fail; the ones after it do not.
          if (shown) {
            EXPECT_FALSE(committed) << "an error shown after a step that saved";
            EXPECT_EQ(failed.files, kSeason);
            EXPECT_EQ(failed.ledger, ledger_of(w));
            EXPECT_TRUE(failed.seasons.empty()) << failed.seasons.begin()->first << " is left";
            // Done again, the work counts once.
            const testing::Outcome again = run_in(w, folder, nullptr);
            EXPECT_FALSE(shows_failure(again));
            read_back(folder, failed);
          } else {
            committed = true;
          }
          // The week counted once: one week more in the ledger, credited once.
          EXPECT_EQ(failed.files, whole.files);
          EXPECT_EQ(failed.ledger, whole.ledger);
          EXPECT_EQ(failed.seasons.size(), whole.seasons.size());
          if (w.copy_steps != 0) {
            EXPECT_TRUE(season_kept(failed, w));
          }
        } else {
          ASSERT_TRUE(shown);
          for (const char* name : kDataFiles) {
            const std::string now = failed.files.count(name) ? failed.files.at(name) : "(none)";
            EXPECT_TRUE(now == kSeason.at(name) || now == whole.files.at(name)) << name << " is half: " << now;
          }
          // A printout is added whole or not at all.
          const std::string& printed = failed.files.at(kPrinter);
          EXPECT_TRUE(printed == kSeason.at(kPrinter) || printed == whole.files.at(kPrinter)) << printed;
          EXPECT_EQ(failed.names, whole.names);
          EXPECT_EQ(failed.ledger, ledger_of(w));
        }
        if (!shown) continue;
        const Screen& message = failed.out.waits.back();
        if (err == ENOSPC || err == EROFS || err == EIO) {
          for (const Shown& line : expected_message(w, at, err)) {
            EXPECT_EQ(text_at(message, line.row, line.col, static_cast<int>(line.text.size())), line.text)
                << "row " << line.row;
          }
        }
        // The entry came back to its caller after the message's key wait, with
        // nothing drawn after it: the operation did not go on.
        EXPECT_EQ(failed.out.last, message);
      }
    }
    if (saves) {
      EXPECT_TRUE(committed) << "no step after the commit";
    }
  }
}

// Each saving operation killed before each of its file steps in turn, then
// the program started again: the files are all as they were or all new, and
// nothing of the save is left beside them.
TEST(FaultInjection, AKillAtAnyStepOfASaveLeavesAllOldOrAllNew) {
  for (const Writer& w : writers()) {
    if (w.printer_opened != 0) continue;
    SCOPED_TRACE(w.what);
    const WriterRun whole = run_writer(w, FileFaults{});
    for (int at = 1; at <= whole.steps; ++at) {
      SCOPED_TRACE("killed at step " + std::to_string(at));
      testing::TempFolder folder;
      put_season(folder, w);
      const pid_t pid = fork();
      if (pid == 0) {
        FileFaults faults{.fail_at = at, .kill = true};
        run_in(w, folder, &faults);
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
      const int lock = open_league_folder(DataDir{folder.path});
      ASSERT_GE(lock, 0);
      ::close(lock);
      WriterRun after;
      read_back(folder, after);
      const bool all_new = after.files == whole.files;
      EXPECT_TRUE(all_new || after.files == kSeason) << "a mix of old and new files";
      EXPECT_EQ(after.ledger, all_new ? whole.ledger : ledger_of(w));
      EXPECT_EQ(after.seasons.size(), all_new ? whole.seasons.size() : 0u);
      if (all_new && w.copy_steps != 0) {
        EXPECT_TRUE(season_kept(after, w));
      }
    }
  }
}

// The week a game-stats run saves is credited once, whatever the second
// rename does and whatever the user is then told: a user who sees an error
// enters the week again.
TEST(FaultInjection, EioOnTheSecondRenameOfGameStatsCreditsTheWeekOnce) {
  const Writer& stats = writers()[5];
  ASSERT_EQ(std::string(stats.what), "game-stats entry");
  // The weekly stats (1-6), three files (7-24), the ledger's week 2 (25-70:
  // "weeks" looked at twice, the week's folder, its two files, BEFORE and
  // its four files, each file with a look at the data file whose mode it
  // keeps, WEEK.TXT, two folder flushes), the staged files' and the week's
  // stats and the data folder's and the ledger's flushes (71-77), the
  // journal and the commit (78-82), the first rename (83): the second is
  // step 84, and it fails on each of its tries.
  for (const int tries : {1, 3}) {
    SCOPED_TRACE(std::to_string(tries) + " tries fail");
    testing::TempFolder folder;
    put_season(folder, stats);
    struct Second {
      int steps = 0, tries = 0;
      std::vector<SystemStep> failed{};
      SystemStep now = SystemStep::kStat;
    } second{0, tries};
    const StepHook hook{+[](void* c) {
                          Second& s = *static_cast<Second*>(c);
                          ++s.steps;
                          if (s.steps < 84 || s.steps >= 84 + s.tries) return 0;
                          s.failed.push_back(s.now);
                          return EIO;
                        },
                        &second, +[](void* c, SystemStep step, std::string_view) { static_cast<Second*>(c)->now = step; }};
    Session session = testing::make_session(folder.path);
    session.data.steps = hook;
    Script script;
    for (std::string_view line : stats.lines) script.line(line);
    script.key('x').key('x');
    const testing::Outcome out = testing::run_operation(session, stats.entry.operation, script, stats.entry.handler);
    EXPECT_EQ(second.failed, std::vector<SystemStep>(static_cast<std::size_t>(tries), SystemStep::kRename));
    if (shows_failure(out)) run_in(stats, folder, nullptr);
    ::close(open_league_folder(DataDir{folder.path}));
    // Team 1 had 100 points and its quarterback 227; the week gives him
    // 25 + 280 + 3 * 10 - 2 * 3 = 329.
    EXPECT_TRUE(starts_with(folder.get("OWNERFBL"), "1,\"ANN\",\"555-0101\",\"BEARS\",429\r\n"));
    EXPECT_TRUE(starts_with(folder.get("FBPLAYER"), "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n35,480,5,3,556\r\n"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "weeks/02"));
    EXPECT_FALSE(std::filesystem::exists(folder / "weeks/03"));
  }
}

}  // namespace
}  // namespace ffl
