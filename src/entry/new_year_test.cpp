#include "entry/new_year.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "testing/harness.h"

namespace ffl {
namespace {

using testing::Outcome;
using testing::Script;

const char* const kEmptyOwners = "0,\"\",\"\",\"\",0\r\n";
const char* const kEmptyPlayers = "0,\"\",\"\",\"\",0,0,0,0,0\r\n";
const char* const kQuestion = "ARE YOU SURE YOU WANT A NEW YEAR (Y/N)";

struct NewYearTest : ::testing::Test {
  testing::TempFolder dir;
  Session session = testing::make_session(dir.path);

  void put_season_files() {
    testing::write_file(dir / "OWNERFBL", "1,\"SMITH\",\"555\",\"RAIDERS\",12\r\n0,\"\",\"\",\"\",0\r\n");
    testing::write_file(dir / "FBPLAYER", "1,\"QB\",\"QUARTERBACKS\",\"L.A. RAMS\"\r\n1,2,3,4,5\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n");
    testing::write_file(dir / "FBSTATS.TMP", "week stats\r\n");
    testing::write_file(dir / "DAYFBTOT.TMP", "week totals\r\n");
  }
  std::string file(const char* name) { return testing::read_file(dir / name); }
};

TEST_F(NewYearTest, WarnsAndAsksFirst) {
  const Outcome out = testing::run_choice(session, 1, Script().line("n"));
  ASSERT_EQ(out.waits.size(), 1u);
  const Screen& s = out.waits[0];
  EXPECT_EQ(text_at(s, 10, 10, 31), "ALL OLD TEAM FILES WILL BE LOST");
  EXPECT_EQ(text_at(s, 11, 1, 53), "BE SURE TO BACK UP OLD FILES IF YOU WANT TO KEEP THEM");
  EXPECT_EQ(row_text(s, 12), std::string(80, ' '));
  EXPECT_EQ(row_text(s, 13), std::string(kQuestion) + std::string(42, ' '));
  EXPECT_EQ(s.row, 13);
  EXPECT_EQ(s.col, 39);  // no question mark after the prompt
}

TEST_F(NewYearTest, AnswerNoLeavesEveryFileAsItWas) {
  put_season_files();
  for (const char* no : {"N", "n"}) {
    const Outcome out = testing::run_choice(session, 1, Script().line(no));
    EXPECT_FALSE(out.ran_out_of_keys);
    EXPECT_EQ(out.waits.size(), 1u);
    EXPECT_EQ(file("OWNERFBL"), "1,\"SMITH\",\"555\",\"RAIDERS\",12\r\n0,\"\",\"\",\"\",0\r\n");
    EXPECT_EQ(file("FBPLAYER"), "1,\"QB\",\"QUARTERBACKS\",\"L.A. RAMS\"\r\n1,2,3,4,5\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n");
  }
}

TEST_F(NewYearTest, AnyOtherAnswerShowsTheWarningAgain) {
  const Outcome out = testing::run_choice(session, 1, Script().lines({"YES", "", " ", "NO", "n"}));
  EXPECT_EQ(testing::count_waits(out, 13, 1, kQuestion), 5);
  for (const Screen& s : out.waits) {
    // Cleared each time: no earlier answer is left on the question row.
    EXPECT_EQ(text_at(s, 13, 39, 10), std::string(10, ' '));
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

TEST_F(NewYearTest, YesCreatesBothFilesAndLeavesTheWeeklyFiles) {
  put_season_files();
  const Outcome out = testing::run_choice(session, 1, Script().line("y").key('z'));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 2u);
  const Screen& done = out.waits[1];
  EXPECT_EQ(text_at(done, 10, 15, 27), "CREATING FILES FOR NEW YEAR");
  EXPECT_EQ(row_text(done, 11), std::string(80, ' '));
  EXPECT_EQ(row_text(done, 12), std::string(9, ' ') + "HIT ANY KEY TO RETURN TO MAIN MENU " + std::string(36, ' '));
  EXPECT_EQ(file("OWNERFBL"), kEmptyOwners);
  EXPECT_EQ(file("FBPLAYER"), kEmptyPlayers);
  EXPECT_EQ(file("FBSTATS.TMP"), "week stats\r\n");
  EXPECT_EQ(file("DAYFBTOT.TMP"), "week totals\r\n");
}

TEST_F(NewYearTest, CreatesTheFilesWhereThereAreNone) {
  testing::run_choice(session, 1, Script().line("Y").key(' '));
  EXPECT_EQ(file("OWNERFBL"), kEmptyOwners);
  EXPECT_EQ(file("FBPLAYER"), kEmptyPlayers);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 2);
}

TEST_F(NewYearTest, AFullDiskIsReportedAndTheOldFilesStay) {
  put_season_files();
  const std::string owners = file("OWNERFBL");
  const std::string players = file("FBPLAYER");
  FileFaults faults{.fail_at = 1, .error = ENOSPC};
  session.data.faults = &faults;
  const Outcome out = testing::run_choice(session, 1, Script().line("y").key(' '));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 2u);
  EXPECT_EQ(text_at(out.waits[1], 10, 10, 17), "DISK IS FULL, YOU");
  EXPECT_EQ(file("OWNERFBL"), owners);
  EXPECT_EQ(file("FBPLAYER"), players);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 4);
}

TEST_F(NewYearTest, ThenInputTeamOwnersStartsWithTeamOne) {
  put_season_files();
  testing::run_choice(session, 1, Script().line("y").key(' '));
  const Outcome out = testing::run_choice(session, 2, Script());
  ASSERT_FALSE(out.waits.empty());
  EXPECT_EQ(text_at(out.waits[0], 5, 4, 32), "THIS IS FANTASY TEAM NUMBER:  1 ");
}

}  // namespace
}  // namespace ffl
