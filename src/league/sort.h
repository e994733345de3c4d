#pragma once
// The one sort routine: gap-halving exchange sort on slots 1 to n, in place.
// The caller says when two records are out of order. Written by hand because
// users see the order it leaves equal records in, which no library sort
// promises.

#include <array>
#include <string_view>
#include <utility>

namespace ffl {

// out_of_order(a, b) gets the records of places i and i + gap, i < i + gap.
template <typename Table, typename OutOfOrder>
void gap_sort(Table& table, long n, OutOfOrder out_of_order) {
  if (n > 1) (void)Table::index(n);  // a count past the table is code 9, as on any table
  // The exchanges are made on slot numbers, each record moved once at the
  // end: a record holds texts, dearer to exchange than a number.
  std::array<long, Table::kSize + 1> slots{};
  const auto slot_at = [&](long place) -> long& { return slots[static_cast<std::size_t>(place)]; };
  for (long place = 1; place <= n; ++place) slot_at(place) = place;
  // The slots are within the table, looked at above.
  const auto at = [&](long place) -> const auto& { return table.rows[static_cast<std::size_t>(slot_at(place) - 1)]; };
  for (long gap = n / 2; gap > 0; gap /= 2) {
    for (long k = 1; k <= gap; ++k) {
      bool exchanged = true;
      while (exchanged) {
        exchanged = false;
        for (long i = k; i <= n - gap; i += gap) {
          if (out_of_order(at(i), at(i + gap))) {
            std::swap(slot_at(i), slot_at(i + gap));
            exchanged = true;
          }
        }
      }
    }
  }
  // Place p takes the record of slot_at(p). Each cycle of that order is
  // followed from its first place, whose record is held aside meanwhile.
  for (long start = 1; start <= n; ++start) {
    if (slot_at(start) == start) continue;
    auto held = std::move(table[start]);
    long place = start;
    for (long next = slot_at(place); next != start; next = slot_at(place)) {
      table[place] = std::move(table[next]);
      slot_at(place) = place;
      place = next;
    }
    table[place] = std::move(held);
    slot_at(place) = place;
  }
}

// Text keys compare by character code; a text that begins another is smaller.
inline bool text_greater(std::string_view a, std::string_view b) { return a > b; }

}  // namespace ffl
