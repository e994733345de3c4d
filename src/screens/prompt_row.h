#pragma once
// A row of a dialogue screen that is typed record after record: where its
// prompt stands, and the cells erased to make the row ready for the next
// record. The erased cells are each screen's own and need not start at the
// prompt, so they are given beside it rather than counted from it.

#include <string_view>

#include "console/screen.h"

namespace ffl {

struct PromptRow {
  int row;
  int col;
  std::string_view prompt;
  int blank_col;
  int width;  // cells erased from blank_col
};

inline void locate(Screen& s, const PromptRow& p) { locate(s, p.row, p.col); }

inline void blank_row_for_next(Screen& s, const PromptRow& p) { blank_field(s, p.row, p.blank_col, p.width); }

}  // namespace ffl
