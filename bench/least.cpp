#include "bench/least.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

namespace ffl::bench {
namespace {

constexpr long kNever = std::numeric_limits<long>::max() / 4;

bool is_blank(const Cell& c) { return c.ch == ' '; }

// A blank's foreground cannot be seen.
bool looks_same(const Cell& have, const Cell& want) {
  return have.ch == want.ch && have.bg == want.bg && (have.fg == want.fg || is_blank(want));
}

int digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// ESC [ n <final>, a count of 1 left out.
int csi(int n) { return 3 + (n == 1 ? 0 : digits(n)); }

// Along a row: carriage return, backspaces, back, forward, to a column, or
// a carriage return and forward.
int along(int from, int to) {
  if (from == to) return 0;
  int best = csi(to);
  if (to == 1) best = 1;
  if (to < from) best = std::min({best, from - to, csi(from - to)});
  if (to > from) best = std::min(best, csi(to - from));
  if (to > 1) best = std::min(best, 1 + csi(to - 1));
  return best;
}

int absolute(int row, int col) {
  if (col == 1) return 3 + (row == 1 ? 0 : digits(row));
  return 4 + digits(row) + digits(col);
}

// The shortest cursor move; r0 is 0 when the cursor is not known. After a
// write to column 80 the cursor stands there.
int move_cost(int r0, int c0, int r, int c) {
  if (r0 == 0) return absolute(r, c);
  c0 = std::min(c0, kCols);
  if (r0 == r && c0 == c) return 0;
  int best = absolute(r, c);
  const int vertical = r == r0 ? 0 : std::min(csi(std::abs(r - r0)), csi(r));
  best = std::min(best, vertical + along(c0, c));
  if (r != r0) {
    // To the first column of a row below or above, then along it.
    best = std::min(best, csi(std::abs(r - r0)) + along(1, c));
  }
  if (r > r0) best = std::min(best, (c0 != 1 ? 1 : 0) + (r - r0) + along(1, c));
  return best;
}

struct PenState {
  int fg = -1;
  int bg = -1;
};

int sgr_cost(const PenState& have, int fg, int bg) {
  const bool set_fg = fg >= 0 && have.fg != fg;
  const bool set_bg = bg >= 0 && have.bg != bg;
  if (!set_fg && !set_bg) return 0;
  return 3 + (set_fg ? digits(ansi_foreground(fg)) : 0) + (set_fg && set_bg ? 1 : 0) +
         (set_bg ? digits(ansi_background(bg)) : 0);
}

// Cursor and pen after some of the frame's work.
struct State {
  int row = 0, col = 0;
  PenState pen;
  std::uint32_t key() const {
    return static_cast<std::uint32_t>(row) << 24 | static_cast<std::uint32_t>(col) << 16 |
           static_cast<std::uint32_t>(pen.fg + 1) << 8 | static_cast<std::uint32_t>(pen.bg + 1);
  }
};

using States = std::unordered_map<std::uint32_t, std::pair<State, long>>;

void offer(States& s, const State& st, long cost) {
  auto [it, fresh] = s.try_emplace(st.key(), st, cost);
  if (!fresh && cost < it->second.second) it->second.second = cost;
}

struct Item {
  int row, col;
};

// One way of doing the frame's cells: from `base`, what the terminal shows
// once the clearing (if any) is done.
struct Plan {
  const Screen& next;
  const std::array<std::array<Cell, kCols>, kRows>& base;
  bool fits_exactly;
  std::vector<int> fgs;  // the foregrounds text has: worth setting with a background
  std::vector<Item> items;

  const Cell& want(int r, int c) const { return next.at(r, c); }

  // Cells [from, to) of row r can be written again in `pen` as they stand.
  bool rewritable(int r, int from, int to, const PenState& pen) const {
    if (pen.bg < 0) return false;
    for (int c = from; c < to; ++c) {
      const Cell& w = want(r, c);
      if (w.bg != pen.bg || (!is_blank(w) && w.fg != pen.fg)) return false;
    }
    return true;
  }

  int reach(const State& s, int r, int c) const {
    const int move = move_cost(s.row, s.col, r, c);
    if (s.row == r && s.col >= 1 && s.col < c && c - s.col < move && rewritable(r, s.col, c, s.pen)) {
      return c - s.col;
    }
    return move;
  }

  // The pens a blank in background `bg` may be painted with, each with its cost.
  template <typename Then>
  void blank_pens(const PenState& pen, int bg, Then then) const {
    if (pen.bg == bg) then(pen, 0);
    then(PenState{pen.fg, bg}, sgr_cost(pen, -1, bg));
    for (int fg : fgs) then(PenState{fg, bg}, sgr_cost(pen, fg, bg));
  }

  void from_state(std::vector<States>& dp, std::size_t i, const State& s, long cost) const {
    const Item it = items[i];
    const Cell& w = want(it.row, it.col);
    const long to_it = cost + reach(s, it.row, it.col);
    // Written as a character.
    if (!is_blank(w)) {
      offer(dp[i + 1], State{it.row, it.col + 1, PenState{w.fg, w.bg}}, to_it + sgr_cost(s.pen, w.fg, w.bg) + 1);
      return;
    }
    blank_pens(s.pen, w.bg, [&](const PenState& pen, int pen_cost) {
      const long here = to_it + pen_cost;
      offer(dp[i + 1], State{it.row, it.col + 1, pen}, here + 1);
      // Erased: a run of characters up to any later changed one, or the rest
      // of the row, with the cursor left where it was.
      int c = it.col;
      std::size_t j = i;
      while (c <= kCols && is_blank(want(it.row, c)) && want(it.row, c).bg == w.bg) {
        if (j < items.size() && items[j].row == it.row && items[j].col == c) {
          offer(dp[j + 1], State{it.row, it.col, pen}, here + csi(c - it.col + 1));
          ++j;
        }
        ++c;
      }
      if (c > kCols && (fits_exactly || w.bg == (next.border & 15))) {
        offer(dp[j], State{it.row, it.col, pen}, here + 3);
      }
    });
  }

  long run(const State& start, long start_cost) {
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 1; c <= kCols; ++c) {
        if (!looks_same(base[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)], want(r, c))) {
          items.push_back({r, c});
        }
      }
    }
    std::vector<States> dp(items.size() + 1);
    offer(dp[0], start, start_cost);
    for (std::size_t i = 0; i < items.size(); ++i) {
      for (const auto& [key, entry] : dp[i]) from_state(dp, i, entry.first, entry.second);
      States().swap(dp[i]);
    }
    const int r = std::clamp(next.row, 1, kRows);
    const int c = std::clamp(next.col, 1, kCols);
    long best = kNever;
    for (const auto& [key, entry] : dp[items.size()]) best = std::min(best, entry.second + reach(entry.first, r, c));
    return best;
  }
};

bool block_cursor(const Screen& s) {
  const int span = s.cursor_bottom - s.cursor_top;
  return span < 0 || span >= 3;
}

}  // namespace

long least_bytes(const Start& from, const Screen& next, bool fits_exactly) {
  std::vector<int> fgs;
  std::vector<int> bgs;
  for (const auto& row : next.cells) {
    for (const Cell& c : row) {
      if (!is_blank(c) && std::find(fgs.begin(), fgs.end(), c.fg) == fgs.end()) fgs.push_back(c.fg);
      if (std::find(bgs.begin(), bgs.end(), c.bg) == bgs.end()) bgs.push_back(c.bg);
    }
  }
  const State start{from.row, from.col, PenState{from.pen.fg, from.pen.bg}};
  long best = kNever;
  if (from.shown != nullptr) {
    Plan plan{next, from.shown->cells, fits_exactly, fgs, {}};
    best = plan.run(start, 0);
  }
  // Cleared first, in a background of the screen's (the border's when the
  // clearing also paints the area beyond it).
  if (!fits_exactly) bgs.assign(1, next.border & 15);
  for (int bg : bgs) {
    std::array<std::array<Cell, kCols>, kRows> cleared;
    for (auto& row : cleared) row.fill(Cell{' ', 0, static_cast<std::uint8_t>(bg)});
    Plan plan{next, cleared, fits_exactly, fgs, {}};
    plan.blank_pens(start.pen, bg, [&](const PenState& pen, int pen_cost) {
      best = std::min(best, plan.run(State{start.row, start.col, pen}, pen_cost + 4));
      plan.items.clear();
    });
  }
  const bool fresh = from.shown == nullptr;
  if (fresh || from.shown->cursor_visible != next.cursor_visible) best += 6;
  if (fresh || block_cursor(*from.shown) != block_cursor(next)) best += 5;
  return best;
}

}  // namespace ffl::bench
