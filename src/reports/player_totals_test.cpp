/*
 * Runs both versions of the player totals report on small leagues and compares what they show with
 * lines built column by column. Each test writes its records into the fixture's folder with
 * put_players, then runs the report; the screen version needs one scripted key for each pause. The
 * Outcome holds the screen as it stood at each wait, and printout() gives the text sent to paper.
 * The paging tests choose their number of records so that the line count just passes the report's
 * limit, so a change to a limit or to a counted height shows up here.
 */
#include "reports/player_totals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/report_fixture.h"

namespace ffl {
namespace {

using testing::at_columns;
using testing::kDefense1;
using testing::kDefense2;
using testing::kKicker1;
using testing::kKicker2;
using testing::kOther1;
using testing::kRule77;
using testing::kRule78;
using testing::Outcome;
using testing::Script;
using testing::text_lines;

// The arguments follow the field order of PlayerRecord, which is not the printed order. The report
// shows a defense as fumbles, rush, touchdowns and a kicker as pass, rush, touchdowns.
PlayerRecord player(float owner, const char* pos, const char* name, const char* team, float rush, float pass, float td,
                    float fumbles, float points) {
  return {owner, pos, name, team, rush, pass, td, fumbles, points};
}

// This report's own second headings of the quarterbacks and the others.
const std::string kQuarterbackScreen2 = at_columns({{2, "#"}, {4, "CD"}, {7, "PLAYER NAME"}, {26, "TEAM NAME"},  //
                                                    {46, "RUSH"}, {53, "PASS"}, {61, "TDS"}, {66, "FB"}, {74, "TTLS"}});
// The doubled backslash is one character on the page. The wider heading starts at column 51, where
// the quarterbacks' PASS starts at 53.
const std::string kPassRec2 = at_columns({{2, "#"}, {4, "CD"}, {7, "PLAYER NAME"}, {26, "TEAM NAME"},  //
                                          {46, "RUSH"}, {51, "PASS\\REC"}, {61, "TDS"}, {66, "FB"}, {74, "TTLS"}});
const std::string kTitleRow = at_columns({{33, "PLAYER TOTALS"}});
const std::string kPauseRow = at_columns({{10, "HIT ANY KEY TO CONTINUE "}});
// The three lines of printer_title. The 32 spaces put the title at column 33, as on the screen.
const std::string kTitleBlock = text_lines({"", std::string(32, ' ') + "PLAYER TOTALS", ""});

// One of each group and a lower-case code that is in none, in no order.
const std::vector<PlayerRecord> kLeague = {
    player(2, "qb", "LOWER CASE", "DALLAS COWBOYS", 1, 1, 1, 1, 200),
    player(12, "WR", "ABCDEFGHIJKLMNOPQRST", "PHOENIX CARDINALS", 1234, 56, 7, 1, -15),
    player(1, "KR", "KICKER", "N.Y. JETS", 512, 12, 25, 0, 40),
    player(3, "DF", "DEFENSE", "CHICAGO BEARS", 112, 0, 1, 4, 134),
    player(4, "QB", "QUARTERBACKS", "ATLANTA FALCONS", 95, 2345, 3, 2, 30),
};

// Their lines: the same on both for the defense and the kicker; touchdowns
// one column further right on the printer for the others.
const std::string kDefenseLine = at_columns({{2, "3"}, {4, "DF"}, {9, "DEFENSE"}, {26, "CHICAGO BEARS"},  //
                                             {48, "4"}, {54, "112"}, {60, "1"}, {75, "134"}},
                                            79);
// The kicker's pass value, 12, comes before the rush value, 512.
const std::string kKickerLine = at_columns({{2, "1"}, {4, "KR"}, {8, "KICKER"}, {26, "N.Y. JETS"},  //
                                            {47, "12"}, {53, "512"}, {59, "25"}, {76, "40"}},
                                           79);
// td_col is where the touchdowns start: 62 on the screen, 63 on the printer.
std::string quarterback_line(int td_col) {
  return at_columns({{2, "4"}, {4, "QB"}, {7, "QUARTERBACKS"}, {26, "ATLANTA FALCONS"},  //
                     {49, "95"}, {53, "2,345"}, {td_col, "3"}, {67, "2"}, {76, "30"}},
                    79);
}
// Covers two edge cases of the template: the name of twenty letters is cut to eighteen, ending in
// R, and the -15 points print as 15 with the minus sign behind.
std::string receiver_line(int td_col) {
  return at_columns({{1, "12"}, {4, "WR"}, {7, "ABCDEFGHIJKLMNOPQR"}, {26, "PHOENIX CARDINALS"},  //
                     {46, "1,234"}, {56, "56"}, {td_col, "7"}, {67, "1"}, {76, "15"}, {78, "-"}},
                    79);
}

using PlayerTotals = testing::ReportTest;

// Page 1: the defense, then the kicker; the line count is then 23, so the
// pause comes before the next slot and the quarterbacks start page 2.
TEST_F(PlayerTotals, ScreenShowsTheGroupsInOrderUnderTheirHeadings) {
  testing::put_players(dir, kLeague);
  // One key for the pause between the pages and one for the pause that ends the report.
  const Outcome out = run(print_player_totals_screen, Script().key(' ').key(' '));
  EXPECT_FALSE(out.ran_out_of_keys);
  // An assertion, because the lines below index waits and must not run on a shorter list.
  ASSERT_EQ(out.waits.size(), 2u);
  // The count goes 6 for the title, 12 after the defense, 17 with the gap of the second pass and
  // 23 after the kicker, which is over 22. The gap is counted but not drawn: the kicker's headings
  // follow at row 10, after the empty line of the header.
  testing::expect_screen(out.waits[0], {{2, kTitleRow},
                                        {5, kDefense1},
                                        {6, kDefense2},
                                        {7, kRule77},
                                        {8, kDefenseLine},
                                        {10, kKicker1},
                                        {11, kKicker2},
                                        {12, kRule77},
                                        {13, kKickerLine},
                                        {23, kPauseRow}});
  // Here the count is 6, then 11 with the gap, 17 after the quarterbacks and 22 with the next gap.
  // That is not over 22, so the receiver stays on this page.
  testing::expect_screen(out.waits[1], {{2, kTitleRow},
                                        {5, kOther1},
                                        {6, kQuarterbackScreen2},
                                        {7, kRule78},
                                        {8, quarterback_line(62)},
                                        {10, kOther1},
                                        {11, kPassRec2},
                                        {12, kRule78},
                                        {13, receiver_line(62)},
                                        {23, kPauseRow}});
}

// The same league on paper, on one page.
TEST_F(PlayerTotals, PrinterUsesItsOwnTemplatesAndHeadings) {
  testing::put_players(dir, kLeague);
  const Outcome out = run(print_player_totals_printer);
  // The printer version asks for no keys.
  EXPECT_TRUE(out.waits.empty());
  // Comparing the whole printout also proves that the "qb" record, first in the sorted table with
  // 200 points, leaves no line. Unlike the screen, both of the last two groups have the PASS\REC
  // heading.
  EXPECT_EQ(printout(), kTitleBlock + text_lines({"", kDefense1, kDefense2, kRule77, kDefenseLine,  //
                                                  "", kKicker1, kKicker2, kRule77, kKickerLine,    //
                                                  "", kOther1, kPassRec2, kRule78, quarterback_line(63),
                                                  "", kOther1, kPassRec2, kRule78, receiver_line(63)}));
  // The last progress message is still on the screen when the report returns.
  EXPECT_EQ(text_at(out.last, 10, 35, 8), "PRINTING");
}

TEST_F(PlayerTotals, DefensesByPointsUnderOneHeaderBeforeTheKicker) {
  // Stored as 20, 10, 50 and 35 points, so the expected order of 50, 35, 20 can only come from the
  // sort. The 12345 checks that a wide number grows to the left: 12,345 starts at column 51 and
  // 100 at 54, and both end at 56.
  testing::put_players(dir, {
                                player(1, "DF", "DEFENSE", "BUFFALO BILLS", 100, 0, 2, 3, 20),
                                player(3, "KR", "KICKER", "S.F. 49ERS", 300, 10, 20, 0, 10),
                                player(2, "DF", "DEFENSE", "DENVER BRONCOS", 12345, 0, 0, 1, 50),
                                player(5, "DF", "DEFENSE", "MIAMI DOLPHINS", 0, 0, 0, 0, 35),
                            });
  run(print_player_totals_printer);
  EXPECT_EQ(printout(), kTitleBlock + text_lines({
                                          "",
                                          kDefense1,
                                          kDefense2,
                                          kRule77,
                                          at_columns({{2, "2"}, {4, "DF"}, {9, "DEFENSE"}, {26, "DENVER BRONCOS"},
                                                      {48, "1"}, {51, "12,345"}, {60, "0"}, {76, "50"}},
                                                     79),
                                          at_columns({{2, "5"}, {4, "DF"}, {9, "DEFENSE"}, {26, "MIAMI DOLPHINS"},
                                                      {48, "0"}, {56, "0"}, {60, "0"}, {76, "35"}},
                                                     79),
                                          at_columns({{2, "1"}, {4, "DF"}, {9, "DEFENSE"}, {26, "BUFFALO BILLS"},
                                                      {48, "3"}, {54, "100"}, {60, "2"}, {76, "20"}},
                                                     79),
                                          "",
                                          kKicker1,
                                          kKicker2,
                                          kRule77,
                                          at_columns({{2, "3"}, {4, "KR"}, {8, "KICKER"}, {26, "S.F. 49ERS"},
                                                      {47, "10"}, {53, "300"}, {59, "20"}, {76, "10"}},
                                                     79),
                                      }));
}

// Twelve defenses with 100, 99, ... points, then a kicker with 1. The kicker
// pass ends at 17 lines; the two later passes add 5 each, so the last pass
// pauses before its first slot and leaves a page with the title alone.
TEST_F(PlayerTotals, TwelveDefensesFillTheFirstScreenPage) {
  std::vector<PlayerRecord> league;
  // The points run from 100 down to 89. These records bring the count to 6 + 5 + 12 = 23, so the
  // pause comes at slot 13, still in the defense pass, though that slot holds the kicker.
  for (int i = 0; i < 12; ++i) {
    league.push_back(player(1, "DF", "DEFENSE", "DALLAS COWBOYS", 0, 0, 0, 0, static_cast<float>(100 - i)));
  }
  league.push_back(player(2, "KR", "KICKER", "N.Y. JETS", 0, 0, 0, 0, 1));
  testing::put_players(dir, league);
  // Three keys: after the defenses, after the kicker's page and after the page with the title
  // alone.
  const Outcome out = run(print_player_totals_screen, Script().key(' ').key(' ').key(' '));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 3u);

  const Screen& first = out.waits[0];
  EXPECT_EQ(text_at(first, 8, 75, 3), "100");
  // The twelve records fill rows 8 to 19. Points are set flush right, so 89 has a space before it
  // in the three columns read.
  EXPECT_EQ(text_at(first, 19, 75, 3), " 89");
  // An empty row 20 shows that the kicker did not slip onto this page.
  EXPECT_EQ(row_text(first, 20), std::string(80, ' '));
  EXPECT_EQ(row_text(first, 23), at_columns({{10, "HIT ANY KEY TO CONTINUE "}}, 80));

  const std::string kicker = at_columns({{2, "2"}, {4, "KR"}, {8, "KICKER"}, {26, "N.Y. JETS"},  //
                                         {48, "0"}, {55, "0"}, {60, "0"}, {77, "1"}});
  // The new page starts at 6, the gap makes it 11, and the kicker with its header 17.
  testing::expect_screen(out.waits[1],
                         {{2, kTitleRow}, {5, kKicker1}, {6, kKicker2}, {7, kRule77}, {8, kicker}, {23, kPauseRow}});
  testing::expect_screen(out.waits[2], {{2, kTitleRow}, {23, kPauseRow}});
}

// The defense pass prints nothing, yet the kicker pass still counts its 5:
// only seven kickers fit the first page.
TEST_F(PlayerTotals, WithoutDefensesTheKickerPassStillCountsItsGap) {
  std::vector<PlayerRecord> kickers;
  // The points run from 10 down to 3, so each record can be told by its points.
  for (int i = 0; i < 8; ++i) {
    kickers.push_back(player(1, "KR", "KICKER", "N.Y. JETS", 0, 0, 0, 0, static_cast<float>(10 - i)));
  }
  testing::put_players(dir, kickers);
  // The kicker pass starts at 6 + 5 = 11; the header and seven records bring it to 23, and slot 8
  // pauses. Without the gap all eight would fit on one page.
  const Outcome out = run(print_player_totals_screen, Script().key(' ').key(' '));
  ASSERT_EQ(out.waits.size(), 2u);
  EXPECT_EQ(text_at(out.waits[0], 5, 1, 61), kKicker1);
  // Row 14 holds the seventh kicker, with 10 - 6 = 4 points.
  EXPECT_EQ(text_at(out.waits[0], 14, 76, 2), " 4");
  EXPECT_EQ(row_text(out.waits[0], 15), std::string(80, ' '));
  EXPECT_EQ(text_at(out.waits[1], 5, 1, 61), kKicker1);
  // The eighth kicker opens the second page, under a header printed again.
  EXPECT_EQ(text_at(out.waits[1], 8, 76, 2), " 3");
}

// Title block, header and 53 records make 62 lines: 5 empty lines end the
// page and the next one starts with the title block and the header again.
TEST_F(PlayerTotals, FiftyThreeRecordsFillAPrintedPage) {
  std::vector<PlayerRecord> league;
  // One record more than a page takes, with points from 201 to 254. The report counts 4 + 5 + 53 =
  // 62, over its limit of 61, when it reaches slot 54.
  for (int i = 1; i <= 54; ++i) {
    league.push_back(player(1, "DF", "DEFENSE", "DALLAS COWBOYS", 0, 0, 0, 0, static_cast<float>(200 + i)));
  }
  testing::put_players(dir, league);
  const std::string header = text_lines({"", kDefense1, kDefense2, kRule77});
  // Only the points differ between records. They must have three digits, since the text is placed
  // from column 75.
  auto record = [](int points) {
    return text_lines({at_columns({{2, "1"}, {4, "DF"}, {9, "DEFENSE"}, {26, "DALLAS COWBOYS"},  //
                                   {48, "0"}, {56, "0"}, {60, "0"}, {75, std::to_string(points)}},
                                  79)});
  };
  // The same stored league is printed once for each kind of paper; the trace names the kind in a
  // failure message.
  for (const testing::Paper paper : testing::kPapers) {
    SCOPED_TRACE(testing::paper_name(paper));
    print_on(paper);
    run(print_player_totals_printer);
    std::string want = kTitleBlock + header;
    // Sorting turns the stored order round: 254 down to 202 fill the first page, and 201 is left
    // for the second.
    for (int points = 254; points >= 202; --points) want += record(points);
    want += testing::page_end(paper, 5) + kTitleBlock + header + record(201) + testing::printout_end(paper);
    EXPECT_EQ(printout(paper), testing::on_paper(paper, want));
  }
}

}  // namespace
}  // namespace ffl
