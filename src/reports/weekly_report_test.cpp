#include "reports/weekly_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/league_folder.h"
#include "testing/ledger_weeks.h"
#include "testing/player_records.h"
#include "testing/report_fixture.h"

namespace ffl {
namespace {

using testing::blanks;
using testing::hyphens;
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

const std::string kThreeTeams =
    "\"10/08/89\"\r\n"
    "1,\"OWNER ONE\",\"TEAM ONE\",1234\r\n"
    "2,\"A VERY LONG OWNER NAME\",\"TEAM TWO\",0\r\n"
    "3,\"OWNER THREE\",\"THIRD TEAM\",-15\r\n"
    "0,\"\",\"\",0\r\n";

// The block above the entries: its heading counts 8, each team 1, the two
// empty lines after them 2.
std::string owner_block_head(std::string_view date) {
  return text_lines({"", blanks(24) + "DATE OF GAME STATS:  " + std::string(date), "",
                     blanks(34) + "WEEKLY OWNER TOTALS", "", " OWN" + blanks(44) + "WEEKLY",
                     "  #  OWNER NAME" + blanks(10) + "FANTASY TEAM NAME" + blanks(3) + "TEAM TOTALS", hyphens(78)});
}

const std::string kThreeTeamsPrinted =
    owner_block_head("10/08/89") +
    text_lines({"  1  " + pad("OWNER ONE", 19) + " " + pad("TEAM ONE", 20) + "   1,234 ",
                "  2  A VERY LONG OWNER N " + pad("TEAM TWO", 20) + "       0 ",
                "  3  " + pad("OWNER THREE", 19) + " " + pad("THIRD TEAM", 20) + "      15-", "", ""});

const std::string kTitle = text_lines({"", blanks(27) + "WEEKLY PLAYER STATS", ""});

using WeeklyReportTest = testing::ReportTest;

// Every position in one week, in file order, each entry a player record; the
// unknown code "XX" and the empty one belong to no pass.
const std::string kWeek = player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "25,280,3,2,329") +
                          player_record("2", "DF", "DEFENSE", "CHICAGO BEARS", "120,0,1,3,20") +
                          player_record("3", "KR", "KICKER", "G.B.PACKERS", "145,4,2,0,14") +
                          player_record("1", "WR", "ALONGNAMEDRECEIVERX", "S.F. 49ERS", "12,1234,2,1,-3") +
                          player_record("2", "DF", "DEFENSE", "N.Y. GIANTS", "50,0,0,1,50") +
                          player_record("3", "IR", "HURT", "MIAMI DOLPHINS", "40,0,1,0,10") +
                          player_record("1", "RB", "RUNNER", "L.A. RAMS", "105,20,1,0,16") +
                          player_record("2", "XX", "ODD", "BUFFALO BILLS", "0,0,0,0,99") +
                          player_record("3", "", "NO CODE", "BUFFALO BILLS", "0,0,0,0,7") +
                          player_record("3", "DF", "DEFENSE", "DENVER BRONCOS", "70,0,0,2,35");

const std::string kWeekPrinted =
    kThreeTeamsPrinted + kTitle + kDefenseHeader +
    text_lines(
        {" 2 DF   " + pad("DEFENSE", 16) + " " + pad("N.Y. GIANTS", 19) + "   1      50   0" + blanks(10) + "     50  ",
         " 3 DF   " + pad("DEFENSE", 16) + " " + pad("DENVER BRONCOS", 19) + "   2      70   0" + blanks(10) +
             "     35  ",
         " 2 DF   " + pad("DEFENSE", 16) + " " + pad("CHICAGO BEARS", 19) + "   3     120   1" + blanks(10) +
             "     20  "}) +
    kKickerHeader +
    text_lines({" 3 KR  " + pad("KICKER", 17) + " " + pad("G.B.PACKERS", 19) + "   4    145    2" + blanks(10) +
                "     14  "}) +
    kOthersHeader +
    text_lines({" 1 QB " + pad("QUARTERBACKS", 18) + " " + pad("DALLAS COWBOYS", 19) + "    25    280     3   2" +
                "   " + "    329  "}) +
    kOthersHeader +
    text_lines(
        {" 1 RB " + pad("RUNNER", 18) + " " + pad("L.A. RAMS", 19) + "   105     20     1   0" + "   " + "     16  ",
         " 3 IR " + pad("HURT", 18) + " " + pad("MIAMI DOLPHINS", 19) + "    40      0     1   0" + "   " + "     10  ",
         " 1 WR ALONGNAMEDRECEIVER " + pad("S.F. 49ERS", 19) + "    12  1,234     2   1" + "   " + "      3- "});

TEST_F(WeeklyReportTest, PrintsTheWeekByPositionAndPoints) {
  dir.put("DAYFBTOT.TMP", kThreeTeams);
  dir.put("FBSTATS.TMP", kWeek);
  const Outcome out = run(print_weekly_player_stats);
  EXPECT_FALSE(out.ran_out_of_keys);
  EXPECT_TRUE(out.waits.empty());  // no key wait at the end
  EXPECT_EQ(printout(), kWeekPrinted);
  EXPECT_EQ(dir.get("FBSTATS.TMP"), kWeek + kPlayerFileEnd);
  EXPECT_EQ(dir.get("DAYFBTOT.TMP"), kThreeTeams);

  // Each step's text alone on the screen, sent before the work it names.
  const struct {
    int col;
    std::string text;
  } steps[] = {{25, "READING WEEKLY OWNER TOTALS"},
               {25, " PRINTING WEEKLY OWNER TOTALS"},
               {22, "READING AND SORTING WEEKLY PLAYER STATS"},
               {25, "READING AND SORTING"},
               {35, "SORTING"},
               {20, "PRINTING WEEKLY PLAYER STATS"}};
  ASSERT_EQ(out.shown.size(), std::size(steps));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    testing::expect_screen(out.shown[i], {{10, pad(blanks(steps[i].col - 1) + steps[i].text, kCols)}});
  }
}

// Each printing adds a terminator, and the reader stops at the first.
TEST_F(WeeklyReportTest, PrintingTwiceGivesTheSamePrintout) {
  dir.put("DAYFBTOT.TMP", kThreeTeams);
  dir.put("FBSTATS.TMP", kWeek);
  run(print_weekly_player_stats);
  const Outcome again = run(print_weekly_player_stats);
  EXPECT_FALSE(again.ran_out_of_keys);
  EXPECT_EQ(printout(), kWeekPrinted + kWeekPrinted);
  EXPECT_EQ(dir.get("FBSTATS.TMP"), kWeek + kPlayerFileEnd + kPlayerFileEnd);
}

// Without entries the owner totals are printed all the same, and the notice
// tells where the week is entered.
TEST_F(WeeklyReportTest, NoEntriesGiveTheNoStatsNotice) {
  const struct {
    const char* name;
    const char* stats;  // nullptr: no weekly stats file
  } cases[] = {{"missing", nullptr}, {"empty", ""}, {"printed before", "0,\"\",\"\",\"\",0,0,0,0,0\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    Session s = testing::make_session(folder.path);
    folder.put("DAYFBTOT.TMP", kThreeTeams);
    if (c.stats != nullptr) folder.put("FBSTATS.TMP", c.stats);
    const Outcome out = testing::run_report(s, print_weekly_player_stats, Script().key('x'));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 1u);
    const Screen& notice = out.waits[0];
    EXPECT_EQ(row_text(notice, 10), pad(blanks(9) + "THERE ARE NO RECORDS", kCols));
    EXPECT_EQ(row_text(notice, 11), pad(blanks(9) + "PLEASE USE OPTION 6 IN MAIN MENU", kCols));
    EXPECT_EQ(row_text(notice, 12), pad(blanks(7) + "YOU HAVE TO ENTER PLAYER STATS FIRST", kCols));
    EXPECT_EQ(row_text(notice, 13), pad(blanks(9) + "HIT ANY KEY TO RETURN TO MAIN MENU ", kCols));
    EXPECT_EQ(folder.get("PRINTER.TXT"), kThreeTeamsPrinted);
    EXPECT_EQ(folder.get("FBSTATS.TMP"), std::string(c.stats != nullptr ? c.stats : "") + kPlayerFileEnd);
  }
}

TEST_F(WeeklyReportTest, NoTeamsGiveTheNoOwnersNoticeAndPrintNothing) {
  dir.put("DAYFBTOT.TMP", "\"10/08/89\"\r\n0,\"\",\"\",0\r\n");
  dir.put("FBSTATS.TMP", kWeek);
  const Outcome out = run(print_weekly_player_stats, Script().key('x'));
  EXPECT_FALSE(out.ran_out_of_keys);
  testing::expect_no_records_notice(out, "PLEASE USE OPTION 2 IN MAIN MENU");
  EXPECT_FALSE(printed());
  EXPECT_EQ(dir.get("FBSTATS.TMP"), kWeek);
}

// The list stops at 15 teams whatever follows them; an empty date prints as
// nothing after its label.
TEST_F(WeeklyReportTest, OwnerTotalsListEveryTeamUpToFifteen) {
  const struct {
    int teams;
    int listed;
  } cases[] = {{14, 14}, {15, 15}, {16, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.teams);
    testing::TempFolder folder;
    Session s = testing::make_session(folder.path);
    std::string totals = "\"\"\r\n";
    std::string lines;
    for (int t = 1; t <= c.teams; ++t) {
      const std::string num = std::to_string(t);
      totals += num + ",\"O" + num + "\",\"T" + num + "\"," + num + "\r\n";
      if (t <= c.listed) {
        lines += text_lines({blanks(t < 10 ? 2 : 1) + num + "  " + pad("O" + num, 19) + " " + pad("T" + num, 20) + " " +
                             blanks(t < 10 ? 6 : 5) + num + " "});
      }
    }
    folder.put("DAYFBTOT.TMP", totals + "0,\"\",\"\",0\r\n");
    testing::run_report(s, print_weekly_player_stats, Script().key('x'));  // no entries: the notice ends it
    EXPECT_EQ(folder.get("PRINTER.TXT"), owner_block_head("") + lines + "\n\n");
  }
}

// One owner: the owner totals count 11 and the title 4, so the defense
// heading ends at 20 and the 45th defense brings the count to 65. The page
// break before the 46th feeds 2 lines and, in this first pass only, prints
// the title again and counts it 3. The quarterbacks' pass breaks at 65 too
// but counts 4 after the break; its last quarterback leaves 65 behind, so
// the last pass breaks before its first entry, a defense, and prints nothing.
TEST_F(WeeklyReportTest, PagesBreakAboveSixtyFour) {
  dir.put("DAYFBTOT.TMP", "\"WEEK 3\"\r\n1,\"OWNER\",\"TEAM\",5\r\n0,\"\",\"\",0\r\n");
  dir.put("FBSTATS.TMP", times(106, player_record("1", "QB", "QUARTERBACKS", "BUFFALO BILLS", "0,0,0,0,1")) +
                             times(47, player_record("1", "DF", "DEFENSE", "ATLANTA FALCONS", "0,0,0,0,5")));
  const std::string defense = text_lines({" 1 DF   " + pad("DEFENSE", 16) + " " + pad("ATLANTA FALCONS", 19) +
                                          "   0       0   0" + blanks(10) + "      5  "});
  const std::string quarterbacks = text_lines({" 1 QB " + pad("QUARTERBACKS", 18) + " " + pad("BUFFALO BILLS", 19) +
                                               "     0      0     0   0" + "   " + "      1  "});
  const std::string owners = owner_block_head("WEEK 3") +
                             text_lines({"  1  " + pad("OWNER", 19) + " " + pad("TEAM", 20) + "       5 ", "", ""});
  for (const testing::Paper paper : testing::kPapers) {
    SCOPED_TRACE(testing::paper_name(paper));
    print_on(paper);
    const Outcome out = run(print_weekly_player_stats);
    EXPECT_FALSE(out.ran_out_of_keys);
    const std::string feed = testing::page_end(paper, 2);
    // The last page is empty: on sheets the job ends with the feed before it.
    EXPECT_EQ(printout(paper), testing::on_paper(paper, owners + kTitle + kDefenseHeader + times(45, defense) + feed +
                                                            kTitle + kDefenseHeader + times(2, defense) + kOthersHeader +
                                                            times(50, quarterbacks) + feed + kOthersHeader +
                                                            times(56, quarterbacks) + feed));
  }
}

TEST_F(WeeklyReportTest, FailuresGoToThePrintMenuHandler) {
  const struct {
    const char* name;
    const char* totals;  // nullptr: no weekly totals file
    bool printer_unusable;
    std::vector<TextAt> lines;  // the message, then the key prompt
  } cases[] = {
      {"no weekly totals",
       nullptr,
       false,
       {{10, 10, "THERE ARE NO FILES"},
        {11, 10, "PLEASE USE OPTION 1 IN MAIN MENU"},
        {13, 10, "PRESS ANY KEY TO CONTINUE"}}},
      {"totals cut short",
       "\"10/08/89\"\r\n1,\"OWNER\",\"TEAM\",5\r\n",
       false,
       {{10, 10, "AN ERROR HAS OCCURED"},
        {11, 1, "PLEASE CHECK WHAT YOU DID AND TRY NOT TO REPEAT IT"},
        {13, 10, "PRESS ANY KEY TO CONTINUE"}}},
      {"no printer",
       "\"10/08/89\"\r\n1,\"OWNER\",\"TEAM\",5\r\n0,\"\",\"\",0\r\n",
       true,
       {{10, 10, "THERE IS NO PRINTER "},
        {11, 10, "YOU EITHER NEED TO HOOK "},
        {12, 1, "ONE UP OR FORGET ABOUT PRINTING "},
        {14, 10, "PRESS ANY KEY TO CONTINUE"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    Session s = testing::make_session(folder.path);
    if (c.totals != nullptr) folder.put("DAYFBTOT.TMP", c.totals);
    folder.put("FBSTATS.TMP", kWeek);
    // A folder where the printer file should be cannot be printed to.
    if (c.printer_unusable) std::filesystem::create_directory(folder / "PRINTER.TXT");
    const Outcome out = testing::run_report(s, print_weekly_player_stats, Script().key('x'));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 1u);
    for (const TextAt& line : c.lines) {
      EXPECT_EQ(text_at(out.waits[0], line.row, line.col, static_cast<int>(line.text.size())), line.text) << line.row;
    }
    EXPECT_FALSE(std::filesystem::is_regular_file(folder / "PRINTER.TXT"));
    EXPECT_EQ(folder.get("FBSTATS.TMP"), kWeek);  // given up before the entries were read
  }
}

// A week of the ledger again: the report of kWeek, from the week's own
// files, which are left as they are; the data folder's weekly files hold
// another week and are not read.
TEST_F(WeeklyReportTest, AWeekOfTheLedgerPrintsAsAfterItsSave) {
  std::filesystem::create_directories(dir / "weeks/01");
  dir.put("weeks/01/DAYFBTOT.TMP", kThreeTeams);
  dir.put("weeks/01/FBSTATS.TMP", kWeek + kPlayerFileEnd);
  dir.put("DAYFBTOT.TMP", "\"LATER\"\r\n1,\"OWNER ONE\",\"TEAM ONE\",1\r\n0,\"\",\"\",0\r\n");
  dir.put("FBSTATS.TMP", player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "1,0,0,0,1"));
  const ModeReport r = print_ledger_weekly_report(league_data_dir(dir.path), PrintTarget{}, 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  EXPECT_EQ(r.out, "printed the weekly report of week 1 of 10/08/89 to PRINTER.TXT\n");
  EXPECT_EQ(printout(), kWeekPrinted);
  EXPECT_EQ(dir.get("weeks/01/FBSTATS.TMP"), kWeek + kPlayerFileEnd);

  // A week without entries: its owner totals, as choice 7 prints them.
  dir.put("weeks/01/FBSTATS.TMP", kPlayerFileEnd);
  const ModeReport empty = print_ledger_weekly_report(league_data_dir(dir.path), PrintTarget{}, 1);
  EXPECT_EQ(empty.out, "printed the weekly report of week 1 of 10/08/89, which has no entries, to PRINTER.TXT\n");
  EXPECT_EQ(printout(), kWeekPrinted + kThreeTeamsPrinted);
}

// Printed right after its save and again from the ledger two weeks later:
// the same lines.
TEST_F(WeeklyReportTest, TheLedgersReportIsChoiceSevensOfThatWeek) {
  const std::string owners = "1,\"ANN\",\"555-0101\",\"BEARS\",329\r\n2,\"BOB\",\"555-0102\",\"LIONS\",0\r\n0,\"\",\"\",\"\",0\r\n";
  const std::string players = player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "25,280,3,2,329") +
                              player_record("2", "KR", "KICKER", "L.A. RAMS") + kPlayerFileEnd;
  const testing::WeekLeft week1{owners, players, "OCT 8", {329, 0},
                                player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "25,280,3,2,329") +
                                    player_record("2", "KR", "KICKER", "L.A. RAMS")};
  const testing::WeekLeft week2{owners, players, "OCT 15", {0, 0}, ""};
  testing::save_week_left(league_data_dir(dir.path), week1, {}, testing::october(8, 21, 14));
  run(print_weekly_player_stats);
  const std::string after_week1 = printout();
  ASSERT_NE(after_week1.find("QUARTERBACKS"), std::string::npos);
  testing::save_week_left(league_data_dir(dir.path), week2, {}, testing::october(15, 21, 14));
  testing::save_week_left(league_data_dir(dir.path), week2, {}, testing::october(22, 21, 14));
  EXPECT_EQ(print_ledger_weekly_report(league_data_dir(dir.path), PrintTarget{}, 1).status, 0);
  EXPECT_EQ(printout(), after_week1 + after_week1);
}

TEST_F(WeeklyReportTest, AWeekOfTheLedgerThatCannotBePrinted) {
  const struct {
    const char* what;
    const char* totals;  // weeks/01/DAYFBTOT.TMP; nullptr: none
    const char* command;
    std::string error;
  } cases[] = {
      {"a week not in the ledger", kThreeTeams.c_str(), "", "there is no week 2 in the ledger, which holds week 1"},
      {"a week without its totals", nullptr, "", "cannot read week 2 of the ledger (error code 53)"},
      {"no team", "\"10/08/89\"\r\n0,\"\",\"\",0\r\n", "", "week 2 of the ledger holds no team; nothing was printed"},
      {"a print command that fails", kThreeTeams.c_str(), "exit 3",
       "cannot print the weekly report of week 2 (error code 25)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    std::filesystem::create_directories(folder / "weeks/01");
    folder.put("weeks/01/DAYFBTOT.TMP", kThreeTeams);
    folder.put("weeks/01/FBSTATS.TMP", kWeek + kPlayerFileEnd);
    if (std::string(c.what) != "a week not in the ledger") {
      std::filesystem::create_directories(folder / "weeks/02");
      if (c.totals != nullptr) folder.put("weeks/02/DAYFBTOT.TMP", c.totals);
      folder.put("weeks/02/FBSTATS.TMP", kWeek + kPlayerFileEnd);
    }
    const ModeReport r = print_ledger_weekly_report(league_data_dir(folder.path), PrintTarget{.command = c.command}, 2);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.errors, std::vector<std::string>{c.error});
    EXPECT_FALSE(std::filesystem::exists(folder / "PRINTER.TXT"));
  }
}

}  // namespace
}  // namespace ffl
