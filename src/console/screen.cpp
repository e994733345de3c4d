#include "console/screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "numbers/number.h"

namespace ffl {
namespace {

// A cell is its character and then its colours, with no padding, so that
// blanks are written a word at a time.
static_assert(sizeof(Cell) == 3 && offsetof(Cell, fg) == 1 && offsetof(Cell, bg) == 2);

// `n` cells from `at` set to `c`: eight at a time as three words.
void fill_cells(Cell* at, int n, Cell c) {
  unsigned char eight[8 * sizeof(Cell)];
  for (std::size_t k = 0; k < 8; ++k) std::memcpy(eight + k * sizeof(Cell), &c, sizeof(Cell));
  auto* bytes = reinterpret_cast<unsigned char*>(at);
  int i = 0;
  for (; i + 8 <= n; i += 8) std::memcpy(bytes + static_cast<std::size_t>(i) * sizeof(Cell), eight, sizeof eight);
  for (; i < n; ++i) at[i] = c;
}

void scroll_up(Screen& s) {
  std::move(s.cells.begin() + 1, s.cells.end(), s.cells.begin());
  fill_cells(s.cells[kRows - 1].data(), kCols, Cell{' ', s.fg, s.bg});
}

void next_row(Screen& s) {
  s.col = 1;
  if (s.row == kRows) {
    scroll_up(s);
  } else {
    ++s.row;
  }
}

}  // namespace

void clear_screen(Screen& s) {
  // One row filled, then copied: whole rows copy faster than cells are set.
  fill_cells(s.cells[0].data(), kCols, Cell{' ', s.fg, s.bg});
  std::fill(s.cells.begin() + 1, s.cells.end(), s.cells[0]);
  s.row = 1;
  s.col = 1;
}

void locate(Screen& s, int row, int col) {
  s.row = std::clamp(row, 1, kRows);
  s.col = std::clamp(col, 1, kCols);
}

void set_colours(Screen& s, int fg, int bg, int border) {
  s.fg = static_cast<std::uint8_t>(fg & 15);
  s.bg = static_cast<std::uint8_t>(bg & 15);
  if (border >= 0) s.border = static_cast<std::uint8_t>(border & 15);
}

void normal_colours(Screen& s) { set_colours(s, kYellow, kBlue, kBlue); }

void write_char(Screen& s, char ch) {
  if (s.col > kCols) next_row(s);
  s.at(s.row, s.col) = Cell{printable(ch), s.fg, s.bg};
  ++s.col;
}

void write_text(Screen& s, std::string_view text) {
  // What fits on the cursor's row goes straight into its cells.
  const std::size_t room = s.col <= kCols ? static_cast<std::size_t>(kCols + 1 - s.col) : 0;
  const std::size_t n = std::min(room, text.size());
  Cell* cell = &s.at(s.row, std::min(s.col, kCols));
  // The colours held apart: the cells written could otherwise be them.
  const std::uint8_t fg = s.fg;
  const std::uint8_t bg = s.bg;
  for (std::size_t i = 0; i < n; ++i) cell[i] = Cell{printable(text[i]), fg, bg};
  s.col += static_cast<int>(n);
  for (char ch : text.substr(n)) write_char(s, ch);
}

void line_end(Screen& s) { next_row(s); }

void write_line(Screen& s, std::string_view text) {
  write_text(s, text);
  line_end(s);
}

void write_at(Screen& s, int row, int col, std::string_view text) {
  locate(s, row, col);
  write_text(s, text);
}

void write_lines(Screen& s, std::span<const TextAt> lines) {
  for (const TextAt& line : lines) {
    locate(s, line.row, line.col);
    write_line(s, line.text);
  }
}

void write_number(Screen& s, float value) { write_text(s, standard_number(value)); }

void tab_to(Screen& s, int col) {
  if (s.col > col) line_end(s);
  while (s.col < col) write_char(s, ' ');
}

void blank_field(Screen& s, int row, int col, int length) {
  locate(s, row, col);
  // As blanks written from there: what fits on the row at once, the rest a
  // character at a time, wrapping and scrolling as writing does.
  const int room = kCols + 1 - s.col;
  const int n = std::clamp(length, 0, room);
  fill_cells(&s.at(s.row, s.col), n, Cell{' ', s.fg, s.bg});
  s.col += n;
  for (int left = length - n; left > 0; --left) write_char(s, ' ');
}

void blank_row(Screen& s, int row) { blank_field(s, row, 1, kCols); }

void set_cursor_shape(Screen& s, int top, int bottom) {
  s.cursor_top = top;
  s.cursor_bottom = bottom;
}

}  // namespace ffl
