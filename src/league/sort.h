#pragma once
// The one sort routine: gap-halving exchange sort on slots 1 to n, in place,
// exchanging whole records. The caller says when two records are out of order.
// Written by hand because users see the order it leaves equal records in,
// which no library sort promises.

#include <string_view>
#include <utility>

namespace ffl {

// out_of_order(a, b) gets the records of slots i and i + gap, i < i + gap.
template <typename Table, typename OutOfOrder>
void gap_sort(Table& table, long n, OutOfOrder out_of_order) {
  for (long gap = n / 2; gap > 0; gap /= 2) {
    for (long k = 1; k <= gap; ++k) {
      bool exchanged = true;
      while (exchanged) {
        exchanged = false;
        for (long i = k; i <= n - gap; i += gap) {
          if (out_of_order(table[i], table[i + gap])) {
            std::swap(table[i], table[i + gap]);
            exchanged = true;
          }
        }
      }
    }
  }
}

// Text keys compare by character code; a text that begins another is smaller.
inline bool text_greater(std::string_view a, std::string_view b) { return a > b; }

}  // namespace ffl
