/*
 * Drives the print menu as a main-menu choice, with typed lines and keys from a script, and checks
 * the menu screen, which entries choose a report and where control goes afterwards. The number of
 * waits carries much of the proof: the menu's own prompt is the first, so a count of 1 means that
 * no report stopped for a key. The last test runs the whole program instead of a single choice.
 */
#include "reports/print_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/report_fixture.h"

namespace ffl {
namespace {

using testing::at_columns;
using testing::Outcome;
using testing::Script;

// Main-menu choice 7: the menu itself.
struct PrintMenu : testing::ReportTest {
  // Takes the place of ReportTest's run: a test here gives only the script, whose first line
  // answers the print menu.
  Outcome run(const Script& script) { return testing::run_choice(session, 7, script); }
};

TEST_F(PrintMenu, TheMenuScreen) {
  const Outcome out = run(Script().line("9"));
  ASSERT_EQ(out.waits.size(), 1u);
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
  // The prompt starts in column 10 and is 24 characters long, so the cursor waits in column 34.
  EXPECT_EQ(s.col, 34);
  EXPECT_EQ(s.cursor_top, 1);
  EXPECT_EQ(s.cursor_bottom, 25);
  EXPECT_EQ(out.last.fg, kYellow);
}

// Only the real values 1 to 8 choose a report; anything else returns with
// no message and no file looked at.
TEST_F(PrintMenu, OtherEntriesReturnSilently) {
  // The empty line and "ABC" hold no number, and 8.0001 stays apart from 8 as a float.
  for (const char* entry : {"9", "0", "10", "1.5", "2.5", "-1", "", "ABC", "8.0001"}) {
    const Outcome out = run(Script().line(entry));
    EXPECT_FALSE(out.ran_out_of_keys) << entry;
    EXPECT_EQ(out.waits.size(), 1u) << entry;
    EXPECT_EQ(row_text(out.last, 17), std::string(80, ' ')) << entry;
  }
}

TEST_F(PrintMenu, TheLeadingNumberChoosesTheReport) {
  testing::put_players(dir, {{1, "QB", "QUARTERBACKS", "N.Y. JETS", 0, 0, 0, 0, 7}});
  const std::string title = "\n" + std::string(32, ' ') + "PLAYER TOTALS\n\n";
  for (const char* entry : {"2", "2XYZ", "  2.0"}) {
    // The file left by the entry before would satisfy the title check, so each entry starts
    // without it.
    std::filesystem::remove(dir / "PRINTER.TXT");
    const Outcome out = run(Script().line(entry));
    EXPECT_EQ(out.waits.size(), 1u) << entry;
    EXPECT_EQ(dir.get("PRINTER.TXT").substr(0, title.size()), title) << entry;
  }
}

// With no files, the weekly report and the player names report both stop
// at their first read.
TEST_F(PrintMenu, SevenAndEightStartTheirReports) {
  for (const char* entry : {"7", "8"}) {
    // The key answers the message, which is the second wait after the menu's prompt.
    const Outcome out = run(Script().line(entry).key(' '));
    EXPECT_FALSE(out.ran_out_of_keys) << entry;
    ASSERT_EQ(out.waits.size(), 2u) << entry;
    EXPECT_EQ(text_at(out.waits[1], 10, 10, 18), "THERE ARE NO FILES") << entry;
  }
}

// Whether a report ends normally or through the handler, the main menu is next.
TEST(PrintMenuProgram, ReportsReturnToTheMainMenu) {
  testing::TempFolder dir;
  testing::put_owners(dir, {{1, "ANN", "555", "RAIDERS", 10, 0}});
  // A folder where the printer file should be cannot be opened for printing.
  std::filesystem::create_directory(dir / "PRINTER.TXT");
  Script script;
  // Waits 0 to 7 take these in turn: a key, then 7 at the main menu, 3 at the print menu and a key
  // to end the owner totals; 7 and 4 then lead to the printer message, a key leaves it, and 9 at
  // the main menu ends the program.
  script.key(' ').line("7").line("3").key(' ').line("7").line("4").key(' ').line("9");
  const Outcome out = testing::run_program(dir.path, script);
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 8u);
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
