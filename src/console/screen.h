#pragma once
// The 25 x 80 text screen as plain data, and the drawing primitives on it.
// Nothing here talks to a terminal: the renderer sends what changed.
//
// Rows and columns count from 1. Writing advances the cursor; a character in
// column 80 leaves the cursor just past the row (column 81), and the next
// character wraps to column 1 of the following row. A line end always goes to
// column 1 of the next row; on row 25 both scroll the screen up one row.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "text/printable.h"

namespace ffl {

constexpr int kRows = 25;
constexpr int kCols = 80;

// The PC text palette numbers the operations use.
enum Colour : std::uint8_t {
  kBlack = 0,
  kBlue = 1,
  kLightGrey = 7,
  kLightGreen = 10,
  kLightRed = 12,
  kYellow = 14,
  // The colours in force at start-up: the terminal's own, whatever they are.
  // No operation sets them; a screen starts in them.
  kTerminalDefault = 0xff,
};

struct Cell {
  char ch = ' ';
  std::uint8_t fg = kTerminalDefault;
  std::uint8_t bg = kTerminalDefault;
  bool operator==(const Cell&) const = default;
};

struct Screen {
  std::array<std::array<Cell, kCols>, kRows> cells{};
  int row = 1;  // cursor, 1-based; col may be kCols + 1 (pending wrap)
  int col = 1;
  std::uint8_t fg = kTerminalDefault;  // colours of the next write
  std::uint8_t bg = kTerminalDefault;
  std::uint8_t border = kBlack;
  bool cursor_visible = true;
  int cursor_top = 6;  // cursor shape as a pair of scan lines
  int cursor_bottom = 7;

  Cell& at(int r, int c) { return cells[r - 1][c - 1]; }
  const Cell& at(int r, int c) const { return cells[r - 1][c - 1]; }
  bool operator==(const Screen&) const = default;
};

void clear_screen(Screen& s);
void locate(Screen& s, int row, int col);
// Colours of the next writes; a negative border leaves the border as it is.
void set_colours(Screen& s, int fg, int bg, int border = -1);
// The usual yellow on blue with a blue border.
void normal_colours(Screen& s);
void write_char(Screen& s, char ch);
void write_text(Screen& s, std::string_view text);
void line_end(Screen& s);
// Text followed by a line end: the common case.
void write_line(Screen& s, std::string_view text);
void write_at(Screen& s, int row, int col, std::string_view text);

// A fixed line of a screen: each is written at its place with a line end.
struct TextAt {
  int row, col;
  std::string_view text;
};
void write_lines(Screen& s, std::span<const TextAt> lines);

// Prompts and emphasised lines in `fg` on blue with a blue border, for as
// long as this lives; then yellow on blue again, also when a failure unwinds.
struct Emphasis {
  Screen& screen;
  Emphasis(Screen& s, Colour fg) : screen(s) { set_colours(s, fg, kBlue, kBlue); }
  ~Emphasis() { normal_colours(screen); }
  Emphasis(const Emphasis&) = delete;
  Emphasis& operator=(const Emphasis&) = delete;
};
void write_number(Screen& s, float value);
void tab_to(Screen& s, int col);
// Erases `length` cells from (row, col) by writing blanks; the cursor ends
// after them.
void blank_field(Screen& s, int row, int col, int length);
void blank_row(Screen& s, int row);
void set_cursor_shape(Screen& s, int top, int bottom);
// The tall block cursor of the update and game-stats dialogues.
inline void dialogue_cursor(Screen& s) { set_cursor_shape(s, 1, 31); }

}  // namespace ffl
