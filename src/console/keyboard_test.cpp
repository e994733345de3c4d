/*
 * Drives the key waits and line entry from a script of key codes instead of a terminal, then
 * checks the returned text, the echoed cells and the cursor. The fixture starts each test on a
 * cleared screen with the cursor hidden and connects the script to the console. Keys are queued
 * before the call that consumes them, and unused ones stay for the next call, so one script can
 * feed several entries in order.
 */
#include "console/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/errors.h"
#include "console/keys.h"
#include "testing/screen_text.h"
#include "testing/scripted_keys.h"

namespace ffl {
namespace {

struct KeyboardTest : ::testing::Test {
  Console con;
  // Screens as they stood when a key was asked for, recorded through the pointer given to the
  // script.
  std::vector<Screen> waits;
  testing::ScriptedKeys script;

  void SetUp() override {
    normal_colours(con.screen);
    clear_screen(con.screen);
    con.screen.cursor_visible = false;
    script.waits = &waits;
    con.io = testing::scripted_io(script);
  }
  void type(std::string_view text) {
    // Through unsigned char, so that a byte above 127 cannot become a negative key code where char
    // is signed.
    for (char c : text) script.keys.push_back(static_cast<unsigned char>(c));
  }
};

TEST_F(KeyboardTest, PromptWithAndWithoutQuestionMark) {
  type("AB\r");
  locate(con.screen, 3, 1);
  EXPECT_EQ(line_entry(con, "MORE (Y/N)", Ask::kQuestion), "AB");
  // Ten characters of prompt, two for the question mark and space, and two typed make 14.
  EXPECT_EQ(row_text(con.screen, 3).substr(0, 14), "MORE (Y/N)? AB");

  type("SMITH\r");
  locate(con.screen, 6, 4);
  line_entry(con, "ENTER OWNER NAME: ", Ask::kNoQuestionMark);
  // The prompt takes 18 columns and the name 5; the 24th shows that nothing follows the echo.
  EXPECT_EQ(text_at(con.screen, 6, 4, 24), "ENTER OWNER NAME: SMITH ");
}

TEST_F(KeyboardTest, EditingKeys) {
  const struct {
    std::vector<int> keys;
    const char* line;
  } cases[] = {
      {{'A', 'B', kBackspace, 'C', kEnter}, "AC"},
      {{'A', 'B', kLeftArrow, kEnter}, "A"},
      {{kBackspace, 'X', kEnter}, "X"},
      {{'A', 'B', 'C', kEscape, kEnter}, ""},
      {{'A', kEscape, 'Z', kEnter}, "Z"},
      {{'A', kOtherKey, 0x01, 0x7f + 1, 'B', kEnter}, "AB"},
      {{' ', ' ', '4', '2', kEnter}, "  42"},
  };
  for (const auto& c : cases) {
    // Replaces the whole script, so no key is carried over from the case before.
    script.keys.assign(c.keys.begin(), c.keys.end());
    clear_screen(con.screen);
    locate(con.screen, 2, 1);
    EXPECT_EQ(line_entry(con, "> ", Ask::kNoQuestionMark), c.line);
    // The echo shows exactly what the line holds: erased characters are blanked.
    EXPECT_EQ(text_at(con.screen, 2, 1, 10), ("> " + std::string(c.line)).append(8 - std::string(c.line).size(), ' '));
  }
}

TEST_F(KeyboardTest, LettersOutsideAsciiAreTypedAsTheirPlainLetters) {
  type("M");
  script.keys.push_back(character_key(0x00dc));  // U with diaeresis
  type("LLER ");
  script.keys.push_back(character_key(0x00df));  // sharp s: two letters
  script.keys.push_back(character_key(0x20ac));  // euro sign: nothing
  script.keys.push_back(kBackspace);             // takes back one of them
  type("\r");
  locate(con.screen, 5, 1);
  // The sharp s adds two letters and the euro sign none, so the backspace removes the second s and
  // leaves the first.
  EXPECT_EQ(line_entry(con, "", Ask::kNoQuestionMark), "MULLER s");
  EXPECT_EQ(text_at(con.screen, 5, 1, 10), "MULLER s  ");
}

TEST_F(KeyboardTest, ALetterOfTwoThatDoesNotFitIsLeftOut) {
  type(std::string(kMaxLine - 1, 'X'));
  script.keys.push_back(character_key(0x00df));
  script.keys.push_back(character_key(0x00e9));  // e acute still fits
  type("\r");
  locate(con.screen, 1, 1);
  // At 254 characters the two letters would make 256 and are both refused; the single e then
  // brings the line to exactly 255.
  EXPECT_EQ(line_entry(con, "", Ask::kNoQuestionMark), std::string(kMaxLine - 1, 'X') + "e");
}

TEST_F(KeyboardTest, EscErasesTheEchoAndPutsTheCursorBack) {
  type("HELLO");
  script.keys.push_back(kEscape);
  type("\r");
  locate(con.screen, 4, 10);
  // Staying on the line keeps the cursor where Esc left it; the default would move it to the next
  // row and hide the result.
  line_entry(con, "", Ask::kNoQuestionMark, AfterEntry::kStayOnLine);
  EXPECT_EQ(text_at(con.screen, 4, 10, 5), "     ");
  EXPECT_EQ(con.screen.row, 4);
  EXPECT_EQ(con.screen.col, 10);
}

TEST_F(KeyboardTest, TakesAtMost255Characters) {
  type(std::string(300, 'X'));
  script.keys.push_back(kBackspace);
  type("YZ\r");
  locate(con.screen, 1, 1);
  const std::string line = line_entry(con, "", Ask::kNoQuestionMark);
  EXPECT_EQ(line.size(), kMaxLine);
  // Of the 300, 255 are kept; the backspace leaves 254, Y fills the line again and Z is refused.
  EXPECT_EQ(line, std::string(254, 'X') + "Y");  // Z comes when the line is full again
}

TEST_F(KeyboardTest, LongEchoWrapsAndBackspaceWalksBackAcrossTheRow) {
  type(std::string(5, 'A'));
  script.keys.push_back(kBackspace);
  script.keys.push_back(kBackspace);
  type("B\r");
  locate(con.screen, 10, 76);
  EXPECT_EQ(line_entry(con, "", Ask::kNoQuestionMark, AfterEntry::kStayOnLine), "AAAB");
  // Five letters fill columns 76 to 80. Two backspaces blank 80 and 79, and B lands in 79.
  EXPECT_EQ(text_at(con.screen, 10, 76, 5), "AAAB ");
  // Filling column 80 does not wrap by itself, so the row below stays untouched.
  EXPECT_EQ(text_at(con.screen, 11, 1, 1), " ");
}

TEST_F(KeyboardTest, AfterEnterTheCursorGoesToTheNextLineOrStays) {
  type("12\r");
  locate(con.screen, 16, 3);
  line_entry(con, "", Ask::kNoQuestionMark, AfterEntry::kStayOnLine);
  EXPECT_EQ(con.screen.row, 16);
  // Two characters typed from column 3 leave the cursor in column 5.
  EXPECT_EQ(con.screen.col, 5);

  type("12\r");
  locate(con.screen, 16, 3);
  line_entry(con, "", Ask::kNoQuestionMark);
  EXPECT_EQ(con.screen.row, 17);
  EXPECT_EQ(con.screen.col, 1);
}

TEST_F(KeyboardTest, CursorIsShownOnlyDuringLineEntry) {
  type("1\r");
  key_wait(con);  // takes the '1'
  // The snapshot is from the moment the key was asked for, still with the hidden cursor set by the
  // fixture.
  EXPECT_FALSE(waits.back().cursor_visible);
  line_entry(con, "", Ask::kNoQuestionMark);  // takes the Enter
  EXPECT_TRUE(waits.back().cursor_visible);
  EXPECT_FALSE(con.screen.cursor_visible);
}

TEST_F(KeyboardTest, NumberAndTextEntryReadTheTypedLine) {
  type("  1.5E2XYZ\rSMITH, JOHN\r\"SMITH, JOHN\"\r\r");
  // Leading blanks are skipped and reading stops at the X, which leaves 1.5E2.
  EXPECT_EQ(number_entry(con, "", Ask::kNoQuestionMark), 150.0f);
  // An unquoted comma ends the text; the quotes in the next line keep it.
  EXPECT_EQ(text_entry(con, "", Ask::kNoQuestionMark), "SMITH");
  EXPECT_EQ(text_entry(con, "", Ask::kNoQuestionMark), "SMITH, JOHN");
  // The last Enter stands alone, and an empty line reads as zero.
  EXPECT_EQ(number_entry(con, "", Ask::kNoQuestionMark), 0.0f);
}

TEST_F(KeyboardTest, RunningOutOfKeysEndsInput) {
  type("AB");
  // Without an Enter the two letters are not returned as a partial line. The script is then empty,
  // so the next wait throws as well.
  EXPECT_THROW(line_entry(con, "", Ask::kNoQuestionMark), EndOfInput);
  EXPECT_THROW(key_wait(con), EndOfInput);
}

TEST(YesNo, OnlyTheSingleLettersMatch) {
  EXPECT_TRUE(is_no("N"));
  EXPECT_TRUE(is_no("n"));
  EXPECT_TRUE(is_yes("Y"));
  EXPECT_TRUE(is_yes("y"));
  // The empty string stands for a bare Enter, which counts as neither yes nor no.
  for (const char* other : {"", "NO", "YES", " ", "N ", "X"}) {
    EXPECT_FALSE(is_no(other)) << other;
    EXPECT_FALSE(is_yes(other)) << other;
  }
}

}  // namespace
}  // namespace ffl
