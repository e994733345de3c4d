#include "entry/new_year.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "entry/input_owners.h"
#include "testing/harness.h"
#include "testing/local_time.h"
#include "testing/player_records.h"

namespace ffl {
namespace {

using testing::Outcome;
using testing::Script;

const char* const kEmptyOwners = "0,\"\",\"\",\"\",0\r\n";
const char* const kQuestion = "ARE YOU SURE YOU WANT A NEW YEAR (Y/N)";

// The folders in the data folder, which only the season copies make.
std::vector<std::filesystem::path> copies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_directory()) out.push_back(entry.path());
  }
  // A directory is listed in no particular order, while the tests index the result. Sorted, the
  // plain name comes first because it is a prefix of those ending in -2 and -3.
  std::sort(out.begin(), out.end());
  return out;
}

// A league in the middle of its season: owners, players and the week's files.
void put_season_files(const std::filesystem::path& folder) {
  testing::write_file(folder / "OWNERFBL", "1,\"SMITH\",\"555\",\"RAIDERS\",12\r\n0,\"\",\"\",\"\",0\r\n");
  // The player record spans two lines, four fields and then five, since a line end separates
  // fields as a comma does. The terminator has the same nine on one line.
  testing::write_file(folder / "FBPLAYER", "1,\"QB\",\"QUARTERBACKS\",\"L.A. RAMS\"\r\n1,2,3,4,5\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n");
  testing::write_file(folder / "FBSTATS.TMP", "week stats\r\n");
  testing::write_file(folder / "DAYFBTOT.TMP", "week totals\r\n");
}

struct NewYearTest : ::testing::Test {
  testing::TempFolder dir;
  // Declared after dir, because members are initialised in the order of declaration and the
  // session is made from dir.path.
  Session session = testing::make_session(dir.path);

  // The member hides the function of the same name, so the call has to be qualified to reach it.
  void put_season_files() { ffl::put_season_files(dir.path); }
  std::string file(const char* name) { return testing::read_file(dir / name); }
};

TEST_F(NewYearTest, WarnsAndAsksFirst) {
  const Outcome out = testing::run_operation(session, new_year, Script().line("n"));
  ASSERT_EQ(out.waits.size(), 1u);
  const Screen& s = out.waits[0];
  EXPECT_EQ(text_at(s, 10, 10, 31), "ALL OLD TEAM FILES WILL BE LOST");
  // locate puts just the first line at column 10; the next starts at column 1, and line_end then
  // leaves row 12 blank ahead of the question.
  EXPECT_EQ(text_at(s, 11, 1, 53), "BE SURE TO BACK UP OLD FILES IF YOU WANT TO KEEP THEM");
  EXPECT_EQ(row_text(s, 12), std::string(80, ' '));
  EXPECT_EQ(row_text(s, 13), std::string(kQuestion) + std::string(42, ' '));
  EXPECT_EQ(s.row, 13);
  EXPECT_EQ(s.col, 39);  // no question mark after the prompt
}

TEST_F(NewYearTest, AnswerNoLeavesEveryFileAsItWas) {
  put_season_files();
  for (const char* no : {"N", "n"}) {
    const Outcome out = testing::run_operation(session, new_year, Script().line(no));
    EXPECT_FALSE(out.ran_out_of_keys);
    EXPECT_EQ(out.waits.size(), 1u);
    EXPECT_EQ(file("OWNERFBL"), "1,\"SMITH\",\"555\",\"RAIDERS\",12\r\n0,\"\",\"\",\"\",0\r\n");
    EXPECT_EQ(file("FBPLAYER"), "1,\"QB\",\"QUARTERBACKS\",\"L.A. RAMS\"\r\n1,2,3,4,5\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n");
  }
}

TEST_F(NewYearTest, AnyOtherAnswerShowsTheWarningAgain) {
  // Four answers are refused and the fifth ends the loop, so there are five waits. YES and NO are
  // refused too, as only single letters count.
  const Outcome out = testing::run_operation(session, new_year, Script().lines({"YES", "", " ", "NO", "n"}));
  EXPECT_EQ(testing::count_waits(out, 13, 1, kQuestion), 5);
  for (const Screen& s : out.waits) {
    // Cleared each time: no earlier answer is left on the question row.
    EXPECT_EQ(text_at(s, 13, 39, 10), std::string(10, ' '));
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

TEST_F(NewYearTest, YesCreatesBothFilesAndLeavesTheWeeklyFiles) {
  put_season_files();
  const Outcome out = testing::run_operation(session, new_year, Script().line("y").key('z'));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 2u);
  const Screen& done = out.waits[1];
  EXPECT_EQ(text_at(done, 10, 15, 27), "CREATING FILES FOR NEW YEAR");
  // The cursor is at column 15 when tab_to asks for column 10, already passed, so the text moves
  // to column 10 of row 12 and row 11 stays blank.
  EXPECT_EQ(row_text(done, 11), std::string(80, ' '));
  EXPECT_EQ(row_text(done, 12), std::string(9, ' ') + "HIT ANY KEY TO RETURN TO MAIN MENU " + std::string(36, ' '));
  EXPECT_EQ(file("OWNERFBL"), kEmptyOwners);
  EXPECT_EQ(file("FBPLAYER"), testing::kPlayerFileEnd);
  EXPECT_EQ(file("FBSTATS.TMP"), "week stats\r\n");
  EXPECT_EQ(file("DAYFBTOT.TMP"), "week totals\r\n");
}

TEST_F(NewYearTest, CreatesTheFilesWhereThereAreNone) {
  testing::run_operation(session, new_year, Script().line("Y").key(' '));
  EXPECT_EQ(file("OWNERFBL"), kEmptyOwners);
  EXPECT_EQ(file("FBPLAYER"), testing::kPlayerFileEnd);
  // Two entries and no third: with no old file to copy, no season folder is made.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 2);
}

// Both new files are written before either replaces its old one.
TEST_F(NewYearTest, AFullDiskWhileEmptyingLeavesBothFilesOld) {
  put_season_files();
  const std::string owners = file("OWNERFBL");
  const std::string players = file("FBPLAYER");
  // After the copy (34 steps): a look for last season's weeks (35), each
  // new file's stat, open, attributes, write, flush and close (36-47), the
  // staged names looked at and their folder flushed (48-51), the journal
  // (52-55) and the commit (56).
  for (int at = 35; at <= 56; ++at) {
    SCOPED_TRACE(at);
    for (const auto& folder : copies(dir.path)) std::filesystem::remove_all(folder);
    FileFaults faults{.fail_at = at, .error = ENOSPC};
    session.data.steps = testing::hook(&faults);
    testing::run_operation(session, new_year, Script().line("y").key(' '));
    EXPECT_EQ(file("OWNERFBL"), owners);
    EXPECT_EQ(file("FBPLAYER"), players);
  }
}

TEST(SeasonCopyName, DateAndTimeToTheMinute) {
  std::tm when = testing::local_time(2026, 12, 22, 6, 13);
  EXPECT_EQ(season_copy_name(when), "season-2026-12-22-0613");
}

// 22 December 2026, 06:13, whenever it is asked.
std::tm at_six_thirteen() {
  return testing::local_time(2026, 12, 22, 6, 13);
}

// run_operation is handed a function that takes just the session, so the fixed clock is bound
// here.
void new_year_at_six_thirteen(Session& session) { new_year_by(session, at_six_thirteen); }

TEST_F(NewYearTest, LastSeasonIsCopiedByteForByteFirst) {
  put_season_files();
  testing::write_file(dir / "PRINTER.TXT", "PLAYER TOTALS\n\n");
  testing::write_file(dir / "PROTEAMS.TXT", "L.V. RAIDERS\r\nTENN. TITANS\r\n");
  const char* names[] = {"OWNERFBL", "FBPLAYER", "FBSTATS.TMP", "DAYFBTOT.TMP", "PRINTER.TXT", "PROTEAMS.TXT"};
  std::map<std::string, std::string> before;
  for (const char* name : names) before[name] = file(name);

  // Three new years in the same minute: each gets a folder of its own.
  for (int run = 1; run <= 3; ++run) {
    const Outcome out = testing::run_operation(session, new_year_at_six_thirteen, Script().line("y").key(' '));
    EXPECT_FALSE(out.ran_out_of_keys) << run;
  }
  const auto made = copies(dir.path);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0].filename().string(), "season-2026-12-22-0613");
  EXPECT_EQ(made[1].filename().string(), "season-2026-12-22-0613-2");
  EXPECT_EQ(made[2].filename().string(), "season-2026-12-22-0613-3");
  // Just the first copy can match the bytes read at the start, as run 1 emptied the owner and
  // player files before run 2 copied them.
  for (const char* name : names) EXPECT_EQ(testing::read_file(made[0] / name), before[name]) << name;
  // The later copies hold the emptied files and the untouched weekly ones.
  for (std::size_t i = 1; i < made.size(); ++i) {
    EXPECT_EQ(testing::read_file(made[i] / "OWNERFBL"), kEmptyOwners);
    EXPECT_EQ(testing::read_file(made[i] / "FBPLAYER"), testing::kPlayerFileEnd);
    EXPECT_EQ(testing::read_file(made[i] / "DAYFBTOT.TMP"), "week totals\r\n");
    EXPECT_EQ(testing::read_file(made[i] / "PROTEAMS.TXT"), "L.V. RAIDERS\r\nTENN. TITANS\r\n");
  }
  // The new season keeps its teams.
  EXPECT_EQ(file("PROTEAMS.TXT"), "L.V. RAIDERS\r\nTENN. TITANS\r\n");
}

// Without an owner or a player file there is no season to keep: a folder
// that holds only what comes before a first season (a pro team list, old
// printouts, weekly files) gets no copy, and keeps those files as they are.
TEST(NewYear, CopiesLastSeasonOnlyWhereThereIsOne) {
  const struct {
    std::vector<const char*> files;
    bool copied;
  } cases[] = {
      {{"PROTEAMS.TXT"}, false},
      {{"PROTEAMS.TXT", "PRINTER.TXT", "FBSTATS.TMP", "DAYFBTOT.TMP"}, false},
      {{"OWNERFBL", "PROTEAMS.TXT"}, true},
      {{"FBPLAYER"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.files[0]) + ", " + std::to_string(c.files.size()) + " files");
    testing::TempFolder dir;
    for (const char* name : c.files) dir.put(name, std::string(name) + " OF LAST SEASON\r\n");
    Session session = testing::make_session(dir.path);
    testing::run_operation(session, new_year_at_six_thirteen, Script().line("y").key(' '));

    std::set<std::string> names(c.files.begin(), c.files.end());
    names.insert({"OWNERFBL", "FBPLAYER"});
    if (c.copied) names.insert("season-2026-12-22-0613");
    EXPECT_EQ(dir.names(), names);
    for (const std::string name : c.files) {
      const std::string last = name + " OF LAST SEASON\r\n";
      if (name != "OWNERFBL" && name != "FBPLAYER") {
        EXPECT_EQ(dir.get(name), last) << name;
      }
      if (c.copied) {
        EXPECT_EQ(testing::read_file(dir / "season-2026-12-22-0613" / name), last) << name;
      }
    }
  }
}

// The program's own clock names the copy for the minute it is made.
TEST_F(NewYearTest, TheCopyIsNamedForTheTimeItIsMade) {
  put_season_files();
  const std::time_t start = std::time(nullptr);
  testing::run_operation(session, new_year, Script().line("y").key(' '));
  const std::time_t end = std::time(nullptr);
  const auto made = copies(dir.path);
  ASSERT_EQ(made.size(), 1u);
  std::set<std::string> named_for;  // the minutes the run lasted
  // One step is a second, and both ends are included. A run from 12:00:59 to 12:01:00 allows the
  // names ending in 1200 and 1201; a run within one minute allows a single name.
  for (std::time_t t = start; t <= end; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    named_for.insert(season_copy_name(local));
  }
  EXPECT_EQ(named_for.count(made[0].filename().string()), 1u) << made[0].filename();
}

// A copy is as private as its file, whatever the umask allows.
TEST_F(NewYearTest, LastSeasonsCopiesKeepTheirFilesPermissions) {
  namespace fs = std::filesystem;
  put_season_files();
  // The two files get different modes, 0600 and 0644, so one fixed mode for all copies cannot
  // pass. Under a umask of 077, a file merely created with 0644 would end as 0600 and fail the
  // FBPLAYER check.
  fs::permissions(dir / "OWNERFBL", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(dir / "FBPLAYER", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::others_read);
  testing::run_operation(session, new_year, Script().line("y").key(' '));
  const auto made = copies(dir.path);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(fs::status(made[0] / "OWNERFBL").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(made[0] / "FBPLAYER").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// The copy fails at each of its steps in turn (a look at the owner file for
// a season to keep, at each of the six files it may copy, at the folder's
// name, the folder made, then for each of the four files a look at it and
// its copy's open, mode, write, flush and close, then the folder flush):
// the full disk is reported and the season is left exactly as it was, with
// no copy folder.
TEST_F(NewYearTest, AFailedCopyChangesNothing) {
  constexpr int kCopySteps = 1 + 6 + 1 + 1 + 4 * 6 + 1;
  for (int at = 1; at <= kCopySteps; ++at) {
    SCOPED_TRACE("step " + std::to_string(at));
    testing::TempFolder folder;
    Session s = testing::make_session(folder.path);
    ffl::put_season_files(folder.path);
    const std::set<std::string> names = folder.names();
    std::map<std::string, std::string> before;
    for (const std::string& name : names) before[name] = folder.get(name);
    FileFaults faults{.fail_at = at, .error = ENOSPC};
    s.data.steps = testing::hook(&faults);
    const Outcome out = testing::run_operation(s, new_year, Script().line("y").key(' '));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 2u);
    EXPECT_EQ(text_at(out.waits[1], 10, 10, 17), "DISK IS FULL, YOU");
    EXPECT_EQ(folder.names(), names);
    for (const std::string& name : names) EXPECT_EQ(folder.get(name), before[name]) << name;
    EXPECT_TRUE(copies(folder.path).empty());
  }
}

// Last season's ledger of weeks goes with its copy, whole; the new season
// starts without one, and its first week is week 1 again.
TEST_F(NewYearTest, LastSeasonsWeeksGoWithItsCopy) {
  namespace fs = std::filesystem;
  put_season_files();
  fs::create_directories(dir / "weeks/01/BEFORE");
  fs::create_directories(dir / "weeks/02.undone-2026-10-16-0905");
  testing::write_file(dir / "weeks/01/WEEK.TXT", "week: 1\r\n");
  testing::write_file(dir / "weeks/01/BEFORE/OWNERFBL", "before\r\n");
  const Outcome out = testing::run_operation(session, new_year_at_six_thirteen, Script().line("y").key(' '));
  EXPECT_FALSE(out.ran_out_of_keys);
  EXPECT_FALSE(fs::exists(dir / "weeks"));
  const fs::path copy = dir / "season-2026-12-22-0613";
  EXPECT_EQ(testing::read_file(copy / "weeks/01/WEEK.TXT"), "week: 1\r\n");
  EXPECT_EQ(testing::read_file(copy / "weeks/01/BEFORE/OWNERFBL"), "before\r\n");
  EXPECT_TRUE(fs::is_directory(copy / "weeks/02.undone-2026-10-16-0905"));
  // Without a ledger there is nothing to move: the next new year's copy has none.
  testing::run_operation(session, new_year_at_six_thirteen, Script().line("y").key(' '));
  EXPECT_FALSE(fs::exists(dir / "season-2026-12-22-0613-2/weeks"));
  EXPECT_TRUE(fs::exists(dir / "season-2026-12-22-0613-2/OWNERFBL"));
}

TEST_F(NewYearTest, ThenInputTeamOwnersStartsWithTeamOne) {
  put_season_files();
  testing::run_operation(session, new_year, Script().line("y").key(' '));
  // The empty script lets the operation get as far as its first wait, whose screen is checked.
  // OWNERFBL now begins with its terminator, so the numbering starts at 1.
  const Outcome out = testing::run_operation(session, input_team_owners, Script());
  ASSERT_FALSE(out.waits.empty());
  EXPECT_EQ(text_at(out.waits[0], 5, 4, 32), "THIS IS FANTASY TEAM NUMBER:  1 ");
}

}  // namespace
}  // namespace ffl
