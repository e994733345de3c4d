// Every saving operation run whole with its k-th file step failing, for every
// step it takes and for a full disk, a write-protected disk and an I/O error:
// afterwards each data file is as it was or whole and new, nothing stray is
// left, the handler has shown the message for that step's device and error,
// new year's copy of last season is either gone again or whole, and the
// operation has ended with that message: its entry returns to the caller
// (in the program, the main menu loop) with nothing shown after the key wait.
// Each operation is started here on its own, not from the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/menus.h"
#include "reports/player_names.h"
#include "screens/error_handlers.h"
#include "reports/weekly_report.h"
#include "testing/harness.h"

namespace ffl {
namespace {

using testing::Script;
using Files = std::map<std::string, std::string>;

const char* const kDataFiles[] = {"OWNERFBL", "FBPLAYER", "FBSTATS.TMP", "DAYFBTOT.TMP"};
const std::string kPrinter = "PRINTER.TXT";

// Two teams, three players, last week's work files and an earlier printout.
const Files kSeason = {
    {"OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n2,\"BOB\",\"555-0102\",\"LIONS\",20\r\n0,\"\",\"\",\"\",0\r\n"},
    {"FBPLAYER",
     "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n10,200,2,1,227\r\n"
     "2,\"WR\",\"IRVIN\",\"DALLAS COWBOYS\"\r\n0,50,0,0,50\r\n"
     "1,\"DF\",\"DEFENSE\",\"N.Y. JETS\"\r\n20,0,1,2,36\r\n"
     "0,\"\",\"\",\"\",0,0,0,0,0\r\n"},
    {"FBSTATS.TMP", "2,\"WR\",\"IRVIN\",\"DALLAS COWBOYS\"\r\n0,50,0,0,50\r\n"},
    {"DAYFBTOT.TMP", "\"OCT 1\"\r\n1,\"ANN\",\"BEARS\",0\r\n2,\"BOB\",\"LIONS\",50\r\n0,\"\",\"\",0\r\n"},
    {kPrinter, "AN EARLIER PRINTOUT\n"},
};

// Which system step is which, counted by hand from the fixture above: the
// step that opens the printer, the disk steps in between a printout's lines,
// and the steps that make new year's copy of last season.
struct Writer {
  const char* what;
  MenuRow entry;
  std::vector<std::string_view> lines;  // typed, each followed by Enter
  int printer_open = 0;                 // 0: the operation does not print
  int disk_from = 0, disk_to = -1;      // a printing report's disk steps
  int copy_steps = 0;                   // new year: the steps of the season copy
};

// New year copies all five files of the fixture: the folder made (1), each
// file opened, written in one piece, flushed and closed (4 each), the folders
// flushed (1).
constexpr int kNewYearCopySteps = 1 + 5 * 4 + 1;
// The weekly report opens the printer with its first line (step 1), prints
// the owner totals in 11 writes (an empty line, the date, an empty line, the
// title, an empty line, two heading lines, the rule, two teams, two empty
// lines in one), then ends the weekly stats file: open, write, close.
constexpr int kWeeklyEndsStatsFrom = 1 + 11 + 1;

const MenuRow& main_choice(long n) { return kMainMenu.rows[static_cast<std::size_t>(n - 1)]; }

const std::vector<Writer>& writers() {
  static const std::vector<Writer> all = {
      {"new year", main_choice(1), {"Y"}, 0, 0, -1, kNewYearCopySteps},
      {"input team owners", main_choice(2), {"CAL", "555-0103", "RAMS", "N"}},
      {"input team players", main_choice(3), {"1", "WR", "RICE", "25", "N"}},
      {"update owner file", main_choice(4), {"1", "1", "ANNE", "4"}},
      {"update player file", main_choice(5), {"", "1", "0", "5", "N"}},
      {"game-stats entry", main_choice(6), {"OCT 8", "", "25", "280", "3", "2", "N"}},
      {"weekly player stats report",
       {"", print_weekly_player_stats, print_menu_error_handler},
       {},
       1,
       kWeeklyEndsStatsFrom,
       kWeeklyEndsStatsFrom + 2},
      // The other reports write nothing but the printout, from step 1 on.
      {"player names report", {"", print_player_names, print_menu_error_handler}, {}, 1},
      {"player totals report", kPrintMenu.rows[1], {}, 1},
      {"owner totals report", kPrintMenu.rows[3], {}, 1},
      {"owners and players list", kPrintMenu.rows[5], {}, 1},
  };
  return all;
}

struct WriterRun {
  testing::Outcome out;
  Files files;
  std::set<std::string> names;
  std::map<std::string, Files> seasons;  // each season-* folder and its files
  int steps = 0;
};

Files files_in(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    files[name] = entry.is_regular_file() ? testing::read_file(entry.path()) : "(not a file)";
  }
  return files;
}

WriterRun run_writer(const Writer& w, FileFaults faults) {
  testing::TempFolder folder;
  for (const auto& [name, bytes] : kSeason) folder.put(name, bytes);
  Session session = testing::make_session(folder.path, &faults);
  Script script;
  for (std::string_view line : w.lines) script.line(line);
  // Keys for the closing key waits: the notice or the handler's message.
  script.key('x').key('x');
  WriterRun r;
  r.out = testing::run_operation(session, w.entry.operation, script, w.entry.handler);
  r.steps = faults.steps;
  for (const std::string& name : folder.names()) {
    // The season copy of a new year is a folder of its own.
    if (name.rfind("season-", 0) == 0) {
      r.seasons[name] = files_in(folder / name);
      continue;
    }
    r.names.insert(name);
    r.files[name] = folder.get(name);
  }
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
  if (w.printer_open != 0 && at == w.printer_open) {
    return {{10, 10, "THERE IS NO PRINTER "}, {11, 10, "YOU EITHER NEED TO HOOK "}};
  }
  const bool on_printer = w.printer_open != 0 && (at < w.disk_from || at > w.disk_to);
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

// The weekly stats file is emptied when a run starts and grows by whole
// two-line records: what a run cut short leaves is the first of them.
bool whole_records_of(const std::string& now, const std::string& whole) {
  const auto lines = std::count(now.begin(), now.end(), '\n');
  return starts_with(whole, now) && (now.empty() || now.back() == '\n') && lines % 2 == 0;
}

TEST(FaultInjection, EveryStepOfEverySaveFailsCleanly) {
  for (const Writer& w : writers()) {
    SCOPED_TRACE(w.what);
    const WriterRun whole = run_writer(w, FileFaults{});
    ASSERT_FALSE(whole.out.ran_out_of_keys);
    ASSERT_GT(whole.steps, 0) << "the run saved nothing";
    EXPECT_EQ(whole.files.at(kPrinter) != kSeason.at(kPrinter), w.printer_open != 0);
    // New year keeps one copy of every file of last season, byte for byte.
    if (w.copy_steps != 0) {
      ASSERT_EQ(whole.seasons.size(), 1u);
      EXPECT_EQ(whole.seasons.begin()->second, kSeason);
      EXPECT_EQ(whole.steps, w.copy_steps + 2 * 4 + 2 + 1) << "the copy, then two files replaced together";
    } else {
      EXPECT_TRUE(whole.seasons.empty());
    }
    for (int at = 1; at <= whole.steps; ++at) {
      for (int err : {ENOSPC, EROFS, EIO}) {
        SCOPED_TRACE("step " + std::to_string(at) + " of " + std::to_string(whole.steps) + ", errno " +
                     std::to_string(err));
        const WriterRun failed = run_writer(w, FileFaults{.fail_at = at, .error = err});
        for (const char* name : kDataFiles) {
          const std::string now = failed.files.count(name) ? failed.files.at(name) : "(none)";
          EXPECT_TRUE(now == kSeason.at(name) || now == whole.files.at(name) ||
                      (name == std::string("FBSTATS.TMP") && whole_records_of(now, whole.files.at(name))))
              << name << " is half: " << now;
        }
        // Whatever reached the printer stays printed; nothing else is added.
        const std::string& printed = failed.files.at(kPrinter);
        EXPECT_TRUE(starts_with(printed, kSeason.at(kPrinter)) && starts_with(whole.files.at(kPrinter), printed));
        for (const std::string& name : failed.names) {
          EXPECT_TRUE(kSeason.count(name) || whole.names.count(name)) << "stray " << name;
        }
        EXPECT_FALSE(failed.out.ran_out_of_keys);
        ASSERT_FALSE(failed.out.waits.empty());
        const Screen& message = failed.out.waits.back();
        for (const Shown& line : expected_message(w, at, err)) {
          EXPECT_EQ(text_at(message, line.row, line.col, static_cast<int>(line.text.size())), line.text)
              << "row " << line.row;
        }
        // A failure while last season is copied removes the copy again; once
        // it is made, it stays, whole, whatever fails after it.
        if (w.copy_steps != 0 && at > w.copy_steps) {
          ASSERT_EQ(failed.seasons.size(), 1u);
          EXPECT_EQ(failed.seasons.begin()->second, kSeason);
        } else {
          EXPECT_TRUE(failed.seasons.empty()) << failed.seasons.begin()->first << " is left";
        }
        EXPECT_EQ(text_at(message, message.row - 1, 10, 25), "PRESS ANY KEY TO CONTINUE");
        // The entry came back to its caller after the message's key wait, with
        // nothing drawn after it: the operation did not go on.
        EXPECT_EQ(failed.out.last, message);
      }
    }
  }
}

}  // namespace
}  // namespace ffl
