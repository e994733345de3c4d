/*
 * Runs stats_template() and read_stat_sheet() on small in-memory player tables and compares the
 * exact text, selections, notes and messages that come back. The cases are rows of data: each
 * holds a whole sheet as bytes and what reading it must give, and one loop per test feeds them
 * through. Sheets that must be accepted are checked for empty errors and for selections in player
 * file order; sheets that must be refused are checked for their full list of messages. Expected
 * player numbers are places in the test roster counted from 1, so the roster's order is part of
 * every expectation.
 */
#include "stat_sheet/stat_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testing/sheet_bytes.h"

namespace ffl {
namespace {

using namespace std::string_literals;
using enum StatSlot;
using testing::separated;
using testing::utf16le;

// The error cases cut this string by position: its first 19 characters are the four identity
// names, and its last 3 are the comma and XP. Reordering or renaming columns here breaks those
// cuts as well as the template test.
const std::string kHeader =
    "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP";
// The eleven statistics cells of a row, all empty.
const std::string kNoStats = ",,,,,,,,,,,";

// Builds a player table from a plain array, whose length the compiler takes from the argument.
template <std::size_t N>
std::unique_ptr<PlayerTable> table_of(const PlayerRecord (&roster)[N]) {
  auto players = std::make_unique<PlayerTable>();
  // Raised before each store, so the first player lands in place 1. The code under test counts
  // players from 1 to count and does not read place 0.
  long slot = 0;
  for (const PlayerRecord& p : roster) (*players)[++slot] = p;
  return players;
}

// Players 7 and 8 are one player entered twice; 10 and 11 differ only in capitals.
std::unique_ptr<PlayerTable> league() {
  // Cases name these players by place, so a new one belongs at the end. SMITH, JR. has a comma,
  // which forces quoting, and a fractional owner number. DEFENSE and BUTKUS share the position DF
  // but are scored by different families, since the name decides. RICE in place 10 and Rice in
  // place 11 also differ in owner, 1 and 2, so a row in small letters can still be settled by
  // OWNER.
  const PlayerRecord roster[] = {
      {1, "QB", "QUARTERBACKS", "DALLAS COWBOYS"}, {2, "WR", "MULLER", "L.A. RAMS"},
      {3, "DF", "DEFENSE", "N.Y. JETS"},           {1, "KR", "KICKER", "DALLAS COWBOYS"},
      {2.5f, "RB", "SMITH, JR.", "N.Y. JETS"},     {3, "DF", "BUTKUS", "CHICAGO BEARS"},
      {1, "WR", "TWIN", "MIAMI DOLPHINS"},         {1, "WR", "TWIN", "MIAMI DOLPHINS"},
      {1, "WR", "JERRY RICE", "BUFFALO BILLS"},    {1, "WR", "RICE", "ATLANTA FALCONS"},
      {2, "WR", "Rice", "ATLANTA FALCONS"},
  };
  return table_of(roster);
}
// Must equal the number of players in league(): with a smaller count the reader would not find the
// last ones, and RICE would no longer be ambiguous.
constexpr long kCount = 11;

// Must match the reader's note word for word, as notes are compared as whole strings.
constexpr const char* kReadAsWindows1252 = "not UTF-8 text, so read as Windows-1252 (which holds ISO-8859-1)";

// A row in the header's order: owner, position, name, team, then the
// statistics cells as given (11 of them).
std::string row(std::string_view who, std::string_view stats) { return std::string(who) + "," + std::string(stats) + "\r\n"; }

// Stops at player 5 to cover the quoted name and the owner number 2.5, and to show that count, not
// the size of the table, ends the sheet.
TEST(StatsTemplate, EveryPlayerInFileOrderWithEmptyStatistics) {
  const auto players = league();
  EXPECT_EQ(stats_template(*players, 5), kHeader + "\r\n" +
                                            "1,QB,QUARTERBACKS,DALLAS COWBOYS" + kNoStats + "\r\n" +
                                            "2,WR,MULLER,L.A. RAMS" + kNoStats + "\r\n" +
                                            "3,DF,DEFENSE,N.Y. JETS" + kNoStats + "\r\n" +
                                            "1,KR,KICKER,DALLAS COWBOYS" + kNoStats + "\r\n" +
                                            "2.5,RB,\"SMITH, JR.\",N.Y. JETS" + kNoStats + "\r\n");
  // No players still gives a header row, not an empty text.
  EXPECT_EQ(stats_template(*players, 0), kHeader + "\r\n");
}

// The parameter names fit a passer, rusher or receiver; other families put their own numbers in
// the same slots. A defense with 2 interceptions, 35 yards and 1 touchdown is slots(35, 0, 1, 2),
// and a kicker with 2 field goals, 80 yards and 3 extra points is slots(80, 2, 3, 0). The fifth
// slot is expected to stay 0.
StatValues slots(float rush, float pass_rec, float td, float int_fum) { return {{rush, pass_rec, td, int_fum, 0}}; }

// A sheet that must be read without any error.
struct Good {
  const char* what;
  std::string sheet;
  std::vector<std::pair<long, StatValues>> selections;  // player slot, the one line by slot
  // A case that leaves this out asserts that the reader gave no note, as the UTF-16 case does.
  std::vector<std::string> notes = {};
};

// Compares by position, so the expected list must be in player file order, whatever order the
// sheet's rows have.
void expect_selections(const StatSheet& sheet, const std::vector<std::pair<long, StatValues>>& selections) {
  // Has to stop the helper on a mismatch, because the loop indexes both lists by the expected
  // size. It leaves only this function; the calling test goes on to its next case.
  ASSERT_EQ(sheet.selections.size(), selections.size());
  for (std::size_t i = 0; i < selections.size(); ++i) {
    EXPECT_EQ(sheet.selections[i].player, selections[i].first);
    ASSERT_EQ(sheet.selections[i].lines.size(), 1u);
    // Whole lines are compared exactly, so a number in the wrong slot fails too. Exact floats work
    // here because values such as 12.5 and 1234.5 have no rounding in binary.
    EXPECT_EQ(sheet.selections[i].lines[0].by_slot, selections[i].second.by_slot) << i;
  }
}

// One case shows how a later row changes an earlier one. "1,250" in row 2 reads either way, so the
// search for the decimal mark goes on to "2,5" in row 3, which can only be a decimal comma, and
// row 2 becomes 1.25. Without row 3 the comma separator decides for a decimal point, and the same
// cell is 1250.
TEST(ReadStatSheet, SelectionsInFileOrder) {
  const auto players = league();
  // The statistics text given with this holds ten commas for eleven cells, since row() adds the
  // one after TEAM. That is also why an empty row is written kNoStats.substr(1).
  const std::string qb = "1,QB,QUARTERBACKS,DALLAS COWBOYS";
  //                                   RUSH PASS REC TD INT | DINT DYDS DTD | FG FGY XP
  const Good cases[] = {
      {"a quarterback", kHeader + "\r\n" + row("1,QB,QUARTERBACKS,DALLAS COWBOYS", "25,280,,3,2,,,,,,"),
       {{1, slots(25, 280, 3, 2)}}},
      {"empty own cells are 0; a row of 0 is a selection, a row of nothing is not",
       kHeader + "\r\n" + row("2,WR,MULLER,L.A. RAMS", ",,,1,,,,,,,") + row("1,QB,QUARTERBACKS,DALLAS COWBOYS", kNoStats.substr(1)) +
           row("9,RB,\"SMITH, JR.\",N.Y. JETS", "0,,,,,,,,,,"),
       {{2, slots(0, 0, 1, 0)}, {5, slots(0, 0, 0, 0)}}},
      {"defense and kicking lines, rows out of file order",
       kHeader + "\r\n" + row(",KR,KICKER,DALLAS COWBOYS", ",,,,,,,,2,80,3") + row(",DF,DEFENSE,N.Y. JETS", ",,,,,2,35,1,,,"),
       {{3, slots(35, 0, 1, 2)}, {4, slots(80, 2, 3, 0)}}},
      {"a DF not named DEFENSE is rushing/receiving",
       kHeader + "\r\n" + row(",DF,BUTKUS,CHICAGO BEARS", "10,,20,1,1,,,,,,"), {{6, slots(10, 20, 1, 1)}}},
      {"range bounds, signs and fractions",
       kHeader + "\r\n" + row(",QB,QUARTERBACKS,DALLAS COWBOYS", "-200,+2000,,12.5,-50,,,,,,"),
       {{1, slots(-200, 2000, 12.5f, -50)}}},
      {"names folded as typed and trimmed; columns in any order; a byte-order mark, LF, quotes, a short row, "
       "blank rows",
       "\xef\xbb\xbf" "TD,NAME,POS,TEAM,OWNER,RUSH_YDS,PASS_YDS,REC_YDS,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP\n"
       "\n"
       "2,\" M\xc3\x9cLLER \", WR,\"L.A. RAMS\"\n"
       ",,,\n"
       "\n",
       {{2, slots(0, 0, 2, 0)}}},
      {"capitals do not matter", kHeader + "\r\n" + row(",wr,jerry rice,Buffalo Bills", ",,,1,,,,,,,"),
       {{9, slots(0, 0, 1, 0)}}},
      {"a defense in small letters is still a defense", kHeader + "\r\n" + row(",df,Defense,n.y. jets", ",,,,,1,5,,,,"),
       {{3, slots(5, 0, 0, 1)}}},
      {"capitals tell apart players that only they do",
       kHeader + "\r\n" + row(",WR,Rice,ATLANTA FALCONS", ",,,2,,,,,,,") + row(",WR,RICE,ATLANTA FALCONS", "1,,,,,,,,,,"),
       {{10, slots(1, 0, 0, 0)}, {11, slots(0, 0, 2, 0)}}},
      {"OWNER tells apart players that position, name and team do not",
       kHeader + "\r\n" + row("2,wr,rice,atlanta falcons", ",,,1,,,,,,,"), {{11, slots(0, 0, 1, 0)}}},
      {"a row without numbers that names two players selects neither",
       kHeader + "\r\n" + row(",WR,TWIN,MIAMI DOLPHINS", kNoStats.substr(1)) +
           row(",wr,rice,atlanta falcons", kNoStats.substr(1)),
       {}},
      // The decimal mark: the first number that reads one way only tells it
      // for the whole sheet; without one, the separator does.
      {"semicolons, a decimal comma and a grouping point",
       separated(kHeader, ';') + "\r\n" + "1;QB;QUARTERBACKS;DALLAS COWBOYS;12,5;1.234,5;;3;2;;;;;;\r\n",
       {{1, slots(12.5f, 1234.5f, 3, 2)}}},
      {"tabs, a decimal point and a grouping comma",
       separated(kHeader, '\t') + "\n" + "1\tQB\tQUARTERBACKS\tDALLAS COWBOYS\t12.5\t1,234.5\t\t3\t2\t\t\t\t\t\t\n",
       {{1, slots(12.5f, 1234.5f, 3, 2)}}},
      {"commas and quoted decimal commas, as a German Calc writes",
       kHeader + "\r\n" + row(qb, "\"12,5\",\"1234,5\",,\"3\",\"2\",,,,,,"), {{1, slots(12.5f, 1234.5f, 3, 2)}}},
      {"numbers as shown in the format #,##0.00", kHeader + "\r\n" + row(qb, "12.50,\"1,234.50\",,3.00,2.00,,,,,,"),
       {{1, slots(12.5f, 1234.5f, 3, 2)}}},
      {"the first number read one way only gives the mark to the numbers before it",
       kHeader + "\r\n" + row(qb, "\"1,250\",,,,,,,,,,") + row(",DF,DEFENSE,N.Y. JETS", ",,,,,,\"2,5\",,,,"),
       {{1, slots(1.25f, 0, 0, 0)}, {3, slots(2.5f, 0, 0, 0)}}},
      {"without one, a comma-separated sheet groups with commas",
       kHeader + "\r\n" + row(qb, "\"1,250\",\"1,000\",,,,,,,,,"), {{1, slots(1250, 1000, 0, 0)}}},
      {"and a semicolon-separated sheet with points",
       separated(kHeader, ';') + "\r\n" + "1;QB;QUARTERBACKS;DALLAS COWBOYS;1.250;;;;;;;;;;\r\n",
       {{1, slots(1250, 0, 0, 0)}}},
      {"Windows-1252 letters, said so and folded as typed", kHeader + "\r\n" + row(",WR,M\xDCLLER,L.A. RAMS", ",,,1,,,,,,,"),
       {{2, slots(0, 0, 1, 0)}}, {kReadAsWindows1252}},
      {"UTF-16, tab-separated, as Excel's Unicode text",
       utf16le(separated(kHeader, '\t') + "\r\n" + separated(row(",WR,M\xDCLLER,L.A. RAMS", ",,,1,,,,,,,"), '\t')),
       {{2, slots(0, 0, 1, 0)}}},
  };
  for (const Good& c : cases) {
    SCOPED_TRACE(c.what);
    const StatSheet sheet = read_stat_sheet(c.sheet, *players, kCount);
    // Checked before the selections, so that when a case fails the reader's own messages come
    // first in the output.
    EXPECT_EQ(sheet.errors, std::vector<std::string>{});
    EXPECT_EQ(sheet.notes, c.notes);
    expect_selections(sheet, c.selections);
  }
}

// Two quarterback units of one pro team on two fantasy teams, as choice 3
// allows: the template's OWNER column tells them apart.
TEST(ReadStatSheet, TwoUnitsOfOneProTeamAreToldApartByOwner) {
  // Identical in all that a row is matched by except the owner number, so neither names nor
  // capitals can separate them.
  const PlayerRecord roster[] = {
      {1, "QB", "QUARTERBACKS", "DALLAS COWBOYS"},
      {2, "QB", "QUARTERBACKS", "DALLAS COWBOYS"},
  };
  const auto players = table_of(roster);
  // A template read back with nothing filled in must be accepted and select nobody.
  const std::string untouched = stats_template(*players, 2);
  const StatSheet none = read_stat_sheet(untouched, *players, 2);
  EXPECT_EQ(none.errors, std::vector<std::string>{});
  EXPECT_TRUE(none.selections.empty());

  // Owner 2's row stands first, yet player 1 is expected first below, so this checks both the
  // match by OWNER and the sorting.
  const std::string filled = kHeader + "\r\n" + row("2,QB,QUARTERBACKS,DALLAS COWBOYS", "7,100,,,,,,,,,") +
                             row("1,QB,QUARTERBACKS,DALLAS COWBOYS", "-3,,,1,,,,,,,");
  const StatSheet both = read_stat_sheet(filled, *players, 2);
  EXPECT_EQ(both.errors, std::vector<std::string>{});
  expect_selections(both, {{1, slots(-3, 0, 1, 0)}, {2, slots(7, 100, 0, 0)}});

  // With OWNER empty both players remain, and the 7 makes the row one that must choose. Without a
  // number it would have been passed over silently.
  const StatSheet unowned = read_stat_sheet(kHeader + "\r\n" + row(",QB,QUARTERBACKS,DALLAS COWBOYS", "7,,,,,,,,,,"),
                                            *players, 2);
  EXPECT_EQ(unowned.errors, std::vector<std::string>{"row 2: 2 players of the player file are QB QUARTERBACKS "
                                                     "(DALLAS COWBOYS), and OWNER does not tell them apart"});
}

// A sheet that must be refused, with every message it gives, in order. The selections are not
// compared, since they mean nothing once there is an error.
struct Bad {
  std::string sheet;
  std::vector<std::string> errors;
};

// Whole lists are compared, so a missing, extra or reordered message fails. Cases with two faults
// show that reading goes on after the first: "3 TDS" in row 2 and "1e3" in row 3 are both
// reported.
TEST(ReadStatSheet, EveryErrorWithItsRow) {
  const auto players = league();
  // OWNER is empty here, which is enough for a player whose position, name and team are unique.
  // The duplicate case puts a 7 before it, not this player's owner number 1, and the row still
  // names him, as OWNER is consulted only when several players remain. The blank line between the
  // two rows is counted, hence row 4.
  const std::string qb = ",QB,QUARTERBACKS,DALLAS COWBOYS";
  // Drops the last comma and XP, so exactly one column is missing.
  const std::string no_xp = kHeader.substr(0, kHeader.size() - 3);
  // The s suffix keeps the zero bytes in the two binary cases; a plain literal would end at the
  // first one. The UTF-16 mark is a separate literal because the A after it would otherwise be
  // read as part of the hex escape. Three bytes follow that mark, which leaves half a 16-bit unit
  // at the end.
  const Bad cases[] = {
      {"", {"row 1: no header row"}},
      {"\r\n" + kHeader + "\r\n", {"row 1: no header row"}},
      {no_xp + "\r\n", {"row 1: no column XP"}},
      {"OWNER,POS,TEAM" + kHeader.substr(19) + "\r\n", {"row 1: no column NAME"}},
      {kHeader + ",BONUS\r\n", {"row 1: unknown column \"BONUS\""}},
      {kHeader + ",TD\r\n", {"row 1: column TD appears twice"}},
      {kHeader + "\r\n" + row(qb, ",,,2001,,,,,,,"), {"row 2, TD: 2001 is out of range (-50 to 2000)"}},
      {kHeader + "\r\n" + row(",KR,KICKER,DALLAS COWBOYS", ",,,,,,,,-101,,"),
       {"row 2, FG: -101 is out of range (-100 to 1000)"}},
      {kHeader + "\r\n" + row(qb, ",,,3 TDS,,,,,,,") + row(",WR,MULLER,L.A. RAMS", "1e3,,,,,,,,,,"),
       {"row 2, TD: \"3 TDS\" is not a number", "row 3, RUSH_YDS: \"1e3\" is not a number"}},
      {kHeader + "\r\n" + row(qb, "1,,,,,,,,0,,"), {"row 2, FG: not a quarterback statistic"}},
      {kHeader + "\r\n" + row(",DF,DEFENSE,N.Y. JETS", "5,,,,,,,,,,"), {"row 2, RUSH_YDS: not a defense statistic"}},
      {kHeader + "\r\n" + row(",WR,NOBODY,L.A. RAMS", ",,,1,,,,,,,"),
       {"row 2: no player WR NOBODY (L.A. RAMS) in the player file"}},
      {kHeader + "\r\n" + row("3,WR,TWIN,MIAMI DOLPHINS", ",,,1,,,,,,,"),
       {"row 2: 2 players of the player file are WR TWIN (MIAMI DOLPHINS), and OWNER does not tell them apart"}},
      {kHeader + "\r\n" + row(",wr,rice,atlanta falcons", ",,,1,,,,,,,"),
       {"row 2: wr rice (atlanta falcons) matches 2 players of the player file that differ only in capital letters; "
        "write it as the player file has it"}},
      {kHeader + "\r\n" + row(qb, "12.5,,,,,,,,,,") + row(",DF,DEFENSE,N.Y. JETS", ",,,,,,\"2,5\",,,,"),
       {"row 3, DEF_YDS: \"2,5\" has a decimal comma, but row 2's \"12.5\" gave the sheet a decimal point"}},
      {separated(kHeader, ';') + "\r\n" + "1;QB;QUARTERBACKS;DALLAS COWBOYS;12,5;1,234.5;;1.2.3;;;;;;;\r\n",
       {"row 2, PASS_YDS: \"1,234.5\" has a decimal point, but row 2's \"12,5\" gave the sheet a decimal comma",
        "row 2, TD: \"1.2.3\" is not a number"}},
      {separated(kHeader, '|') + "\r\n",
       {"row 1: the first row names none of the sheet's columns; it must hold OWNER, POS, NAME, TEAM and the "
        "statistics columns, separated by commas, semicolons or tabs"}},
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s,
       {"a binary file (a picture or a program, say), not a CSV file; save the sheet as CSV (in Calc: File > Save As, "
        "file type Text CSV; in Excel: CSV UTF-8)"}},
      {"\xFF\xFE" "A\0B"s,
       {"a file that starts as UTF-16 text but is not; save the sheet as CSV (in Calc: File > Save As, file type Text "
        "CSV; in Excel: CSV UTF-8)"}},
      {kHeader + "\r\n" + row(qb, kNoStats.substr(1)) + "\r\n" + row(" 7" + qb, "1,,,,,,,,,,"),
       {"row 4: the same player as row 2"}},
      {kHeader + "\r\n" + row(qb, ",,,,,,,,,,,5"), {"row 2: text in column 16, which has no name"}},
      {kHeader + "\r\n" + row(",QB,\"QUARTER\"BACKS,DALLAS COWBOYS", kNoStats.substr(1)),
       {"row 2: a quote stands inside a field"}},
  };
  for (const Bad& c : cases) {
    // These cases have no description, so the sheet itself tells which one failed.
    SCOPED_TRACE(c.sheet);
    EXPECT_EQ(read_stat_sheet(c.sheet, *players, kCount).errors, c.errors);
  }
}

}  // namespace
}  // namespace ffl
