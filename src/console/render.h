#pragma once
// Turns the screen model into terminal bytes. Pure: the caller keeps a Display
// (what the terminal shows) and writes the bytes itself.
//
// The 80 x 25 screen sits at the top left of the terminal; whatever lies
// beyond it shows the border colour.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "console/screen.h"

namespace ffl {

// The colours the terminal was last told to use; -1 when not known.
struct Pen {
  int fg = -1;
  int bg = -1;
};

// ANSI colour numbers for a PC palette entry (0 to 15), or for the
// terminal's own colours (kTerminalDefault).
int ansi_foreground(int pc);
int ansi_background(int pc);

// What the terminal's description declares, as far as the renderer uses it.
// Without background-colour erase an erased cell shows the terminal's own
// default colours, so blanks are then painted by writing spaces.
struct TerminalCaps {
  bool bce = true;           // erasing leaves blanks in the current colours
  bool erase_chars = true;   // ESC [ n X
  bool column_moves = true;  // ESC [ n G
  bool row_moves = true;     // ESC [ n d
  bool cursor_shapes = true;  // ESC [ n SP q
  // An erased blank keeps the pen's foreground too. tmux's keeps the
  // background only, and a block cursor on such a blank would show the
  // terminal's own foreground: there the blank under the cursor is written.
  bool erase_keeps_foreground = true;
};

// What the terminal shows, as the last render left it.
struct Display {
  // The screen last rendered; the terminal shows it cell for cell, except that
  // a blank marked in `stale` may show another foreground: one whose
  // foreground was not sent, or, where an erase keeps the background only,
  // one erased in anything but the terminal's own colours. Only a cursor
  // standing on such a blank could tell.
  Screen shown;
  std::array<std::bitset<kCols>, kRows> stale{};
  Pen pen;
  bool known = false;         // false: the terminal may show anything; repaint it all
  bool fits_exactly = false;  // the terminal is exactly 80 x 25: no border area to paint
  TerminalCaps caps;
};

// The bytes that bring the terminal from what `display` shows to `next`;
// `display` is brought up to date. Nothing changed gives "". Only sequences
// the display's caps allow are sent, and the cursor is never relied on after
// a write to column 80.
std::string render(Display& display, const Screen& next);

// The notice shown instead of the screen while the terminal, `cols` x
// `rows`, is too small: the size it has and the size it needs. Leaves the
// display unknown.
std::string render_too_small(Display& display, int cols, int rows);

// "THE WINDOW IS 80 X 24; IT NEEDS 80 X 25", for a window of 80 x 24.
std::string too_small_text(int cols, int rows);
inline constexpr const char* kTooSmallHowToLeave = "CTRL-C ENDS THE PROGRAM";

}  // namespace ffl
