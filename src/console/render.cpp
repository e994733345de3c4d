#include "console/render.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ffl {
namespace {

// Rows are compared as bytes before any cell is looked at.
static_assert(sizeof(Cell) == 3, "a cell must have no padding");

// PC palette order (black, blue, green, cyan, red, magenta, brown, grey) in
// ANSI colour numbers, which run black, red, green, yellow, blue, ...
constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr char kEsc = '\x1b';

using Row = std::array<Cell, kCols>;
using Marks = std::bitset<kCols>;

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

void put_number(std::string& out, int n) {
  char buf[12];
  const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
  out.append(buf, end);
}

void put_csi(std::string& out, int n, char final) {
  out += kEsc;
  out += '[';
  if (n != 1) put_number(out, n);
  out += final;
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

void put_horizontal(std::string& out, Horizontal h, int from, int to) {
  switch (h.how) {
    case Along::kStay: break;
    case Along::kReturn: out += '\r'; break;
    case Along::kBackspaces: out.append(static_cast<std::size_t>(from - to), '\b'); break;
    case Along::kBack: put_csi(out, from - to, 'D'); break;
    case Along::kForward: put_csi(out, to - from, 'C'); break;
    case Along::kColumn: put_csi(out, to, 'G'); break;
    case Along::kReturnForward:
      out += '\r';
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
  std::string& bytes;
  Pen& pen;
  const TerminalCaps& caps;
  int row = 0;  // terminal cursor; 0 when not known
  int col = 0;
};

void put_move(Out& o, const Move& m, int r, int c) {
  switch (m.way) {
    case Way::kAbsolute:
      o.bytes += kEsc;
      o.bytes += '[';
      if (r != 1 || c != 1) put_number(o.bytes, r);
      if (c != 1) {
        o.bytes += ';';
        put_number(o.bytes, c);
      }
      o.bytes += 'H';
      break;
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
      if (o.col != 1) o.bytes += '\r';
      o.bytes.append(static_cast<std::size_t>(r - o.row), '\n');
      put_horizontal(o.bytes, m.along, 1, c);
      break;
  }
  o.row = r;
  o.col = c;
}

void move_to(Out& o, int r, int c) {
  if (o.row == r && o.col == c) return;
  put_move(o, plan_move(o.row, o.col, r, c, o.caps), r, c);
}

// Sets the colours that differ; -1 leaves one as it is.
void use_pen(Out& o, int fg, int bg) {
  const bool set_fg = fg >= 0 && o.pen.fg != fg;
  const bool set_bg = bg >= 0 && o.pen.bg != bg;
  if (!set_fg && !set_bg) return;
  o.bytes += kEsc;
  o.bytes += '[';
  if (set_fg) put_number(o.bytes, ansi_foreground(fg));
  if (set_fg && set_bg) o.bytes += ';';
  if (set_bg) put_number(o.bytes, ansi_background(bg));
  o.bytes += 'm';
  if (set_fg) o.pen.fg = fg;
  if (set_bg) o.pen.bg = bg;
}

// The part of the display one row's work touches.
struct RowWork {
  Out& o;
  int r;
  Row& shown;
  Marks& stale;
  const Row& next;

  const Cell& want(int c) const { return next[static_cast<std::size_t>(c - 1)]; }

  // The terminal now holds the wanted cell drawn in foreground `fg`.
  void settle(int c, int fg) {
    shown[static_cast<std::size_t>(c - 1)] = want(c);
    stale[static_cast<std::size_t>(c - 1)] = fg != want(c).fg;
  }

  // The terminal now holds the wanted blank, erased in the pen: in its
  // foreground, or, where an erase keeps only the background, in the
  // terminal's own.
  void settle_erased(int c) {
    settle(c, o.pen.fg);
    if (!o.caps.erase_keeps_foreground && o.pen.fg != kTerminalDefault) stale.set(static_cast<std::size_t>(c - 1));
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

  void write_cell(int c, int fg) {
    // Cells hold printable text already; a stray byte must still never
    // reach the terminal as a control.
    o.bytes += printable(want(c).ch);
    settle(c, fg);
    advance(c);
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

  // Bytes to get from (row, col) to column c of this row.
  int reach_cost(int row, int col, int c) const {
    const int cost = plan_move(row, col, r, c, o.caps).cost;
    if (row == r && col >= 1 && col < c && c - col < cost && can_rewrite(col, c)) return c - col;
    return cost;
  }

  // To column c: over a short stretch of unchanged cells by writing them
  // again, otherwise by the shortest move.
  void reach(int c) {
    if (o.row == r && o.col >= 1 && o.col < c && c - o.col < plan_move(o.row, o.col, r, c, o.caps).cost &&
        can_rewrite(o.col, c)) {
      for (int g = o.col; g < c; ++g) write_cell(g, o.pen.fg);
      return;
    }
    move_to(o, r, c);
  }
};

// The first and last columns whose bytes differ, found a word at a time;
// first > last when the rows are equal.
struct Span {
  int first = kCols + 1;
  int last = 0;
};

Span differing_span(const Row& a, const Row& b) {
  const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
  const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
  constexpr std::size_t kBytes = sizeof(Row);
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  static_assert(kBytes % kWord == 0, "a row is whole words");
  const auto word_differs = [&](std::size_t at) {
    std::uint64_t x, y;
    std::memcpy(&x, pa + at, kWord);
    std::memcpy(&y, pb + at, kWord);
    return x != y;
  };
  std::size_t lo = 0;
  while (lo < kBytes && !word_differs(lo)) lo += kWord;
  if (lo == kBytes) return {};
  std::size_t hi = kBytes - kWord;
  while (!word_differs(hi)) hi -= kWord;
  std::size_t first = lo, last = hi + kWord - 1;
  while (pa[first] == pb[first]) ++first;
  while (pa[last] == pb[last]) --last;
  return {static_cast<int>(first / sizeof(Cell)) + 1, static_cast<int>(last / sizeof(Cell)) + 1};
}

// The cells in the span that look different, by column less one; a blank
// that differs only in its foreground is taken as it is.
struct RowPlan {
  std::array<bool, kCols> dirty{};
  Span span;
};

RowPlan plan_row(RowWork& w) {
  RowPlan p;
  p.span = differing_span(w.shown, w.next);
  for (int c = p.span.first; c <= p.span.last; ++c) {
    const auto i = static_cast<std::size_t>(c - 1);
    const Cell& have = w.shown[i];
    const Cell& want = w.want(c);
    if (have == want) continue;
    if (!looks_same(have, want)) {
      p.dirty[i] = true;
    } else {
      w.stale.set(i);
      w.shown[i] = want;
    }
  }
  return p;
}

int next_dirty(const RowPlan& p, int from) {
  for (int c = std::max(from, p.span.first); c <= p.span.last; ++c) {
    if (p.dirty[static_cast<std::size_t>(c - 1)]) return c;
  }
  return kCols + 1;
}

enum class Blanking { kSpaces, kEraseChars, kEraseLine };

// Blanks from column c (blank in the pen's background) up to the last
// changed one of the run, by the cheapest of spaces, erase-characters and,
// where the rest of the row is that blank, erase-to-end-of-line.
// Returns the next changed column.
int blank_run(RowWork& w, const RowPlan& p, int c, bool line_erase_ok) {
  const int bg = w.want(c).bg;
  // Without background-colour erase the blanks are spaces, written in their
  // own foreground too, so that a cursor that comes to one later shows it
  // right: a run then has one foreground.
  const bool as_spaces = !w.o.caps.bce;
  const auto blank_in_bg = [&](int g) {
    const Cell& b = w.want(g);
    return is_blank(b) && b.bg == bg && (!as_spaces || b.fg == w.want(c).fg);
  };
  // Changed cells lie in the span only.
  int end = c;
  int last = c;
  while (end < p.span.last && blank_in_bg(end + 1)) {
    ++end;
    if (p.dirty[static_cast<std::size_t>(end - 1)]) last = end;
  }
  const int n = last - c + 1;
  const int after = next_dirty(p, last + 1);

  // Setting the next text's foreground with this background costs less
  // than a second sequence.
  int fg = -1;
  if (w.o.pen.bg != bg && after <= kCols && !is_blank(w.want(after)) && w.want(after).bg == bg) {
    fg = w.want(after).fg;
  }
  if (as_spaces) fg = w.want(c).fg;
  use_pen(w.o, fg, bg);

  int spaces = n;
  int erase = csi_length(n);
  if (after <= kCols) {
    spaces += last < kCols ? w.reach_cost(w.r, last + 1, after) : w.reach_cost(0, 0, after);
    erase += w.reach_cost(w.r, c, after);
  } else if (last == kCols) {
    // Spaces up to column 80 lose the cursor, which costs a long move later.
    spaces += 2;
  }
  // Without background-colour erase only spaces paint blanks.
  const TerminalCaps& caps = w.o.caps;
  if (!caps.bce || !caps.erase_chars) erase = kNoWay;
  Blanking how = erase < spaces ? Blanking::kEraseChars : Blanking::kSpaces;
  if (caps.bce && line_erase_ok && after > kCols && 3 < std::min(spaces, erase)) {
    while (end < kCols && blank_in_bg(end + 1)) ++end;
    if (end == kCols) how = Blanking::kEraseLine;
  }

  switch (how) {
    case Blanking::kSpaces:
      for (int g = c; g <= last; ++g) w.write_cell(g, w.o.pen.fg);
      break;
    case Blanking::kEraseChars:
      put_csi(w.o.bytes, n, 'X');
      for (int g = c; g <= last; ++g) w.settle_erased(g);
      break;
    case Blanking::kEraseLine:
      w.o.bytes += "\x1b[K";
      for (int g = c; g <= kCols; ++g) w.settle_erased(g);
      return kCols + 1;
  }
  return after;
}

// Brings one row of the terminal from what it shows to the wanted row.
// Erasing to the end of the line also erases whatever border lies beyond
// column 80, so it is used only in that colour or with no border.
void encode_row(RowWork w, bool fits_exactly, int border) {
  const RowPlan p = plan_row(w);
  const bool line_erase_ok = fits_exactly || w.want(kCols).bg == border;
  for (int c = next_dirty(p, 1); c <= kCols;) {
    w.reach(c);
    const Cell& want = w.want(c);
    if (is_blank(want)) {
      c = blank_run(w, p, c, line_erase_ok);
    } else {
      use_pen(w.o, want.fg, want.bg);
      w.write_cell(c, want.fg);
      c = next_dirty(p, c + 1);
    }
  }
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

RowWork row_work(Out& o, Display& d, const Screen& next, int r) {
  const auto i = static_cast<std::size_t>(r - 1);
  return RowWork{o, r, d.shown.cells[i], d.stale[i], next.cells[i]};
}

void place_cursor(Out& o, Display& d, const Screen& next, bool fresh) {
  const int r = cursor_row(next);
  const int c = cursor_col(next);
  if (next.cursor_visible) {
    // A block cursor shows the foreground of the blank it stands on, so
    // a stale one is written again. The stale blanks after it in its
    // colours go with it: the echoes of the next keys then move the cursor
    // onto blanks that are right already.
    const Marks& stale = d.stale[static_cast<std::size_t>(r - 1)];
    if (stale[static_cast<std::size_t>(c - 1)]) {
      RowWork w = row_work(o, d, next, r);
      const Cell under = w.want(c);
      int end = c;
      while (end < kCols && stale[static_cast<std::size_t>(end)] && w.want(end + 1) == under) ++end;
      w.reach(c);
      use_pen(o, under.fg, under.bg);
      for (int g = c; g <= end; ++g) w.write_cell(g, under.fg);
    }
    // The echo of the next key then needs no colours of its own.
    use_pen(o, pen_colour(next.fg), pen_colour(next.bg));
  }
  // A typed blank moves the cursor on: writing the cell again is shortest.
  row_work(o, d, next, r).reach(c);
  if (fresh || d.shown.cursor_visible != next.cursor_visible) {
    o.bytes += next.cursor_visible ? "\x1b[?25h" : "\x1b[?25l";
  }
  if (o.caps.cursor_shapes && (fresh || block_cursor(d.shown) != block_cursor(next))) {
    o.bytes += block_cursor(next) ? "\x1b[2 q" : "\x1b[4 q";
  }
}

// The cells are right already; the rest of the screen's state follows.
void settle_screen(Display& d, const Screen& next) {
  Screen& s = d.shown;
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

using RowMask = std::bitset<kRows>;

// The rows whose bytes differ: the one comparison done before any cell work.
RowMask changed_rows(const Display& d, const Screen& next) {
  RowMask m;
  for (std::size_t i = 0; i < kRows; ++i) {
    if (!same_row(d.shown.cells[i], next.cells[i])) m.set(i);
  }
  return m;
}

bool same_cursor(const Screen& s, const Screen& next) {
  return cursor_row(s) == cursor_row(next) && cursor_col(s) == cursor_col(next) &&
         s.cursor_visible == next.cursor_visible && block_cursor(s) == block_cursor(next);
}

void encode_changes(Display& d, const Screen& next, const RowMask& changed, std::string& bytes) {
  Out o{bytes, d.pen, d.caps, cursor_row(d.shown), cursor_col(d.shown)};
  for (int r = 1; r <= kRows; ++r) {
    if (changed[static_cast<std::size_t>(r - 1)]) encode_row(row_work(o, d, next, r), d.fits_exactly, next.border & 15);
  }
  place_cursor(o, d, next, false);
  settle_screen(d, next);
}

// The colours most blanks of `next` have, in background `bg` where one is
// given (-1: the most common one): clearing to them leaves the most cells
// right, and the fewest blanks a cursor may come to in another foreground.
// The colours counted, the 16 of the palette and the terminal's own.
constexpr int kColourSlots = 17;
int slot_of(std::uint8_t c) { return c == kTerminalDefault ? 16 : c & 15; }
std::uint8_t colour_of(int slot) { return static_cast<std::uint8_t>(slot == 16 ? int{kTerminalDefault} : slot); }

Cell common_blank(const Screen& next, int given_bg, int fallback_fg) {
  // Counted by colour pair; a row of one cell, as most blank rows are, is
  // counted whole.
  int count[kColourSlots][kColourSlots] = {};
  int per_bg[kColourSlots] = {};
  for (const Row& row : next.cells) {
    if (std::memcmp(row.data(), row.data() + 1, sizeof(Row) - sizeof(Cell)) == 0) {
      if (is_blank(row[0])) {
        count[slot_of(row[0].bg)][slot_of(row[0].fg)] += kCols;
        per_bg[slot_of(row[0].bg)] += kCols;
      }
      continue;
    }
    for (const Cell& c : row) {
      if (!is_blank(c)) continue;
      ++count[slot_of(c.bg)][slot_of(c.fg)];
      ++per_bg[slot_of(c.bg)];
    }
  }
  const int bg = given_bg >= 0 ? slot_of(static_cast<std::uint8_t>(given_bg))
                               : static_cast<int>(std::max_element(per_bg, per_bg + kColourSlots) - per_bg);
  // No blank in that background: any foreground will do.
  if (per_bg[bg] == 0) return Cell{' ', static_cast<std::uint8_t>(fallback_fg), colour_of(bg)};
  const auto fg = std::max_element(count[bg], count[bg] + kColourSlots) - count[bg];
  return Cell{' ', colour_of(static_cast<int>(fg)), colour_of(bg)};
}

// Clears the terminal, then draws what differs from the clearing. With a
// border area the clearing paints it in the border colour. Without
// background-colour erase the clearing leaves the terminal's default
// colours, which no cell has: every cell is drawn.
void repaint(Display& d, const Screen& next, std::string& bytes, bool fresh) {
  if (fresh) d.pen = Pen{};
  Out o{bytes, d.pen, d.caps, fresh ? 0 : cursor_row(d.shown), fresh ? 0 : cursor_col(d.shown)};
  Cell cleared{' ', kTerminalDefault, kTerminalDefault};
  if (d.caps.bce) {
    cleared = common_blank(next, d.fits_exactly ? -1 : next.border & 15, o.pen.fg >= 0 ? o.pen.fg : pen_colour(next.fg));
    if (next.cursor_visible) {
      const Cell& under = next.at(cursor_row(next), cursor_col(next));
      if (is_blank(under) && under.bg == cleared.bg) cleared.fg = under.fg;
    }
    use_pen(o, cleared.fg, cleared.bg);
  }
  bytes += "\x1b[2J";
  for (Row& row : d.shown.cells) row.fill(cleared);
  // Erased in the pen (without bce, in the terminal's own colours).
  const bool foreground_lost = !d.caps.erase_keeps_foreground && cleared.fg != kTerminalDefault;
  for (Marks& m : d.stale) {
    if (foreground_lost) {
      m.set();
    } else {
      m.reset();
    }
  }
  for (int r = 1; r <= kRows; ++r) encode_row(row_work(o, d, next, r), d.fits_exactly, next.border & 15);
  place_cursor(o, d, next, fresh);
  settle_screen(d, next);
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
  std::string bytes;
  if (!d.known) {
    repaint(d, next, bytes, true);
    return bytes;
  }
  // Only a clearing paints the border area.
  if (!d.fits_exactly && d.caps.bce && d.shown.border != next.border) {
    repaint(d, next, bytes, false);
    return bytes;
  }
  const RowMask changed = changed_rows(d, next);
  if (changed.none() && same_cursor(d.shown, next)) return bytes;
  // A few changed rows never come cheaper by clearing.
  if (changed.count() < 3) {
    encode_changes(d, next, changed, bytes);
    return bytes;
  }
  Display cleared = d;
  std::string redraw;
  repaint(cleared, next, redraw, false);
  encode_changes(d, next, changed, bytes);
  if (redraw.size() < bytes.size()) {
    d = cleared;
    return redraw;
  }
  return bytes;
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
