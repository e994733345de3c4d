#include "bench/least.h"

#include <gtest/gtest.h>

#include <string>

namespace ffl::bench {
namespace {

// Yellow on blue, the cursor at (6, 22) as after a prompt, an underline.
Screen prompt_screen() {
  Screen s;
  normal_colours(s);
  clear_screen(s);
  write_at(s, 6, 4, "ENTER OWNER NAME: ");
  return s;
}

constexpr Pen kYellowOnBlue{kYellow, kBlue};

struct Case {
  const char* what;
  Screen next;
  long least;
};

// Each figure counted by hand from the shortest sequences.
TEST(LeastBytes, FromAKnownScreen) {
  const Screen shown = prompt_screen();
  const Start from{&shown, kYellowOnBlue, 6, 22};
  Screen typed = shown;
  write_char(typed, 'A');
  Screen white = shown;
  set_colours(white, 15, kBlue);
  write_char(white, 'A');
  Screen far = shown;
  write_at(far, 10, 5, "X");
  locate(far, 6, 22);
  Screen erased = shown;
  blank_field(erased, 6, 4, 18);
  locate(erased, 6, 4);
  Screen hidden = shown;
  hidden.cursor_visible = false;
  const Case cases[] = {
      {"nothing changed", shown, 0},
      {"a typed character in the pen", typed, 1},
      // ESC [ 9 7 m, then the character.
      {"a character in another foreground", white, 6},
      // ESC [ 1 0 ; 5 H, the X, then back by ESC [ 6 ; 2 2 H (ESC [ 4 A and
      // ESC [ 2 2 G would take 9).
      {"a cell elsewhere and back", far, 7 + 1 + 7},
      // Back to column 4 by ESC [ 4 G, then ESC [ K.
      {"the rest of the row erased", erased, 4 + 3},
      {"the cursor hidden", hidden, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(least_bytes(from, c.next, true), c.least) << c.what;
}

// Writing two unchanged cells again is shorter than ESC [ 2 C.
TEST(LeastBytes, UnchangedCellsWrittenAgainWhereShorter) {
  Screen shown = prompt_screen();
  write_text(shown, "AB");
  Screen next = shown;
  write_char(next, 'C');
  const Start from{&shown, kYellowOnBlue, 6, 22};
  EXPECT_EQ(least_bytes(from, next, true), 2 + 1);
}

// A terminal that may show anything is cleared in the background, the
// cursor placed, shown and shaped: ESC [ 4 4 m, ESC [ 2 J, ESC [ H,
// ESC [ ? 2 5 h, ESC [ 4 SP q.
TEST(LeastBytes, AnUnknownTerminalIsClearedFirst) {
  Screen blank;
  normal_colours(blank);
  clear_screen(blank);
  EXPECT_EQ(least_bytes(Start{}, blank, true), 5 + 4 + 3 + 6 + 5);
  Screen one = blank;
  write_at(one, 1, 1, "A");
  // With the A: both colours at once (ESC [ 9 3 ; 4 4 m) before the
  // clearing, the A, and the cursor is after it already.
  EXPECT_EQ(least_bytes(Start{}, one, true), 8 + 4 + 3 + 1 + 6 + 5);
}

}  // namespace
}  // namespace ffl::bench
