/*
 * Checks the list of players printed in name order: which heading stands over a record, where a
 * page ends, how many records a player file may hold, and what the screen shows when there is
 * nothing to print or the file is damaged. A test writes FBPLAYER into a temporary folder, runs
 * the report with a script of keys, then compares the printout or the screens captured while the
 * run waited for a key. The file has to be in place before the run, since the report loads it each
 * time. Printouts are compared whole, so a stray heading or empty line fails a test too.
 */
#include "reports/player_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/player_records.h"
#include "testing/report_fixture.h"

namespace ffl {
namespace {

using testing::blanks;
using testing::kDefenseHeader;
using testing::kKickerHeader;
using testing::kOthersHeader;
using testing::kPlayerFileEnd;
using testing::Outcome;
using testing::pad;
using testing::player_record;
using testing::Script;
using testing::text_lines;
using testing::times;

using PlayerNamesTest = testing::ReportTest;

// By name the seven records fall into the groups others, defense, others, kickers, others, which
// makes five headers. QUARTERBACKS and SMITH share the last one: QB and WR are different codes but
// the same group, and the group alone decides.
TEST_F(PlayerNamesTest, AHeaderWheneverThePositionGroupChanges) {
  // The file's five values are not printed in one fixed order. The others keep it: 12,1234,9,1,250
  // prints as 12, 1,234, 9, 1, 250. A defense puts the fourth value first and leaves out the
  // second: 1500,0,2,14,40 prints as 14, 1,500, 2, 40. A kicker swaps the first two and leaves out
  // the fourth: 310,12,25,0,61 prints as 12, 310, 25, 61. Denver's -4 checks the sign, which
  // follows the number.
  const std::string file = player_record("4", "WR", "SMITH", "PHIL. EAGLES", "12,1234,9,1,250") +
                           player_record("2", "KR", "KICKER", "G.B.PACKERS", "310,12,25,0,61") +
                           player_record("1", "DF", "DEFENSE", "CHICAGO BEARS", "1500,0,2,14,40") +
                           player_record("3", "WR", "ADAMS", "L.A. RAMS", "5,812,4,0,120") +
                           player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "35,2890,21,9,1450") +
                           player_record("5", "DF", "DEFENSE", "DENVER BRONCOS", "980,0,1,9,-4") +
                           player_record("2", "RB", "JONES", "K.C. CHIEFS", "1102,230,8,2,189") + kPlayerFileEnd;
  dir.put("FBPLAYER", file);
  const Outcome out = run(print_player_names);
  EXPECT_FALSE(out.ran_out_of_keys);
  EXPECT_TRUE(out.waits.empty());
  // The two defenses tie on the name; the sort's rounds leave Chicago first.
  EXPECT_EQ(printout(), kOthersHeader +
                            text_lines({" 3 WR " + pad("ADAMS", 18) + " " + pad("L.A. RAMS", 19) +
                                        "     5    812     4   0   " + "    120 "}) +
                            kDefenseHeader +
                            text_lines({" 1 DF   " + pad("DEFENSE", 16) + " " + pad("CHICAGO BEARS", 19) +
                                            "  14  1,500    2" + blanks(10) + "     40  ",
                                        " 5 DF   " + pad("DEFENSE", 16) + " " + pad("DENVER BRONCOS", 19) +
                                            "   9    980    1" + blanks(10) + "      4- "}) +
                            kOthersHeader +
                            text_lines({" 2 RB " + pad("JONES", 18) + " " + pad("K.C. CHIEFS", 19) +
                                        " 1,102    230     8   2   " + "    189 "}) +
                            kKickerHeader +
                            text_lines({" 2 KR  " + pad("KICKER", 17) + " " + pad("G.B.PACKERS", 19) +
                                        "  12    310   25" + blanks(10) + "     61  "}) +
                            kOthersHeader +
                            text_lines({" 1 QB " + pad("QUARTERBACKS", 18) + " " + pad("DALLAS COWBOYS", 19) +
                                            "    35  2,890    21   9   " + "  1,450 ",
                                        " 4 WR " + pad("SMITH", 18) + " " + pad("PHIL. EAGLES", 19) +
                                            "    12  1,234     9   1   " + "    250 "}));
  EXPECT_EQ(dir.get("FBPLAYER"), file);  // a report only reads

  // Two progress lines and no third: the sort shows none of its own. Each expected row is filled
  // to 80 columns, because "PRINTING" starts at column 35 and would not cover the longer text that
  // began at column 25.
  ASSERT_EQ(out.shown.size(), 2u);
  testing::expect_screen(out.shown[0], {{10, blanks(24) + pad("READING AND SORTING", 56)}});
  testing::expect_screen(out.shown[1], {{10, blanks(34) + pad("PRINTING", 46)}});
  EXPECT_EQ(row_text(out.last, 10), blanks(34) + pad("PRINTING", 46));
}

// The count starts at 4 and a group header counts 5. More than 61 before a
// record feeds the page to 67 and starts it with a header, even for the
// group already under way; at 61 the record still goes on the page.
TEST_F(PlayerNamesTest, PagesFeedAboveSixtyOne) {
  // Identical records tie on the name, so the sort cannot change the expected page whatever it
  // does with ties. The zeros also show that an empty season prints as 0 and not as blanks.
  const std::string adams = player_record("3", "WR", "ADAMS", "L.A. RAMS", "0,0,0,0,0");
  const std::string adams_line = text_lines(
      {" 3 WR " + pad("ADAMS", 18) + " " + pad("L.A. RAMS", 19) + "     0      0     0   0   " + "      0 "});
  const std::string defense = player_record("1", "DF", "DEFENSE", "CHICAGO BEARS", "0,0,0,0,0");
  const std::string defense_line = text_lines({" 1 DF   " + pad("DEFENSE", 16) + " " + pad("CHICAGO BEARS", 19) +
                                               "   0      0    0" + blanks(10) + "      0  "});
  // ZED stands first in his file but sorts last, after DEFENSE, so he is the record that meets the
  // full page and opens the second one.
  const std::string zed = player_record("3", "WR", "ZED", "L.A. RAMS", "0,0,0,0,0");
  const std::string zed_line =
      text_lines({" 3 WR " + pad("ZED", 18) + " " + pad("L.A. RAMS", 19) + "     0      0     0   0   " + "      0 "});
  const struct {
    const char* name;
    std::string file;
    std::string page1, page2;
    // This is 67 less the count when the feed comes: 67 - 62 = 5 in the first case, 67 - 67 = 0 in
    // the second.
    int fill;  // empty lines between them on continuous paper
  } cases[] = {
      // 53 records bring the count to 62: 5 empty lines.
      {"one group", times(55, adams), kOthersHeader + times(53, adams_line), kOthersHeader + times(2, adams_line),
       5},
      // 52 records bring it to 61; the defense header and line to 67: no
      // empty line at all before the next page's header.
      {"a group at 61", zed + defense + times(52, adams), kOthersHeader + times(52, adams_line) + kDefenseHeader +
       defense_line, kOthersHeader + zed_line, 0},
  };
  for (const auto& c : cases) {
    for (const testing::Paper paper : testing::kPapers) {
      SCOPED_TRACE(std::string(c.name) + " on " + testing::paper_name(paper));
      // A printout is appended to what PRINTER.TXT already holds, so with a shared folder the
      // pages of an earlier case would stand before this one's.
      testing::TempFolder folder;
      Session s = testing::make_session(folder.path);
      testing::print_on(s, folder, paper);
      folder.put("FBPLAYER", c.file + kPlayerFileEnd);
      const Outcome out = testing::run_report(s, print_player_names, Script());
      EXPECT_FALSE(out.ran_out_of_keys);
      EXPECT_EQ(testing::printed_on(folder, paper),
                testing::on_paper(paper, c.page1 + testing::page_end(paper, c.fill) + c.page2 +
                                             testing::printout_end(paper)));
    }
  }
}

// A full player file needs no terminator after its 199 records.
TEST_F(PlayerNamesTest, PrintsAFullFileOfOneHundredNinetyNinePlayers) {
  const std::string line = text_lines(
      {" 3 WR " + pad("ADAMS", 18) + " " + pad("L.A. RAMS", 19) + "     0      0     0   0   " + "      0 "});
  // The count runs 4 + 5 for the header + 53 records = 62, and five line ends take it to 67. The
  // header returns on each page although the group never changes, because a feed forgets the
  // current group.
  const std::string header_and_page = kOthersHeader + times(53, line) + "\n\n\n\n\n";
  // The last page reaches only 4 + 5 + 40 = 49. Even a full one would get no feed at the end, as
  // the count is tested only before a record.
  dir.put("FBPLAYER", times(199, player_record("3", "WR", "ADAMS", "L.A. RAMS", "0,0,0,0,0")));
  run(print_player_names);
  // Three full pages of 53, then the last 40.
  EXPECT_EQ(printout(), times(3, header_and_page) + kOthersHeader + times(40, line));
}

TEST_F(PlayerNamesTest, NoPlayersGiveTheNoPlayersNotice) {
  // A file that holds just its end record is not an error: the load returns 0 and the report stops
  // before it opens the printer. A missing file takes the other way, through the menu's handler,
  // with another message.
  dir.put("FBPLAYER", kPlayerFileEnd);
  const Outcome out = run(print_player_names, Script().key('x'));
  EXPECT_FALSE(out.ran_out_of_keys);
  testing::expect_no_records_notice(out, "PLEASE USE OPTION 3 IN MAIN MENU");
  EXPECT_FALSE(printed());
}

TEST_F(PlayerNamesTest, FileFailuresGoToThePrintMenuHandler) {
  // The string needs a name because the table below keeps only its c_str() pointer, which would
  // dangle after the table's statement if it came from a temporary.
  const std::string kTwoHundred =
      times(200, player_record("3", "WR", "ADAMS", "L.A. RAMS", "0,0,0,0,0")) + kPlayerFileEnd;
  const struct {
    const char* name;
    const char* players;  // nullptr: no player file
    TextAt first, second;
  } cases[] = {
      {"no player file", nullptr, {10, 10, "THERE ARE NO FILES"}, {11, 10, "PLEASE USE OPTION 1 IN MAIN MENU"}},
      {"cut short in a record",
       "3,\"WR\",\"ADAMS\",\"L.A. RAMS\"\r\n",
       {10, 10, "AN ERROR HAS OCCURED"},
       {11, 1, "PLEASE CHECK WHAT YOU DID AND TRY NOT TO REPEAT IT"}},
      // More than a full file holds is a damaged file, not a list cut short.
      {"a 200th record",
       kTwoHundred.c_str(),
       {10, 10, "AN ERROR HAS OCCURED"},
       {11, 1, "PLEASE CHECK WHAT YOU DID AND TRY NOT TO REPEAT IT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    Session s = testing::make_session(folder.path);
    // With no file written, the first case meets a folder that has no FBPLAYER at all, which an
    // empty file would not test.
    if (c.players != nullptr) folder.put("FBPLAYER", c.players);
    const Outcome out = testing::run_report(s, print_player_names, Script().key('x'));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 1u);
    for (const TextAt& line : {c.first, c.second, TextAt{13, 10, "PRESS ANY KEY TO CONTINUE"}}) {
      // Only as many columns as the text is long are read, so the rest of the row is left
      // unchecked.
      EXPECT_EQ(text_at(out.waits[0], line.row, line.col, static_cast<int>(line.text.size())), line.text);
    }
    // The load comes before the printer output is opened, so a file that fails partway leaves no
    // half-printed list.
    EXPECT_FALSE(std::filesystem::exists(folder / "PRINTER.TXT"));
  }
}

}  // namespace
}  // namespace ffl
