#pragma once
// Expected screen rows for tests, written out as a reader checks them by eye.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "console/screen.h"

namespace ffl::testing {

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// An 80-column row holding each text at its column, blanks elsewhere.
inline std::string cells(std::initializer_list<std::pair<int, std::string_view>> texts) {
  std::string row(kCols, ' ');
  for (const auto& [col, text] : texts) row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return row;
}

}  // namespace ffl::testing
