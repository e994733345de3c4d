/*
 * Checks the template's exact bytes and the reading of filled sheets against one small league
 * built in memory. Good sheets must give no messages and the expected values by slot; bad ones
 * must give exactly the listed messages. Sheets are put together from the header text and the row
 * helper, which supplies the comma after the team and the line end. A change of the statistics
 * columns therefore reaches the header, the empty cells and the cases alike.
 */
#include "stat_sheet/stat_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ffl {
namespace {

using enum StatSlot;

// Four identity names and eleven statistics, 15 cells in all. Some cases cut this text by length,
// so they depend on its exact spelling.
const std::string kHeader =
    "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP";
// The eleven statistics cells of a row, all empty.
const std::string kNoStats = ",,,,,,,,,,,";

// Players 7 and 8 are one player entered twice.
std::unique_ptr<PlayerTable> league() {
  auto players = std::make_unique<PlayerTable>();
  const PlayerRecord roster[] = {
      {1, "QB", "QUARTERBACKS", "DALLAS COWBOYS"}, {2, "WR", "MULLER", "L.A. RAMS"},
      {3, "DF", "DEFENSE", "N.Y. JETS"},           {1, "KR", "KICKER", "DALLAS COWBOYS"},
      {2.5f, "RB", "SMITH, JR.", "N.Y. JETS"},     {3, "DF", "BUTKUS", "CHICAGO BEARS"},
      {1, "WR", "TWIN", "MIAMI DOLPHINS"},         {1, "WR", "TWIN", "MIAMI DOLPHINS"},
  };
  long slot = 0;
  // Raised before use, so the first player lands in slot 1, where the tables begin.
  for (const PlayerRecord& p : roster) (*players)[++slot] = p;
  return players;
}
// The size of the roster in league(); the two must change together.
constexpr long kCount = 8;

// A row in the header's order: owner, position, name, team, then the
// statistics cells as given (11 of them).
std::string row(std::string_view who, std::string_view stats) { return std::string(who) + "," + std::string(stats) + "\r\n"; }

TEST(StatsTemplate, EveryPlayerInFileOrderWithEmptyStatistics) {
  const auto players = league();
  EXPECT_EQ(stats_template(*players, 5), kHeader + "\r\n" +
                                            "1,QB,QUARTERBACKS,DALLAS COWBOYS" + kNoStats + "\r\n" +
                                            "2,WR,MULLER,L.A. RAMS" + kNoStats + "\r\n" +
                                            "3,DF,DEFENSE,N.Y. JETS" + kNoStats + "\r\n" +
                                            "1,KR,KICKER,DALLAS COWBOYS" + kNoStats + "\r\n" +
                                            "2.5,RB,\"SMITH, JR.\",N.Y. JETS" + kNoStats + "\r\n");
  // With no players the header is still written.
  EXPECT_EQ(stats_template(*players, 0), kHeader + "\r\n");
}

// Passing and receiving yards share a slot, as do offensive and defensive touchdowns; which column
// fills it depends on the player's family. The last slot stays 0.
StatValues slots(float rush, float pass_rec, float td, float int_fum) { return {{rush, pass_rec, td, int_fum, 0}}; }

struct Good {
  const char* what;
  std::string sheet;
  std::vector<std::pair<long, StatValues>> selections;  // player slot, the one line by slot
};

// The expected slots come from the roster, not from the order of the rows: KICKER stands before
// DEFENSE in one sheet, yet slot 3 comes before slot 4. SMITH, JR. is found although the sheet
// says owner 9 and the roster 2.5. The last case's short row has only TD, name, position and team,
// so its 2 is touchdowns and the rest is 0.
TEST(ReadStatSheet, SelectionsInFileOrder) {
  const auto players = league();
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
  };
  for (const Good& c : cases) {
    SCOPED_TRACE(c.what);
    const StatSheet sheet = read_stat_sheet(c.sheet, *players, kCount);
    EXPECT_EQ(sheet.errors, std::vector<std::string>{});
    // Stops the test on a wrong count, since the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(sheet.selections.size(), c.selections.size());
    for (std::size_t i = 0; i < c.selections.size(); ++i) {
      EXPECT_EQ(sheet.selections[i].player, c.selections[i].first);
      // Also guards lines[0] on the next line.
      ASSERT_EQ(sheet.selections[i].lines.size(), 1u);
      EXPECT_EQ(sheet.selections[i].lines[0].by_slot, c.selections[i].second.by_slot) << i;
    }
  }
}

struct Bad {
  std::string sheet;
  std::vector<std::string> errors;
};

TEST(ReadStatSheet, EveryErrorWithItsRow) {
  const auto players = league();
  // The owner cell is left empty, which must not keep the row from matching.
  const std::string qb = ",QB,QUARTERBACKS,DALLAS COWBOYS";
  // Takes the three characters \",XP\" off the end.
  const std::string no_xp = kHeader.substr(0, kHeader.size() - 3);
  // The first 19 characters of the header are its four identity names, so substr(19) begins at the
  // comma before RUSH_YDS and NAME can be left out. In the repeated-player case an empty line
  // stands between the two rows, which makes the second one row 4. Eleven commas before the 5 put
  // it in the twelfth cell after the team, column 16.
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
      {kHeader + "\r\n" + row(",WR,TWIN,MIAMI DOLPHINS", ",,,1,,,,,,,"),
       {"row 2: 2 players of the player file are WR TWIN (MIAMI DOLPHINS)"}},
      {kHeader + "\r\n" + row(qb, kNoStats.substr(1)) + "\r\n" + row(" 7" + qb, "1,,,,,,,,,,"),
       {"row 4: the same player as row 2"}},
      {kHeader + "\r\n" + row(qb, ",,,,,,,,,,,5"), {"row 2: text in column 16, which has no name"}},
      {kHeader + "\r\n" + row(",QB,\"QUARTER\"BACKS,DALLAS COWBOYS", kNoStats.substr(1)),
       {"row 2: a quote stands inside a field"}},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.sheet);
    // The whole list is compared, so an extra message or a changed order fails as well as a
    // missing one.
    EXPECT_EQ(read_stat_sheet(c.sheet, *players, kCount).errors, c.errors);
  }
}

}  // namespace
}  // namespace ffl
