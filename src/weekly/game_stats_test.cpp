/*
 * Drives enter_game_stats from typed answers to screens and file bytes, inside a scratch folder.
 * The fixture writes owner and player files, a script supplies the answers, and the returned
 * Outcome is compared row by row before the data files are read back. Its waits hold the screen at
 * each pause for input, in order, so an index is found by counting the answers before it; shown
 * holds screens put up without waiting for a key. The expected totals are worked out from the
 * season lines and typed values, so changing one of those means recalculating the figures that
 * depend on it.
 */
#include "weekly/game_stats.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testing/harness.h"
#include "testing/player_records.h"
#include "testing/screen_rows.h"

namespace ffl {
namespace {

using testing::cells;
using testing::expect_screen;
using testing::Outcome;
using testing::Script;

// Two teams and four players in pro-team order; the receiver's name is longer
// than its place on the browse line.
const std::string kOwners =
    "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n"
    "2,\"BOB\",\"555-0102\",\"LIONS\",20\r\n"
    "0,\"\",\"\",\"\",0\r\n";
// A player is two lines: owner number, position, name and pro team here, then five season numbers.
// The quarterback and the defense belong to team 1, the receiver and the kicker to team 2, so
// points credited to the wrong owner show up in the files.
const std::string kQb = "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n";
const std::string kWr = "2,\"WR\",\"MICHAEL IRVIN THE PLAYMAKER FROM MIAMI U\",\"DALLAS COWBOYS\"\r\n";
const std::string kKr = "2,\"KR\",\"KICKER\",\"L.A. RAMS\"\r\n";
const std::string kDf = "1,\"DF\",\"DEFENSE\",\"N.Y. JETS\"\r\n";
// The fifth number is the points the first four earn, at 10 a touchdown and minus 3 a fumble or
// interception: 10 + 200 + 2 * 10 - 1 * 3 = 227.
const std::string kQbSeason = "10,200,2,1,227\r\n";
const std::string kWrSeason = "0,50,0,0,50\r\n";
// A kicker's record holds yards first, then field goals and extra points, although the screen asks
// for field goals first. The points are 40 + 2 * 5 + 3 * 3 = 59.
const std::string kKrSeason = "40,2,3,0,59\r\n";
// For a defense the fourth number adds points instead of costing them: 20 yards + 1 * 10 + 2 * 3 =
// 36. The second number stays 0, as the defense screen has no field for it.
const std::string kDfSeason = "20,0,1,2,36\r\n";
// File order is browse order, so the scripts count their N answers from this sequence: the
// receiver is one step from the start, the kicker two and the defense, the last record, three.
const std::string kPlayers = kQb + kQbSeason + kWr + kWrSeason + kKr + kKrSeason + kDf + kDfSeason + testing::kPlayerFileEnd;
// Recognisable leftovers of an earlier week. A test can tell from them whether the weekly files
// were replaced or left alone.
const std::string kOldStats = "old entries\r\n";
const std::string kOldTotals = "\"LAST WEEK\"\r\n0,\"\",\"\",0\r\n";

// The weekly totals file for the fixture's two teams.
std::string totals(std::string_view date, std::string_view ann, std::string_view bob) {
  // The date line comes first, then one line a team with this week's points, then the zero record
  // that ends the list. The points are passed as text because the tests compare exact bytes, as in
  // "22.5".
  return std::string("\"").append(date) + "\"\r\n1,\"ANN\",\"BEARS\"," + std::string(ann) + "\r\n2,\"BOB\",\"LIONS\"," +
         std::string(bob) + "\r\n0,\"\",\"\",0\r\n";
}

// The owner file for the fixture's two teams.
std::string owners(std::string_view ann, std::string_view bob) {
  // Same order of teams as kOwners, with season points in the last field. Expected values
  // therefore start from 100 and 20: a week of 329 for team 1 gives "429".
  return "1,\"ANN\",\"555-0101\",\"BEARS\"," + std::string(ann) + "\r\n2,\"BOB\",\"555-0102\",\"LIONS\"," +
         std::string(bob) + "\r\n0,\"\",\"\",\"\",0\r\n";
}

using Rows = std::map<int, std::string>;

void expect_cursor(const Screen& s, int row, int col) {
  EXPECT_EQ(s.row, row);
  EXPECT_EQ(s.col, col);
}

const std::string kDateRow = cells({{1, "PLEASE ENTER DATE OF GAME STATS BEING ENTERED :"}});
const std::string kHeading = cells({{1, "   OWNER #    PLAYER CODE     PLAYER NAME               TEAM NAME"}});
const std::string kBrowsePrompt = cells({{1, "<N> NEXT PLAYER  <T> TEAM NEXT <P> PREVIOUS PLAYER, ENTER TO SELECT PLAYER "}});
const std::string kExit = cells({{1, "<X> EXIT "}});
const std::string kLast = cells({{25, "LAST RECORD"}});
// A number that is not negative is shown with a blank in the sign's place and another after it, so
// " 1 " placed at column 6 has its digit in column 7.
const std::string kQbRow = cells({{6, " 1 "}, {20, "QB"}, {31, "QUARTERBACKS"}, {52, "DALLAS COWBOYS"}});
// The name is cut to 21 characters, columns 31 to 51, so that it stops right before the team name
// at column 52.
const std::string kWrRow = cells({{6, " 2 "}, {20, "WR"}, {31, "MICHAEL IRVIN THE PLA"}, {52, "DALLAS COWBOYS"}});
const std::string kKrRow = cells({{6, " 2 "}, {20, "KR"}, {31, "KICKER"}, {52, "L.A. RAMS"}});
const std::string kDfRow = cells({{6, " 1 "}, {20, "DF"}, {31, "DEFENSE"}, {52, "N.Y. JETS"}});
const std::string kNextQuestion = cells({{5, "ENTER NEXT PLAYERS STATS (Y/N)? "}});
const std::string kOffenseYards = cells({{1, "  YRDS    YRDS           INTS/"}});
const std::string kQbHeading = cells({{1, "  RUSH    PASS    TDS    FMBLS        TOTALS"}});
const std::string kRrHeading = cells({{1, "  RUSH    REC     TDS    FMBLS       TOTALS"}});
const std::string kDefenseHeading1 = cells({{1, " INTS/                               TOTALS"}});
const std::string kDefenseHeading2 = cells({{1, " FMBLS   YRDS     TDS                TOTALS"}});
const std::string kKickingHeading1 = cells({{19, "XTRA"}});
const std::string kKickingHeading2 = cells({{1, " FGS     YRDS     PTS                TOTALS"}});

// The complete browse screen: rows missing from the map are expected to be blank, so a leftover
// prompt or a wrongly shown LAST RECORD fails the comparison too.
Rows browse_screen(const std::string& player, bool last = false) {
  Rows rows{{7, kHeading}, {8, player}, {10, kBrowsePrompt}, {11, kExit}};
  if (last) rows[2] = kLast;
  return rows;
}

// Every test starts with a new folder that already holds last week's two files, but no owner or
// player file until put_season writes them.
struct GameStatsTest : ::testing::Test {
  testing::TempFolder dir;
  FileFaults faults;
  // Must stay declared after dir and faults, since members are initialised in declaration order
  // and the session is built from both. It holds the address of faults, which lets a test set a
  // failure later by assigning to that member.
  Session session = testing::make_session(dir.path, &faults);

  GameStatsTest() {
    set_cursor_shape(session.console.screen, 1, 25);  // as the main menu leaves it
    dir.put("FBSTATS.TMP", kOldStats);
    dir.put("DAYFBTOT.TMP", kOldTotals);
  }
  void put_season(const std::string& owner_bytes, const std::string& player_bytes) {
    dir.put("OWNERFBL", owner_bytes);
    dir.put("FBPLAYER", player_bytes);
  }
  Outcome run(const Script& script) { return testing::run_operation(session, enter_game_stats, script); }
  std::string file(std::string_view name) const { return dir.get(name); }
  // Compared with the whole folder listing, so a staging file or journal left behind fails a test
  // just as a missing data file does.
  std::set<std::string> four_files() const { return {"DAYFBTOT.TMP", "FBPLAYER", "FBSTATS.TMP", "OWNERFBL"}; }
  std::set<std::string> with_ledger() const {
    std::set<std::string> names = four_files();
    names.insert("weeks");
    return names;
  }
};

// Exiting at the first browse line is still a complete run: it writes all four files, with season
// figures unchanged, an empty entry file and both teams at zero for the new date.
TEST_F(GameStatsTest, LeftAtOnceRewritesTheSeasonUnchangedAndEveryTeamAtZero) {
  put_season(kOwners, kPlayers);
  const Outcome out = run(Script().lines({"OCT 8", "X"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 2u);

  const Screen& date = out.waits[0];
  expect_screen(date, {{10, kDateRow}});
  expect_cursor(date, 10, 48);
  EXPECT_EQ(date.cursor_top, 1);  // the date prompt keeps the menu's cursor
  EXPECT_EQ(date.cursor_bottom, 25);

  const Screen& browse = out.waits[1];
  expect_screen(browse, browse_screen(kQbRow));
  expect_cursor(browse, 10, 76);
  EXPECT_TRUE(browse.cursor_visible);
  EXPECT_EQ(browse.cursor_top, 1);
  EXPECT_EQ(browse.cursor_bottom, 31);
  // Samples the start and the inside of each field, so a colour that covers just the first
  // character of a name is noticed.
  for (int col : {7, 20, 21, 31, 42, 52, 65}) {
    EXPECT_EQ(browse.at(8, col).fg, kLightRed) << col;
    EXPECT_EQ(browse.at(8, col).bg, kBlue) << col;
  }
  for (int row : {7, 10, 11}) EXPECT_EQ(browse.at(row, 4).fg, kYellow) << row;
  EXPECT_EQ(browse.border, kBlue);

  // Two reading notices come before the browse line and one writing notice after the exit. Tests
  // that enter a player find the points display between them, at index 2.
  ASSERT_EQ(out.shown.size(), 3u);
  expect_screen(out.shown[0], {{10, cells({{25, "READING FILES"}})}});
  expect_screen(out.shown[1], {{10, cells({{25, "READING FILES"}})}});
  expect_screen(out.shown[2], {{10, cells({{10, "WRITING TO FILES"}})}});
  expect_screen(out.last, {});

  EXPECT_EQ(file("OWNERFBL"), kOwners);
  EXPECT_EQ(file("FBPLAYER"), kPlayers);
  EXPECT_EQ(file("FBSTATS.TMP"), "");
  EXPECT_EQ(file("DAYFBTOT.TMP"), totals("OCT 8", "0", "0"));
  // A week without an entry is a week of the ledger all the same.
  EXPECT_EQ(dir.names(), with_ledger());
  // The ledger's copy differs from the working file: with no entries the working file is empty,
  // while the copy still holds the end record.
  EXPECT_EQ(testing::read_file(dir / "weeks/01/FBSTATS.TMP"), std::string(testing::kPlayerFileEnd));
}

// Neither end of the list wraps around or ends the run when P or N is typed there. LAST RECORD
// appears as soon as the defense is reached, and a small x leaves just as a capital one does.
TEST_F(GameStatsTest, BrowseLineStepsThroughThePlayers) {
  put_season(kOwners, kPlayers);
  // P on the first and N on the last show the same player again.
  const Outcome out = run(Script().lines({"", "P", "N", "N", "N", "N", "x"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 7u);
  expect_screen(out.waits[1], browse_screen(kQbRow));
  expect_screen(out.waits[2], browse_screen(kQbRow));  // the typed P erased
  expect_screen(out.waits[3], browse_screen(kWrRow));
  expect_screen(out.waits[4], browse_screen(kKrRow));
  expect_screen(out.waits[5], browse_screen(kDfRow, true));
  expect_screen(out.waits[6], browse_screen(kDfRow, true));
  EXPECT_EQ(file("DAYFBTOT.TMP"), totals("", "0", "0"));
}

TEST_F(GameStatsTest, QuarterbackScreen) {
  put_season(kOwners, kPlayers);
  // The answers are the date, Enter to select the first player, four values, and N at the
  // next-player question. That makes seven waits, with the values at indexes 2 to 5.
  const Outcome out = run(Script().lines({"OCT 8", "", "25", "280", "3", "2", "N"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 7u);

  const Rows screen{{7, kHeading}, {8, kQbRow}, {18, kOffenseYards}, {19, kQbHeading}};
  expect_screen(out.waits[2], screen);
  expect_cursor(out.waits[2], 20, 4);
  EXPECT_EQ(out.waits[2].cursor_bottom, 31);
  Rows typed = screen;
  typed[20] = cells({{4, "25"}});
  expect_screen(out.waits[3], typed);
  expect_cursor(out.waits[3], 20, 12);
  typed[20] = cells({{4, "25"}, {12, "280"}, {20, "3"}});
  expect_screen(out.waits[5], typed);
  expect_cursor(out.waits[5], 20, 27);

  // The points stay up for a moment before the rows are cleared.
  ASSERT_EQ(out.shown.size(), 4u);
  // The points are 25 + 280 + 3 * 10 - 2 * 3 = 329. They appear without a key being awaited, so
  // this screen is found in shown and not in waits.
  typed[20] = cells({{4, "25"}, {12, "280"}, {20, "3"}, {27, "2"}, {39, " 329 "}});
  expect_screen(out.shown[2], typed);

  const Screen& next = out.waits[6];
  // On the offense screen the heading and value rows are gone by now; the question reuses row 20,
  // where the values were typed.
  expect_screen(next, {{7, kHeading}, {8, kQbRow}, {20, kNextQuestion}});
  expect_cursor(next, 20, 37);
  EXPECT_EQ(next.at(20, 5).fg, kYellow);

  EXPECT_EQ(file("FBSTATS.TMP"), kQb + "25,280,3,2,329\r\n");
  // Team 1 goes from 100 to 429 for the season, while the weekly file gets 329 alone and the
  // player's own points go from 227 to 556.
  EXPECT_EQ(file("OWNERFBL"), owners("429", "20"));
  EXPECT_EQ(file("DAYFBTOT.TMP"), totals("OCT 8", "329", "0"));
  EXPECT_EQ(file("FBPLAYER"), kQb + "35,480,5,3,556\r\n" + kWr + kWrSeason + kKr + kKrSeason + kDf + kDfSeason +
                                  testing::kPlayerFileEnd);
}

// Two lines for one kicker, with one refused value in the second. N twice reaches him, so his
// first field is wait 4 and the repeated extra points question is wait 11.
TEST_F(GameStatsTest, KickingScreenAsksARefusedExtraPointsValueAgain) {
  put_season(kOwners, kPlayers);
  const Outcome out =
      run(Script().lines({"OCT 8", "N", "N", "", "1", "42", "0", "Y", "0", "0", "1001", "3", "N", "N"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 14u);

  const std::string title = "KICKING GRAND TOTALS";
  Rows screen{{7, kHeading}, {8, kKrRow}, {14, kKickingHeading1}, {15, kKickingHeading2}, {18, cells({{47, title}})}};
  expect_screen(out.waits[4], screen);
  expect_cursor(out.waits[4], 16, 3);

  const Screen& another = out.waits[7];
  // Row 16 holds the line being typed and row 18 the sums of the selection. One field goal of 42
  // yards gives 1 * 5 + 42 = 47 in both after the first line.
  screen[16] = cells({{3, "1"}, {11, "42"}, {20, "0"}, {39, " 47 "}});
  screen[18] = cells({{3, " 1 "}, {10, " 42 "}, {19, " 0 "}, {39, " 47 "}, {47, title}});
  screen[19] = cells({{5, "ANOTHER F/G OR XTRA PT (Y/N) ? "}});
  expect_screen(another, screen);
  expect_cursor(another, 19, 36);
  EXPECT_EQ(another.at(19, 5).fg, kLightRed);
  EXPECT_EQ(another.at(19, 5).bg, kBlue);

  // A second line starts on a clear line; the sums stay.
  screen.erase(16);
  screen.erase(19);
  expect_screen(out.waits[8], screen);
  expect_cursor(out.waits[8], 16, 3);

  // 1001 is refused: erased whole, so no digit of it is left beside the next answer.
  screen[16] = cells({{3, "0"}, {11, "0"}});
  screen[18] = cells({{3, " 1 "}, {10, " 42 "}, {19, " 0 "}, {39, " 47 "}, {47, title}});
  expect_screen(out.waits[11], screen);
  expect_cursor(out.waits[11], 16, 20);

  // Three extra points at 3 each make 9 for this line, and 47 + 9 = 56 for the selection. The
  // refused 1001 has reached neither sum.
  screen[16] = cells({{3, "0"}, {11, "0"}, {20, "3"}, {39, " 9 "}});
  screen[18] = cells({{3, " 1 "}, {10, " 42 "}, {19, " 3 "}, {39, " 56 "}, {47, title}});
  screen[19] = cells({{5, "ANOTHER F/G OR XTRA PT (Y/N) ? "}});
  expect_screen(out.waits[12], screen);

  screen.erase(19);
  // Unlike the offense screen, the kicking screen keeps its typed line and sums on display beside
  // this question.
  screen[20] = kNextQuestion;
  expect_screen(out.waits[13], screen);

  // Field goals and yards of the second line count once.
  EXPECT_EQ(file("FBSTATS.TMP"), kKr + "42,1,3,0,56\r\n");
  // Team 2 owns the kicker: 20 + 56 = 76. His own record grows by the same 56, from 59 to 115.
  EXPECT_EQ(file("OWNERFBL"), owners("100", "76"));
  EXPECT_EQ(file("DAYFBTOT.TMP"), totals("OCT 8", "0", "56"));
  EXPECT_EQ(file("FBPLAYER"), kQb + kQbSeason + kWr + kWrSeason + kKr + "82,3,6,0,115\r\n" + kDf + kDfSeason +
                                  testing::kPlayerFileEnd);
}

// Y must be typed alone and as a capital; small y, an empty answer and YES all finish the
// selection. One line gives 35 + 10 + 3 = 48 points, and a second with one more interception gives
// 51.
TEST_F(GameStatsTest, OnlyACapitalYAsksForAnotherDefenseLine) {
  const struct {
    const char* answer;
    int lines;
    const char* week;
    const char* season;
    const char* team;
  } cases[] = {
      {"Y", 2, "35,0,1,2,51", "55,0,2,4,87", "151"}, {"y", 1, "35,0,1,1,48", "55,0,2,3,84", "148"},
      {"", 1, "35,0,1,1,48", "55,0,2,3,84", "148"},  {"YES", 1, "35,0,1,1,48", "55,0,2,3,84", "148"},
      {"N", 1, "35,0,1,1,48", "55,0,2,3,84", "148"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // Written again for every case because the run before it changed both files. The defense is
    // the only player, so it is also the last record and the run ends after its entry.
    put_season(kOwners, kDf + kDfSeason + testing::kPlayerFileEnd);
    Script script;
    script.lines({"OCT 8", "", "1", "35", "1", c.answer});
    if (c.lines == 2) script.lines({"1", "0", "0", "N"});
    const Outcome out = run(script);
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_GE(out.waits.size(), 3u);
    expect_screen(out.waits[2], {{2, kLast},
                                 {7, kHeading},
                                 {8, kDfRow},
                                 {14, kDefenseHeading1},
                                 {15, kDefenseHeading2},
                                 {18, cells({{47, "DEFENSE GRAND TOTALS"}})}});
    int first_fields = 0;
    // The cursor at row 16, column 3 marks the first field of an entry line, so counting those
    // waits counts the lines asked for.
    for (const Screen& s : out.waits) first_fields += s.row == 16 && s.col == 3 ? 1 : 0;
    EXPECT_EQ(first_fields, c.lines);
    // The last player: written back at once, with no next-player question.
    EXPECT_EQ(testing::count_waits(out, 20, 5, "ENTER NEXT"), 0);
    EXPECT_EQ(file("FBSTATS.TMP"), kDf + c.week + "\r\n");
    EXPECT_EQ(file("FBPLAYER"), kDf + c.season + "\r\n" + testing::kPlayerFileEnd);
    EXPECT_EQ(file("OWNERFBL"), owners(c.team, "20"));
  }
}

// Totals that get shorter must overwrite the longer ones. The first line makes yards and points
// 100, the second takes 99 away, and both sums must then read 1 with nothing left of the old
// digits.
TEST_F(GameStatsTest, ShrinkingTotalsLeaveNoDigitsBehind) {
  put_season(kOwners, kDf + kDfSeason + testing::kPlayerFileEnd);
  const Outcome out = run(Script().lines({"OCT 8", "", "0", "100", "0", "Y", "0", "-99", "0", "N"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  const Screen* second = nullptr;
  // The loop keeps overwriting the pointer, so it ends on the question after the second line, when
  // row 16 shows that line's values and row 18 the reduced sums.
  for (const Screen& s : out.waits) {
    if (s.row == 19) second = &s;  // the last another-line question
  }
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(row_text(*second, 16), cells({{3, "0"}, {11, "-99"}, {20, "0"}, {39, "-99 "}}));
  EXPECT_EQ(row_text(*second, 18),
            cells({{3, " 0 "}, {10, " 1 "}, {19, " 0 "}, {39, " 1 "}, {47, "DEFENSE GRAND TOTALS"}}));
  EXPECT_EQ(file("FBSTATS.TMP"), kDf + "1,0,0,0,1\r\n");
}

// Both limits belong to the range: -200 to 2000 for rushing yards and -100 to 1000 for field
// goals. In the first case -201 and 2001 are refused before -200 is taken, so the field is asked
// three times.
TEST_F(GameStatsTest, BoundsAreAcceptedAndValuesBeyondThemAskedAgainInPlace) {
  const struct {
    const std::string& player;
    std::vector<std::string_view> typed;  // after the selection
    int row, col;                         // where the first value is typed
    int asked;                            // how often the first value is asked
    const char* week;
  } cases[] = {
      {kQb, {"-201", "2001", "-200", "0", "0", "0"}, 20, 4, 3, "-200,0,0,0,-200"},
      {kQb, {"2000", "0", "0", "0"}, 20, 4, 1, "2000,0,0,0,2000"},
      {kKr, {"-101", "-100", "0", "0", "N"}, 16, 3, 2, "0,-100,0,0,-500"},
      {kKr, {"1001", "1000", "0", "0", "N"}, 16, 3, 2, "0,1000,0,0,5000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.front());
    // A season of zeros and a single player keep the script short: after the last answer there is
    // no next-player question to reply to.
    put_season(kOwners, c.player + "0,0,0,0,0\r\n" + testing::kPlayerFileEnd);
    Script script;
    script.lines({"OCT 8", ""});
    for (std::string_view typed : c.typed) script.line(typed);
    const Outcome out = run(script);
    EXPECT_FALSE(out.ran_out_of_keys);
    int asked = 0;
    for (const Screen& s : out.waits) {
      // Picks out the waits at the first field by cursor position, since a refused value is asked
      // again in the same place.
      if (s.row != c.row || s.col != c.col) continue;
      ++asked;
      // Asked on a clear field every time: a refused answer is erased whole.
      EXPECT_EQ(text_at(s, c.row, c.col, 5), "     ") << asked;
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(file("FBSTATS.TMP"), c.player + c.week + "\r\n");
  }
}

// The form depends on position and name together. DF opens the defense form just when the name is
// DEFENSE; DF with another name, or a small df, gets the rushing and receiving form, as do WR, RB
// and IR.
TEST_F(GameStatsTest, ScreenFollowsTheScoringFamily) {
  const struct {
    const char* position;
    const char* name;
    int heading_row;
    const std::string& heading;
    int row, col;  // where the first value is typed
  } cases[] = {
      {"QB", "QUARTERBACKS", 19, kQbHeading, 20, 4}, {"WR", "RICE", 19, kRrHeading, 20, 4},
      {"RB", "CRAIG", 19, kRrHeading, 20, 4},         {"IR", "HURT", 19, kRrHeading, 20, 4},
      {"DF", "BUTKUS", 19, kRrHeading, 20, 4},        {"df", "DEFENSE", 19, kRrHeading, 20, 4},
      {"DF", "DEFENSE", 15, kDefenseHeading2, 16, 3}, {"KR", "KICKER", 15, kKickingHeading2, 16, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.position) + " " + c.name);
    put_season(kOwners, "1,\"" + std::string(c.position) + "\",\"" + c.name + "\",\"N.Y. JETS\"\r\n0,0,0,0,0\r\n" +
                            testing::kPlayerFileEnd);
    const Outcome out = run(Script().lines({"OCT 8", ""}));
    // The script stops after the selection on purpose, leaving the first value field as the third
    // wait, which is all this test needs to see.
    EXPECT_TRUE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 3u);
    EXPECT_EQ(row_text(out.waits[2], c.heading_row), c.heading);
    expect_cursor(out.waits[2], c.row, c.col);
  }
}

// Mixes all three forms in one run. Entries are stored in the order made, two lines each, and an
// empty answer at the next-player question goes on just as Y does.
TEST_F(GameStatsTest, ThreeEntriesGiveThreeRecordsInSixLines) {
  put_season(kOwners, kPlayers);
  const Outcome out = run(Script()
                              .lines({"10/08/89", "", "25", "280", "3", "2", "Y"})
                              .lines({"N", "", "1", "42", "0", "Y", "0", "0", "3", "N", ""})
                              .lines({"", "1", "35", "1", "Y", "1", "0", "0", "N"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  // Two questions for three entries: after the last player in the file there is nobody to move on
  // to, so it is not asked.
  EXPECT_EQ(testing::count_waits(out, 20, 5, "ENTER NEXT PLAYERS STATS (Y/N)? "), 2);
  EXPECT_EQ(file("FBSTATS.TMP"), kQb + "25,280,3,2,329\r\n" + kKr + "42,1,3,0,56\r\n" + kDf + "35,0,1,2,51\r\n");
  // Team 1 collects the quarterback's 329 and the defense's 51, so 100 + 380 = 480; team 2 gets
  // the kicker's 56.
  EXPECT_EQ(file("OWNERFBL"), owners("480", "76"));
  EXPECT_EQ(file("DAYFBTOT.TMP"), totals("10/08/89", "380", "56"));
  EXPECT_EQ(file("FBPLAYER"), kQb + "35,480,5,3,556\r\n" + kWr + kWrSeason + kKr + "82,3,6,0,115\r\n" + kDf +
                                  "55,0,2,4,87\r\n" + testing::kPlayerFileEnd);
}

// Going back with P allows a second entry for the same player. Each one becomes its own weekly
// record, and both add to the season: 10 + 12.5 = 22.5. The fraction must survive in all four
// files, and a small n ends the run.
TEST_F(GameStatsTest, APlayerSelectedTwiceIsCreditedTwice) {
  put_season(kOwners, kPlayers);
  const Outcome out = run(Script()
                              .lines({"OCT 8", "", "0", "0", "1", "0", "Y"})
                              .lines({"P", "", "0", "12.5", "0", "0", "n"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 14u);
  // The next player after a cleared screen, then back to the first.
  expect_screen(out.waits[7], browse_screen(kWrRow));
  // After an entry the browse line moves on to the next player by itself, so a single P is enough
  // to return to the quarterback.
  expect_screen(out.waits[8], browse_screen(kQbRow));
  EXPECT_EQ(file("FBSTATS.TMP"), kQb + "0,0,1,0,10\r\n" + kQb + "0,12.5,0,0,12.5\r\n");
  EXPECT_EQ(file("OWNERFBL"), owners("122.5", "20"));
  EXPECT_EQ(file("DAYFBTOT.TMP"), totals("OCT 8", "22.5", "0"));
  EXPECT_EQ(file("FBPLAYER"), kQb + "10,212.5,3,1,249.5\r\n" + kWr + kWrSeason + kKr + kKrSeason + kDf + kDfSeason +
                                  testing::kPlayerFileEnd);
}

// Owner 18 names no loaded team, and the IR position keeps points from team 1 although the owner
// number is valid. The runner is the control: his 5 points do reach team 2.
TEST_F(GameStatsTest, PlayersOfNoLoadedTeamOrOnInjuredReserveCreditOnlyThemselves) {
  const std::string stray = "18,\"WR\",\"STRAY\",\"ATLANTA FALCONS\"\r\n";
  const std::string hurt = "1,\"IR\",\"HURT\",\"BUFFALO BILLS\"\r\n";
  const std::string runner = "2,\"RB\",\"RUNNER\",\"CHICAGO BEARS\"\r\n";
  put_season(kOwners, stray + "0,0,0,0,5\r\n" + hurt + "0,0,0,0,0\r\n" + runner + "0,0,0,0,0\r\n" + testing::kPlayerFileEnd);
  const Outcome out = run(Script()
                              .lines({"OCT 8", "", "10", "20", "1", "0", ""})
                              .lines({"", "60", "0", "0", "0", ""})
                              .lines({"", "5", "0", "0", "0"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  // One wait for the date, five for each of the three players (browse line and four values), and
  // two next-player questions, as the third player is the last.
  EXPECT_EQ(out.waits.size(), 1u + 3 * 5 + 2);
  EXPECT_EQ(file("FBSTATS.TMP"), stray + "10,20,1,0,40\r\n" + hurt + "60,0,0,0,60\r\n" + runner + "5,0,0,0,5\r\n");
  EXPECT_EQ(file("OWNERFBL"), owners("100", "25"));
  // Team 1 stays at 0 despite the 60 points of its injured player, and the 40 points of the first
  // player appear under no team.
  EXPECT_EQ(file("DAYFBTOT.TMP"), totals("OCT 8", "0", "5"));
  EXPECT_EQ(file("FBPLAYER"), stray + "10,20,1,0,45\r\n" + hurt + "60,0,0,0,60\r\n" + runner + "5,0,0,0,5\r\n" +
                                  testing::kPlayerFileEnd);
}

// Unquoted text ends at the first comma, while quotes protect the comma and are themselves
// dropped. Leading blanks are removed, but a trailing one is kept, and an empty date is accepted.
TEST_F(GameStatsTest, DateIsWhatTextEntryTakes) {
  const struct {
    const char* typed;
    const char* date;
  } cases[] = {
      {"OCT 1, 1989", "OCT 1"},
      {"\"OCT 1, 1989\"", "OCT 1, 1989"},
      {"  10/08/89 ", "10/08/89 "},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    put_season(kOwners, kPlayers);
    const Outcome out = run(Script().lines({c.typed, "X"}));
    EXPECT_FALSE(out.ran_out_of_keys);
    EXPECT_EQ(file("DAYFBTOT.TMP"), totals(c.date, "0", "0"));
  }
}

// Runs a list of 199 players through reading and writing to show that none is lost and that the
// order is kept.
TEST_F(GameStatsTest, AFullPlayerFileIsWrittenBackWhole) {
  std::string full;
  for (int k = 1; k <= 199; ++k) {
    const std::string n = std::to_string(k);
    full += "1,\"WR\",\"PLAYER " + n + "\",\"ATLANTA FALCONS\"\r\n" + n + ",0,0,0," + n + "\r\n";
  }
  // The list is tried without and with its end record. Both load the same players, and the file
  // written back carries the end record either way.
  for (const std::string& bytes : {full, full + testing::kPlayerFileEnd}) {
    put_season(kOwners, bytes);
    // One team to the end: T stops on the last player, and T there ends the run.
    const Outcome out = run(Script().lines({"OCT 8", "T", "T"}));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 3u);
    expect_screen(out.waits[2],
                  browse_screen(cells({{6, " 1 "}, {20, "WR"}, {31, "PLAYER 199"}, {52, "ATLANTA FALCONS"}}), true));
    EXPECT_EQ(file("FBPLAYER"), full + testing::kPlayerFileEnd);
  }
}

// A run cut short keeps last week's files, its entries and totals alike, so
// that the weekly report never mixes two weeks.
TEST_F(GameStatsTest, ARunCutShortChangesNoFile) {
  // All four values have been accepted when the keys run out, so totals in memory have changed;
  // the files must not show it, as nothing is saved before the entry session ends.
  put_season(kOwners, kPlayers);
  const Outcome out = run(Script().lines({"OCT 8", "", "25", "280", "3", "2"}));
  EXPECT_TRUE(out.ran_out_of_keys);  // the program stopped at the next-player question
  EXPECT_EQ(dir.names(), four_files());
  EXPECT_EQ(file("FBSTATS.TMP"), kOldStats);
  EXPECT_EQ(file("OWNERFBL"), kOwners);
  EXPECT_EQ(file("FBPLAYER"), kPlayers);
  EXPECT_EQ(file("DAYFBTOT.TMP"), kOldTotals);
}

// The notice depends on the cause: a missing file points to option 1, an empty team list to option
// 2 and an empty player list to option 3. The date is asked first in every case.
TEST_F(GameStatsTest, NothingToEnterEndsWithANotice) {
  const std::string no_files_row = cells({{10, "THERE ARE NO FILES"}});
  const std::string option1 = cells({{10, "PLEASE USE OPTION 1 IN MAIN MENU"}});
  const std::string records = cells({{10, "THERE ARE NO RECORDS"}});
  const std::string hit_key = cells({{10, "HIT ANY KEY TO RETURN TO MAIN MENU "}});
  const struct {
    const char* what;
    const char* owner_file;  // nullptr: missing
    const char* player_file;
    Rows notice;
  } cases[] = {
      {"no teams", "0,\"\",\"\",\"\",0\r\n", kPlayers.c_str(),
       {{10, records}, {11, cells({{10, "PLEASE USE OPTION 2 IN MAIN MENU"}})}, {12, hit_key}}},
      {"no players", kOwners.c_str(), testing::kPlayerFileEnd,
       {{10, records}, {11, cells({{10, "PLEASE USE OPTION 3 IN MAIN MENU"}})}, {12, hit_key}}},
      {"no owner file", nullptr, kPlayers.c_str(),
       {{10, no_files_row}, {11, option1}, {13, cells({{10, "PRESS ANY KEY TO CONTINUE"}})}}},
      {"no player file", kOwners.c_str(), nullptr,
       {{10, no_files_row}, {11, option1}, {13, cells({{10, "PRESS ANY KEY TO CONTINUE"}})}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A separate folder for each case, because the fixture's shared one would still hold the owner
    // or player file that a later case needs to be missing.
    testing::TempFolder folder;
    folder.put("FBSTATS.TMP", kOldStats);
    folder.put("DAYFBTOT.TMP", kOldTotals);
    if (c.owner_file != nullptr) folder.put("OWNERFBL", c.owner_file);
    if (c.player_file != nullptr) folder.put("FBPLAYER", c.player_file);
    const std::set<std::string> names = folder.names();
    Session s = testing::make_session(folder.path);
    const Outcome out = testing::run_operation(s, enter_game_stats, Script().line("OCT 8").key(' '));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 2u);
    expect_screen(out.waits[1], c.notice);
    EXPECT_EQ(folder.get("FBSTATS.TMP"), kOldStats);
    EXPECT_EQ(folder.get("DAYFBTOT.TMP"), kOldTotals);
    // No data file is rewritten.
    EXPECT_EQ(folder.names().count("OWNERFBL") != 0, c.owner_file != nullptr);
    if (c.owner_file != nullptr) {
      EXPECT_EQ(folder.get("OWNERFBL"), c.owner_file);
    }
    if (c.player_file != nullptr) {
      EXPECT_EQ(folder.get("FBPLAYER"), c.player_file);
    }
    EXPECT_EQ(folder.names(), names);
  }
}

// The file steps of a run with one entry: 1-3 the new weekly stats file
// made (the old one's stat, the open, its attributes), 4 the entry, 5-6 its
// flush and close; then the owner file 7-12 (stat, open, attributes, write,
// flush, close), the player file 13-18 and the weekly totals file 19-24.
// The ledger's first week: 25 the stat of "weeks", 26 its hidden folder, 27
// the week's folder in it; the week's two files 28-39 (each the stat of the
// data file whose mode it keeps, open, attributes, write, flush, close), 40
// BEFORE, the four files as they were 41-64, WEEK.TXT 65-68 (open, write,
// flush, close), the three folders flushed 69-71. Each staged file's and
// the hidden folder's stat 72-76 and the data folder's flush 77; the journal
// 78-81 and the folder flush that commits, 82. A failure up to there leaves
// all four files as they were and no ledger. The renames 83-87, the folder's
// flush, the journal's removal and the last flush 88-90 are tried again:
// the week is saved, and no error is shown.
TEST_F(GameStatsTest, AFailedWriteBackLeavesAllFourFilesAsTheyWere) {
  // The cases sit on the edges of the stages. Step 82 is the last whose failure undoes everything,
  // and step 83 the first after which the week still counts as saved. The error number chooses the
  // message: ENOSPC for a full disk, EROFS for write protection, EIO for the open door.
  const struct {
    int fail_at;
    int err;
    const char* first_line;  // of the error message; nullptr: saved
  } cases[] = {
      {0, 0, nullptr},
      {5, EIO, "THE DISK DOOR IS OPEN "},
      {10, ENOSPC, "DISK IS FULL, YOU "},
      {16, ENOSPC, "DISK IS FULL, YOU "},
      {22, ENOSPC, "DISK IS FULL, YOU "},
      {25, EIO, "THE DISK DOOR IS OPEN "},
      {26, EROFS, "THE DISK IS WRITE PROTECTED"},
      {28, EIO, "THE DISK DOOR IS OPEN "},
      {44, ENOSPC, "DISK IS FULL, YOU "},
      {71, EIO, "THE DISK DOOR IS OPEN "},
      {76, EIO, "THE DISK DOOR IS OPEN "},
      {77, EIO, "THE DISK DOOR IS OPEN "},
      {78, EROFS, "THE DISK IS WRITE PROTECTED"},
      {82, EIO, "THE DISK DOOR IS OPEN "},
      {83, EIO, nullptr},
      {87, EROFS, nullptr},
      {90, EIO, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fail_at);
    // Restores all four files before every case, since a case that saved has replaced them and one
    // that failed is judged by finding these exact bytes.
    put_season(kOwners, kPlayers);
    dir.put("DAYFBTOT.TMP", kOldTotals);
    dir.put("FBSTATS.TMP", kOldStats);
    std::filesystem::remove_all(dir / "weeks");  // each case is the ledger's first week
    // Assigned in place because the session points at this member. The new value also starts the
    // step count afresh, without which fail_at would hit a different file operation in each case.
    faults = FileFaults{c.fail_at, c.err};
    const Outcome out = run(Script().lines({"OCT 8", "", "25", "280", "3", "2", "N"}).key(' '));
    // A failure adds one wait, the error message, which takes the blank at the end of the script.
    // A saved run stops after seven waits and leaves that key unused.
    ASSERT_EQ(out.waits.size(), c.first_line != nullptr ? 8u : 7u);
    EXPECT_FALSE(out.ran_out_of_keys);
    if (c.first_line == nullptr) {
      // An undisturbed run takes 90 steps. A failure past the commit point is followed by one
      // repeated step, which makes 91 and shows that the operation was retried and not skipped.
      EXPECT_EQ(faults.steps, c.fail_at == 0 ? 90 : 91);
      EXPECT_EQ(file("FBSTATS.TMP"), kQb + "25,280,3,2,329\r\n");
      EXPECT_EQ(file("OWNERFBL"), owners("429", "20"));
      EXPECT_EQ(file("FBPLAYER"), kQb + "35,480,5,3,556\r\n" + kWr + kWrSeason + kKr + kKrSeason + kDf + kDfSeason +
                                      testing::kPlayerFileEnd);
      EXPECT_EQ(file("DAYFBTOT.TMP"), totals("OCT 8", "329", "0"));
    } else {
      EXPECT_EQ(row_text(out.waits.back(), 10), cells({{10, c.first_line}}));
      EXPECT_EQ(file("FBSTATS.TMP"), kOldStats);
      EXPECT_EQ(file("OWNERFBL"), kOwners);
      EXPECT_EQ(file("FBPLAYER"), kPlayers);
      EXPECT_EQ(file("DAYFBTOT.TMP"), kOldTotals);
    }
    // A saved run adds the ledger folder and nothing else, and a failed one adds nothing, so
    // staged files, the hidden folder and the journal must be gone in both outcomes.
    EXPECT_EQ(dir.names(), c.first_line == nullptr ? with_ledger() : four_files());
  }
}

}  // namespace
}  // namespace ffl
