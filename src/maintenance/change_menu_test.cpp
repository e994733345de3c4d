/*
 * Runs the whole player update with scripted keys and judges the change menu by the screens seen
 * at each wait for input and by the player file left at the end. Each test selects a record on the
 * browse line, answers the menu, and then answers the closing question. The fixture writes the two
 * files, runs the script and checks that the owner file is unchanged. Waits count from 0 with the
 * browse waits first, so after record n is selected, waits[n] is the first menu and each further
 * line typed moves on by one.
 */
#include "maintenance/change_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/pro_teams.h"
#include "maintenance/update_players.h"
#include "testing/harness.h"
#include "testing/player_records.h"
#include "testing/screen_rows.h"

namespace ffl {
namespace {

using testing::blanks;
using testing::cells;
using testing::Outcome;
using testing::player_record;
using testing::Script;

// The season points here must never change, whatever is done to a player.
const std::string kOwners =
    "1,\"ADAMS\",\"\",\"RAMS FANS\",37\r\n2,\"BAKER\",\"\",\"BEARS\",-3\r\n3,\"CLARK\",\"\",\"C\",12.5\r\n"
    "0,\"\",\"\",\"\",0\r\n";

// The statistics are rushing yards, passing or receiving yards, touchdowns, interceptions with
// fumbles, and last the points, which follow from the other four: 120 + 2400 + 10 * 18 - 3 * 7 =
// 2679.
const std::string kQuarterbacks = player_record("3", "QB", "QUARTERBACKS", "ATLANTA FALCONS", "120,2400,18,7,2679");
const std::string kRice = player_record("12", "WR", "RICE", "ATLANTA FALCONS", "0,850,6,1,907");
// An owner number with a fraction and negative yards, both of which must survive a rewrite. A
// defense adds its fourth value instead of subtracting it: -40 + 10 * 2 + 3 * 9 = 7.
const std::string kDefense = player_record("2.5", "DF", "DEFENSE", "CHICAGO BEARS", "-40,0,2,9,7");
// The order here gives the record numbers that select() counts: 1 the quarterbacks, 2 the
// receiver, 3 the defense.
const std::string kThree = kQuarterbacks + kRice + kDefense + testing::kPlayerFileEnd;

constexpr std::string_view kMorePrompt = "DO YOU WANT TO CHANGE MORE  (Y/N)? ";

std::string row_from(int col, std::string_view text) { return cells({{col, text}}); }
std::string menu_row(std::string_view text) { return row_from(5, text); }

// Keys that select record n on the browse line.
Script& select(Script& s, int n) {
  // Browsing starts on record 1, so record n takes n - 1 times N and then an empty line, which
  // makes n waits. The keys are appended, so one script can hold several visits.
  for (int i = 1; i < n; ++i) s.line("N");
  return s.line("");
}

// The prompt is 25 characters long from column 5, so the cursor waits at column 30. The whole row
// is compared, so a choice left over from an earlier round fails here too.
bool asks_choice(const Screen& s) {
  return s.row == 18 && s.col == 30 && row_text(s, 18) == menu_row("NUMBER TO CHANGE 1 TO 5 :");
}

// The prompt is 35 characters long with its closing blank, which puts the answer at column 36.
bool asks_more(const Screen& s) {
  return s.row == 19 && s.col == 36 && row_text(s, 19) == row_from(1, kMorePrompt);
}

bool at(const Screen& s, int row, int col) { return s.row == row && s.col == col; }

// One folder and one session last for a whole test. Tests that loop over cases call SetUp again
// before each one, because the round before may have rewritten the player file.
struct ChangeMenuTest : ::testing::Test {
  testing::TempFolder dir;
  Session session = testing::make_session(dir.path);

  void SetUp() override {
    testing::write_file(dir / "OWNERFBL", kOwners);
    testing::write_file(dir / "FBPLAYER", kThree);
  }
  std::string players_file() { return testing::read_file(dir / "FBPLAYER"); }
  Outcome update(const Script& script) {
    // The checks below are EXPECT and not ASSERT because a fatal gtest assertion can only stand in
    // a function that returns void.
    Outcome out = testing::run_operation(session, update_player_file, script);
    EXPECT_FALSE(out.ran_out_of_keys);
    EXPECT_EQ(testing::read_file(dir / "OWNERFBL"), kOwners);
    return out;
  }
};

TEST_F(ChangeMenuTest, MenuAndClosingQuestion) {
  Script script;
  const Outcome out = update(select(script, 1).lines({"5", "N"}));
  // One browse wait, one menu and the closing question. With another count ASSERT ends the test
  // here, so the indexes below stay inside the vector.
  ASSERT_EQ(out.waits.size(), 3u);

  const Screen& menu = out.waits[1];
  EXPECT_TRUE(asks_choice(menu));
  EXPECT_EQ(row_text(menu, 7), "   OWNER #    PLAYER CODE     PLAYER NAME               TEAM NAME" + blanks(15));
  EXPECT_EQ(row_text(menu, 8),
            blanks(5) + " 3 " + blanks(11) + "QB" + blanks(9) + "QUARTERBACKS" + blanks(9) + "ATLANTA FALCONS" + blanks(14));
  EXPECT_EQ(menu.at(8, 7).fg, kLightRed);
  EXPECT_EQ(menu.at(8, 52).fg, kLightRed);
  // A number is written with a place for its sign before it and a blank after it. The 3 therefore
  // stands at column 28 here, and at column 7 of the record line, where the field starts at column
  // 6.
  EXPECT_EQ(row_text(menu, 13), menu_row("1 CHANGE OWNER NUMBER  3 "));
  EXPECT_EQ(row_text(menu, 14), menu_row("2 CHANGE PLAYER CODE(QB,RB.WR,KR,DF,IR) QB"));
  EXPECT_EQ(row_text(menu, 15), menu_row("3 CHANGE PLAYER NAME  QUARTERBACKS"));
  EXPECT_EQ(row_text(menu, 16), menu_row("4 CHANGE PLAYER TEAM  ATLANTA FALCONS"));
  EXPECT_EQ(row_text(menu, 17), menu_row("5 NO MORE CHANGES"));
  EXPECT_EQ(menu.at(13, 5).fg, kYellow);
  // Columns 5 to 29 hold the prompt. Its blanks are skipped, so the colours are checked only where
  // a character stands.
  for (int c = 5; c <= 29; ++c) {
    if (menu.at(18, c).ch == ' ') continue;
    EXPECT_EQ(menu.at(18, c).fg, kLightGreen) << c;
    EXPECT_EQ(menu.at(18, c).bg, kBlue) << c;
  }
  EXPECT_EQ(menu.cursor_top, 1);
  EXPECT_EQ(menu.cursor_bottom, 31);
  // The browse question and its exit line are gone.
  for (int r : {9, 10, 11, 12, 19, 20, 21}) EXPECT_EQ(row_text(menu, r), blanks(80)) << r;

  const Screen& more = out.waits[2];
  EXPECT_TRUE(asks_more(more));
  // The typed 5 stays beside the prompt while the closing question waits one row below.
  EXPECT_EQ(row_text(more, 18), menu_row("NUMBER TO CHANGE 1 TO 5 :5"));
  EXPECT_EQ(more.at(19, 1).fg, kYellow);
  EXPECT_EQ(players_file(), kThree);
}

TEST_F(ChangeMenuTest, EveryOtherChoiceEndsLikeFive) {
  // No choice is refused or asked again. 1.5 is not rounded to 2 nor 4.5 to 4, and text without a
  // number ends the menu as well. Two browse waits, one menu and the closing question make the
  // four waits.
  for (const char* choice : {"5", "6", "0", "1.5", "4.5", "-1", "ABC", ""}) {
    SCOPED_TRACE(choice);
    SetUp();
    Script script;
    const Outcome out = update(select(script, 2).lines({choice, "N"}));
    ASSERT_EQ(out.waits.size(), 4u);
    EXPECT_TRUE(asks_more(out.waits[3]));
    EXPECT_EQ(players_file(), kThree);
  }
}

TEST_F(ChangeMenuTest, OnlyYBrowsesAgainFromRecordOne) {
  const struct {
    const char* answer;
    bool browses;
  } cases[] = {{"Y", true}, {"y", true}, {"N", false}, {"n", false}, {"", false}, {"YES", false}, {"X", false}};
  // Only the single letter counts, in either case, so YES is taken as no. Record 3 is selected so
  // that a return to record 1 can be told from staying on the same player.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    SetUp();
    Script script;
    select(script, 3).lines({"5", c.answer});
    // Browsing again needs one more line to leave it, which is the sixth wait.
    if (c.browses) script.line("X");
    const Outcome out = update(script);
    ASSERT_EQ(out.waits.size(), c.browses ? 6u : 5u);
    if (c.browses) {
      const Screen& again = out.waits[5];
      EXPECT_EQ(row_text(again, 10).substr(0, 15), "<N> NEXT PLAYER");
      EXPECT_EQ(at(again, 10, 77), true);
      EXPECT_EQ(text_at(again, 8, 31, 13), "QUARTERBACKS ");
      EXPECT_EQ(row_text(again, 2), blanks(80));
      EXPECT_EQ(row_text(again, 11), "<X> EXIT" + blanks(72));
      // The menu and the closing question stood on rows 13 to 19, so a row not blanked on the way
      // back would still show their text.
      for (int r = 12; r <= 21; ++r) EXPECT_EQ(row_text(again, r), blanks(80)) << r;
    }
    EXPECT_EQ(players_file(), kThree);
  }
}

TEST_F(ChangeMenuTest, OwnerNumberFromZeroToFifteen) {
  Script script;
  // Waits 2 to 6 are the five askings: 16, -1, 15.5 and 100 are refused and 15 is taken. The limit
  // is held against the number as typed, so 15.5 is not rounded down into the range.
  const Outcome out = update(select(script, 1).lines({"1", "16", "-1", "15.5", "100", "15", "5", "N"}));
  ASSERT_EQ(out.waits.size(), 9u);
  // The old number stays in columns 27 to 29 while the answer is typed from column 31. The code
  // and the name differ: their old value is erased before the question.
  for (int i = 2; i <= 6; ++i) {
    const Screen& s = out.waits[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    // Asked in place, each refused answer erased whole.
    EXPECT_TRUE(at(s, 13, 31));
    EXPECT_EQ(row_text(s, 13), menu_row("1 CHANGE OWNER NUMBER  3 "));
  }
  const Screen& menu = out.waits[7];
  EXPECT_EQ(row_text(menu, 13), menu_row("1 CHANGE OWNER NUMBER  15 "));
  EXPECT_EQ(text_at(menu, 8, 1, 11), "      15   ");
  EXPECT_EQ(menu.at(8, 7).fg, kLightRed);
  EXPECT_EQ(players_file(), player_record("15", "QB", "QUARTERBACKS", "ATLANTA FALCONS", "120,2400,18,7,2679") + kRice +
                                kDefense + testing::kPlayerFileEnd);

  // A fraction inside the range is stored as it is. Text that does not begin with a number reads
  // as 0, so ABC removes the player just as 0 does, while 7X reads as 7.
  const struct {
    const char* typed;
    std::string file;
  } accepted[] = {
      {"0", kRice + kDefense + testing::kPlayerFileEnd},  // 0 removes the player
      {"ABC", kRice + kDefense + testing::kPlayerFileEnd},
      {"2.5", player_record("2.5", "QB", "QUARTERBACKS", "ATLANTA FALCONS", "120,2400,18,7,2679") + kRice + kDefense +
                  testing::kPlayerFileEnd},
      {"7X", player_record("7", "QB", "QUARTERBACKS", "ATLANTA FALCONS", "120,2400,18,7,2679") + kRice + kDefense +
                 testing::kPlayerFileEnd},
  };
  for (const auto& c : accepted) {
    SCOPED_TRACE(c.typed);
    SetUp();
    Script again;
    update(select(again, 1).lines({"1", c.typed, "5", "N"}));
    EXPECT_EQ(players_file(), c.file);
  }
}

TEST_F(ChangeMenuTest, CodesWithoutAUnitKeepTheName) {
  Script script;
  const Outcome out = update(select(script, 2).lines({"2", "qb", "Qb", "QUARTERBACK", "", "XX", "RB", "5", "N"}));
  ASSERT_EQ(out.waits.size(), 11u);
  // Waits 3 to 8 are the six askings. A code must match in full and in capitals, so the first five
  // answers are refused, the empty line among them, and RB ends the question.
  for (int i = 3; i <= 8; ++i) {
    const Screen& s = out.waits[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_TRUE(at(s, 14, 45));
    EXPECT_EQ(row_text(s, 14), menu_row("2 CHANGE PLAYER CODE(QB,RB.WR,KR,DF,IR)"));
  }
  const Screen& menu = out.waits[9];
  // The menu follows the code at once: RB asks for no statistics, and the stored ones stay with
  // the record.
  EXPECT_TRUE(asks_choice(menu));
  EXPECT_EQ(row_text(menu, 14), menu_row("2 CHANGE PLAYER CODE(QB,RB.WR,KR,DF,IR) RB"));
  EXPECT_EQ(row_text(menu, 15), menu_row("3 CHANGE PLAYER NAME  RICE"));
  EXPECT_EQ(text_at(menu, 8, 20, 2), "RB");
  EXPECT_EQ(players_file(), kQuarterbacks + player_record("12", "RB", "RICE", "ATLANTA FALCONS", "0,850,6,1,907") +
                                kDefense + testing::kPlayerFileEnd);

  // A unit given a code without one keeps its unit name.
  for (const char* code : {"WR", "IR", " IR", "IR,QB"}) {
    SCOPED_TRACE(code);
    SetUp();
    Script again;
    // The leading blank and the part from the comma on are not stored, so both of the last two
    // answers leave IR in the record.
    const std::string stored = std::string(code).find("WR") != std::string::npos ? "WR" : "IR";
    update(select(again, 1).lines({"2", code, "5", "N"}));
    EXPECT_EQ(players_file(), player_record("3", stored, "QUARTERBACKS", "ATLANTA FALCONS", "120,2400,18,7,2679") +
                                  kRice + kDefense + testing::kPlayerFileEnd);
  }
}

TEST_F(ChangeMenuTest, UnitCodesRenameAndReenterTheStatistics) {
  // Values are typed in the order of the screen columns but stored in the order of the slots. For
  // the defense 10, 150, 3 becomes 150,0,3,10, where the 0 replaces the receiver's 850 yards, and
  // the points are 150 + 10 * 3 + 3 * 10 = 210. For the kicker 20, 800, 30 becomes 800,20,30,0,
  // with 800 + 5 * 20 + 3 * 30 = 990 points.
  const struct {
    const char* code;
    const char* name;
    const char* heading1;
    const char* heading2;
    std::vector<std::string_view> values;
    std::string row20;  // with the points, while they stay in view
    std::string stats;
  } cases[] = {
      {"QB", "QUARTERBACKS", " YRDS    YRDS           INTS/", " RUSH    PASS    TDS    FMBLS        TOTALS",
       {"300", "3000", "20", "10"},
       blanks(3) + "300" + blanks(5) + "3000" + blanks(4) + "20" + blanks(5) + "10" + blanks(10) + " 3470 " + blanks(36),
       "300,3000,20,10,3470"},
      {"DF", "DEFENSE", " INTS/                       ", " FMBLS   YRDS     TDS                TOTALS",
       {"10", "150", "3"},
       blanks(3) + "10" + blanks(6) + "150" + blanks(5) + "3" + blanks(18) + " 210 " + blanks(37),
       "150,0,3,10,210"},
      {"KR", "KICKER", "                 XTRA      ", " FGS    YRDS     PTS                 TOTALS",
       {"20", "800", "30"},
       blanks(3) + "20" + blanks(6) + "800" + blanks(5) + "30" + blanks(17) + " 990 " + blanks(37),
       "800,20,30,0,990"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    SetUp();
    Script script;
    select(script, 2).lines({"2", c.code});
    for (std::string_view v : c.values) script.line(v);
    const Outcome out = update(script.lines({"5", "N"}));
    const std::size_t fields = c.values.size();
    // Two browse waits, the menu and the code come before the fields; the next menu and the
    // closing question come after. The quarterbacks have four fields, so they make 10 waits.
    ASSERT_EQ(out.waits.size(), 4 + fields + 2);

    const Screen& first = out.waits[4];
    EXPECT_TRUE(at(first, 20, 4));
    EXPECT_EQ(row_text(first, 18), row_from(1, c.heading1));
    EXPECT_EQ(row_text(first, 19), row_from(1, c.heading2));
    EXPECT_EQ(row_text(first, 20), blanks(80));
    // The unit's name is shown at once, in the menu and on the record line.
    const std::string name = c.name;
    EXPECT_EQ(row_text(first, 15), menu_row("3 CHANGE PLAYER NAME  " + name));
    EXPECT_EQ(row_text(first, 8), blanks(5) + " 12 " + blanks(10) + c.code + blanks(9) + name +
                                      blanks(21 - static_cast<int>(name.size())) + "ATLANTA FALCONS" + blanks(14));
    EXPECT_EQ(first.at(8, 20).fg, kYellow);
    EXPECT_EQ(first.at(8, 31).fg, kYellow);
    EXPECT_EQ(first.at(8, 7).fg, kLightRed);
    // The defense and the kicker use only the first three columns. The loop starts at 1 because
    // the first field was checked above.
    const int columns[] = {4, 12, 20, 27};
    for (std::size_t i = 1; i < fields; ++i) EXPECT_TRUE(at(out.waits[4 + i], 20, columns[i])) << i;

    // The pause shows the points; then the rows are blanked for the menu.
    ASSERT_EQ(out.shown.size(), 4u);
    // The pause is the third of the four screens shown. A form without a pause shows three in all.
    EXPECT_EQ(row_text(out.shown[2], 20), c.row20);
    EXPECT_EQ(row_text(out.shown[2], 18), row_from(1, c.heading1));
    const Screen& menu = out.waits[4 + fields];
    EXPECT_TRUE(asks_choice(menu));
    for (int r : {19, 20}) EXPECT_EQ(row_text(menu, r), blanks(80)) << r;
    EXPECT_EQ(players_file(), kQuarterbacks + player_record("12", c.code, name, "ATLANTA FALCONS", c.stats) + kDefense +
                                  testing::kPlayerFileEnd);
  }
}

// The change made picks the scoring, not the player's code. Under the defense rule the same four
// values would give 10 + 10 * 1 + 3 * 2 = 26, so the 34 in the file proves which rule was used.
TEST_F(ChangeMenuTest, ANewNameIsScoredAsRushingReceiving) {
  Script script;
  // Waits 0 to 2 browse, 3 is the menu, 4 the name, 5 to 8 the four fields, 9 the menu again and
  // 10 the closing question.
  const Outcome out = update(select(script, 3).lines({"3", "BUTKUS", "10", "20", "1", "2", "5", "N"}));
  ASSERT_EQ(out.waits.size(), 11u);

  const Screen& name = out.waits[4];
  EXPECT_TRUE(at(name, 15, 28));
  EXPECT_EQ(row_text(name, 15), menu_row("3 CHANGE PLAYER NAME"));

  // The row 18 heading is 31 characters wide from column 1, just enough to cover the old prompt
  // and the 3 typed at column 30.
  const Screen& first = out.waits[5];
  EXPECT_TRUE(at(first, 20, 5));
  // Written over the choice on row 18 without blanking it first.
  EXPECT_EQ(row_text(first, 18), row_from(1, "   YRDS   YRDS           INTS/ "));
  EXPECT_EQ(row_text(first, 19), row_from(1, "   RUSH   RECS   TDS     FMBLS        TOTALS"));
  EXPECT_EQ(row_text(first, 8),
            blanks(5) + " 2.5 " + blanks(9) + "DF" + blanks(9) + "BUTKUS" + blanks(15) + "CHICAGO BEARS" + blanks(16));
  EXPECT_TRUE(at(out.waits[6], 20, 12));
  EXPECT_TRUE(at(out.waits[7], 20, 19));
  EXPECT_TRUE(at(out.waits[8], 20, 27));
  EXPECT_EQ(text_at(out.waits[8], 20, 1, 26), blanks(4) + "10" + blanks(5) + "20" + blanks(5) + "1" + blanks(7));

  const Screen& menu = out.waits[9];
  EXPECT_TRUE(asks_choice(menu));
  EXPECT_EQ(row_text(menu, 15), menu_row("3 CHANGE PLAYER NAME  BUTKUS"));
  EXPECT_EQ(row_text(menu, 20), blanks(80));
  EXPECT_EQ(out.shown.size(), 3u);  // no pause
  // Still a DF, scored as a runner: 10 + 20 + 10 * 1 - 3 * 2.
  EXPECT_EQ(players_file(), kQuarterbacks + kRice +
                                player_record("2.5", "DF", "BUTKUS", "CHICAGO BEARS", "10,20,1,2,34") + testing::kPlayerFileEnd);
}

TEST_F(ChangeMenuTest, ALongNameIsErasedWhole) {
  Script script;
  // The name has 25 letters. From column 31 of the record line it would run to column 55, past
  // column 52, where the team starts. The four zeros are the statistics that a new name brings
  // with it, so wait 9 is the second asking of the name.
  select(script, 2).lines({"3", "ABCDEFGHIJKLMNOPQRSTUVWXY", "0", "0", "0", "0", "3"});
  const Outcome out = update(script.lines({"AL", "1", "2", "3", "4", "5", "N"}));
  ASSERT_EQ(out.waits.size(), 16u);
  const Screen& renaming = out.waits[9];
  EXPECT_TRUE(at(renaming, 15, 28));
  EXPECT_EQ(row_text(renaming, 15), menu_row("3 CHANGE PLAYER NAME"));
  // Columns 31 to 52: the short name, blanks up to column 51, then the first letter of the team. A
  // letter left from the long name would show among the blanks, and erasing one column too many
  // would take the A.
  EXPECT_EQ(row_text(out.waits[10], 8).substr(30, 22), "AL" + blanks(19) + "A");
  EXPECT_EQ(players_file(), kQuarterbacks + player_record("12", "WR", "AL", "ATLANTA FALCONS", "1,2,3,4,21") + kDefense +
                                testing::kPlayerFileEnd);
}

TEST_F(ChangeMenuTest, RangesIncludeTheirBounds) {
  // Each field gets a value just outside its range and then one exactly on a bound. 4000.5 is
  // refused although it would round to 4000. The points have no such limit: the quarterbacks end
  // at -200 + 4000 - 10 * 50 - 3 * 2000 = -2700. The last case types the name the player already
  // has, and the statistics are asked all the same.
  const struct {
    const char* label;
    std::vector<std::string_view> keys;  // the change, then each field: refused, then its bound
    std::vector<int> columns;
    std::string record;
  } cases[] = {
      {"quarterback",
       {"2", "QB", "4001", "-200", "4000.5", "4000", "2001", "-50", "-51", "2000"},
       {4, 12, 20, 27},
       player_record("12", "QB", "QUARTERBACKS", "ATLANTA FALCONS", "-200,4000,-50,2000,-2700")},
      {"defense",
       {"2", "DF", "2001", "2000", "-501", "-500", "-51", "-50"},
       {4, 12, 20},
       player_record("12", "DF", "DEFENSE", "ATLANTA FALCONS", "-500,0,-50,2000,5000")},
      {"kicking",
       {"2", "KR", "-501", "-500", "2001", "2000", "-151", "-150"},
       {4, 12, 20},
       player_record("12", "KR", "KICKER", "ATLANTA FALCONS", "2000,-500,-150,0,-950")},
      {"rushing/receiving",
       {"3", "RICE", "2001", "2000", "-2001", "-2000", "1001", "1000", "-51", "-50"},
       {5, 12, 19, 27},
       player_record("12", "WR", "RICE", "ATLANTA FALCONS", "2000,-2000,1000,-50,10150")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    Script script;
    select(script, 2);
    for (std::string_view k : c.keys) script.line(k);
    const Outcome out = update(script.lines({"5", "N"}));
    // The askings are found by cursor position, so each column must turn up exactly twice: once
    // for the refused value and once for the accepted one.
    for (int col : c.columns) {
      int asked = 0;
      for (const Screen& s : out.waits) {
        if (!at(s, 20, col)) continue;
        ++asked;
        // Each asking starts on a field blanked whole, also after a long refused answer.
        EXPECT_EQ(text_at(s, 20, col, 6), blanks(6)) << col;
      }
      EXPECT_EQ(asked, 2) << col;
    }
    EXPECT_EQ(players_file(), kQuarterbacks + c.record + kDefense + testing::kPlayerFileEnd);
  }
}

TEST_F(ChangeMenuTest, ProTeamChosenFromTheList) {
  Script script;
  // Waits 2 to 8 are the seven askings. 0.5 and 0.3 are above 0 but round to 0, which names no
  // team; 28 is the last number in this list.
  select(script, 1).lines({"4", "0", "0.5", "0.3", "29", "-1", "X", "28", "5", "Y", "X"});
  const Outcome out = update(script);
  ASSERT_EQ(out.waits.size(), 12u);

  const Screen& list = out.waits[2];
  EXPECT_TRUE(at(list, 15, 27));
  EXPECT_EQ(row_text(list, 1), blanks(34) + " 1  ATLANTA FALCONS" + blanks(4) + " 2  BUFFALO BILLS" + blanks(6));
  EXPECT_EQ(row_text(list, 14), blanks(34) + " 27  T.B. BUCCANEERS" + blanks(3) + " 28  WASH. REDSKINS" + blanks(4));
  for (int r = 1; r <= 14; ++r) {
    for (int c = 35; c <= kCols; ++c) {
      if (list.at(r, c).ch == ' ') continue;
      EXPECT_EQ(list.at(r, c).fg, kYellow) << r << "," << c;
    }
  }
  EXPECT_EQ(row_text(list, 15), row_from(1, "ENTER PLAYER TEAM NUMBER: "));
  for (int r = 16; r <= kRows; ++r) EXPECT_EQ(row_text(list, r), blanks(80)) << r;

  // Refused numbers, those that round to no team included, are asked on the next row.
  for (int i = 3; i <= 8; ++i) {
    // Wait 2 asks on row 15, so wait 3 stands on row 16 and wait 8 on row 21.
    const int row = 15 + i - 2;
    const Screen& s = out.waits[static_cast<std::size_t>(i)];
    EXPECT_TRUE(at(s, row, 27)) << i;
    EXPECT_EQ(text_at(s, row, 1, 26), "ENTER PLAYER TEAM NUMBER: ") << i;
  }
  // Unlike the menu's other questions, this one does not erase a refused answer: the 0.5 is still
  // on its row when the last number is asked.
  EXPECT_EQ(text_at(out.waits[8], 16, 1, 30), "ENTER PLAYER TEAM NUMBER: 0.5 ");

  const Screen& menu = out.waits[9];
  EXPECT_TRUE(asks_choice(menu));
  // The list covered the rows of the header and the record line, so both must be drawn again and
  // the rest of the list must be gone.
  for (int r : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}) EXPECT_EQ(row_text(menu, r), blanks(80)) << r;
  EXPECT_EQ(row_text(menu, 7), "   OWNER #    PLAYER CODE     PLAYER NAME               TEAM NAME" + blanks(15));
  const std::string moved =
      blanks(5) + " 3 " + blanks(11) + "QB" + blanks(9) + "QUARTERBACKS" + blanks(9) + "WASH. REDSKINS" + blanks(15);
  EXPECT_EQ(row_text(menu, 8), moved);
  EXPECT_EQ(menu.at(8, 52).fg, kLightRed);
  EXPECT_EQ(row_text(menu, 16), menu_row("4 CHANGE PLAYER TEAM  WASH. REDSKINS"));

  // Still first while browsing; moved to its team's place when written.
  EXPECT_EQ(row_text(out.waits[11], 8), moved);
  EXPECT_EQ(players_file(), kRice + kDefense +
                                player_record("3", "QB", "QUARTERBACKS", "WASH. REDSKINS", "120,2400,18,7,2679") +
                                testing::kPlayerFileEnd);
}

// Today's 32 teams: the list in three columns above the prompt, numbers to 32.
TEST_F(ChangeMenuTest, ProTeamChosenFromTodaysThirtyTwo) {
  session.pro_teams = current_pro_teams();
  Script script;
  // The refused 33 and 0 move the question from row 15 to rows 16 and 17.
  select(script, 1).lines({"4", "33", "0", "32", "5", "Y", "X"});
  const Outcome out = update(script);
  ASSERT_EQ(out.waits.size(), 8u);

  const Screen& list = out.waits[2];
  EXPECT_TRUE(at(list, 15, 27));
  // Each entry takes 27 columns, so the three columns start at 1, 28 and 55.
  EXPECT_EQ(row_text(list, 1), " 1  ARIZONA CARDINALS" + blanks(6) + " 2  ATLANTA FALCONS" + blanks(8) +
                                   " 3  BALTIMORE RAVENS" + blanks(6));
  // Teams 1 to 12 fill rows 1 to 4, and row 5 stays empty. The other 20 need seven rows of three,
  // rows 6 to 12, with two teams in the last.
  EXPECT_EQ(row_text(list, 5), blanks(80));
  EXPECT_EQ(row_text(list, 6), " 13  HOUSTON TEXANS" + blanks(8) + " 14  INDIANAPOLIS COLTS" + blanks(4) +
                                   " 15  JACKSONVILLE JAGUARS" + blanks(1));
  EXPECT_EQ(row_text(list, 12), " 31  TENN. TITANS" + blanks(10) + " 32  WASH. COMMANDERS" + blanks(32));
  for (int r : {13, 14}) EXPECT_EQ(row_text(list, r), blanks(80)) << r;
  // Team 15 is 25 characters long from column 55, so its last letter stands at column 79, just
  // inside the 80 columns.
  EXPECT_EQ(list.at(6, 79).fg, kYellow);
  EXPECT_EQ(row_text(list, 15), row_from(1, "ENTER PLAYER TEAM NUMBER: "));
  EXPECT_TRUE(at(out.waits[3], 16, 27));
  EXPECT_TRUE(at(out.waits[4], 17, 27));

  EXPECT_EQ(row_text(out.waits[5], 16), menu_row("4 CHANGE PLAYER TEAM  WASH. COMMANDERS"));
  EXPECT_EQ(players_file(), kRice + kDefense +
                                player_record("3", "QB", "QUARTERBACKS", "WASH. COMMANDERS", "120,2400,18,7,2679") +
                                testing::kPlayerFileEnd);
}

TEST_F(ChangeMenuTest, CorrectionsOfSeveralVisitsAreWrittenTogether) {
  // Each yes goes back to record 1, so every select() counts from the start again. The earlier
  // corrections must be kept through the later visits until the final N.
  Script script;
  select(script, 3).lines({"1", "0", "5", "y"});
  select(script, 2).lines({"2", "QB", "300", "3000", "20", "10", "5", "Y"});
  select(script, 1).lines({"4", "9", "5", "N"});
  update(script);
  // The record given owner 0 is left out. The other two change places, because the one moved to
  // team 9 is written after the one still with the first team.
  EXPECT_EQ(players_file(), player_record("12", "QB", "QUARTERBACKS", "ATLANTA FALCONS", "300,3000,20,10,3470") +
                                player_record("3", "QB", "QUARTERBACKS", "G.B.PACKERS", "120,2400,18,7,2679") +
                                testing::kPlayerFileEnd);
}

}  // namespace
}  // namespace ffl
