#include "console/screen.h"

#include <algorithm>

#include "numbers/number.h"

namespace ffl {
namespace {

void scroll_up(Screen& s) {
  std::move(s.cells.begin() + 1, s.cells.end(), s.cells.begin());
  s.cells[kRows - 1].fill(Cell{' ', s.fg, s.bg});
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
  for (auto& r : s.cells) r.fill(Cell{' ', s.fg, s.bg});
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
  for (char ch : text) write_char(s, ch);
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
  for (int i = 0; i < length; ++i) write_char(s, ' ');
}

void blank_row(Screen& s, int row) { blank_field(s, row, 1, kCols); }

void set_cursor_shape(Screen& s, int top, int bottom) {
  s.cursor_top = top;
  s.cursor_bottom = bottom;
}

std::string text_at(const Screen& s, int row, int col, int length) {
  std::string out;
  for (int c = col; c < col + length && c <= kCols; ++c) out += s.at(row, c).ch;
  return out;
}

std::string row_text(const Screen& s, int row) { return text_at(s, row, 1, kCols); }

}  // namespace ffl
