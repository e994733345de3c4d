#include "screens/notices.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "errors/errors.h"
#include "testing/screen_rows.h"
#include "testing/screen_text.h"
#include "testing/scripted_keys.h"

namespace ffl {
namespace {

// The pause after a message or a screen report: a line end (an empty line
// when the cursor stands at column 1), then the text from column 10 with the
// blanks before it written over whatever stood there, a line end, and one key
// taken; the other is left for what follows.
TEST(PressAnyKey, ALineEndThenTheTextFromColumnTenAndOneKey) {
  const std::string prompt = std::string(9, ' ') + "PRESS ANY KEY TO CONTINUE" + std::string(46, ' ');
  struct Write {
    int row, col;
    const char* text;
  };
  const struct {
    const char* name;
    std::vector<Write> before;  // written before the pause
    int row, col;               // the cursor when it starts
    std::vector<std::pair<int, std::string>> rows;  // every row not listed is blank
    int prompt_row;
    int row_after, col_after;
  } cases[] = {
      {"after a text on row 12",
       {{13, 1, "OLD TEXT HERE"}, {12, 30, "LAST LINE"}},
       12,
       39,
       {{12, std::string(29, ' ') + "LAST LINE" + std::string(42, ' ')}, {13, prompt}},
       13,
       14,
       1},
      // After fifteen lines on rows 4 to 18: the empty line is row 19.
      {"at column 1 of row 19", {}, 19, 1, {{20, prompt}}, 20, 21, 1},
      // The line end before the text scrolls once, the one after it once more.
      {"on the last row",
       {{25, 1, "BOTTOM"}},
       25,
       7,
       {{23, "BOTTOM" + std::string(74, ' ')}, {24, prompt}},
       24,
       25,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Console con;
    std::vector<Screen> waits;
    testing::ScriptedKeys script;
    script.waits = &waits;
    con.io = testing::scripted_io(script);
    normal_colours(con.screen);
    clear_screen(con.screen);
    for (const Write& w : c.before) write_at(con.screen, w.row, w.col, w.text);
    locate(con.screen, c.row, c.col);
    script.keys = {'x', 'y'};

    press_any_key(con);

    ASSERT_EQ(waits.size(), 1u);
    const Screen& s = waits[0];
    EXPECT_EQ(con.screen, s);  // nothing is written after the key
    testing::expect_screen(s, {c.rows.begin(), c.rows.end()});
    for (int col = 1; col <= 9; ++col) {
      EXPECT_EQ(s.at(c.prompt_row, col), (Cell{' ', kYellow, kBlue})) << col;
    }
    EXPECT_EQ(s.row, c.row_after);
    EXPECT_EQ(s.col, c.col_after);
    ASSERT_EQ(script.keys.size(), 1u);
    EXPECT_EQ(script.keys.front(), 'y');
  }
}

TEST(PressAnyKey, NoKeyLeftEndsTheInput) {
  Console con;
  EXPECT_THROW(press_any_key(con), EndOfInput);
}

}  // namespace
}  // namespace ffl
