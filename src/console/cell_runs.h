#pragma once
// Stretches of a screen row, found and marked a word at a time rather than
// cell by cell: most rows the renderer sees are a few long runs of one blank.

#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstring>

#include "console/screen.h"

namespace ffl {

using ScreenRow = std::array<Cell, kCols>;

// The first byte that differs between two words, counted in memory order.
inline int first_byte_differing(std::uint64_t x, std::uint64_t y) {
  if constexpr (std::endian::native == std::endian::little) {
    return std::countr_zero(x ^ y) / 8;
  } else {
    return std::countl_zero(x ^ y) / 8;
  }
}

// How many cells from the first on are equal in `a` and `b`, at most `n`.
// Eight cells are three words, compared at once; where they differ, the
// differing byte tells the cell.
inline int equal_cells(const Cell* a, const Cell* b, int n) {
  static_assert(sizeof(Cell) == 3, "eight cells must be three words");
  // The first of eight cells that differs, 8 when none does.
  const auto first_differing = [](const Cell* x, const Cell* y) {
    for (int k = 0; k < 3; ++k) {
      std::uint64_t u, v;
      std::memcpy(&u, reinterpret_cast<const char*>(x) + 8 * k, sizeof u);
      std::memcpy(&v, reinterpret_cast<const char*>(y) + 8 * k, sizeof v);
      if (u != v) return (8 * k + first_byte_differing(u, v)) / 3;
    }
    return 8;
  };
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    if (const int d = first_differing(a + i, b + i); d < 8) return i + d;
  }
  if (i == n) return n;
  // The last eight again, overlapping cells already found equal.
  if (n >= 8) return n - 8 + first_differing(a + n - 8, b + n - 8);
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// The last column of c..to up to which every cell equals the one in column
// c. A letter's neighbour is looked at first, as text rarely repeats.
inline int same_until(const ScreenRow& row, int c, int to = kCols) {
  const auto i = static_cast<std::size_t>(c);
  if (c >= to || !(row[i] == row[i - 1])) return c;
  return c + 1 + equal_cells(row.data() + i, row.data() + i + 1, to - c - 1);
}

// The bits of the columns from c on, and of those up to c, for c from 0 to
// kCols + 1, column b being bit (b - 1) % 64 of word (b - 1) / 64: a range of
// columns is the masks of its two ends.
namespace column_masks {
static_assert(kCols > 64 && kCols <= 128, "two words hold a row");
using Words = std::array<std::uint64_t, 2>;
constexpr std::array<Words, kCols + 2> make(bool from) {
  std::array<Words, kCols + 2> m{};
  for (int c = 0; c <= kCols + 1; ++c) {
    for (int b = 1; b <= kCols; ++b) {
      if (from ? b < c : b > c) continue;
      m[static_cast<std::size_t>(c)][static_cast<std::size_t>(b - 1) / 64] |= std::uint64_t{1} << (b - 1) % 64;
    }
  }
  return m;
}
inline constexpr std::array<Words, kCols + 2> kFrom = make(true);
inline constexpr std::array<Words, kCols + 2> kUpTo = make(false);
}  // namespace column_masks

// A set of the columns 1 to 80, set, cleared and searched by ranges.
class Columns {
  using Words = column_masks::Words;

 public:
  Columns() = default;
  explicit Columns(const std::bitset<kCols>& b)
      : words_{(b & std::bitset<kCols>(~std::uint64_t{0})).to_ullong(), (b >> 64).to_ullong()} {}
  std::bitset<kCols> bits() const { return std::bitset<kCols>(words_[1]) << 64 | std::bitset<kCols>(words_[0]); }

  bool has(int c) const { return ((words_[word(c)] >> (c - 1) % 64) & 1) != 0; }

  // Columns from..to, both included, on or off.
  void set(int from, int to, bool on) {
    for (std::size_t k = 0; k < 2; ++k) {
      const std::uint64_t m = column_masks::kFrom[index(from)][k] & column_masks::kUpTo[index(to)][k];
      words_[k] = on ? words_[k] | m : words_[k] & ~m;
    }
  }

  // The first column from c on in the set; kCols + 1 when there is none.
  int first_from(int c) const {
    for (std::size_t k = 0; k < 2; ++k) {
      const std::uint64_t m = words_[k] & column_masks::kFrom[index(c)][k];
      if (m != 0) return static_cast<int>(k) * 64 + std::countr_zero(m) + 1;
    }
    return kCols + 1;
  }

  // The first column from c on not in the set; kCols + 1 when there is none.
  int first_clear_from(int c) const {
    for (std::size_t k = 0; k < 2; ++k) {
      const std::uint64_t m = ~words_[k] & column_masks::kFrom[index(c)][k];
      if (m != 0) return static_cast<int>(k) * 64 + std::countr_zero(m) + 1;
    }
    return kCols + 1;
  }

  // The last column of from..to in the set; from - 1 when there is none.
  int last_in(int from, int to) const {
    for (std::size_t k = 2; k-- > 0;) {
      const std::uint64_t m = words_[k] & column_masks::kFrom[index(from)][k] & column_masks::kUpTo[index(to)][k];
      if (m != 0) return static_cast<int>(k) * 64 + 63 - std::countl_zero(m) + 1;
    }
    return from - 1;
  }

  bool operator==(const Columns&) const = default;

 private:
  static std::size_t word(int c) { return static_cast<std::size_t>(c - 1) / 64; }
  static std::size_t index(int c) { return static_cast<std::size_t>(c); }

  Words words_{};
};

}  // namespace ffl
