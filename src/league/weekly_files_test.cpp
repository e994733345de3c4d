/*
 * Runs the weekly files against a temporary folder, compares their exact bytes, and drives whole
 * saves through injected disk errors. FileFaults counts the file steps and can fail a chosen one,
 * so a test can check both the number of steps and what the folder holds afterwards. The first
 * tests take the stats file through staging, commit and termination, the next ones take the totals
 * file in both directions, and the last saves all four files together and breaks that save at
 * chosen steps.
 */
#include "league/weekly_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "errors/errors.h"
#include "league/league_folder.h"
#include "testing/file_faults.h"
#include "testing/player_records.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

using Folder = testing::TempFolder;

// The braces fill the record by position, so the arguments must keep the order of its members:
// owner, three texts, then five numbers with the points last.
PlayerRecord week_of(float owner, std::string position, std::string name, std::string team, float w1, float w2,
                     float w3, float w4, float w5) {
  return {owner, std::move(position), std::move(name), std::move(team), w1, w2, w3, w4, w5};
}

OwnerRecord team(float number, std::string owner, std::string phone, std::string name, float season, float weekly) {
  return {number, std::move(owner), std::move(phone), std::move(name), season, weekly};
}

// The week's entries go to a new file, two lines each, and replace last
// week's only when the save is committed; a save dropped without its commit
// leaves last week's entries and nothing else.
TEST(WeeklyStatsFile, StagedTwoLinesPerEntryUntilTheCommit) {
  const std::string last_week = "last week's entries\r\n";
  // No terminator here: appending writes the entries alone, and a terminator comes only from
  // terminate_weekly_stats_file.
  const std::string entries =
      "3,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n25,280,3,2,329\r\n"
      "2,\"KR\",\"KICKER\",\"L.A. RAMS\"\r\n42,1,3,0,56\r\n";
  for (const bool committed : {false, true}) {
    SCOPED_TRACE(committed ? "committed" : "dropped");
    Folder folder;
    folder.put("FBSTATS.TMP", last_week);
    FileFaults faults;
    const DataDir dir{folder.path, testing::hook(&faults)};
    {
      // The inner block ends the Save before the folder is checked. In the dropped case that is
      // what has to clear away the staged file.
      Save save = begin_save(dir);
      AppendFile file = stage_weekly_stats_file(save);
      append_weekly_stat_record(dir, file, week_of(3, "QB", "QUARTERBACKS", "DALLAS COWBOYS", 25, 280, 3, 2, 329));
      append_weekly_stat_record(dir, file, week_of(2, "KR", "KICKER", "L.A. RAMS", 42, 1, 3, 0, 56));
      // Read after both appends, so that the difference below counts the steps of the close alone.
      const int before_close = faults.steps;
      close_weekly_stats_file(dir, file);
      EXPECT_EQ(faults.steps, before_close + 2);  // flushed to the disk, then closed
      EXPECT_FALSE(file.is_open());
      // Until the commit the entries stand under the .NEW name, and a reader of FBSTATS.TMP still
      // gets last week's.
      EXPECT_EQ(folder.get("FBSTATS.TMP"), last_week);
      EXPECT_EQ(folder.get("FBSTATS.TMP.NEW"), entries);
      if (committed) commit_save(save);
    }
    EXPECT_EQ(folder.get("FBSTATS.TMP"), committed ? entries : last_week);
    // The name set shows that neither outcome leaves a .NEW file or a journal behind.
    EXPECT_EQ(folder.names(), std::set<std::string>{"FBSTATS.TMP"});
  }
}

TEST(WeeklyStatsFile, EachTerminationAddsALineAndReadingStopsAtTheFirst) {
  Folder folder;
  const DataDir dir{folder.path};
  const std::string entries =
      "3,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n25,280,3,2,329\r\n"
      "4,\"WR\",\"RICE, JERRY\",\"S.F. 49ERS\"\r\n0,112,1,1,119\r\n";
  folder.put("FBSTATS.TMP", entries);
  // The folder is kept between rounds, so the terminators pile up: after the third round the file
  // holds the two entries and three terminators.
  for (int printing = 1; printing <= 3; ++printing) {
    SCOPED_TRACE(printing);
    terminate_weekly_stats_file(dir);
    std::string expected = entries;
    for (int k = 0; k < printing; ++k) expected += testing::kPlayerFileEnd;
    EXPECT_EQ(folder.get("FBSTATS.TMP"), expected);
    const auto week = std::make_unique<PlayerTable>();
    const LoadResult loaded = read_weekly_stats_file(dir, *week);
    // The count stays 2 in each round: terminators are not counted, and whatever follows the first
    // one is not read.
    EXPECT_EQ(loaded.count, 2);
    EXPECT_FALSE(loaded.hit_limit);
    // The comma stands inside the quotes, so it must not split the field and shift the numbers
    // after it.
    EXPECT_EQ((*week)[2].name, "RICE, JERRY");
    EXPECT_EQ((*week)[2].pass_rec_yards, 112);
    EXPECT_EQ((*week)[2].points, 119);
    EXPECT_EQ((*week)[3].owner, 0);
  }
}

TEST(WeeklyStatsFile, TerminatingAMissingFileLeavesOnlyTheTerminator) {
  Folder folder;
  const DataDir dir{folder.path};
  terminate_weekly_stats_file(dir);
  EXPECT_EQ(folder.get("FBSTATS.TMP"), "0,\"\",\"\",\"\",0,0,0,0,0\r\n");
  const auto week = std::make_unique<PlayerTable>();
  EXPECT_EQ(read_weekly_stats_file(dir, *week).count, 0);
}

TEST(WeeklyTotalsFile, DateThenEveryTeamThenTheTerminator) {
  const auto owners = std::make_unique<OwnerTable>();
  (*owners)[1] = team(1, "OWNER ONE", "555-0101", "TEAM ONE", 1200, 412);
  (*owners)[2] = team(2, "OWNER TWO", "555-0102", "TEAM TWO", 300, 0);
  (*owners)[3] = team(0, "GONE", "", "", 0, 7);  // no team number: left out
  (*owners)[4] = team(4, "OWNER, FOUR", "", "TEAM FOUR", -5, -2.5f);
  (*owners)[5] = team(5, "NOT LOADED", "", "", 0, 9);
  // With n = 4, slot 3 is skipped for its team number 0 without ending the list, and slot 5 is
  // left out although it has a number.
  EXPECT_EQ(encode_weekly_totals("10/08/89", *owners, 4),
            "\"10/08/89\"\r\n"
            "1,\"OWNER ONE\",\"TEAM ONE\",412\r\n"
            "2,\"OWNER TWO\",\"TEAM TWO\",0\r\n"
            "4,\"OWNER, FOUR\",\"TEAM FOUR\",-2.5\r\n"
            "0,\"\",\"\",0\r\n");
  // An empty date still gets its quoted line, because the decoder takes the first field as the
  // date whatever follows.
  EXPECT_EQ(encode_weekly_totals("", *owners, 0), "\"\"\r\n0,\"\",\"\",0\r\n");
}

// Teams 1 to n as the totals file holds them.
std::string totals_file(std::string_view date, int n, bool terminated) {
  std::string out = std::string("\"").append(date) + "\"\r\n";
  for (int k = 1; k <= n; ++k) {
    // The weekly points are ten times the team number, so team 3 has 30 and a record loaded into
    // the wrong slot would show.
    out += std::to_string(k) + ",\"OWNER " + std::to_string(k) + "\",\"TEAM\"," + std::to_string(10 * k) + "\r\n";
  }
  if (terminated) out += "0,\"\",\"\",0\r\n";
  return out;
}

TEST(WeeklyTotalsFile, ReadsTheDateAndUpToFifteenTeams) {
  const struct {
    std::string bytes;
    std::string date;
    long count;
    bool hit_limit;
  } cases[] = {
      {totals_file("OCT 1", 2, true), "OCT 1", 2, false},
      {totals_file("", 0, true), "", 0, false},
      {totals_file("WEEK 9", 14, true), "WEEK 9", 14, false},
      // The fifteenth team ends the reading; the terminator is never reached.
      {totals_file("WEEK 9", 15, false), "WEEK 9", 15, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const auto owners = std::make_unique<OwnerTable>();
    // Each slot starts with marker values, so that a field the reader does not set can be told
    // from one it sets to zero or to empty text.
    for (long k = 1; k <= OwnerTable::kSize; ++k) (*owners)[k] = team(99, "MARKER", "PHONE", "M", 77, 88);
    const WeeklyTotals totals = decode_weekly_totals(c.bytes, *owners);
    EXPECT_EQ(totals.date, c.date);
    EXPECT_EQ(totals.loaded.count, c.count);
    EXPECT_EQ(totals.loaded.hit_limit, c.hit_limit);
    for (long k = 1; k <= c.count; ++k) {
      EXPECT_EQ((*owners)[k].team, static_cast<float>(k));
      EXPECT_EQ((*owners)[k].owner_name, "OWNER " + std::to_string(k));
      EXPECT_EQ((*owners)[k].weekly_points, static_cast<float>(10 * k));
      // Not in this file: left as they were.
      EXPECT_EQ((*owners)[k].telephone, "PHONE");
      EXPECT_EQ((*owners)[k].season_points, 77);
    }
    // The slot after the last team tells how the reading ended. With two teams, slot 3 has taken
    // the terminator's 0 over its marker; when the limit ended the reading, a next slot, if the
    // table has one, still holds 99.
    const long after = c.count + 1;
    if (after <= OwnerTable::kSize) {
      EXPECT_EQ((*owners)[after].team, c.hit_limit ? 99 : 0);
    }
  }
}

// The end of a game-stats run, with two teams and two players.
struct Week {
  std::unique_ptr<OwnerTable> owners = std::make_unique<OwnerTable>();
  std::unique_ptr<PlayerTable> players = std::make_unique<PlayerTable>();
  Week() {
    (*owners)[1] = team(1, "ANN", "555-0101", "BEARS", 480, 380);
    (*owners)[2] = team(2, "BOB", "555-0102", "LIONS", 56, 56);
    (*players)[1] = week_of(1, "QB", "QUARTERBACKS", "DALLAS COWBOYS", 35, 480, 5, 3, 556);
    (*players)[2] = week_of(2, "KR", "KICKER", "L.A. RAMS", 82, 3, 6, 0, 115);
    // The points are 42 yards + 1 field goal x 5 + 3 extra points x 3 = 56, which is also what
    // team 2 holds. The player's totals above already include them: 115 is 59 from before plus 56.
    stats.push_back(week_of(2, "KR", "KICKER", "L.A. RAMS", 42, 1, 3, 0, 56));
  }
  std::vector<PlayerRecord> stats;  // the week's one selection
};

// The owner file carries the season points and the telephone, the weekly totals below the weekly
// points and no telephone. Team 1 has 480 in one and 380 in the other, so a mix-up of the two
// would show.
const std::string kNewOwners =
    "1,\"ANN\",\"555-0101\",\"BEARS\",480\r\n"
    "2,\"BOB\",\"555-0102\",\"LIONS\",56\r\n"
    "0,\"\",\"\",\"\",0\r\n";
const std::string kNewPlayers =
    "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n35,480,5,3,556\r\n"
    "2,\"KR\",\"KICKER\",\"L.A. RAMS\"\r\n82,3,6,0,115\r\n"
    "0,\"\",\"\",\"\",0,0,0,0,0\r\n";
// Staged whole, the stats file has no terminator either, unlike the other three.
const std::string kNewStats = "2,\"KR\",\"KICKER\",\"L.A. RAMS\"\r\n42,1,3,0,56\r\n";
const std::string kNewTotals =
    "\"OCT 8\"\r\n"
    "1,\"ANN\",\"BEARS\",380\r\n"
    "2,\"BOB\",\"LIONS\",56\r\n"
    "0,\"\",\"\",0\r\n";

// Each file is written (stat, open, attributes, write, flush, close) before
// anything is renamed: steps 1-6 the weekly stats, 7-12 the owner file,
// 13-18 the player file, 19-24 the weekly totals. Then each staged file's
// stat (25-28), the folder's flush (29), the journal (30-33) and the folder
// flush that commits (34). The renames (35-38), the folder flush, the
// journal's removal and the last flush (39-41) are tried again when they fail.
TEST(WeekResults, AllFourFilesAreReplacedOrNone) {
  const struct {
    // The step that fails, counted from 1 as listed above; 0 lets every step succeed.
    int fail_at;
    int err;
    // The code of the Failure that the save throws, or 0 when it must return normally.
    int code;
    bool saved;
  } cases[] = {
      {0, 0, 0, true},
      {1, EIO, kDiskNotReady, false},
      {3, EIO, kDiskNotReady, false},
      {4, ENOSPC, kDiskFull, false},
      {10, ENOSPC, kDiskFull, false},
      {12, EIO, kDiskNotReady, false},
      {16, ENOSPC, kDiskFull, false},
      {22, EDQUOT, kDiskFull, false},
      {24, EIO, kDiskNotReady, false},
      {25, EIO, kDiskNotReady, false},
      {29, EIO, kDiskNotReady, false},
      {30, EROFS, kWriteProtected, false},
      {31, ENOSPC, kDiskFull, false},
      {32, EIO, kDiskNotReady, false},
      {33, EIO, kDiskNotReady, false},
      {34, EIO, kDiskNotReady, false},
      {35, EIO, 0, true},
      {37, EACCES, 0, true},
      {38, EIO, 0, true},
      {39, EIO, 0, true},
      {40, EBUSY, 0, true},
      {41, EIO, 0, true},
  };
  // Same order as the fresh contents below, since the checks pair the two lists by index.
  const std::string names[] = {"FBSTATS.TMP", "OWNERFBL", "FBPLAYER", "DAYFBTOT.TMP"};
  const std::string fresh[] = {kNewStats, kNewOwners, kNewPlayers, kNewTotals};
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.fail_at));
    Folder folder;
    // Each old file holds its own name, so an old file put back under another name would be
    // noticed.
    for (const std::string& name : names) folder.put(name, "old " + name);
    FileFaults faults{c.fail_at, c.err};
    const Week week;
    int code = 0;
    try {
      const DataDir dir = league_data_dir(folder.path, testing::hook(&faults));
      Save save = begin_save(dir);
      // The order of these two calls sets the step numbers: the stats file is written first as
      // steps 1 to 6, then the three week files as steps 7 to 24.
      stage_weekly_stats(save, week.stats);
      stage_week_files(save, encode_week_files({"OCT 8", *week.owners, 2, *week.players, 2}));
      // The turning point is step 34. A failure up to there throws and leaves the old files; from
      // step 35 on, the save counts as made and the call returns without a Failure.
      commit_save(save);
    } catch (const Failure& f) {
      code = f.code;
    }
    EXPECT_EQ(code, c.code);
    // All four files must agree. When step 10 finds the disk full, the stats file is already
    // written but must still read as old; when step 37 fails, all four must be new.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(folder.get(names[i]), c.saved ? fresh[i] : "old " + names[i]) << names[i];
    EXPECT_EQ(folder.names(), std::set<std::string>(std::begin(names), std::end(names)));
  }
}

}  // namespace
}  // namespace ffl
