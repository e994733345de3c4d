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

// Eight cells of `c`, as bytes: one cell, then each copy doubles them.
struct EightCells {
  unsigned char bytes[8 * sizeof(Cell)];
  explicit EightCells(Cell c) {
    std::memcpy(bytes, &c, sizeof(Cell));
    std::memcpy(bytes + sizeof(Cell), bytes, sizeof(Cell));
    std::memcpy(bytes + 2 * sizeof(Cell), bytes, 2 * sizeof(Cell));
    std::memcpy(bytes + 4 * sizeof(Cell), bytes, 4 * sizeof(Cell));
  }
};

// `n` cells from `at` set to `c`: eight at a time as three words.
void fill_cells(Cell* at, int n, Cell c) {
  const EightCells eight(c);
  auto* bytes = reinterpret_cast<unsigned char*>(at);
  int i = 0;
  for (; i + 8 <= n; i += 8) std::memcpy(bytes + static_cast<std::size_t>(i) * sizeof(Cell), eight.bytes, sizeof eight);
  for (; i < n; ++i) at[i] = c;
}

// Whether the eight characters at `text` are all printable, 0x20 to 0x7e,
// looked at as one word: a byte below 0x20 borrows into its top bit when
// 0x20 is taken from each byte, and one above 0x7e reaches its top bit when
// 1 is added, or has it already. A carry or a borrow between bytes only
// starts at a byte that is itself not printable.
bool eight_printable(const char* text) {
  constexpr std::uint64_t kEach = 0x0101010101010101;
  constexpr std::uint64_t kTop = 0x8080808080808080;
  std::uint64_t x;
  std::memcpy(&x, text, sizeof x);
  const std::uint64_t below = (x - 0x20 * kEach) & ~x & kTop;
  const std::uint64_t above = ((x + kEach) | x) & kTop;
  return (below | above) == 0;
}

// `n` characters of `text` into the cells from `cell`, in `c`'s colours.
// Eight printable ones at a time: their colours laid down as three words,
// then each character into its cell.
void put_cells(Cell* cell, std::string_view text, std::size_t n, Cell c) {
  std::size_t i = 0;
  if (n >= 8) {
    const EightCells colours(c);
    for (; i + 8 <= n && eight_printable(text.data() + i); i += 8) {
      std::memcpy(cell + i, colours.bytes, sizeof colours);
      for (std::size_t k = i; k < i + 8; ++k) cell[k].ch = text[k];
    }
  }
  for (; i < n; ++i) cell[i] = Cell{printable(text[i]), c.fg, c.bg};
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
  // One row filled, then copied: whole rows copy faster than cells are set,
  // and each copy doubles the rows filled.
  fill_cells(s.cells[0].data(), kCols, Cell{' ', s.fg, s.bg});
  auto* grid = reinterpret_cast<unsigned char*>(s.cells.data());
  constexpr std::size_t kRowBytes = sizeof s.cells[0];
  for (std::size_t filled = 1; filled < kRows; filled *= 2) {
    const std::size_t more = std::min(filled, kRows - filled);
    std::memcpy(grid + filled * kRowBytes, grid, more * kRowBytes);
  }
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
  put_cells(&s.at(s.row, std::min(s.col, kCols)), text, n, Cell{' ', s.fg, s.bg});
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

// The cursor stops at column 81 with the wrap pending, so blanking row 25 does not scroll.
void blank_row(Screen& s, int row) { blank_field(s, row, 1, kCols); }

void set_cursor_shape(Screen& s, int top, int bottom) {
  s.cursor_top = top;
  s.cursor_bottom = bottom;
}

}  // namespace ffl
