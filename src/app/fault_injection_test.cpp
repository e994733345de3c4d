// Every saving operation run whole with its k-th file step failing, for every
// step it takes and for a full disk, a write-protected disk and an I/O error:
// afterwards each data file is as it was or whole and new, nothing stray is
// left, the handler has explained the failure and the operation has returned
// to the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/shell.h"
#include "reports/player_names.h"
#include "reports/print_menu.h"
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

struct Writer {
  const char* what;
  MenuEntry entry;
  std::vector<std::string_view> lines;  // typed, each followed by Enter
};

const MenuEntry& main_choice(long n) { return kMainMenu.at(static_cast<std::size_t>(n - 1)); }

const std::vector<Writer>& writers() {
  static const std::vector<Writer> all = {
      {"new year", main_choice(1), {"Y"}},
      {"input team owners", main_choice(2), {"CAL", "555-0103", "RAMS", "N"}},
      {"input team players", main_choice(3), {"1", "WR", "RICE", "25", "N"}},
      {"update owner file", main_choice(4), {"1", "1", "ANNE", "4"}},
      {"update player file", main_choice(5), {"", "1", "0", "5", "N"}},
      {"game-stats entry", main_choice(6), {"OCT 8", "", "25", "280", "3", "2", "N"}},
      {"weekly player stats report", {"", print_weekly_player_stats, Handler::kPrintMenu}, {}},
      {"player names report", {"", print_player_names, Handler::kPrintMenu}, {}},
      {"player totals report", kPrintMenu[1], {}},
      {"owner totals report", kPrintMenu[3], {}},
      {"owners and players list", kPrintMenu[5], {}},
  };
  return all;
}

struct WriterRun {
  testing::Outcome out;
  Files files;
  std::set<std::string> names;
  int steps = 0;
};

WriterRun run_writer(const Writer& w, FileFaults faults) {
  testing::TempFolder folder;
  for (const auto& [name, bytes] : kSeason) folder.put(name, bytes);
  Session session = testing::make_session(folder.path, &faults);
  Script script;
  for (std::string_view line : w.lines) script.line(line);
  // Keys for the closing key waits: the notice or the handler's message.
  script.key('x').key('x');
  WriterRun r;
  r.out = testing::run_entry(session, w.entry, script);
  r.steps = faults.steps;
  for (const std::string& name : folder.names()) {
    // The season copy of a new year is a folder of its own.
    if (name.rfind("season-", 0) == 0) continue;
    r.names.insert(name);
    r.files[name] = folder.get(name);
  }
  return r;
}

// The first lines of the messages a failure of `err` may show: as a disk's,
// or, in a printing report, as the printer's.
std::vector<std::string_view> messages(int err, bool prints) {
  std::vector<std::string_view> out;
  switch (err) {
    case ENOSPC:
      out = {"DISK IS FULL, YOU "};
      break;
    case EROFS:
      out = {"THE DISK IS WRITE PROTECTED"};
      break;
    default:
      out = {"THE DISK DOOR IS OPEN "};
      if (prints) out.push_back("CHECK TO SEE IF THE ");
  }
  // Any failure to open the printer is a missing printer.
  if (prints) out.push_back("THERE IS NO PRINTER ");
  return out;
}

bool shows_one_of(const Screen& s, const std::vector<std::string_view>& lines) {
  return std::any_of(lines.begin(), lines.end(), [&](std::string_view line) {
    return text_at(s, 10, 10, static_cast<int>(line.size())) == line;
  });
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
    const bool prints = whole.files.at(kPrinter) != kSeason.at(kPrinter);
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
        EXPECT_TRUE(shows_one_of(message, messages(err, prints))) << row_text(message, 10);
        EXPECT_EQ(text_at(message, message.row - 1, 10, 25), "PRESS ANY KEY TO CONTINUE");
      }
    }
  }
}

}  // namespace
}  // namespace ffl
