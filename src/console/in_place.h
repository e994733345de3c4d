#pragma once
// Values typed or corrected where they stand on a screen: the short in-place
// entries of the statistics screens and the player change menu (a field
// blanked, the prompt and the typed line on it, the cursor left on the row),
// and the values shown beside a menu.

#include <algorithm>
#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "numbers/number.h"

namespace ffl {

// Blanks a shown value before another is written or typed there: the usual
// `width` columns, or the whole old value when it ran longer, so none of its
// tail is left beside the new one.
inline void blank_value(Screen& s, int row, int col, int width, std::string_view shown) {
  blank_field(s, row, col, std::max(width, static_cast<int>(shown.size())));
}

struct InPlaceField {
  int row;
  int col;
  int width;  // blanked before each asking; 0 asks over what stands there
  std::string_view prompt;
};

// Asks until `take(line)` accepts the typed line. A refused answer is erased
// whole, also where it ran past the field, so no stale digit stands beside
// the next answer.
template <typename Take>
void ask_in_place(Console& con, const InPlaceField& field, Take take) {
  Screen& s = con.screen;
  std::size_t written = static_cast<std::size_t>(field.width);
  for (;;) {
    blank_field(s, field.row, field.col, static_cast<int>(written));
    locate(s, field.row, field.col);
    const std::string line = line_entry(con, field.prompt, Ask::kNoQuestionMark, AfterEntry::kStayOnLine);
    if (take(line)) return;
    written = std::max(written, field.prompt.size() + line.size());
  }
}

// A number asked in place until `accept(value)` takes it, compared as typed.
template <typename Accept>
float number_in_place(Console& con, const InPlaceField& field, Accept accept) {
  float value = 0;
  ask_in_place(con, field, [&](const std::string& line) {
    value = parse_number(line);
    return accept(value);
  });
  return value;
}

}  // namespace ffl
