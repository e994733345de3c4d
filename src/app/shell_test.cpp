/*
 * Runs the program from welcome screen to exit on scripted keys, in a scratch folder, and checks
 * the screens recorded each time it waited for input. Every script opens with the key that leaves
 * the welcome screen, so waits[0] is that screen, waits[1] the first menu, and later entries show
 * what the choices led to. Tests that index waits assert their number first, since a run that
 * stops early records fewer. ran_out_of_keys tells a run that took the exit row from one still
 * waiting when its script was used up.
 */
#include "app/shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/menus.h"
#include "testing/harness.h"
#include "testing/screen_rows.h"

namespace ffl {
namespace {

using testing::Outcome;
using testing::Script;
using testing::TempFolder;

// Spelled out here instead of read from kMainMenu, so that a changed row in that table fails the
// test. Blanks inside and at the end of a text count.
const char* const kMenu[] = {
    "1. NEW YEAR",
    "2. INPUT TEAM OWNERS",
    "3. INPUT TEAM PLAYERS",
    "4. UPDATE OWNER FILE",
    "5. UPDATE PLAYER FILE",
    "6. ENTER PLAYERS GAME STATS",
    "7. PRINT PLAYERS TOTALS  <MENU>",
    "8.  PRINT OWNERS NAMES AND TELEPHONE NUMBERS (SCREEN ONLY) ",
    "9.  END  ",
};

// Taken from the menu table, so the entries built from it below (one more, one less, a fraction
// added) stay on the edge of the valid range if rows are added.
const long kEnd = exit_number(kMainMenu);

// The main menu as it stands waiting for a choice, nothing typed yet: the one
// place that spells out its rows.
void expect_main_menu_screen(const Screen& s) {
  EXPECT_EQ(text_at(s, 2, 1, 20), "          MAIN MENU ");
  int row = 4;
  for (const std::string item : kMenu) {
    // One column more than the text is compared, so each row must be followed by a blank. The nine
    // items fill rows 4 to 12.
    EXPECT_EQ(text_at(s, row++, 10, static_cast<int>(item.size()) + 1), item + " ") << item;
  }
  // 9 blanks, 24 characters of prompt and 47 blanks make the 80 columns; the cursor therefore
  // waits in column 9 + 24 + 1 = 34.
  EXPECT_EQ(row_text(s, 14), std::string(9, ' ') + "ENTER SELECTION NUMBER: " + std::string(47, ' '));
  EXPECT_EQ(row_text(s, 16), std::string(80, ' '));
  EXPECT_EQ(s.at(14, 10).fg, kLightRed);
  EXPECT_EQ(s.at(14, 10).bg, kBlue);
  EXPECT_EQ(s.at(4, 10).fg, kYellow);
  EXPECT_EQ(s.row, 14);
  EXPECT_EQ(s.col, 34);
  EXPECT_EQ(s.cursor_top, 1);
  EXPECT_EQ(s.cursor_bottom, 25);
  // The whole screen is blue, not only the texts.
  for (int r = 1; r <= kRows; ++r) {
    // ASSERT leaves this helper at the first wrong cell, so a wrong background gives one failure
    // and not one per cell.
    for (int c = 1; c <= kCols; ++c) ASSERT_EQ(s.at(r, c).bg, kBlue) << r << "," << c;
  }
}

// The menu drawn again exactly as it was first drawn after the welcome screen.
void expect_fresh_menu(const Screen& s, const Screen& first) {
  // Rows are compared as text first so that a failure names the row; the comparison of whole
  // screens after it covers colours and cursor.
  for (int r = 1; r <= kRows; ++r) EXPECT_EQ(row_text(s, r), row_text(first, r)) << "row " << r;
  EXPECT_TRUE(s == first) << "the same texts, but not the same colours or cursor";
  // Checked by itself because text left here in both screens would pass the comparisons above.
  EXPECT_EQ(row_text(s, prompt_row(kMainMenu) + 2), std::string(80, ' '));
}

bool folder_is_empty(const std::filesystem::path& p) { return std::filesystem::is_empty(p); }

TEST(Shell, TheMainMenuScreen) {
  TempFolder dir;
  const Outcome out = testing::run_scripted(ffl::run_program, dir.path, Script().key('x').choice(kEnd));
  ASSERT_EQ(out.waits.size(), 2u);
  expect_main_menu_screen(out.waits[1]);
}

TEST(Shell, WelcomeScreenThenMainMenu) {
  TempFolder dir;
  const Outcome out = testing::run_scripted(ffl::run_program, dir.path, Script().key('x').choice(kEnd));
  ASSERT_EQ(out.waits.size(), 2u);
  const Screen& welcome = out.waits[0];
  const struct {
    int row, col;
    const char* text;
  } lines[] = {
      {7, 35, "WELCOME TO "},
      {8, 25, "VORLANE'S FANTASY FOOTBALL LEAGUE"},
      {11, 25, "VORLANE'S FANTASY SPORTS LEAGUES"},
      {20, 30, "VERSION 2.0"},
      {22, 28, "PRESS ANY KEY TO CONTINUE"},
  };
  for (const auto& l : lines) {
    const std::string text = l.text;
    EXPECT_EQ(text_at(welcome, l.row, l.col, static_cast<int>(text.size())), text);
    EXPECT_EQ(welcome.at(l.row, l.col).fg, kYellow);
    EXPECT_EQ(welcome.at(l.row, l.col).bg, kBlue);
    // Only what the welcome screen writes has the blue background; the rest
    // keeps the terminal's own colours.
    EXPECT_EQ(welcome.at(l.row, l.col - 1), (Cell{' ', kTerminalDefault, kTerminalDefault}));
  }
  // The publisher's address, telephone and notice: the texts are free, where
  // they start is not.
  const struct {
    int row, col;
  } publisher[] = {{12, 31}, {13, 29}, {14, 45}, {16, 32}, {19, 30}};
  for (const auto& p : publisher) {
    // Pins the starting column without naming the text: for {12, 31}, columns 1 to 30 are blank
    // and column 31 is not.
    EXPECT_EQ(text_at(welcome, p.row, 1, p.col - 1), std::string(static_cast<std::size_t>(p.col - 1), ' '))
        << "publisher line on row " << p.row;
    EXPECT_NE(welcome.at(p.row, p.col).ch, ' ') << "publisher line on row " << p.row;
    EXPECT_EQ(welcome.at(p.row, p.col).bg, kBlue) << "publisher line on row " << p.row;
    // Blue blanks in front of the text would pass the check for blanks above, but not this one.
    EXPECT_EQ(welcome.at(p.row, p.col - 1).bg, kTerminalDefault) << "publisher line on row " << p.row;
  }
  EXPECT_EQ(welcome.border, kBlue);
  EXPECT_EQ(text_at(out.waits[1], 2, 10, 10), " MAIN MENU");
}

TEST(Shell, RefusedChoicesGiveAFreshMenu) {
  const std::string end = std::to_string(kEnd);
  // The upper limit holds for the number before rounding: with 9 as the exit row, 9.4 and 9.0001
  // are refused although both round to 9, while 8.6 is accepted in the next test.
  const std::vector<std::string> refused = {"0", std::to_string(kEnd + 1), "-1", end + ".4", "X3", "INF", "", "  ",
                                            end + ".0001"};
  for (const std::string& entry : refused) {
    TempFolder dir;
    const Outcome out =
        testing::run_scripted(ffl::run_program, dir.path, Script().key(' ').line(entry).choice(kEnd));
    ASSERT_EQ(out.waits.size(), 3u) << entry;
    expect_fresh_menu(out.waits[2], out.waits[1]);
    EXPECT_FALSE(out.ran_out_of_keys) << entry;
    // An empty folder shows that the refused entry left no data file behind.
    EXPECT_TRUE(folder_is_empty(dir.path)) << entry;
  }
}

TEST(Shell, TheExitChoiceEndsAtOnceWithACleanScreen) {
  const std::string end = std::to_string(kEnd);
  for (const std::string& entry : {end, std::to_string(kEnd - 1) + ".6", end + "X", " " + end}) {
    TempFolder dir;
    // Nothing follows the entry in the script, so a menu drawn again would show up as a third wait
    // and as keys run out.
    const Outcome out = testing::run_scripted(ffl::run_program, dir.path, Script().key(' ').line(entry));
    EXPECT_FALSE(out.ran_out_of_keys) << entry;
    EXPECT_EQ(out.waits.size(), 2u) << entry;
    testing::expect_screen(out.last, {});
    EXPECT_TRUE(folder_is_empty(dir.path));
  }
}

// 1.5 and 2.5 must both start choice 2. Rounding halves up would send 2.5 to choice 3, and
// rounding them down would send 1.5 to choice 1.
TEST(Shell, ChoicesRoundHalvesToEven) {
  const struct {
    const char* entry;
    int row, col;
    const char* shows;  // what the started operation shows first
  } cases[] = {
      {"1", 10, 10, "ALL OLD TEAM FILES WILL BE LOST"},
      {"1.4", 10, 10, "ALL OLD TEAM FILES WILL BE LOST"},
      {"1.5", 5, 4, "THIS IS FANTASY TEAM NUMBER:  1 "},
      {"2.5", 5, 4, "THIS IS FANTASY TEAM NUMBER:  1 "},
      {"3X", 5, 1, "RECORD #  1 "},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    // Files holding just the terminator record let choice 2 reach its first entry screen; with no
    // files it stops at a message, as the next test shows.
    testing::write_file(dir / "OWNERFBL", "0,\"\",\"\",\"\",0\r\n");
    testing::write_file(dir / "FBPLAYER", "0,\"\",\"\",\"\",0,0,0,0,0\r\n");
    const Outcome out = testing::run_scripted(ffl::run_program, dir.path, Script().key(' ').line(c.entry));
    // The script ends inside the started operation, so running out is expected here and the third
    // wait is that operation's first screen.
    EXPECT_TRUE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 3u) << c.entry;
    const std::string shows = c.shows;
    EXPECT_EQ(text_at(out.waits[2], c.row, c.col, static_cast<int>(shows.size())), shows) << c.entry;
  }
}

TEST(Shell, AnAbandonedOperationReturnsToAFullMenu) {
  TempFolder dir;  // no data files: input team owners fails at once
  const Outcome out =
      testing::run_scripted(ffl::run_program, dir.path, Script().key(' ').line("2").key('k').choice(kEnd));
  ASSERT_EQ(out.waits.size(), 4u);
  EXPECT_EQ(text_at(out.waits[2], 10, 10, 18), "THERE ARE NO FILES");
  expect_fresh_menu(out.waits[3], out.waits[1]);
  EXPECT_FALSE(out.ran_out_of_keys);
}

TEST(Shell, NoTypedTextCrashesTheMenu) {
  std::string junk;
  // Carriage return is replaced by a blank because it would act as Enter and split the line.
  for (int c = 1; c < 256; ++c) junk += static_cast<char>(c == '\r' ? ' ' : c);
  TempFolder dir;
  Script script;
  script.key(' ');
  // Takes full pieces of 40 bytes: i runs from 0 to 200, which gives six lines.
  for (std::size_t i = 0; i + 40 <= junk.size(); i += 40) script.line(junk.substr(i, 40));
  // 1E400 is beyond the range of a double in either sign; 300 nines fit a double but are far too
  // large for a long.
  script.line("1E400").line("-1E400").line(std::string(300, '9')).choice(kEnd);
  const Outcome out = testing::run_scripted(ffl::run_program, dir.path, script);
  EXPECT_FALSE(out.ran_out_of_keys);
}

}  // namespace
}  // namespace ffl
