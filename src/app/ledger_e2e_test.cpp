// The season week by week, on the real program: weeks typed in GAME STATS
// in a real terminal driven through tmux and weeks imported from sheets, the
// ledger listed, the last week taken back and entered again, a sheet
// refused when it would count twice, and a week's report printed again.
//
// The league: three teams, four players in the order of the player file.
//   1 QB QUARTERBACKS  ATLANTA FALCONS  team 1
//   2 WR RICE          DALLAS COWBOYS   team 2
//   3 RB WALKER        DALLAS COWBOYS   team 3
//   4 KR KICKER        S.F. 49ERS       team 3
// The weeks, each player's points by hand (yards 1, touchdowns 10,
// takeaways -3; a kicker's yards, 5 a field goal, 3 an extra point):
//   week 1, typed, 10/08/89: QB 10 rush, 200 pass, 2 TD, 1 int  227
//                            RICE 80 rec, 1 TD                  90
//                            KICKER 2 FG, 70 yards, 3 XP        89
//   week 2, imported, 10/15/89: QB 5 rush, 100 pass, 1 TD       115
//                               WALKER 20 rush, 30 rec          50
//   week 3, typed, 10/22/89: RICE 40 rec, 2 TD, 1 int           57
//   week 4, imported, 10/29/89: KICKER 1 FG, 40 yards, 2 XP     51
// Team totals: BEARS 227, 115, 0, 0; LIONS 90, 0, 57, 0; RAMS 89, 50, 0, 51.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "testing/tmux_program.h"

namespace {

using namespace ffl::testing;

const char* const kDataFiles[] = {"OWNERFBL", "FBPLAYER", "FBSTATS.TMP", "DAYFBTOT.TMP"};
using Files = std::map<std::string, std::string>;

const std::string kOwnerFile =
    "1,\"ANN\",\"555-0101\",\"BEARS\",0\r\n2,\"BOB\",\"555-0102\",\"LIONS\",0\r\n"
    "3,\"CAL\",\"555-0103\",\"RAMS\",0\r\n0,\"\",\"\",\"\",0\r\n";
const std::string kPlayerFile =
    "1,\"QB\",\"QUARTERBACKS\",\"ATLANTA FALCONS\"\r\n0,0,0,0,0\r\n"
    "2,\"WR\",\"RICE\",\"DALLAS COWBOYS\"\r\n0,0,0,0,0\r\n"
    "3,\"RB\",\"WALKER\",\"DALLAS COWBOYS\"\r\n0,0,0,0,0\r\n"
    "3,\"KR\",\"KICKER\",\"S.F. 49ERS\"\r\n0,0,0,0,0\r\n"
    "0,\"\",\"\",\"\",0,0,0,0,0\r\n";
const std::string kHeader =
    "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP\r\n";
const std::string kWeek2Sheet = kHeader +
                                "1,QB,QUARTERBACKS,ATLANTA FALCONS,5,100,,1,,,,,,,\r\n"
                                "2,WR,RICE,DALLAS COWBOYS,,,,,,,,,,,\r\n"
                                "3,RB,WALKER,DALLAS COWBOYS,20,,30,,,,,,,,\r\n"
                                "3,KR,KICKER,S.F. 49ERS,,,,,,,,,,,\r\n";
const std::string kWeek4Sheet = kHeader + "3,KR,KICKER,S.F. 49ERS,,,,,,,,,1,40,2\r\n";

// The keys of a typed week at the first player's browse line.
const std::string kWeek1Keys =
    "\r10\r200\r2\r1\rY\r"  // the quarterbacks, then the next player
    "\r0\r80\r1\r0\rY\r"    // RICE
    "N\r"                   // WALKER did not play
    "\r2\r70\r3\rN\r";      // the kicker, the last player: the run ends
const std::string kWeek3Keys = "N\r\r0\r40\r2\r1\rN\r";

struct Ran {
  int status;
  std::string out, err;
};

class LedgerWeeks : public TmuxProgram {
 protected:
  void SetUp() override {
    TmuxProgram::SetUp();
    write_file(folder / "OWNERFBL", kOwnerFile);
    write_file(folder / "FBPLAYER", kPlayerFile);
  }

  // The program on the command line, in the league's folder, from the base folder.
  Ran cli(const std::string& args) const {
    const Result r = run("cd " + quote(base.string()) + " && " + quote(kBinary) + " -C season " + args + " 2>" +
                         quote((base / "err").string()));
    return {r.status, r.out, read_if_present(base / "err")};
  }

  // The program in the terminal from its welcome screen to choice 9, with
  // `inside` done at the main menu.
  void in_terminal(const std::function<void()>& inside) {
    start_wrapped();
    ASSERT_TRUE(reach_menu());
    inside();
    ASSERT_TRUE(end_at_menu());
    run(tmux("kill-server") + " 2>/dev/null");
  }

  void type_week(const std::string& date, const std::string& keys) const {
    type("6\r" + date + "\r");
    ASSERT_TRUE(wait_for([](const Pane& p) {
      return p.text(8, 31, 12) == "QUARTERBACKS" && p.text(10, 1, 3) == "<N>";
    })) << "no browse line";
    type(keys);
    ASSERT_TRUE(wait_for_menu());
  }

  void print_weekly_report() const {
    type("7\r7");
    ASSERT_TRUE(wait_for(
        [](const Pane& p) { return p.text(2, 20, 12) == "  PRINT MENU" && p.trimmed(15).ends_with("NUMBER: 7"); }));
    type("\r");
    ASSERT_TRUE(wait_for_menu());
  }

  Files data_files() const {
    Files files;
    for (const char* name : kDataFiles) files[name] = read_if_present(folder / name);
    return files;
  }

  // Everything in the folder, the ledger and the printout with the rest.
  Files everything() const {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      files[fs::relative(entry.path(), folder).string()] =
          entry.is_directory() ? "(folder)" : read_if_present(entry.path());
    }
    return files;
  }
};

// The time a week was saved, as --weeks and the undo show it: checked for
// its form, then put in the place of `mark` in `expected`.
std::string with_saved_times(std::string expected, const std::string& got) {
  static const std::regex saved("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}");
  auto times = std::sregex_iterator(got.begin(), got.end(), saved);
  for (std::size_t at; (at = expected.find("<saved at>")) != std::string::npos; ++times) {
    if (times == std::sregex_iterator()) return expected;
    expected.replace(at, 10, times->str());
  }
  return expected;
}

TEST_F(LedgerWeeks, TypedImportedTakenBackAndEnteredAgain) {
  // Week 1 typed, and its weekly report printed.
  ASSERT_NO_FATAL_FAILURE(in_terminal([&] {
    ASSERT_NO_FATAL_FAILURE(type_week("10/08/89", kWeek1Keys));
    ASSERT_NO_FATAL_FAILURE(print_weekly_report());
  }));
  const std::string week1_report = read_if_present(folder / "PRINTER.TXT");
  ASSERT_NE(week1_report.find("DATE OF GAME STATS:  10/08/89"), std::string::npos);

  // Week 2 imported.
  write_file(base / "week2.csv", kWeek2Sheet);
  const Ran week2 = cli("--import-stats week2.csv --date 10/15/89");
  EXPECT_EQ(week2.status, 0) << week2.err;
  EXPECT_EQ(week2.out,
            "1 BEARS: 115 this week, 342 this season\n"
            "2 LIONS: 0 this week, 90 this season\n"
            "3 RAMS: 50 this week, 139 this season\n");
  const Files after_week2 = data_files();

  // Week 3 typed.
  ASSERT_NO_FATAL_FAILURE(in_terminal([&] { ASSERT_NO_FATAL_FAILURE(type_week("10/22/89", kWeek3Keys)); }));
  const Files after_week3 = data_files();
  EXPECT_EQ(after_week3.at("OWNERFBL"),
            "1,\"ANN\",\"555-0101\",\"BEARS\",342\r\n2,\"BOB\",\"555-0102\",\"LIONS\",147\r\n"
            "3,\"CAL\",\"555-0103\",\"RAMS\",139\r\n0,\"\",\"\",\"\",0\r\n");

  const Ran weeks = cli("--weeks");
  EXPECT_EQ(weeks.status, 0) << weeks.err;
  EXPECT_EQ(weeks.out, with_saved_times("WEEK  DATE OF GAMES         SAVED             SOURCE                 ENTRIES\n"
                                        "   1  10/08/89              <saved at>  typed                        3\n"
                                        "   2  10/15/89              <saved at>  imported week2.csv           2\n"
                                        "   3  10/22/89              <saved at>  typed                        1\n"
                                        "\n"
                                        "TEAM                  1      2      3\n"
                                        " 1 BEARS            227    115      0\n"
                                        " 2 LIONS             90      0     57\n"
                                        " 3 RAMS              89     50      0\n",
                                        weeks.out));

  // Taken back: the files as week 2 left them; entered again: as the first time.
  const Ran undo = cli("--undo-week");
  EXPECT_EQ(undo.status, 0) << undo.err;
  EXPECT_EQ(undo.out.substr(0, undo.out.find('\n') + 1),
            with_saved_times("took back week 3 of 10/22/89 (typed, 1 entry, saved <saved at>)\n", undo.out));
  EXPECT_NE(undo.out.find("\nthe weekly report prints the week of 10/15/89 again\n"), std::string::npos);
  EXPECT_EQ(data_files(), after_week2);
  ASSERT_NO_FATAL_FAILURE(in_terminal([&] { ASSERT_NO_FATAL_FAILURE(type_week("10/22/89", kWeek3Keys)); }));
  EXPECT_EQ(data_files(), after_week3);

  // Week 4 imported; the same sheet again is refused and changes nothing,
  // unless it is asked for again.
  write_file(base / "week4.csv", kWeek4Sheet);
  ASSERT_EQ(cli("--import-stats week4.csv --date 10/29/89").status, 0);
  const Files after_week4 = everything();
  const Ran twice = cli("--import-stats week4.csv --date 10/29/89");
  EXPECT_EQ(twice.status, 1);
  EXPECT_EQ(twice.out, "");
  EXPECT_EQ(twice.err, "ffleague: " + (base / "week4.csv").string() +
                           ": the same entries as week 4 of 10/29/89; nothing was counted (give --again to count "
                           "them once more)\n");
  EXPECT_EQ(everything(), after_week4);
  const Ran again = cli("--import-stats week4.csv --date 11/05/89 --again");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out,
            "1 BEARS: 0 this week, 342 this season\n"
            "2 LIONS: 0 this week, 147 this season\n"
            "3 RAMS: 51 this week, 241 this season\n");
  EXPECT_TRUE(fs::is_directory(folder / "weeks/05"));

  // The untouched template selects nobody.
  ASSERT_EQ(cli("--stats-template blank.csv").status, 0);
  const Files after_week5 = everything();
  const Ran blank = cli("--import-stats blank.csv --date 11/12/89");
  EXPECT_EQ(blank.status, 1);
  EXPECT_EQ(blank.err, "ffleague: " + (base / "blank.csv").string() +
                           ": the sheet selects no player: no row has a number in its player's columns\n");
  EXPECT_EQ(everything(), after_week5);

  // Week 1's report again, after all the weeks since: what choice 7 printed then.
  const Ran report = cli("--weekly-report 1");
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(report.out, "printed the weekly report of week 1 of 10/08/89 to PRINTER.TXT\n");
  EXPECT_EQ(read_if_present(folder / "PRINTER.TXT"), week1_report + week1_report);
}

// A change made in file maintenance after the last week would be lost by
// taking the week back: refused, with the change named and nothing changed.
TEST_F(LedgerWeeks, AnUndoAfterAFileMaintenanceChangeIsRefused) {
  write_file(base / "week4.csv", kWeek4Sheet);
  ASSERT_EQ(cli("--import-stats week4.csv --date 10/29/89").status, 0);
  // Choice 4: team 2's telephone.
  ASSERT_NO_FATAL_FAILURE(in_terminal([&] {
    type("4\r2\r2\r555-9999\r4\r");
    ASSERT_TRUE(wait_for_menu());
  }));
  ASSERT_NE(read_if_present(folder / "OWNERFBL").find("\"555-9999\""), std::string::npos);
  const Files before = everything();
  const Ran undo = cli("--undo-week");
  EXPECT_EQ(undo.status, 1);
  EXPECT_EQ(undo.out, "");
  EXPECT_EQ(undo.err,
            "ffleague: the owner file OWNERFBL has changed since week 1 was saved; taking the week back would lose "
            "that change, so nothing was changed\n");
  EXPECT_EQ(everything(), before);
}

}  // namespace
