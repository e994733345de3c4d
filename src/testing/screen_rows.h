#pragma once
// Expected screen rows for tests, written out as a reader checks them by eye.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "console/screen.h"
#include "testing/screen_text.h"

namespace ffl::testing {

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// An 80-column row holding each text at its column, blanks elsewhere.
inline std::string cells(std::initializer_list<std::pair<int, std::string_view>> texts) {
  std::string row(kCols, ' ');
  for (const auto& [col, text] : texts) row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return row;
}

// The screen holds each text at the start of its row, blanks after it, and
// every row not listed is blank.
inline void expect_screen(const Screen& s, const std::map<int, std::string>& rows) {
  for (int r = 1; r <= kRows; ++r) {
    const auto it = rows.find(r);
    std::string want = it == rows.end() ? std::string() : it->second;
    if (want.size() < kCols) want.resize(kCols, ' ');
    EXPECT_EQ(row_text(s, r), want) << "row " << r;
  }
}

}  // namespace ffl::testing
