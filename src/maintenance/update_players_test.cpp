/*
 * Plays scripted browse and change sessions against update_player_file and compares the screens
 * and the bytes of FBPLAYER. put_files lays down an owner file and a player file, update runs the
 * operation, and waits[i] of the Outcome is the screen that answer i, counted from 0, replies to.
 * browse_row gives the expected line for each of the six sample players, so a test can name the
 * record it expects by number. The samples are already in sorted order, so leaving without changes
 * must give back the same bytes even though the operation sorts and writes.
 */
#include "maintenance/update_players.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "testing/harness.h"
#include "testing/player_records.h"
#include "testing/pro_team_names.h"
#include "testing/screen_rows.h"

namespace ffl {
namespace {

using testing::blanks;
using testing::Outcome;
using testing::player_record;
using testing::Script;

// One team is enough, because the operation looks at the first owner record just to see that its
// team number is not 0.
const std::string kOwners = "1,\"ADAMS\",\"\",\"RAMS FANS\",37\r\n0,\"\",\"\",\"\",0\r\n";

// Six players sorted by pro team, two to a team.
const std::string kQuarterbacks = player_record("3", "QB", "QUARTERBACKS", "ATLANTA FALCONS", "120,2400,18,7,2679");
const std::string kRice = player_record("12", "WR", "RICE", "ATLANTA FALCONS", "0,850,6,1,907");
const std::string kDefense = player_record("2.5", "DF", "DEFENSE", "CHICAGO BEARS", "-40,0,2,9,7");
const std::string kKicker = player_record("7", "KR", "KICKER", "CHICAGO BEARS", "410,12.5,30,0,560.5");
// The name has 25 characters but the browse line shows 21 of them, in columns 31 to 51; the file
// must still keep them all.
const std::string kPayton = player_record("1", "RB", "WALTER PAYTON-SMITHSONIAN", "N.Y. JETS", "1100,300,9,2,1484");
const std::string kHurt = player_record("15", "IR", "HURT", "N.Y. JETS");
const std::string kSix = kQuarterbacks + kRice + kDefense + kKicker + kPayton + kHurt + testing::kPlayerFileEnd;

constexpr std::string_view kBrowsePrompt =
    "<N> NEXT PLAYER  <T> TEAM NEXT <P> PREVIOUS PLAYER,<ENTER> TO SELECT PLAYER ";

// Row 8 of the browse line for each of the six players, by record number.
std::string browse_row(int record) {
  // The owner number and the gap after it together fill 14 columns, so that the code starts in
  // column 20 whatever the number: 3 + 11 for 3 with its blanks, 4 + 10 for 12.
  switch (record) {
    case 1: return blanks(5) + " 3 " + blanks(11) + "QB" + blanks(9) + "QUARTERBACKS" + blanks(9) + "ATLANTA FALCONS" + blanks(14);
    case 2: return blanks(5) + " 12 " + blanks(10) + "WR" + blanks(9) + "RICE" + blanks(17) + "ATLANTA FALCONS" + blanks(14);
    case 3: return blanks(5) + " 2.5 " + blanks(9) + "DF" + blanks(9) + "DEFENSE" + blanks(14) + "CHICAGO BEARS" + blanks(16);
    case 4: return blanks(5) + " 7 " + blanks(11) + "KR" + blanks(9) + "KICKER" + blanks(15) + "CHICAGO BEARS" + blanks(16);
    // A long name gives way to the team at column 52.
    case 5: return blanks(5) + " 1 " + blanks(11) + "RB" + blanks(9) + "WALTER PAYTON-SMITHSO" + "N.Y. JETS" + blanks(20);
    default: return blanks(5) + " 15 " + blanks(10) + "IR" + blanks(9) + "HURT" + blanks(17) + "N.Y. JETS" + blanks(20);
  }
}

// Whether the screen asks the browse question, answered from column 77.
bool asks_browse(const Screen& s) {
  // The prompt is 76 characters long, which puts the cursor in column 77; the four columns left
  // after it must be blank, so no earlier answer remains there.
  return s.row == 10 && s.col == 77 && row_text(s, 10) == std::string(kBrowsePrompt) + blanks(4) &&
         row_text(s, 11) == "<X> EXIT" + blanks(72);
}

struct UpdatePlayersTest : ::testing::Test {
  testing::TempFolder dir;
  FileFaults faults;
  Session session = testing::make_session(dir.path, &faults);

  void put_files(const std::string& players) {
    testing::write_file(dir / "OWNERFBL", kOwners);
    testing::write_file(dir / "FBPLAYER", players);
  }
  std::string players_file() { return testing::read_file(dir / "FBPLAYER"); }
  Outcome update(const Script& script) { return testing::run_operation(session, update_player_file, script); }
};

TEST_F(UpdatePlayersTest, BrowseLine) {
  put_files(kSix);
  const Outcome out = update(Script().lines({"N", "N", "N", "N", "N", "X"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 6u);
  ASSERT_GE(out.shown.size(), 2u);
  // The operation clears the screen before it loads the owners and puts up the progress line only
  // for the players, so the first screen is empty.
  for (int r = 1; r <= kRows; ++r) EXPECT_EQ(row_text(out.shown[0], r), blanks(80)) << r;  // owners read
  EXPECT_EQ(row_text(out.shown[1], 10), blanks(24) + "READING FILES" + blanks(43));

  const Screen& first = out.waits[0];
  EXPECT_TRUE(asks_browse(first));
  EXPECT_EQ(first.cursor_top, 1);
  EXPECT_EQ(first.cursor_bottom, 31);
  EXPECT_EQ(row_text(first, 2), blanks(80));
  EXPECT_EQ(row_text(first, 7), "   OWNER #    PLAYER CODE     PLAYER NAME               TEAM NAME" + blanks(15));
  EXPECT_EQ(row_text(first, 8), browse_row(1));
  for (int c = 1; c <= kCols; ++c) {
    const Cell& cell = first.at(8, c);
    if (cell.ch == ' ') continue;
    EXPECT_EQ(cell.fg, kLightRed) << c;
    EXPECT_EQ(cell.bg, kBlue) << c;
  }
  EXPECT_EQ(first.at(7, 4).fg, kYellow);
  EXPECT_EQ(first.at(10, 1).fg, kYellow);
  EXPECT_EQ(first.at(11, 1).fg, kYellow);
  for (int r : {1, 3, 4, 5, 6, 9, 12, 13, 20, 25}) EXPECT_EQ(row_text(first, r), blanks(80)) << r;

  for (int record = 2; record <= 6; ++record) {
    const Screen& s = out.waits[static_cast<std::size_t>(record - 1)];
    EXPECT_TRUE(asks_browse(s)) << record;
    // Nothing of the longer name before stays beside a shorter one.
    EXPECT_EQ(row_text(s, 8), browse_row(record));
    EXPECT_EQ(row_text(s, 2), record == 6 ? blanks(24) + "LAST RECORD" + blanks(45) : blanks(80)) << record;
  }

  EXPECT_EQ(row_text(out.shown.back(), 10), blanks(9) + "SORTING BY TEAM AND WRITING TO FILES" + blanks(35));
  // Already sorted: written back as it was.
  EXPECT_EQ(players_file(), kSix);
}

// T goes to the first player of the next team: from 1 or 2 to 3, from 3 or 4 to 5. In the last
// team it goes to the last record, 6, and stays there, as N does; P stays on record 1.
TEST_F(UpdatePlayersTest, BrowseKeys) {
  const struct {
    std::vector<std::string_view> keys;
    int record;  // shown on the browse line after them
  } cases[] = {
      {{"T"}, 3},
      {{"T", "T"}, 5},
      {{"T", "T", "T"}, 6},
      {{"t", "t", "t", "t"}, 6},
      {{"N", "T"}, 3},
      {{"N", "N", "N", "T"}, 5},
      {{"N", "N", "N", "N", "T"}, 6},
      {{"N"}, 2},
      {{"n", "n", "n", "n", "n", "n", "n"}, 6},
      {{"P"}, 1},
      {{"N", "N", "p"}, 2},
      {{"T", "T", "T", "P"}, 5},
      {{" N"}, 2},   // leading blanks are dropped
      {{"N,X"}, 2},  // the answer ends at a comma
  };
  for (const auto& c : cases) {
    std::string typed;
    for (std::string_view k : c.keys) typed += std::string(k) + "/";
    SCOPED_TRACE(typed);
    put_files(kSix);
    Script script;
    for (std::string_view k : c.keys) script.line(k);
    const Outcome out = update(script.line("x"));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), c.keys.size() + 1);
    const Screen& s = out.waits.back();
    EXPECT_TRUE(asks_browse(s));
    EXPECT_EQ(row_text(s, 8), browse_row(c.record));
    EXPECT_EQ(text_at(s, 2, 25, 11), c.record == 6 ? "LAST RECORD" : blanks(11));
    EXPECT_EQ(players_file(), kSix);
  }
}

TEST_F(UpdatePlayersTest, EveryOtherAnswerSelects) {
  // Answers are compared whole, so NEXT and TN are not N or T. The quotes around N and a blank
  // keep that blank, which is enough to make it another answer.
  for (const char* answer : {"", " ", "NEXT", "Q", "XX", "TN", "\"N \"", "N N"}) {
    SCOPED_TRACE(answer);
    put_files(kSix);
    // N moves to record 2 and the tested answer selects it; 5 closes the change menu, and the N
    // after it declines further browsing, so the file is written.
    const Outcome out = update(Script().lines({"N", answer, "5", "N"}));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 4u);
    const Screen& menu = out.waits[2];
    EXPECT_EQ(text_at(menu, 17, 5, 17), "5 NO MORE CHANGES");
    EXPECT_EQ(row_text(menu, 8), browse_row(2));
    EXPECT_EQ(players_file(), kSix);
  }
}

// With one record the first is also the last, so N, T and P stay on it and the note shows from the
// start.
TEST_F(UpdatePlayersTest, OnePlayerIsTheLastRecord) {
  const std::string one = kKicker + testing::kPlayerFileEnd;
  put_files(one);
  const Outcome out = update(Script().lines({"N", "T", "P", "X"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 4u);
  for (const Screen& s : out.waits) {
    EXPECT_TRUE(asks_browse(s));
    EXPECT_EQ(row_text(s, 2), blanks(24) + "LAST RECORD" + blanks(45));
    // The kicker is record 1 in this file; 4 is its number among the six samples.
    EXPECT_EQ(row_text(s, 8), browse_row(4));
  }
  EXPECT_EQ(players_file(), one);
}

TEST_F(UpdatePlayersTest, FullFileLoadsBrowsesAndGoesBackWhole) {
  std::string all;
  for (int i = 1; i <= 199; ++i) {
    const std::string n = std::to_string(i);
    // Eight players a team, teams in number order: 25 teams, the last with seven.
    all += player_record(std::to_string(i % 15 + 1), "WR", "PLAYER " + n, testing::pro_team_name((i - 1) / 8 + 1),
                         n + ",0,1,0,10");
  }
  // The end record may be missing after 199 players, but the file written back has one in both
  // rounds.
  for (const std::string& on_file : {all + testing::kPlayerFileEnd, all}) {
    put_files(on_file);
    Script script;
    // 24 presses of T lead to the first player of team 25, number 24 * 8 + 1 = 193; the 25th finds
    // no further team and goes to the last record, 199. With P and X that makes 27 waits.
    for (int t = 0; t < 25; ++t) script.line("T");
    const Outcome out = update(script.lines({"P", "X"}));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 27u);
    EXPECT_EQ(text_at(out.waits[1], 8, 31, 30), "PLAYER 9   " + blanks(10) + "BUFFALO B");
    EXPECT_EQ(text_at(out.waits[24], 8, 31, 30), "PLAYER 193 " + blanks(10) + "S.F. 49ER");
    EXPECT_EQ(text_at(out.waits[25], 8, 31, 11), "PLAYER 199 ");
    EXPECT_EQ(text_at(out.waits[25], 2, 25, 11), "LAST RECORD");
    EXPECT_EQ(text_at(out.waits[26], 8, 31, 11), "PLAYER 198 ");
    EXPECT_EQ(text_at(out.waits[26], 2, 25, 11), blanks(11));
    EXPECT_EQ(players_file(), all + testing::kPlayerFileEnd);
  }
}

// The owners are checked first, so an empty owner file leads to option 2 whatever the state of the
// player file. The notices about the players, option 1 for a missing file and option 3 for an
// empty one, need a team on file.
TEST_F(UpdatePlayersTest, NothingToUpdate) {
  const struct {
    const char* owners;   // nullptr: no such file
    const char* players;
    const char* line1;
    const char* line2;
  } cases[] = {
      {nullptr, nullptr, "THERE ARE NO FILES", "PLEASE USE OPTION 1 IN MAIN MENU"},
      {"0,\"\",\"\",\"\",0\r\n", "0,\"\",\"\",\"\",0,0,0,0,0\r\n", "THERE ARE NO RECORDS",
       "PLEASE USE OPTION 2 IN MAIN MENU"},
      {"0,\"\",\"\",\"\",0\r\n", nullptr, "THERE ARE NO RECORDS", "PLEASE USE OPTION 2 IN MAIN MENU"},
      {"1,\"A\",\"\",\"B\",0\r\n0,\"\",\"\",\"\",0\r\n", nullptr, "THERE ARE NO FILES", "PLEASE USE OPTION 1 IN MAIN MENU"},
      {"1,\"A\",\"\",\"B\",0\r\n0,\"\",\"\",\"\",0\r\n", "0,\"\",\"\",\"\",0,0,0,0,0\r\n", "THERE ARE NO RECORDS",
       "PLEASE USE OPTION 3 IN MAIN MENU"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line2) + (c.players != nullptr ? " with players" : ""));
    testing::TempFolder folder;
    FileFaults counted;
    Session fresh = testing::make_session(folder.path, &counted);
    if (c.owners != nullptr) testing::write_file(folder / "OWNERFBL", c.owners);
    if (c.players != nullptr) testing::write_file(folder / "FBPLAYER", c.players);
    const Outcome out = testing::run_operation(fresh, update_player_file, Script().key('k'));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 1u);
    EXPECT_EQ(text_at(out.waits[0], 10, 10, 20), std::string(c.line1) + blanks(20 - static_cast<int>(std::strlen(c.line1))));
    EXPECT_EQ(text_at(out.waits[0], 11, 10, 32), c.line2);
    EXPECT_EQ(counted.steps, 0);
    if (c.players != nullptr) {
      EXPECT_EQ(testing::read_file(folder / "FBPLAYER"), c.players);
    }
  }
}

TEST_F(UpdatePlayersTest, FailedWriteKeepsTheOldFile) {
  struct Case {
    int error;
    std::string_view first_line;
  };
  for (const Case& c : {Case{ENOSPC, "DISK IS FULL, YOU "}, Case{EROFS, "THE DISK IS WRITE PROTECTED"}}) {
    SCOPED_TRACE(c.first_line);
    put_files(kSix);
    // Assigning a new FileFaults in each round also resets its step count, so that the first step
    // fails again.
    faults = FileFaults{.fail_at = 1, .error = c.error};
    // The change makes the records in memory differ from kSix, so finding kSix on disk proves that
    // the old file was kept. The lone key answers the notice at the sixth wait.
    const Outcome out = update(Script().lines({"", "1", "0", "5", "N"}).key('k'));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 6u);
    EXPECT_EQ(text_at(out.waits[5], 10, 10, static_cast<int>(c.first_line.size())), c.first_line);
    EXPECT_EQ(players_file(), kSix);
    // The owner file and the player file, and nothing left over from the failed write.
    EXPECT_EQ(dir.names().size(), 2u);
  }
}

}  // namespace
}  // namespace ffl
