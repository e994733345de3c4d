#pragma once
// The text of a screen model's cells, for tests to compare with what they
// expect.

#include <string>

#include "console/screen.h"

namespace ffl {

// The text of `length` cells from (row, col), up to the end of the row.
inline std::string text_at(const Screen& s, int row, int col, int length) {
  std::string out;
  for (int c = col; c < col + length && c <= kCols; ++c) out += s.at(row, c).ch;
  return out;
}

inline std::string row_text(const Screen& s, int row) { return text_at(s, row, 1, kCols); }

}  // namespace ffl
