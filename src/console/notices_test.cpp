#include "console/notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/errors.h"

namespace ffl {
namespace {

// The pause after a message or a screen report: the row after the cursor's
// is blanked up to column 10, where the text stands; one key goes on.
TEST(PressAnyKey, AnEmptyLineThenTheTextFromColumnTenAndOneKey) {
  Console con;
  std::vector<Screen> waits;
  con.waits = &waits;
  normal_colours(con.screen);
  clear_screen(con.screen);
  write_at(con.screen, 13, 1, "OLD TEXT HERE");  // what the blanks before column 10 cover
  write_at(con.screen, 12, 30, "LAST LINE");
  con.script = {'x', 'y'};

  press_any_key(con);

  ASSERT_EQ(waits.size(), 1u);
  const Screen& s = waits[0];
  EXPECT_EQ(row_text(s, 12), std::string(29, ' ') + "LAST LINE" + std::string(42, ' '));
  EXPECT_EQ(row_text(s, 13), std::string(9, ' ') + "PRESS ANY KEY TO CONTINUE" + std::string(46, ' '));
  for (int col = 1; col <= 9; ++col) {
    EXPECT_EQ(s.at(13, col), (Cell{' ', kYellow, kBlue})) << col;
  }
  EXPECT_EQ(s.row, 14);
  EXPECT_EQ(s.col, 1);
  // One key was taken, the other is left for what follows.
  ASSERT_EQ(con.script.size(), 1u);
  EXPECT_EQ(con.script.front(), 'y');
}

// After fifteen lines on rows 4 to 18: the empty line is row 19, the prompt
// row 20, and one key is taken.
TEST(PressAnyKey, PromptsBelowAnEmptyLineAndWaits) {
  Console con;
  con.script = {'x', 'y'};
  clear_screen(con.screen);
  locate(con.screen, 19, 1);
  press_any_key(con);
  EXPECT_EQ(row_text(con.screen, 19), std::string(80, ' '));
  EXPECT_EQ(row_text(con.screen, 20), std::string(9, ' ') + "PRESS ANY KEY TO CONTINUE" + std::string(46, ' '));
  EXPECT_EQ(con.screen.row, 21);
  EXPECT_EQ(con.script.size(), 1u);
}

TEST(PressAnyKey, OnTheLastRowTheScreenScrollsUp) {
  Console con;
  clear_screen(con.screen);
  write_at(con.screen, 25, 1, "BOTTOM");
  con.script = {'x'};
  press_any_key(con);
  // The empty line scrolls once, the line end after the text once more.
  EXPECT_EQ(row_text(con.screen, 23).substr(0, 6), "BOTTOM");
  EXPECT_EQ(row_text(con.screen, 24).substr(0, 34), "         PRESS ANY KEY TO CONTINUE");
  EXPECT_EQ(row_text(con.screen, 25), std::string(80, ' '));
  EXPECT_EQ(con.screen.row, 25);
  EXPECT_EQ(con.screen.col, 1);
}

TEST(PressAnyKey, NoKeyLeftEndsTheInput) {
  Console con;
  EXPECT_THROW(press_any_key(con), EndOfInput);
}

}  // namespace
}  // namespace ffl
