#pragma once
// A terminal as small as the renderer needs: a grid of cells, the colours in
// force, a cursor, and the escape sequences the renderer may send. Anything
// else, a move from a cursor it may not rely on, or a line feed that a
// terminal adding carriage returns would take elsewhere, is recorded as a
// fault.

#include <string>
#include <string_view>
#include <vector>

#include "console/render.h"
#include "console/screen.h"

namespace ffl::testing {

constexpr int kDefaultColour = -1;  // whatever the terminal starts with

struct ModelCell {
  char ch = '\0';  // never drawn
  int fg = kDefaultColour;
  int bg = kDefaultColour;
};

struct TerminalModel {
  int rows = kRows;
  int cols = kCols;
  std::vector<ModelCell> cells;
  int fg = kDefaultColour;  // PC palette numbers
  int bg = kDefaultColour;
  int row = 1;
  int col = 1;
  bool cursor_known = false;  // false at the start and after a write to the last column
  int cursor_visible = -1;    // -1: never set
  int cursor_style = -1;      // the last cursor-style number sent, -1: never set
  std::vector<std::string> faults;
  // What this terminal has: without bce an erase leaves the default colours,
  // with it the pen's, or its background only; a sequence it does not have
  // is a fault.
  TerminalCaps caps;

  ModelCell& at(int r, int c) { return cells[static_cast<std::size_t>((r - 1) * cols + (c - 1))]; }
  const ModelCell& at(int r, int c) const {
    return cells[static_cast<std::size_t>((r - 1) * cols + (c - 1))];
  }
};

// A terminal of `rows` x `cols`, at least 25 x 80, showing nothing yet.
TerminalModel make_terminal(int rows = kRows, int cols = kCols, TerminalCaps caps = {});

void apply(TerminalModel& t, std::string_view bytes);

// "" when the terminal shows `s` as a PC would: every character and
// background, the foreground of every non-blank and of the blank under a
// visible cursor, the border colour beyond the screen, and the cursor's
// place, visibility and kind (block or underline, where the terminal has
// cursor shapes). Without bce the border
// area may show the default colours instead: only spaces written there
// could paint it. Otherwise the first fault
// or difference, for a test message.
std::string difference(const TerminalModel& t, const Screen& s);

}  // namespace ffl::testing
