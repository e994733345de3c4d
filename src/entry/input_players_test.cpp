/*
 * Runs input_team_players with scripted answers on an FBPLAYER file in a temporary folder and
 * checks the captured screens, the number of times each prompt was asked, and the bytes of the
 * file afterwards. Refused answers show up as extra waits at the same prompt, which is why many
 * tests count waits. Players are expected in order of their pro team's name, not in the order
 * typed. Where a file is full, missing, cut short or cannot be written, the folder must end up as
 * it began.
 */
#include "entry/input_players.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "league/pro_teams.h"
#include "testing/harness.h"
#include "testing/player_records.h"
#include "testing/screen_rows.h"

namespace ffl {
namespace {

using testing::blanks;
using testing::Outcome;
using testing::player_record;
using testing::Script;


// The lengths matter as well as the words: asking() derives the cursor column from them, so the
// blank at the end of a prompt counts.
constexpr std::string_view kOwnerPrompt = "ENTER TEAM OWNER NUMBER: ";
constexpr std::string_view kPositionPrompt = "ENTER POSITION (QB,WR,RB,DF,KR,IR): ";
constexpr std::string_view kNamePrompt = "ENTER PLAYER NAME : ";
constexpr std::string_view kTeamPrompt = "ENTER PLAYER TEAM NUMBER: ";
// This entry is made with Ask::kQuestion, which adds "? " to the prompt; the other entries add
// nothing.
constexpr std::string_view kMorePrompt = "DO YOU WANT TO ENTER MORE  (Y/N)? ";

std::string repeated(int times, const std::string& bytes) {
  std::string out;
  for (int i = 0; i < times; ++i) out += bytes;
  return out;
}

// The waits at which this prompt's entry is under way: the prompt at column 1
// of `row` with the cursor right after it.
std::vector<const Screen*> asking(const Outcome& out, int row, std::string_view prompt) {
  // The 25 characters of kOwnerPrompt put the cursor at column 26.
  const int after = static_cast<int>(prompt.size()) + 1;
  std::vector<const Screen*> found;
  for (const Screen& s : out.waits) {
    // A prompt that was answered earlier still stands on the screen, so the text alone would match
    // later waits too; the cursor position rules those out. The pointers refer into out.waits, so
    // the Outcome must outlive the result and cannot be a temporary.
    if (s.row == row && s.col == after && text_at(s, row, 1, after - 1) == prompt) found.push_back(&s);
  }
  return found;
}

// The session, and with it the player table in memory, lasts for a whole test, across several runs
// of the operation. Its make_session call needs `dir`, so `dir` must be declared first.
struct InputPlayersTest : ::testing::Test {
  testing::TempFolder dir;
  Session session = testing::make_session(dir.path);

  void put_players(std::string_view bytes) { testing::write_file(dir / "FBPLAYER", bytes); }
  std::string players() { return testing::read_file(dir / "FBPLAYER"); }
  // On a file as new year leaves it.
  Outcome enter(const Script& script) {
    // Rewriting the file on each call lets a test loop over cases without the players of the
    // previous case being loaded.
    put_players(testing::kPlayerFileEnd);
    return testing::run_operation(session, input_team_players, script);
  }
  // Counts directory entries, so a file left behind by a failed or refused run is noticed.
  long files_in_folder() { return std::distance(std::filesystem::directory_iterator(dir.path), {}); }
};

// Checks the layout, colours and cursor of one complete entry. A quarterback is a unit, so its
// name is filled in and only four answers are typed.
TEST_F(InputPlayersTest, FirstPlayerScreenAfterNewYear) {
  const Outcome out = enter(Script().lines({"3", "qb", "9", "N"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 4u);  // owner, position, team, more: a unit has no name to type

  const Screen& owner = out.waits[0];
  // The 28 teams stand in two columns from column 35 on, odd numbers left and even ones right: 11
  // and 12 are on row 6, 27 and 28 on row 14.
  EXPECT_EQ(row_text(owner, 1), blanks(34) + " 1  ATLANTA FALCONS" + blanks(4) + " 2  BUFFALO BILLS" + blanks(6));
  EXPECT_EQ(text_at(owner, 6, 35, 39), " 11  INDIANAPOLIS COLTS 12  K.C. CHIEFS");
  EXPECT_EQ(row_text(owner, 14), blanks(34) + " 27  T.B. BUCCANEERS" + blanks(3) + " 28  WASH. REDSKINS" + blanks(4));
  for (int r = 1; r <= 14; ++r) {
    for (int c = 35; c <= kCols; ++c) {
      const Cell& cell = owner.at(r, c);
      // The foreground colour of a blank cannot be seen, so only cells with a character are
      // compared.
      if (cell.ch == ' ') continue;
      EXPECT_EQ(cell.fg, kLightRed) << r << "," << c;
      EXPECT_EQ(cell.bg, kBlue) << r << "," << c;
    }
  }
  // The record line shares row 5 with the team list, so it may fill columns 1 to 34 only. Its
  // yellow shows that the red emphasis ended with the list.
  EXPECT_EQ(text_at(owner, 5, 1, 34), "RECORD #  1 " + blanks(22));
  EXPECT_EQ(owner.at(5, 1).fg, kYellow);
  EXPECT_EQ(text_at(owner, 15, 1, 25), kOwnerPrompt);
  EXPECT_EQ(owner.at(15, 1).fg, kYellow);
  EXPECT_EQ(owner.at(15, 1).bg, kBlue);
  EXPECT_EQ(owner.border, kBlue);
  EXPECT_EQ(owner.cursor_top, 2);
  EXPECT_EQ(owner.cursor_bottom, 28);
  EXPECT_EQ(asking(out, 15, kOwnerPrompt).size(), 1u);

  EXPECT_EQ(asking(out, 16, kPositionPrompt).size(), 1u);
  EXPECT_EQ(out.waits[1].at(16, 1).fg, kYellow);

  const Screen& team = out.waits[2];
  EXPECT_EQ(row_text(team, 17), "PLAYER NAME IS : QUARTERBACKS" + blanks(51));
  EXPECT_EQ(asking(out, 18, kTeamPrompt).size(), 1u);

  const Screen& more = out.waits[3];
  EXPECT_EQ(row_text(more, 19), "TEAM NAME IS :G.B.PACKERS" + blanks(55));
  EXPECT_EQ(more.at(19, 1).fg, kYellow);
  EXPECT_EQ(asking(out, 23, kMorePrompt).size(), 1u);
  // All 34 columns of the question are red, the added "? " included.
  for (int c = 1; c <= 34; ++c) EXPECT_EQ(more.at(23, c).fg, kLightRed) << c;
  EXPECT_EQ(more.at(23, 1).bg, kBlue);

  EXPECT_EQ(players(), player_record("3", "QB", "QUARTERBACKS", "G.B.PACKERS") + testing::kPlayerFileEnd);
}

// QB, DF and KR are units with a fixed name; WR, RB and IR ask for one. Codes typed in lower case
// are written in upper case.
TEST_F(InputPlayersTest, PositionDecidesTheName) {
  struct Case {
    const char* typed;
    const char* name_typed;  // nullptr: the position fixes the name
    const char* code;
    const char* name;
  };
  // Names follow the rules of text entry: "BROWN, JR" stops at the comma, quotes keep it, "  HURT
  // " loses only its leading blanks, and an empty name is taken without asking again.
  const Case cases[] = {
      {"WR", "JONES", "WR", "JONES"},
      {"wr", "\"SMITH, JOHN\"", "WR", "SMITH, JOHN"},
      {"RB", "O\"NEIL", "RB", "O'NEIL"},  // a quote would end the text field early
      {"rb", "BROWN, JR", "RB", "BROWN"},
      {"IR", "  HURT ", "IR", "HURT "},
      {"ir", "", "IR", ""},
      {"DF", nullptr, "DF", "DEFENSE"},
      {"df", nullptr, "DF", "DEFENSE"},
      {"KR", nullptr, "KR", "KICKER"},
      {"kr", nullptr, "KR", "KICKER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Script script;
    script.lines({"5", c.typed});
    // A name typed for a unit would be read as the answer to the next prompt, the team number, and
    // shift every answer after it.
    if (c.name_typed != nullptr) script.line(c.name_typed);
    script.lines({"2", "n"});
    const Outcome out = enter(script);
    EXPECT_FALSE(out.ran_out_of_keys);
    const auto name_waits = asking(out, 17, kNamePrompt);
    if (c.name_typed != nullptr) {
      EXPECT_EQ(name_waits.size(), 1u);
      EXPECT_EQ(out.waits.size(), 5u);
    } else {
      EXPECT_TRUE(name_waits.empty());
      ASSERT_EQ(out.waits.size(), 4u);
      EXPECT_EQ(text_at(out.waits[3], 17, 1, 17), "PLAYER NAME IS : ");
      // Eight columns hold both names in this table: "DEFENSE" is padded with one blank and
      // "KICKER" with two.
      EXPECT_EQ(text_at(out.waits[3], 17, 18, 8), std::string(c.name) + blanks(8 - static_cast<int>(std::strlen(c.name))));
    }
    EXPECT_EQ(players(), player_record("5", c.code, c.name, "BUFFALO BILLS") + testing::kPlayerFileEnd);
  }
}

// Teams 27, 1 and 9 are typed in that order, and their names sort as ATLANTA, G.B.PACKERS, T.B.
// BUCCANEERS, so the owners come out as 2, 3, 1.
TEST_F(InputPlayersTest, FileIsSortedByProTeam) {
  const Outcome out = enter(Script().lines({"1", "WR", "ALPHA", "27", "Y"})
                                .lines({"2", "QB", "1", "Y"})
                                .lines({"3", "KR", "9", "N"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  EXPECT_EQ(players(), player_record("2", "QB", "QUARTERBACKS", "ATLANTA FALCONS") +
                           player_record("3", "KR", "KICKER", "G.B.PACKERS") +
                           player_record("1", "WR", "ALPHA", "T.B. BUCCANEERS") + testing::kPlayerFileEnd);
}

// The range test works on the number as typed, without rounding: 20.5 is above 20 and refused,
// while 2.5 lies inside the range and is written to the file as 2.5.
TEST_F(InputPlayersTest, OwnerNumberOutsideOneToTwentyIsAskedAgain) {
  const Outcome out = enter(Script()
                                .lines({"0", "21", "-1", "ABC", "20.5", "", "20", "qb", "1", "y"})
                                .lines({"1", "qb", "2", "y"})
                                .lines({"2.5", "qb", "3", "n"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  const auto owner_waits = asking(out, 15, kOwnerPrompt);
  // The first player takes six refused answers and then 20, the other two players one answer each.
  EXPECT_EQ(owner_waits.size(), 7u + 1 + 1);
  for (const Screen* s : owner_waits) {
    // Asked again in place, with the refused answer gone.
    EXPECT_EQ(text_at(*s, 15, 26, 55), blanks(55));
  }
  EXPECT_EQ(players(), player_record("20", "QB", "QUARTERBACKS", "ATLANTA FALCONS") +
                           player_record("1", "QB", "QUARTERBACKS", "BUFFALO BILLS") +
                           player_record("2.5", "QB", "QUARTERBACKS", "CHICAGO BEARS") + testing::kPlayerFileEnd);
}

// Codes count in all upper or all lower case, so "Qb" is refused, and a trailing blank spoils one
// even inside quotes. " QB" passes because text entry drops leading blanks, and "QB,WR" because it
// stops at the comma.
TEST_F(InputPlayersTest, OnlyExactPositionCodesAreTaken) {
  const Outcome out = enter(Script()
                                .lines({"4", "Qb", "QB ", "QUARTERBACK", "", "Q", "\"QB \"", " QB", "6", "Y"})
                                .lines({"4", "QB,WR", "6", "N"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  const auto position_waits = asking(out, 16, kPositionPrompt);
  // Six refusals and " QB" make seven waits for the first player, and "QB,WR" makes one for the
  // second.
  EXPECT_EQ(position_waits.size(), 7u + 1);
  for (const Screen* s : position_waits) EXPECT_EQ(text_at(*s, 16, 37, 44), blanks(44));
  EXPECT_TRUE(asking(out, 17, kNamePrompt).empty());
  EXPECT_EQ(players(), repeated(2, player_record("4", "QB", "QUARTERBACKS", "DALLAS COWBOYS")) + testing::kPlayerFileEnd);
}

// The number is rounded before it is checked: 28.4 becomes 28 and is taken, while 28.6 becomes 29
// and is refused because the list has 28 teams.
TEST_F(InputPlayersTest, ProTeamNumberMustNameATeam) {
  // 0.3 and 0.5 would round to no team at all: asked again like the others.
  const Outcome out = enter(Script()
                                .lines({"1", "qb", "0", "0.3", "0.5", "28.6", "29", "-1", "X", "28.4", "y"})
                                .lines({"1", "qb", "28", "y"})
                                .lines({"1", "qb", "1.5", "y"})
                                .lines({"1", "qb", "2.5", "n"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  const auto team_waits = asking(out, 18, kTeamPrompt);
  // Seven refusals and 28.4 for the first player, then one answer for each of the other three.
  EXPECT_EQ(team_waits.size(), 8u + 1 + 1 + 1);
  for (const Screen* s : team_waits) EXPECT_EQ(text_at(*s, 18, 27, 54), blanks(54));
  const auto more_waits = asking(out, 23, kMorePrompt);
  // The entries of more_waits are indexed below, so a wrong count has to end the test here. Entry
  // 0 belongs to the answer 28.4 and entry 2 to 1.5.
  ASSERT_EQ(more_waits.size(), 4u);
  EXPECT_EQ(text_at(*more_waits[0], 19, 1, 28), "TEAM NAME IS :WASH. REDSKINS");
  EXPECT_EQ(text_at(*more_waits[2], 19, 1, 28), "TEAM NAME IS :BUFFALO BILLS ");
  // Halves go to the even neighbour: 1.5 and 2.5 both give team 2. Alike
  // records, so their tie order does not show.
  EXPECT_EQ(players(), repeated(2, player_record("1", "QB", "QUARTERBACKS", "BUFFALO BILLS")) +
                           repeated(2, player_record("1", "QB", "QUARTERBACKS", "WASH. REDSKINS")) + testing::kPlayerFileEnd);
}

// A season of today's 32 teams: numbers run to 32, the three-column list
// stays whole beside "RECORD #" and above the prompts, and the file is sorted
// by the new names.
TEST_F(InputPlayersTest, TodaysThirtyTwoTeams) {
  // The operation fills its team table from session.pro_teams on each run, so the list must be
  // changed before the run starts.
  session.pro_teams = current_pro_teams();
  const Outcome out = enter(Script()
                                .lines({"1", "qb", "33", "0", "32.6", "32", "y"})
                                .lines({"2", "df", "29", "y"})
                                .lines({"3", "wr", "SMITH", "1", "n"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  // 33, 0 and 32.6, which rounds to 33, are refused before 32 is taken, hence four waits for the
  // first player.
  EXPECT_EQ(asking(out, 18, kTeamPrompt).size(), 4u + 1 + 1);
  const auto more_waits = asking(out, 23, kMorePrompt);
  ASSERT_EQ(more_waits.size(), 3u);
  EXPECT_EQ(text_at(*more_waits[0], 19, 1, 30), "TEAM NAME IS :WASH. COMMANDERS");
  const Screen& s = *more_waits[0];
  // The columns start at 1, 28 and 55. The list skips row 5, which belongs to the record line:
  // rows 1 to 4 hold teams 1 to 12, and rows 6 to 12 hold teams 13 to 32.
  EXPECT_EQ(text_at(s, 1, 1, 80), " 1  ARIZONA CARDINALS" + blanks(6) + " 2  ATLANTA FALCONS" + blanks(8) +
                                      " 3  BALTIMORE RAVENS" + blanks(6));
  EXPECT_EQ(row_text(s, 5), "RECORD #  1" + blanks(69));
  EXPECT_EQ(text_at(s, 12, 1, 80), " 31  TENN. TITANS" + blanks(10) + " 32  WASH. COMMANDERS" + blanks(32));
  EXPECT_EQ(row_text(s, 13), blanks(80));
  EXPECT_EQ(row_text(s, 14), blanks(80));
  EXPECT_EQ(s.at(6, 60).fg, kLightRed);  // in JACKSONVILLE JAGUARS
  EXPECT_EQ(players(), player_record("3", "WR", "SMITH", "ARIZONA CARDINALS") +
                           player_record("2", "DF", "DEFENSE", "SEATTLE SEAHAWKS") +
                           player_record("1", "QB", "QUARTERBACKS", "WASH. COMMANDERS") + testing::kPlayerFileEnd);
}

// Y, y, X, an empty answer and YES all go on to another player; n ends the entry.
TEST_F(InputPlayersTest, AnyAnswerButNGoesOnWithTheFieldsBlanked) {
  const Outcome out = enter(Script()
                                .lines({"1", "WR", "LONGNAME", "1", "Y"})
                                .lines({"2", "DF", "2", "y"})
                                .lines({"3", "RB", "RUNNER", "3", "X"})
                                .lines({"4", "KR", "4", ""})
                                .lines({"5", "IR", "SICK", "5", "YES"})
                                .lines({"6", "qb", "6", "n"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  const auto owner_waits = asking(out, 15, kOwnerPrompt);
  ASSERT_EQ(owner_waits.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const Screen& s = *owner_waits[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(text_at(s, 5, 1, 14), "RECORD #  " + std::to_string(i + 1) + blanks(3));
    // Each screen here is the first wait of a new player, so these rows must have lost the
    // previous player's prompts and answers. Row 15 is not among them because the new owner prompt
    // already stands there.
    for (int row : {16, 17, 18, 19, 20, 23}) EXPECT_EQ(text_at(s, row, 1, 49), blanks(49)) << row;
    // Blanked in the normal colours, not in the question's red.
    EXPECT_EQ(s.at(23, 1).fg, kYellow);
    EXPECT_EQ(s.at(15, 1).fg, kYellow);
    EXPECT_EQ(text_at(s, 1, 39, 15), "ATLANTA FALCONS");  // the list stays
  }
  EXPECT_EQ(players(), player_record("1", "WR", "LONGNAME", "ATLANTA FALCONS") +
                           player_record("2", "DF", "DEFENSE", "BUFFALO BILLS") +
                           player_record("3", "RB", "RUNNER", "CHICAGO BEARS") +
                           player_record("4", "KR", "KICKER", "CINCINNATI BENGALS") +
                           player_record("5", "IR", "SICK", "CLEVELAND BROWNS") +
                           player_record("6", "QB", "QUARTERBACKS", "DALLAS COWBOYS") + testing::kPlayerFileEnd);
}

// Three players on file make the new one record 4. Teams 14 and 3 sort between the existing ones,
// so the new records land in the middle of the file, and the old numbers, fractions and a negative
// one included, must come through unchanged.
TEST_F(InputPlayersTest, NewPlayersAreSortedInAmongThoseOnFile) {
  const std::string atlanta = player_record("7", "KR", "KICKER", "ATLANTA FALCONS", "12,0,0,3,18.5");
  const std::string dallas = player_record("2.5", "WR", "IRVIN", "DALLAS COWBOYS", "-3,140,2,1,26");
  const std::string jets = player_record("15", "DF", "DEFENSE", "N.Y. JETS", "1.25,0,1,4,9");
  put_players(atlanta + dallas + jets + testing::kPlayerFileEnd);
  const Outcome out = testing::run_operation(session, input_team_players, Script().lines({"9", "qb", "14", "Y"}).lines({"1", "rb", "SMITH", "3", "N"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_FALSE(out.waits.empty());
  EXPECT_EQ(text_at(out.waits[0], 5, 1, 12), "RECORD #  4 ");
  EXPECT_EQ(players(), atlanta + player_record("1", "RB", "SMITH", "CHICAGO BEARS") + dallas +
                           player_record("9", "QB", "QUARTERBACKS", "L.A. RAMS") + jets + testing::kPlayerFileEnd);
}

// With 198 on file one slot is left. After Y the loop ends at its bound with a count of 200, after
// N with 199; the empty slot 200 must leave no record in the file.
TEST_F(InputPlayersTest, SlotOneNinetyNineIsTheLast) {
  const std::string on_file = repeated(198, player_record("1", "QB", "QUARTERBACKS", "ATLANTA FALCONS"));
  for (const char* answer : {"Y", "N"}) {
    SCOPED_TRACE(answer);
    put_players(on_file + testing::kPlayerFileEnd);
    const Outcome out = testing::run_operation(session, input_team_players, Script().lines({"2", "df", "28", answer}));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 4u);
    EXPECT_EQ(text_at(out.waits[0], 5, 1, 14), "RECORD #  199 ");
    EXPECT_EQ(players(), on_file + player_record("2", "DF", "DEFENSE", "WASH. REDSKINS") + testing::kPlayerFileEnd);
  }
}

// The sort after a "more" on slot 199 moves a player into slot 200; a
// second such entry in the same run must not write him again.
TEST_F(InputPlayersTest, TwoEntriesUpToSlotTwoHundredInOneRunWriteEachPlayerOnce) {
  const std::string on_file = repeated(198, player_record("1", "QB", "QUARTERBACKS", "ATLANTA FALCONS"));
  put_players(on_file + testing::kPlayerFileEnd);
  // Both runs use the fixture's session, so the table in memory carries over. The second run
  // reloads slots 1 to 198 and types slot 199, which leaves slot 200 as the one place where a
  // player of the first run could remain.
  EXPECT_FALSE(testing::run_operation(session, input_team_players, Script().lines({"2", "df", "28", "Y"})).ran_out_of_keys);
  put_players(on_file + testing::kPlayerFileEnd);  // the defense taken out again
  EXPECT_FALSE(testing::run_operation(session, input_team_players, Script().lines({"3", "kr", "28", "Y"})).ran_out_of_keys);
  EXPECT_EQ(players(), on_file + player_record("3", "KR", "KICKER", "WASH. REDSKINS") + testing::kPlayerFileEnd);
}

// The limit is reached by the 199 records themselves, so the notice appears with or without the
// closing record. In a shorter file a missing closing record is error 62 instead.
TEST_F(InputPlayersTest, FullFileShowsTheNoticeAndStaysAsItWas) {
  const std::string full = repeated(199, player_record("1", "QB", "QUARTERBACKS", "ATLANTA FALCONS"));
  for (const std::string& bytes : {full, full + testing::kPlayerFileEnd}) {
    put_players(bytes);
    const Outcome out = testing::run_operation(session, input_team_players, Script().line("3"));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 1u);
    const Screen& s = out.waits[0];
    EXPECT_EQ(row_text(s, 10), blanks(3) + "FILE FULL UPDATE FILE ONLY" + blanks(51));
    EXPECT_EQ(text_at(s, 11, 1, 24), "PRESS ENTER TO CONTINUE ");
    EXPECT_EQ(s.row, 11);
    EXPECT_EQ(s.col, 25);
    EXPECT_EQ(players(), bytes);
    EXPECT_EQ(files_in_folder(), 1);
  }
}

// The operation stops at the notice, and the empty folder afterwards shows that it did not create
// the file.
TEST_F(InputPlayersTest, MissingPlayerFile) {
  const Outcome out = testing::run_operation(session, input_team_players, Script().key('x'));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 1u);
  const Screen& s = out.waits[0];
  EXPECT_EQ(text_at(s, 10, 10, 18), "THERE ARE NO FILES");
  EXPECT_EQ(text_at(s, 11, 10, 32), "PLEASE USE OPTION 1 IN MAIN MENU");
  EXPECT_EQ(text_at(s, 13, 10, 25), "PRESS ANY KEY TO CONTINUE");
  EXPECT_EQ(files_in_folder(), 0);
}

TEST_F(InputPlayersTest, FileCutShortIsErrorSixtyTwo) {
  const std::string whole = player_record("1", "QB", "QUARTERBACKS", "L.A. RAMS");
  const std::string first_line = "1,\"QB\",\"QUARTERBACKS\",\"L.A. RAMS\"\r\n";
  // The three cuts fall after the first line of a player's record, after a whole record with no
  // closing one, and inside the closing record.
  for (const std::string& bytes : {first_line, whole, whole + "0,\"\",\"\""}) {
    SCOPED_TRACE(bytes);
    put_players(bytes);
    const Outcome out = testing::run_operation(session, input_team_players, Script().key('x'));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 1u);
    EXPECT_EQ(text_at(out.waits[0], 10, 10, 34), "THIS IS THE ERROR CODE NUMBER  62 ");
    EXPECT_EQ(text_at(out.waits[0], 14, 10, 25), "PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(players(), bytes);
  }
}

TEST_F(InputPlayersTest, FailedWriteKeepsTheOldFile) {
  struct Case {
    int error;
    std::string_view first_line;
  };
  const std::string old = player_record("7", "KR", "KICKER", "ATLANTA FALCONS", "12,0,0,3,18.5") + testing::kPlayerFileEnd;
  for (const Case& c : {Case{ENOSPC, "DISK IS FULL, YOU "}, Case{EROFS, "THE DISK IS WRITE PROTECTED"}}) {
    SCOPED_TRACE(c.first_line);
    put_players(old);
    // The fixture's session was made without faults, so each case builds its own on the same
    // folder. It keeps the address of `faults`, which therefore has to be declared before it.
    FileFaults faults{.fail_at = 1, .error = c.error};
    Session faulty = testing::make_session(dir.path, &faults);
    const Outcome out = testing::run_operation(faulty, input_team_players, Script().lines({"3", "qb", "9", "N"}).key('x'));
    EXPECT_FALSE(out.ran_out_of_keys);
    // Four waits belong to the entry and the fifth to the error notice, which the key 'x' answers.
    ASSERT_EQ(out.waits.size(), 5u);
    EXPECT_EQ(text_at(out.waits[4], 10, 10, static_cast<int>(c.first_line.size())), c.first_line);
    // The typed player is lost, but the record on file keeps its numbers, and no second file stays
    // in the folder.
    EXPECT_EQ(players(), old);
    EXPECT_EQ(files_in_folder(), 1);
  }
}

}  // namespace
}  // namespace ffl
