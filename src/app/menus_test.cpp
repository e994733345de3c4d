/*
 * Drives the print menu with scripted keys and checks the screens it waits on, the progress rows
 * it shows and the text left in PRINTER.TXT. The fixture runs the print menu with the operation
 * and handler of its own main-menu row, on a folder to which a test adds the data files it needs
 * before the run. The last test instead runs the whole program from its first key wait, to see
 * where control goes once a report ends.
 */
#include "app/menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell.h"
#include "testing/player_records.h"
#include "testing/report_fixture.h"

namespace ffl {
namespace {

using testing::at_columns;
using testing::Outcome;
using testing::Script;

// The main-menu row of the print menu: the menu itself.
struct PrintMenu : testing::ReportTest {
  Outcome run(const Script& script) {
    // Found by its operation, not its place, so main-menu rows can be reordered freely; the
    // dereference needs some row to hold print_menu.
    const MenuRow& row = *std::find_if(kMainMenu.rows.begin(), kMainMenu.rows.end(),
                                       [](const MenuRow& r) { return r.operation == print_menu; });
    return testing::run_operation(session, row.operation, script, row.handler);
  }
};

const long kBack = exit_number(kPrintMenu);

TEST_F(PrintMenu, TheMenuScreen) {
  const Outcome out = run(Script().choice(kBack));
  ASSERT_EQ(out.waits.size(), 1u);
  // The exit row is 4 + 8 = 12, and the prompt is three rows further down, on 15. The prompt's 24
  // characters start in column 10, which leaves the cursor in column 34.
  const Screen& s = out.waits[0];
  testing::expect_screen(s, {{2, at_columns({{20, "  PRINT MENU"}})},
                             {4, at_columns({{10, "1. PRINT PLAYER TOTALS (SCREEN) "}})},
                             {5, at_columns({{10, "2. PRINT PLAYER TOTALS (PRINTER) "}})},
                             {6, at_columns({{10, "3. PRINT TEAM OWNER TOTALS (SCREEN) "}})},
                             {7, at_columns({{10, "4. PRINT OWNER TOTALS (PRINTER) "}})},
                             {8, at_columns({{10, "5. PRINT OWNER AND PLAYER NAMES (SCREEN) "}})},
                             {9, at_columns({{10, "6. PRINT OWNER AND PLAYER NAMES (PRINTER) "}})},
                             {10, at_columns({{10, "7. PRINT WEEKLY PLAYER STATS (PRINTER) "}})},
                             {11, at_columns({{10, "8. PRINT PLAYER NAMES SORTED BY NAME (PRINTER) "}})},
                             {12, at_columns({{10, "9. MAIN MENU  "}})},
                             {15, at_columns({{10, "ENTER SELECTION NUMBER: "}})}});
  EXPECT_EQ(s.at(15, 10).fg, kLightRed);
  EXPECT_EQ(s.at(15, 10).bg, kBlue);
  EXPECT_EQ(s.border, kBlue);
  EXPECT_EQ(s.at(4, 10).fg, kYellow);
  EXPECT_EQ(s.row, 15);
  EXPECT_EQ(s.col, 34);
  EXPECT_EQ(s.cursor_top, 1);
  EXPECT_EQ(s.cursor_bottom, 25);
  // Yellow again after the entry: the prompt's light red did not outlast it.
  EXPECT_EQ(out.last.fg, kYellow);
}

// Only the real values of the reports' numbers choose a report; anything
// else returns with no message and no file looked at.
TEST_F(PrintMenu, OtherEntriesReturnSilently) {
  // Built around the exit number, 9: the entries include 10, just past it, and 8.0001, which a
  // float still tells apart from report 8.
  const std::vector<std::string> entries = {std::to_string(kBack), "0", std::to_string(kBack + 1), "1.5", "2.5",
                                            "-1", "", "ABC", std::to_string(kBack - 1) + ".0001"};
  for (const std::string& entry : entries) {
    const Outcome out = run(Script().line(entry));
    EXPECT_FALSE(out.ran_out_of_keys) << entry;
    EXPECT_EQ(out.waits.size(), 1u) << entry;
    // A menu that warns writes two rows under its prompt, here row 17; all 80 columns must stay
    // blank.
    EXPECT_EQ(row_text(out.last, prompt_row(kPrintMenu) + 2), std::string(80, ' ')) << entry;
  }
}

TEST_F(PrintMenu, TheLeadingNumberChoosesTheReport) {
  testing::put_players(dir, {{1, "QB", "QUARTERBACKS", "N.Y. JETS", 0, 0, 0, 0, 7}});
  const std::string title = "\n" + std::string(32, ' ') + "PLAYER TOTALS\n\n";
  for (const char* entry : {"2", "2XYZ", "  2.0"}) {
    // Removed before each entry, so a printout left by the one before cannot pass the check.
    std::filesystem::remove(dir / "PRINTER.TXT");
    const Outcome out = run(Script().line(entry));
    EXPECT_EQ(out.waits.size(), 1u) << entry;
    EXPECT_EQ(dir.get("PRINTER.TXT").substr(0, title.size()), title) << entry;
  }
}

// With the files of both reports in the folder, 7 prints the latest week and
// 8 prints the players in name order; each shows its own progress steps.
TEST_F(PrintMenu, SevenAndEightStartTheirReports) {
  // ANN's total reaches the expected printout; the record numbered 0 leaves no line in it.
  dir.put("DAYFBTOT.TMP",
          "\"11/05/89\"\r\n"
          "1,\"ANN\",\"RAIDERS\",42\r\n"
          "0,\"\",\"\",0\r\n");
  // A different player from those in FBPLAYER, so a report that read the wrong file would not
  // match.
  dir.put("FBSTATS.TMP", testing::player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "25,280,3,2,42"));
  // SMITH is stored before ADAMS, so printing in file order would fail the name-order check.
  dir.put("FBPLAYER", testing::player_record("1", "WR", "SMITH", "PHIL. EAGLES", "12,1234,9,1,250") +
                          testing::player_record("1", "RB", "ADAMS", "L.A. RAMS", "5,812,4,0,120") +
                          testing::kPlayerFileEnd);

  const std::string weekly =
      testing::text_lines({"", testing::blanks(24) + "DATE OF GAME STATS:  11/05/89", "",
                           at_columns({{35, "WEEKLY OWNER TOTALS"}}), "", at_columns({{2, "OWN"}, {49, "WEEKLY"}}),
                           at_columns({{3, "#"}, {6, "OWNER NAME"}, {26, "FANTASY TEAM NAME"}, {46, "TEAM TOTALS"}}),
                           testing::hyphens(78),
                           at_columns({{3, "1"}, {6, "ANN"}, {26, "RAIDERS"}, {52, "42"}}, 54), "", "", "",
                           at_columns({{28, "WEEKLY PLAYER STATS"}}), ""}) +
      testing::kOthersHeader +
      testing::text_lines({at_columns({{2, "1"}, {4, "QB"}, {7, "QUARTERBACKS"}, {26, "DALLAS COWBOYS"}, {49, "25"},
                                       {55, "280"}, {63, "3"}, {67, "2"}, {76, "42"}},
                                      79)});
  // Numbers line up on their right edge: 812 from column 55 and 1,234 from column 53 both end in
  // 57.
  const std::string names =
      testing::kOthersHeader +
      testing::text_lines({at_columns({{2, "1"}, {4, "RB"}, {7, "ADAMS"}, {26, "L.A. RAMS"}, {50, "5"}, {55, "812"},
                                       {63, "4"}, {67, "0"}, {75, "120"}},
                                      78),
                           at_columns({{2, "1"}, {4, "WR"}, {7, "SMITH"}, {26, "PHIL. EAGLES"}, {49, "12"},
                                       {53, "1,234"}, {63, "9"}, {67, "1"}, {75, "250"}},
                                      78)});

  struct Step {
    int col;
    const char* text;
  };
  const struct {
    const char* entry;
    std::string printout;
    std::vector<Step> steps;
  } cases[] = {
      {"7",
       weekly,
       {{25, "READING WEEKLY OWNER TOTALS"},
        {25, " PRINTING WEEKLY OWNER TOTALS"},
        {22, "READING AND SORTING WEEKLY PLAYER STATS"},
        {25, "READING AND SORTING"},
        {35, "SORTING"},
        {20, "PRINTING WEEKLY PLAYER STATS"}}},
      {"8", names, {{25, "READING AND SORTING"}, {35, "PRINTING"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    std::filesystem::remove(dir / "PRINTER.TXT");
    const Outcome out = run(Script().line(c.entry));
    EXPECT_FALSE(out.ran_out_of_keys);
    EXPECT_EQ(out.waits.size(), 1u);  // the menu only: no notice, no key wait
    EXPECT_EQ(printout(), c.printout);
    // Fatal on a mismatch, because the loop below indexes the shown screens by the steps'
    // positions.
    ASSERT_EQ(out.shown.size(), c.steps.size());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      // The whole row is compared, so remains of a longer text show up: "READING" left at column
      // 25 would fail the step "SORTING" at 35.
      EXPECT_EQ(row_text(out.shown[i], 10), at_columns({{c.steps[i].col, c.steps[i].text}}, kCols)) << i;
    }
  }
}

// Whether a report ends normally or through the handler, the main menu is next.
TEST(PrintMenuProgram, ReportsReturnToTheMainMenu) {
  testing::TempFolder dir;
  testing::put_owners(dir, {{1, "ANN", "555", "RAIDERS", 10, 0}});
  // A folder where the printer file should be cannot be opened for printing.
  std::filesystem::create_directory(dir / "PRINTER.TXT");
  Script script;
  // Eight entries answer eight waits: the opening key, 7 for the print menu, 3 for the totals on
  // screen, a key to leave them, 7 again, 4 for the printer, a key for the handler's notice, and
  // the main menu's exit.
  script.key(' ').line("7").line("3").key(' ').line("7").line("4").key(' ').choice(exit_number(kMainMenu));
  const Outcome out = testing::run_scripted(ffl::run_program, dir.path, script);
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 8u);
  // Wait 1 follows the opening key, wait 4 the report that ended normally, and wait 7 the one that
  // failed.
  const int main_menu[] = {1, 4, 7};
  for (int i : main_menu) EXPECT_EQ(text_at(out.waits[i], 2, 10, 10), " MAIN MENU") << i;
  EXPECT_EQ(text_at(out.waits[2], 2, 20, 12), "  PRINT MENU");
  EXPECT_EQ(text_at(out.waits[3], 2, 34, 12), "OWNER TOTALS");
  EXPECT_EQ(text_at(out.waits[5], 2, 20, 12), "  PRINT MENU");
  testing::expect_screen(out.waits[6], {{10, at_columns({{10, "THERE IS NO PRINTER "}})},
                                        {11, at_columns({{10, "YOU EITHER NEED TO HOOK "}})},
                                        {12, "ONE UP OR FORGET ABOUT PRINTING "},
                                        {14, at_columns({{10, "PRESS ANY KEY TO CONTINUE"}})}});
}

}  // namespace
}  // namespace ffl
