#include "console/render.h"

#include <algorithm>

namespace ffl {
namespace {

// PC palette order (black, blue, green, cyan, red, magenta, brown, grey) in
// ANSI colour numbers, which run black, red, green, yellow, blue, ...
constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Cell contents are printable already; a stray byte must still never reach
// the terminal as a control.
char safe(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return c >= 0x20 && c < 0x7f ? ch : '?';
}

// A frame being built, with what the terminal will know once it gets there.
struct Out {
  std::string bytes;
  Pen& pen;
  int row = 0;  // terminal cursor; 0 when not known
  int col = 0;
};

void move_to(Out& o, int row, int col) {
  if (o.row == row && o.col == col) return;
  o.bytes += "\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'H';
  o.row = row;
  o.col = col;
}

void use_colours(Out& o, int fg, int bg) {
  std::string params;
  if (o.pen.fg != fg) params = std::to_string(ansi_foreground(fg));
  if (o.pen.bg != bg) {
    if (!params.empty()) params += ';';
    params += std::to_string(ansi_background(bg));
  }
  if (params.empty()) return;
  o.bytes += "\x1b[" + params + 'm';
  o.pen = Pen{fg, bg};
}

void put_cell(Out& o, int row, int col, const Cell& cell) {
  move_to(o, row, col);
  use_colours(o, cell.fg & 15, cell.bg & 15);
  o.bytes += safe(cell.ch);
  if (col < kCols) {
    o.col = col + 1;
  } else {
    // The terminal now waits to wrap; never rely on where it would go.
    o.row = 0;
    o.col = 0;
  }
}

// The model's scan-line pairs: a short one low in the cell is the PC's
// underline cursor, everything else a block.
bool block_cursor(const Screen& s) {
  const int span = s.cursor_bottom - s.cursor_top;
  return span < 0 || span >= 3;
}

void place_cursor(Out& o, const Screen* previous, const Screen& next) {
  // A pending wrap shows the cursor on the last column.
  move_to(o, std::clamp(next.row, 1, kRows), std::clamp(next.col, 1, kCols));
  if (previous == nullptr || previous->cursor_visible != next.cursor_visible) {
    o.bytes += next.cursor_visible ? "\x1b[?25h" : "\x1b[?25l";
  }
  if (previous == nullptr || block_cursor(*previous) != block_cursor(next)) {
    o.bytes += block_cursor(next) ? "\x1b[2 q" : "\x1b[4 q";
  }
}

std::string full_redraw(const Screen& next, Pen& pen) {
  Out o{"", pen};
  // Erasing takes the current background, which paints the area around the
  // screen in the border colour.
  o.bytes = "\x1b[0;" + std::to_string(ansi_background(next.border & 15)) + "m\x1b[2J";
  pen = Pen{-1, next.border & 15};
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) put_cell(o, r, c, next.at(r, c));
  }
  place_cursor(o, nullptr, next);
  return std::move(o.bytes);
}

}  // namespace

int ansi_foreground(int pc) { return (pc & 8 ? 90 : 30) + kAnsiOrder[pc & 7]; }
int ansi_background(int pc) { return (pc & 8 ? 100 : 40) + kAnsiOrder[pc & 7]; }

std::string render(const Screen* previous, const Screen& next, Pen& pen) {
  if (previous == nullptr || previous->border != next.border) return full_redraw(next, pen);
  // The terminal cursor stands where the previous frame put it.
  Out o{"", pen, std::clamp(previous->row, 1, kRows), std::clamp(previous->col, 1, kCols)};
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      if (previous->at(r, c) != next.at(r, c)) put_cell(o, r, c, next.at(r, c));
    }
  }
  place_cursor(o, previous, next);
  return std::move(o.bytes);
}

std::string render_too_small(Pen& pen) {
  pen = Pen{};
  return std::string("\x1b[0m\x1b[2J\x1b[1;1H") + kTooSmallText + "\x1b[2;1H" +
         kTooSmallHowToLeave;
}

}  // namespace ffl
