#include "console/render.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "console/cell_runs.h"

namespace ffl {
namespace {

// Rows are compared as bytes before any cell is looked at.
static_assert(sizeof(Cell) == 3, "a cell must have no padding");

// PC palette order (black, blue, green, cyan, red, magenta, brown, grey) in
// ANSI colour numbers, which run black, red, green, yellow, blue, ...
constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr char kEsc = '\x1b';

using Row = ScreenRow;
using Marks = std::bitset<kCols>;

// A row of one cell throughout, as most blank rows are.
bool uniform(const Row& row) { return std::memcmp(row.data(), row.data() + 1, sizeof(Row) - sizeof(Cell)) == 0; }

bool is_blank(const Cell& c) { return c.ch == ' '; }

// A screen's colour as the pen takes it: a palette entry or the terminal's own.
int pen_colour(std::uint8_t c) { return c == kTerminalDefault ? int{c} : c & 15; }

// A blank's foreground cannot be seen, so it need not be sent.
bool looks_same(const Cell& have, const Cell& want) {
  return have.ch == want.ch && have.bg == want.bg && (have.fg == want.fg || is_blank(want));
}

int digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// ESC [ n <final>, with a count of 1 left out.
int csi_length(int n) { return 3 + (n == 1 ? 0 : digits(n)); }

// A frame's bytes. Most pieces are a few bytes: they gather in a block
// before going to the string.
class Bytes {
 public:
  // Room for `n` more bytes (at most a block), to be written and then kept.
  char* room(std::size_t n) {
    if (used_ + n > sizeof block_) flush();
    return block_ + used_;
  }
  void keep(std::size_t n) { used_ += n; }

  void add(char c) {
    *room(1) = c;
    keep(1);
  }
  void add(std::string_view s) {
    std::memcpy(room(s.size()), s.data(), s.size());
    keep(s.size());
  }
  void add(std::size_t count, char c) {
    for (std::size_t n; count > 0; count -= n) {
      n = std::min(count, sizeof block_);
      std::memset(room(n), c, n);
      keep(n);
    }
  }

  std::size_t size() const { return out_.size() + used_; }
  std::string take() {
    flush();
    return std::move(out_);
  }

 private:
  void flush() {
    out_.append(block_, used_);
    used_ = 0;
  }

  char block_[256];
  std::size_t used_ = 0;
  std::string out_;
};

// A control sequence, ESC [ ..., written straight into the bytes.
class Sequence {
 public:
  explicit Sequence(Bytes& bytes) : bytes_(bytes), start_(bytes.room(kMost)), end_(start_) { add(kEsc).add('['); }
  Sequence& add(char c) {
    *end_++ = c;
    return *this;
  }
  // Counts and colour numbers stay below 1000.
  Sequence& number(int n) {
    if (n < 0 || n >= 1000) {
      end_ = std::to_chars(end_, start_ + kMost, n).ptr;
      return *this;
    }
    if (n >= 100) add(static_cast<char>('0' + n / 100));
    if (n >= 10) add(static_cast<char>('0' + n / 10 % 10));
    return add(static_cast<char>('0' + n % 10));
  }
  void end(char final) {
    add(final);
    bytes_.keep(static_cast<std::size_t>(end_ - start_));
  }

 private:
  static constexpr std::size_t kMost = 32;
  Bytes& bytes_;
  char* start_;
  char* end_;
};

void put_csi(Bytes& out, int n, char final) {
  Sequence s(out);
  if (n != 1) s.number(n);
  s.end(final);
}

// The ways along a row, each sent only where it is the shortest.
enum class Along { kStay, kReturn, kBackspaces, kBack, kForward, kColumn, kReturnForward };

struct Horizontal {
  Along how = Along::kStay;
  int cost = 0;
};

// Dearer than any move, for a way the terminal does not have.
constexpr int kNoWay = 1000;

Horizontal horizontal(int from, int to, const TerminalCaps& caps) {
  if (from == to) return {};
  Horizontal best{Along::kColumn, caps.column_moves ? csi_length(to) : kNoWay};
  const auto consider = [&best](Along how, int cost) {
    if (cost < best.cost) best = {how, cost};
  };
  if (to == 1) consider(Along::kReturn, 1);
  if (to < from) {
    consider(Along::kBackspaces, from - to);
    consider(Along::kBack, csi_length(from - to));
  } else {
    consider(Along::kForward, csi_length(to - from));
  }
  if (to > 1) consider(Along::kReturnForward, 1 + csi_length(to - 1));
  return best;
}

void put_horizontal(Bytes& out, Horizontal h, int from, int to) {
  switch (h.how) {
    case Along::kStay: break;
    case Along::kReturn: out.add('\r'); break;
    case Along::kBackspaces: out.add(static_cast<std::size_t>(from - to), '\b'); break;
    case Along::kBack: put_csi(out, from - to, 'D'); break;
    case Along::kForward: put_csi(out, to - from, 'C'); break;
    case Along::kColumn: put_csi(out, to, 'G'); break;
    case Along::kReturnForward:
      out.add('\r');
      put_csi(out, to - 1, 'C');
      break;
  }
}

// An absolute move; or up, down or to a row, then along it; or line feeds,
// which are only sent from column 1 so that a terminal adding a carriage
// return to each one still lands in the same place.
enum class Way { kAbsolute, kVertical, kLineFeeds };

struct Move {
  Way way = Way::kAbsolute;
  int cost = 0;
  Horizontal along;
};

int absolute_length(int row, int col) {
  if (col == 1) return 3 + (row == 1 ? 0 : digits(row));
  return 4 + digits(row) + digits(col);
}

// Up or down by a count, or to a row where the terminal has that.
bool by_count(int from, int to, const TerminalCaps& caps) {
  return !caps.row_moves || csi_length(std::abs(to - from)) <= csi_length(to);
}

int vertical_length(int from, int to, const TerminalCaps& caps) {
  if (from == to) return 0;
  return by_count(from, to, caps) ? csi_length(std::abs(to - from)) : csi_length(to);
}

// The shortest way from (r0, c0) to (r, c); r0 is 0 when the cursor is not known.
Move plan_move(int r0, int c0, int r, int c, const TerminalCaps& caps) {
  Move best{Way::kAbsolute, absolute_length(r, c), {}};
  if (r0 == 0) return best;
  const Horizontal h = horizontal(c0, c, caps);
  if (const int cost = vertical_length(r0, r, caps) + h.cost; cost < best.cost) best = {Way::kVertical, cost, h};
  if (r > r0) {
    const Horizontal from_start = horizontal(1, c, caps);
    const int cost = (c0 != 1 ? 1 : 0) + (r - r0) + from_start.cost;
    if (cost < best.cost) best = {Way::kLineFeeds, cost, from_start};
  }
  return best;
}

// A frame being built, with what the terminal will know once it gets there.
struct Out {
  Bytes& bytes;
  Pen& pen;
  const TerminalCaps& caps;
  int row = 0;  // terminal cursor; 0 when not known
  int col = 0;
};

void put_move(Out& o, const Move& m, int r, int c) {
  switch (m.way) {
    case Way::kAbsolute: {
      Sequence s(o.bytes);
      if (r != 1 || c != 1) s.number(r);
      if (c != 1) s.add(';').number(c);
      s.end('H');
      break;
    }
    case Way::kVertical:
      if (r != o.row) {
        const int n = std::abs(r - o.row);
        if (by_count(o.row, r, o.caps)) {
          put_csi(o.bytes, n, r > o.row ? 'B' : 'A');
        } else {
          put_csi(o.bytes, r, 'd');
        }
      }
      put_horizontal(o.bytes, m.along, o.col, c);
      break;
    case Way::kLineFeeds:
      if (o.col != 1) o.bytes.add('\r');
      o.bytes.add(static_cast<std::size_t>(r - o.row), '\n');
      put_horizontal(o.bytes, m.along, 1, c);
      break;
  }
  o.row = r;
  o.col = c;
}

// Sets the colours that differ; -1 leaves one as it is. Mostly they are
// set already.
void set_pen(Out& o, int fg, int bg) {
  const bool set_fg = fg >= 0 && o.pen.fg != fg;
  const bool set_bg = bg >= 0 && o.pen.bg != bg;
  Sequence s(o.bytes);
  if (set_fg) s.number(ansi_foreground(fg));
  if (set_fg && set_bg) s.add(';');
  if (set_bg) s.number(ansi_background(bg));
  s.end('m');
  if (set_fg) o.pen.fg = fg;
  if (set_bg) o.pen.bg = bg;
}

inline void use_pen(Out& o, int fg, int bg) {
  if ((fg >= 0 && o.pen.fg != fg) || (bg >= 0 && o.pen.bg != bg)) set_pen(o, fg, bg);
}

// How the cursor gets to a column of its row: over a short stretch of
// unchanged cells by writing them again, otherwise by the shortest move.
// Planned once, it is both priced and taken.
struct Reach {
  bool rewrite = false;
  Move move;
  int cost = 0;
};

// The part of the display one row's work touches.
struct RowWork {
  Out& o;
  int r;
  Columns& stale;
  const Row& next;
  bool uniform;  // the wanted row is one cell throughout

  const Cell& want(int c) const { return next[static_cast<std::size_t>(c - 1)]; }

  // The terminal now holds the wanted cells from..to drawn in foreground
  // `fg`; a blank whose own differs is stale. A run of equal cells is one
  // foreground.
  void settle(int from, int to, int fg) {
    if (uniform) {
      stale.set(from, to, want(from).fg != fg);
      return;
    }
    for (int c = from; c <= to;) {
      const int end = same_until(next, c, to);
      stale.set(c, end, want(c).fg != fg);
      c = end + 1;
    }
  }

  // The same, where cells from..run are known to be equal.
  void settle_blanks(int from, int to, int run, int fg) {
    if (to <= run) {
      stale.set(from, to, want(from).fg != fg);
    } else {
      settle(from, to, fg);
    }
  }

  // The terminal now holds the wanted blanks from..to, erased in the pen: in
  // its foreground, or, where an erase keeps only the background, in the
  // terminal's own. Cells from..run are equal.
  void settle_erased(int from, int to, int run) {
    if (!o.caps.erase_keeps_foreground && o.pen.fg != kTerminalDefault) {
      stale.set(from, to, true);
    } else {
      settle_blanks(from, to, run, o.pen.fg);
    }
  }

  // After a character in column c. Past column 80 terminals differ, so the
  // cursor counts as lost there.
  void advance(int c) {
    if (c < kCols) {
      o.col = c + 1;
    } else {
      o.row = 0;
      o.col = 0;
    }
  }

  // Cells hold printable text already; a stray byte must still never reach
  // the terminal as a control.
  void put_text(int from, int to) {
    const auto n = static_cast<std::size_t>(to - from + 1);
    char* text = o.bytes.room(n);
    for (int c = from; c <= to; ++c) *text++ = printable(want(c).ch);
    o.bytes.keep(n);
  }

  // Cells [from, to) can be written again in the pen as it stands.
  bool can_rewrite(int from, int to) const {
    if (o.pen.bg < 0) return false;
    for (int g = from; g < to; ++g) {
      const Cell& w = want(g);
      if (w.bg != o.pen.bg || (!is_blank(w) && w.fg != o.pen.fg)) return false;
    }
    return true;
  }

  // From (row, col) to column c of this row.
  Reach plan_reach(int row, int col, int c) const {
    if (row == r && col == c) return {};
    // Any move along the row takes three bytes or more.
    if (row == r && col >= 1 && col < c && c - col < 3 && can_rewrite(col, c)) return {true, {}, c - col};
    const Move m = plan_move(row, col, r, c, o.caps);
    if (row == r && col >= 1 && col < c && c - col < m.cost && can_rewrite(col, c)) return {true, m, c - col};
    return {false, m, m.cost};
  }

  // `how` was planned from where the cursor stands.
  void take(const Reach& how, int c) {
    if (how.rewrite) {
      const int from = o.col;
      put_text(from, c - 1);
      settle(from, c - 1, o.pen.fg);
      advance(c - 1);
    } else if (o.row != r || o.col != c) {
      put_move(o, how.move, r, c);
    }
  }

  void reach(int c) { take(plan_reach(o.row, o.col, c), c); }
};

// The cells of a row that look different, and for the columns where such a
// stretch starts the last column of the wanted cell's run.
struct RowPlan {
  Columns dirty;
  std::array<std::uint8_t, kCols + 1> run_end{};  // 0 where not looked at
};

// A blank that differs only in its foreground is marked stale instead of
// changed. Equal cells are passed over a word at a time, and where neither
// row changes from one cell to the next the cells are taken as one stretch.
RowPlan plan_row(const Row& have, bool have_uniform, const Row& want, bool want_uniform, Columns& stale) {
  RowPlan p;
  Columns& dirty = p.dirty;
  // The last column from c on where both rows keep the cells they have in c.
  const auto joint_run = [&](int c) {
    const int want_end = want_uniform ? kCols : same_until(want, c);
    p.run_end[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(want_end);
    return have_uniform ? want_end : same_until(have, c, want_end);
  };
  for (int c = 1; c <= kCols;) {
    const auto i = static_cast<std::size_t>(c - 1);
    if (have[i] == want[i]) {
      c += equal_cells(&have[i], &want[i], kCols - c + 1);
    } else if (looks_same(have[i], want[i])) {
      const int end = joint_run(c);
      stale.set(c, end, true);
      c = end + 1;
    } else {
      // Changed cells up to the next one that looks the same.
      const int from = c;
      do {
        // A letter's neighbour mostly differs: one cell.
        const auto k = static_cast<std::size_t>(c);
        c = c < kCols && (want[k] == want[k - 1]) ? joint_run(c) + 1 : c + 1;
      } while (c <= kCols && !looks_same(have[static_cast<std::size_t>(c - 1)], want[static_cast<std::size_t>(c - 1)]));
      dirty.set(from, c - 1, true);
    }
  }
  return p;
}

// The last column of the blanks from column c on (a blank) in its
// background and, where `same_fg`, its foreground; cells c..run are equal.
int blanks_until(const Row& row, int c, int run, bool same_fg) {
  const Cell& first = row[static_cast<std::size_t>(c - 1)];
  int end = run;
  while (end < kCols) {
    const Cell& b = row[static_cast<std::size_t>(end)];
    if (!is_blank(b) || b.bg != first.bg || (same_fg && b.fg != first.fg)) break;
    end = same_until(row, end + 1);
  }
  return end;
}

enum class Blanking { kSpaces, kEraseChars, kEraseLine };

// Blanks from column c (blank in the pen's background) up to the last
// changed one of the run, by the cheapest of spaces, erase-characters and,
// where the rest of the row is that blank, erase-to-end-of-line.
// Returns the next changed column, and in `onward` the way to it from
// where the cursor is left.
int blank_run(RowWork& w, const RowPlan& p, int c, bool line_erase_ok, Reach& onward) {
  const Columns& dirty = p.dirty;
  const Cell& first = w.want(c);
  const int bg = first.bg;
  // Without background-colour erase the blanks are spaces, written in their
  // own foreground too, so that a cursor that comes to one later shows it
  // right: a run then has one foreground.
  const bool as_spaces = !w.o.caps.bce;
  const int planned_run = p.run_end[static_cast<std::size_t>(c)];
  const int run = planned_run != 0 ? planned_run : same_until(w.next, c);
  const int end = blanks_until(w.next, c, run, as_spaces);
  const int last = dirty.last_in(c, end);
  const int n = last - c + 1;
  const int after = dirty.first_from(last + 1);

  // Setting the next text's foreground with this background costs less
  // than a second sequence.
  int fg = -1;
  if (w.o.pen.bg != bg && after <= kCols && !is_blank(w.want(after)) && w.want(after).bg == bg) {
    fg = w.want(after).fg;
  }
  if (as_spaces) fg = first.fg;
  use_pen(w.o, fg, bg);

  // Without background-colour erase only spaces paint blanks.
  const TerminalCaps& caps = w.o.caps;
  const bool can_erase = caps.bce && caps.erase_chars;
  int spaces = n;
  int erase = can_erase ? csi_length(n) : kNoWay;
  Reach after_spaces, after_erase;
  if (after <= kCols) {
    // Each way costs its own bytes at least: where those settle it, the
    // other way's reach is not planned. A short run is priced as spaces first.
    const auto price_spaces = [&] {
      after_spaces = w.plan_reach(w.r, last + 1, after);
      spaces += after_spaces.cost;
    };
    const auto price_erase = [&] {
      after_erase = w.plan_reach(w.r, c, after);
      erase += after_erase.cost;
    };
    if (n <= erase) {
      price_spaces();
      if (erase < spaces) price_erase();
    } else {
      price_erase();
      if (n <= erase) price_spaces();
    }
  } else if (last == kCols) {
    // Spaces up to column 80 lose the cursor, which costs a long move later.
    spaces += 2;
  }
  Blanking how = erase < spaces ? Blanking::kEraseChars : Blanking::kSpaces;
  if (caps.bce && line_erase_ok && after > kCols && 3 < std::min(spaces, erase) && end == kCols) {
    how = Blanking::kEraseLine;
  }

  switch (how) {
    case Blanking::kSpaces:
      w.o.bytes.add(static_cast<std::size_t>(n), ' ');
      w.settle_blanks(c, last, run, w.o.pen.fg);
      w.advance(last);
      onward = after_spaces;
      break;
    case Blanking::kEraseChars:
      put_csi(w.o.bytes, n, 'X');
      w.settle_erased(c, last, run);
      onward = after_erase;
      break;
    case Blanking::kEraseLine:
      w.o.bytes.add("\x1b[K");
      w.settle_erased(c, kCols, run);
      return kCols + 1;
  }
  return after;
}

// Writes the changed letters from column c on in c's colours, as they are
// found; returns the next changed column.
int text_run(RowWork& w, const Columns& dirty, int c) {
  const Cell& first = w.want(c);
  use_pen(w.o, first.fg, first.bg);
  const int stop = dirty.first_clear_from(c);
  char* const text = w.o.bytes.room(kCols);
  const Cell* cell = &first;
  std::size_t n = 0;
  do {
    text[n++] = printable(cell->ch);
    ++cell;
  } while (c + static_cast<int>(n) < stop && !is_blank(*cell) && cell->fg == first.fg && cell->bg == first.bg);
  w.o.bytes.keep(n);
  const int end = c + static_cast<int>(n) - 1;
  w.stale.set(c, end, false);
  w.advance(end);
  return dirty.first_from(end + 1);
}

// Brings one row of the terminal from `have` to `want`, each all one cell
// where said.
void encode_row(Out& o, int r, const Row& have, bool have_uniform, const Row& want, bool want_uniform, Marks& marks,
                bool line_erase_ok) {
  if (have_uniform && want_uniform && have[0] == want[0]) return;
  Columns stale(marks);
  const RowPlan plan = plan_row(have, have_uniform, want, want_uniform, stale);
  const Columns& dirty = plan.dirty;
  RowWork w{o, r, stale, want, want_uniform};
  // After a blank run the way on is planned already.
  Reach onward;
  bool planned = false;
  for (int c = dirty.first_from(1); c <= kCols;) {
    if (planned) {
      w.take(onward, c);
    } else {
      w.reach(c);
    }
    planned = is_blank(w.want(c));
    c = planned ? blank_run(w, plan, c, line_erase_ok, onward) : text_run(w, dirty, c);
  }
  marks = stale.bits();
}

// The model's scan-line pairs: a short one low in the cell is the PC's
// underline cursor, everything else a block.
bool block_cursor(const Screen& s) {
  const int span = s.cursor_bottom - s.cursor_top;
  return span < 0 || span >= 3;
}

int cursor_row(const Screen& s) { return std::clamp(s.row, 1, kRows); }
// A pending wrap shows the cursor on the last column.
int cursor_col(const Screen& s) { return std::clamp(s.col, 1, kCols); }

using StaleRows = std::array<Marks, kRows>;

// `was` is the screen the last frame left, for its cursor.
void place_cursor(Out& o, StaleRows& stale, const Screen& was, const Screen& next, bool fresh) {
  const int r = cursor_row(next);
  const int c = cursor_col(next);
  Marks& marks = stale[static_cast<std::size_t>(r - 1)];
  Columns row_stale(marks);
  RowWork w{o, r, row_stale, next.cells[static_cast<std::size_t>(r - 1)], false};
  if (next.cursor_visible) {
    // A block cursor shows the foreground of the blank it stands on, so
    // a stale one is written again. The stale blanks after it in its
    // colours go with it: the echoes of the next keys then move the cursor
    // onto blanks that are right already.
    if (row_stale.has(c)) {
      const Cell under = w.want(c);
      int end = c;
      while (end < kCols && row_stale.has(end + 1) && w.want(end + 1) == under) ++end;
      w.reach(c);
      use_pen(o, under.fg, under.bg);
      w.put_text(c, end);
      w.settle(c, end, under.fg);
      w.advance(end);
    }
    // The echo of the next key then needs no colours of its own.
    use_pen(o, pen_colour(next.fg), pen_colour(next.bg));
  }
  // A typed blank moves the cursor on: writing the cell again is shortest.
  w.reach(c);
  marks = row_stale.bits();
  if (fresh || was.cursor_visible != next.cursor_visible) {
    o.bytes.add(next.cursor_visible ? "\x1b[?25h" : "\x1b[?25l");
  }
  if (o.caps.cursor_shapes && (fresh || block_cursor(was) != block_cursor(next))) {
    o.bytes.add(block_cursor(next) ? "\x1b[2 q" : "\x1b[4 q");
  }
}

// Rows of the screen as bits, row r being bit r - 1.
using RowMask = std::uint32_t;
static_assert(kRows <= 32, "a mask holds the rows");
constexpr RowMask kEveryRow = (RowMask{1} << kRows) - 1;

// The display shows `next`: the cells of `rows`, the others being the same
// already, and the cursor.
void settle_screen(Display& d, const Screen& next, RowMask rows) {
  Screen& s = d.shown;
  for (; rows != 0; rows &= rows - 1) {
    const auto i = static_cast<std::size_t>(std::countr_zero(rows));
    s.cells[i] = next.cells[i];
  }
  s.row = next.row;
  s.col = next.col;
  s.fg = next.fg;
  s.bg = next.bg;
  s.border = next.border;
  s.cursor_visible = next.cursor_visible;
  s.cursor_top = next.cursor_top;
  s.cursor_bottom = next.cursor_bottom;
  d.known = true;
}

bool same_row(const Row& a, const Row& b) { return std::memcmp(a.data(), b.data(), sizeof(Row)) == 0; }

// The rows whose bytes differ: the one comparison done before any cell work.
RowMask changed_rows(const Display& d, const Screen& next) {
  RowMask m = 0;
  for (std::size_t i = 0; i < kRows; ++i) {
    if (!same_row(d.shown.cells[i], next.cells[i])) m |= RowMask{1} << i;
  }
  return m;
}

bool same_cursor(const Screen& s, const Screen& next) {
  return cursor_row(s) == cursor_row(next) && cursor_col(s) == cursor_col(next) &&
         s.cursor_visible == next.cursor_visible && block_cursor(s) == block_cursor(next);
}

// The blanks of a screen by colour pair, counted a row at a time: the
// colours the clearing takes. The colours counted are the 16 of the palette
// and the terminal's own.
class BlankCount {
 public:
  // A row of one cell counts whole, others a run of equal blanks at a time.
  void add(const Row& row, bool row_uniform) {
    if (row_uniform) {
      if (is_blank(row[0])) {
        add(row[0], kCols);
      } else {
        letters_ += kCols;
      }
      return;
    }
    for (int c = 1; c <= kCols;) {
      const Cell& cell = row[static_cast<std::size_t>(c - 1)];
      if (!is_blank(cell)) {
        ++letters_;
        ++c;
        continue;
      }
      const int end = same_until(row, c);
      add(cell, end - c + 1);
      c = end + 1;
    }
  }

  // The cells counted that are not blank.
  int letters() const { return letters_; }

  // The colours most blanks have, in background `given_bg` where one is
  // given (-1: the most common one): clearing to them leaves the most cells
  // right, and the fewest blanks a cursor may come to in another foreground.
  Cell most_common(int given_bg, int fallback_fg) const {
    const int bg = given_bg >= 0 ? slot_of(static_cast<std::uint8_t>(given_bg))
                                 : static_cast<int>(std::max_element(per_bg_, per_bg_ + kSlots) - per_bg_);
    // No blank in that background: any foreground will do.
    if (per_bg_[bg] == 0) return Cell{' ', static_cast<std::uint8_t>(fallback_fg), colour_of(bg)};
    const auto fg = std::max_element(count_[bg], count_[bg] + kSlots) - count_[bg];
    return Cell{' ', colour_of(static_cast<int>(fg)), colour_of(bg)};
  }

 private:
  static constexpr int kSlots = 17;
  static int slot_of(std::uint8_t c) { return c == kTerminalDefault ? 16 : c & 15; }
  static std::uint8_t colour_of(int slot) { return static_cast<std::uint8_t>(slot == 16 ? int{kTerminalDefault} : slot); }

  void add(const Cell& blank, int n) {
    count_[slot_of(blank.bg)][slot_of(blank.fg)] += n;
    per_bg_[slot_of(blank.bg)] += n;
  }

  int count_[kSlots][kSlots] = {};
  int per_bg_[kSlots] = {};
  int letters_ = 0;
};

// What a clearing needs: the blanks counted so far, the rows found to be one
// cell throughout, and the cleared row.
struct Clearing {
  BlankCount blanks;
  std::size_t counted = 0;
  RowMask uniform = 0;
  Row row;
};

// One way of drawing a frame, a row at a time, into bytes and a pen of its
// own and into `stale`: the changed rows drawn over what the display shows,
// or a clearing and every row drawn over the cleared blank. The display gives
// only its caps, its rows and the cursor the last frame left.
//
// Before a clearing the screen's blanks are counted, a row a step. Every
// letter on it is then written, so the bytes will come to the clearing's
// four and one a letter at least: that much the pass counts as its size
// from the start.
class Pass {
 public:
  // A redraw goes on from the marks in `stale`; a clearing sets them afresh.
  Pass(const Display& d, const Screen& next, RowMask rows, bool clear, bool fresh, StaleRows& stale)
      : d_(d), next_(next), rows_(rows), fresh_(fresh), pen_(fresh ? Pen{} : d.pen), stale_(stale),
        o_{bytes_, pen_, d.caps, fresh ? 0 : cursor_row(d.shown), fresh ? 0 : cursor_col(d.shown)} {
    if (clear) clearing_.emplace();
  }
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;

  bool done() const { return done_; }
  std::size_t size() const { return std::max(bytes_.size(), floor_); }

  // Counts the blanks of a row, clears, draws the next of its rows or, when
  // they are drawn, places the cursor.
  void step() {
    if (clearing_ && clearing_->counted < kRows) {
      Clearing& c = *clearing_;
      const Row& row = next_.cells[c.counted];
      if (uniform(row)) c.uniform |= RowMask{1} << c.counted;
      c.blanks.add(row, (c.uniform >> c.counted & 1) != 0);
      ++c.counted;
      floor_ = std::strlen(kClear) + static_cast<std::size_t>(c.blanks.letters());
      if (c.counted == kRows) start_clearing();
      return;
    }
    const RowMask left = rows_ >> row_;
    if (left == 0) {
      place_cursor(o_, stale_, d_.shown, next_, fresh_);
      done_ = true;
      return;
    }
    row_ += static_cast<std::size_t>(std::countr_zero(left));
    const Row& want = next_.cells[row_];
    // Erasing to the end of the line also erases whatever border lies beyond
    // column 80, so it is used only in that colour or with no border.
    const bool line_erase = d_.fits_exactly || want[kCols - 1].bg == (next_.border & 15);
    const int r = static_cast<int>(row_) + 1;
    if (clearing_) {
      encode_row(o_, r, clearing_->row, true, want, (clearing_->uniform >> row_ & 1) != 0, stale_[row_], line_erase);
    } else {
      const Row& have = d_.shown.cells[row_];
      encode_row(o_, r, have, uniform(have), want, uniform(want), stale_[row_], line_erase);
    }
    ++row_;
  }

  void run() {
    while (!done_) step();
  }

  // The display now shows what this pass drew; its other rows than
  // `changed` show the new screen already.
  std::string show(Display& d, RowMask changed) {
    d.pen = pen_;
    if (&stale_ != &d.stale) d.stale = stale_;
    settle_screen(d, next_, changed);
    return bytes_.take();
  }

 private:
  // Clears the terminal. With a border area the clearing paints it in the
  // border colour. Without background-colour erase the clearing leaves the
  // terminal's default colours, which no cell has: every cell is drawn.
  void start_clearing() {
    Cell blank{' ', kTerminalDefault, kTerminalDefault};
    if (d_.caps.bce) {
      blank = clearing_->blanks.most_common(d_.fits_exactly ? -1 : next_.border & 15,
                                            pen_.fg >= 0 ? pen_.fg : pen_colour(next_.fg));
      if (next_.cursor_visible) {
        const Cell& under = next_.at(cursor_row(next_), cursor_col(next_));
        if (is_blank(under) && under.bg == blank.bg) blank.fg = under.fg;
      }
      use_pen(o_, blank.fg, blank.bg);
    }
    bytes_.add(kClear);
    clearing_->row.fill(blank);
    // Erased in the pen (without bce, in the terminal's own colours).
    const bool foreground_lost = !d_.caps.erase_keeps_foreground && blank.fg != kTerminalDefault;
    for (Marks& m : stale_) {
      if (foreground_lost) {
        m.set();
      } else {
        m.reset();
      }
    }
  }

  static constexpr const char* kClear = "\x1b[2J";

  const Display& d_;
  const Screen& next_;
  const RowMask rows_;
  const bool fresh_;
  std::optional<Clearing> clearing_;
  std::size_t floor_ = 0;  // bytes the pass will come to at least
  Bytes bytes_;
  Pen pen_;
  StaleRows& stale_;
  Out o_;
  std::size_t row_ = 0;
  bool done_ = false;
};

// Of a redraw of the changed rows and a repaint after a clearing, the one
// with fewer bytes, a tie going to the redraw. Each is drawn only for as long
// as it can still come out shorter: the one behind goes on.
Pass& shorter(Pass& redraw, Pass& repaint) {
  for (;;) {
    const std::size_t a = redraw.size();
    const std::size_t b = repaint.size();
    if (redraw.done() && b >= a) return redraw;
    if (repaint.done() && a > b) return repaint;
    Pass& behind = redraw.done() ? repaint : repaint.done() ? redraw : a <= b ? redraw : repaint;
    behind.step();
  }
}

}  // namespace

int ansi_foreground(int pc) {
  if (pc == kTerminalDefault) return 39;
  return (pc & 8 ? 90 : 30) + kAnsiOrder[pc & 7];
}
int ansi_background(int pc) {
  if (pc == kTerminalDefault) return 49;
  return (pc & 8 ? 100 : 40) + kAnsiOrder[pc & 7];
}

std::string render(Display& d, const Screen& next) {
  // Only a clearing paints the border area.
  if (!d.known || (!d.fits_exactly && d.caps.bce && d.shown.border != next.border)) {
    Pass repaint(d, next, kEveryRow, true, !d.known, d.stale);
    repaint.run();
    return repaint.show(d, kEveryRow);
  }
  const RowMask changed = changed_rows(d, next);
  if (changed == 0 && same_cursor(d.shown, next)) return "";
  // A few changed rows never come cheaper by clearing.
  if (std::popcount(changed) < 3) {
    Pass redraw(d, next, changed, false, false, d.stale);
    redraw.run();
    return redraw.show(d, changed);
  }
  StaleRows redraw_stale = d.stale;
  StaleRows repaint_stale;
  Pass redraw(d, next, changed, false, false, redraw_stale);
  Pass repaint(d, next, kEveryRow, true, false, repaint_stale);
  return shorter(redraw, repaint).show(d, changed);
}

std::string too_small_text(int cols, int rows) {
  return "THE WINDOW IS " + std::to_string(cols) + " X " + std::to_string(rows) + "; IT NEEDS " +
         std::to_string(kCols) + " X " + std::to_string(kRows);
}

std::string render_too_small(Display& d, int cols, int rows) {
  d.known = false;
  d.pen = Pen{};
  return "\x1b[0m\x1b[2J\x1b[1;1H" + too_small_text(cols, rows) + "\x1b[2;1H" + kTooSmallHowToLeave;
}

}  // namespace ffl
