/*
 * Plays a program's output bytes into a grid of cells, then compares that grid with the Screen it
 * should show. A model comes from make_terminal(), takes bytes through apply() as often as needed,
 * and is judged by difference(). Escape sequences pass from read_sequence(), which parses them, to
 * control_sequence(), which acts on them. Output the model does not accept stops nothing: it is
 * added to the model's faults, and difference() reports the first of these before it looks at any
 * cell.
 */
#include "testing/terminal_model.h"

#include <algorithm>

namespace ffl::testing {
namespace {

// ANSI colours 0 to 7 (black, red, green, yellow, blue, magenta, cyan, white)
// as PC palette numbers.
constexpr int kPcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Sequence {
  bool private_marker = false;
  std::vector<int> params;  // -1 where a parameter was left out
  std::string intermediates;
  char final = '\0';
};

// A parameter left out and a written 0 both give the fallback, so "0;0H" goes to row 1, column 1
// just as "H" does.
int param(const Sequence& q, std::size_t i, int fallback) {
  if (i >= q.params.size() || q.params[i] < 0) return fallback;
  return q.params[i] == 0 ? fallback : q.params[i];
}

void fault(TerminalModel& t, const std::string& what) { t.faults.push_back(what); }

// Row and column mean nothing while the cursor is unknown, so callers skip their action on false.
// Only an absolute move (H or f) makes it known again.
bool need_cursor(TerminalModel& t, const char* what) {
  if (!t.cursor_known) fault(t, std::string(what) + " from a cursor that is not known");
  return t.cursor_known;
}

// Blanks columns `from` to `to`, both included, without moving the cursor. With bce the blanks
// take the current background; without it they fall back to the default colours.
void erase(TerminalModel& t, int r, int from, int to) {
  ModelCell blank{' ', kDefaultColour, kDefaultColour};
  if (t.caps.bce) blank = ModelCell{' ', t.caps.erase_keeps_foreground ? t.fg : kDefaultColour, t.bg};
  for (int c = from; c <= to; ++c) t.at(r, c) = blank;
}

bool declared(TerminalModel& t, bool has, const char* what) {
  if (!has) fault(t, std::string(what) + " the terminal does not have");
  return has;
}

void write(TerminalModel& t, char ch) {
  if (!need_cursor(t, "a character")) return;
  t.at(t.row, t.col) = ModelCell{ch, t.fg, t.bg};
  if (t.col == t.cols) {
    t.cursor_known = false;  // terminals differ on where it goes now
  } else {
    ++t.col;
  }
}

// A left-out parameter counts as 0 and resets both colours. Bright colours add 8 to the palette
// number: 94 gives kPcOfAnsi[4] + 8 = 9. Attributes such as bold (1) are faults, as the cells hold
// colours only.
void select_graphic(TerminalModel& t, const Sequence& q) {
  std::vector<int> ps = q.params;
  if (ps.empty()) ps.push_back(0);
  for (int p : ps) {
    if (p <= 0) {
      t.fg = t.bg = kDefaultColour;
    } else if (p == 39) {
      t.fg = kDefaultColour;
    } else if (p == 49) {
      t.bg = kDefaultColour;
    } else if (p >= 30 && p <= 37) {
      t.fg = kPcOfAnsi[p - 30];
    } else if (p >= 90 && p <= 97) {
      t.fg = kPcOfAnsi[p - 90] + 8;
    } else if (p >= 40 && p <= 47) {
      t.bg = kPcOfAnsi[p - 40];
    } else if (p >= 100 && p <= 107) {
      t.bg = kPcOfAnsi[p - 100] + 8;
    } else {
      fault(t, "graphic rendition " + std::to_string(p));
    }
  }
}

void control_sequence(TerminalModel& t, const Sequence& q) {
  const auto plain = [&q] { return !q.private_marker && q.intermediates.empty(); };
  if (q.private_marker && q.final == 'h' && q.params == std::vector<int>{25}) {
    t.cursor_visible = 1;
  } else if (q.private_marker && q.final == 'l' && q.params == std::vector<int>{25}) {
    t.cursor_visible = 0;
  } else if (!q.private_marker && q.intermediates == " " && q.final == 'q') {
    // The outer max turns a left-out parameter, held as -1, into style 0.
    if (declared(t, t.caps.cursor_shapes, "a cursor shape")) t.cursor_style = std::max(0, q.params.empty() ? 0 : q.params[0]);
  } else if (plain() && (q.final == 'H' || q.final == 'f')) {
    // Needs no known cursor, unlike the other moves, and stops at the last row and column when the
    // target lies beyond them.
    t.row = std::min(param(q, 0, 1), t.rows);
    t.col = std::min(param(q, 1, 1), t.cols);
    t.cursor_known = true;
  } else if (plain() && q.final >= 'A' && q.final <= 'D') {
    if (!need_cursor(t, "a relative move")) return;
    const int n = param(q, 0, 1);
    if (q.final == 'A') t.row = std::max(1, t.row - n);
    if (q.final == 'B') t.row = std::min(t.rows, t.row + n);
    if (q.final == 'C') t.col = std::min(t.cols, t.col + n);
    if (q.final == 'D') t.col = std::max(1, t.col - n);
  } else if (plain() && q.final == 'G') {
    // A missing capability ends the test at once, so one sequence does not add a second fault
    // about the cursor.
    if (declared(t, t.caps.column_moves, "a column move") && need_cursor(t, "a column move")) {
      t.col = std::min(param(q, 0, 1), t.cols);
    }
  } else if (plain() && q.final == 'd') {
    if (declared(t, t.caps.row_moves, "a row move") && need_cursor(t, "a row move")) {
      t.row = std::min(param(q, 0, 1), t.rows);
    }
  } else if (plain() && q.final == 'J' && q.params == std::vector<int>{2}) {
    for (int r = 1; r <= t.rows; ++r) erase(t, r, 1, t.cols);
  } else if (plain() && q.final == 'K' && (q.params.empty() || q.params == std::vector<int>{0})) {
    if (need_cursor(t, "an erase to the end of the line")) erase(t, t.row, t.col, t.cols);
  } else if (plain() && q.final == 'X') {
    if (declared(t, t.caps.erase_chars, "an erase of characters") && need_cursor(t, "an erase of characters")) {
      // The count includes the cursor's own cell, hence the - 1: at column 78 of 80, a count of 5
      // would end at 82 and is cut to 80.
      erase(t, t.row, t.col, std::min(t.cols, t.col + param(q, 0, 1) - 1));
    }
  } else if (plain() && q.final == 'm') {
    select_graphic(t, q);
  } else {
    fault(t, std::string("unknown sequence ending in '") + q.final + "'");
  }
}

// Reads one control sequence after ESC [; returns the bytes it took.
std::size_t read_sequence(TerminalModel& t, std::string_view b, std::size_t i) {
  Sequence q;
  std::size_t k = i;
  if (k < b.size() && b[k] == '?') {
    q.private_marker = true;
    ++k;
  }
  // -1 marks a parameter with no digits yet: "5;" gives {5, -1}, while a sequence without digits
  // or semicolons leaves the list empty.
  int current = -1;
  bool any = false;
  for (; k < b.size() && ((b[k] >= '0' && b[k] <= '9') || b[k] == ';'); ++k) {
    any = true;
    if (b[k] == ';') {
      q.params.push_back(current);
      current = -1;
    } else {
      current = (current < 0 ? 0 : current * 10) + (b[k] - '0');
    }
  }
  if (any) q.params.push_back(current);
  for (; k < b.size() && b[k] >= 0x20 && b[k] <= 0x2f; ++k) q.intermediates += b[k];
  if (k >= b.size()) {
    fault(t, "a sequence cut off");
    // Takes all the remaining bytes, which ends the loop in apply(). Nothing is carried over, so a
    // sequence must arrive whole within one call.
    return b.size() - i;
  }
  q.final = b[k];
  control_sequence(t, q);
  return k + 1 - i;
}

// A screen's colour as the model keeps it.
int model_colour(std::uint8_t c) { return c == kTerminalDefault ? kDefaultColour : c; }

std::string where(int r, int c) {
  return std::string("(").append(std::to_string(r)).append(", ").append(std::to_string(c)) + ")";
}

std::string describe(const ModelCell& m) {
  return std::string("'") + m.ch + "' " + std::to_string(m.fg) + " on " + std::to_string(m.bg);
}

// A negative span, top below bottom, counts as tall; 6 to 7 has span 1 and is an underline.
bool tall_cursor(const Screen& s) {
  // Scan lines 6 to 7 are the low underline; the tall pairs are blocks.
  const int span = s.cursor_bottom - s.cursor_top;
  return span < 0 || span >= 3;
}

}  // namespace

TerminalModel make_terminal(int rows, int cols, TerminalCaps caps) {
  TerminalModel t;
  t.caps = caps;
  // Never smaller than the Screen, so every cell of it has a counterpart; rows and columns beyond
  // it are border.
  t.rows = std::max(rows, kRows);
  t.cols = std::max(cols, kCols);
  t.cells.assign(static_cast<std::size_t>(t.rows * t.cols), ModelCell{});
  return t;
}

void apply(TerminalModel& t, std::string_view b) {
  for (std::size_t i = 0; i < b.size();) {
    const char ch = b[i];
    if (ch >= 0x20 && ch < 0x7f) {
      write(t, ch);
      ++i;
    } else if (ch == '\r') {
      if (need_cursor(t, "a carriage return")) t.col = 1;
      ++i;
    } else if (ch == '\n') {
      if (need_cursor(t, "a line feed")) {
        // Both faults are recorded without stopping the move: the column stays, and the row stays
        // at the last one, since the model does not scroll.
        if (t.col != 1) fault(t, "a line feed off column 1");
        if (t.row == t.rows) fault(t, "a line feed that scrolls");
        t.row = std::min(t.rows, t.row + 1);
      }
      ++i;
    } else if (ch == '\b') {
      if (need_cursor(t, "a backspace")) t.col = std::max(1, t.col - 1);
      ++i;
    } else if (ch == '\x1b' && i + 1 < b.size() && b[i + 1] == '[') {
      i += 2 + read_sequence(t, b, i + 2);
    } else {
      fault(t, "control byte " + std::to_string(static_cast<unsigned char>(ch)));
      ++i;
    }
  }
}

// Returns an empty string when all agrees, otherwise a description of the first mismatch.
std::string difference(const TerminalModel& t, const Screen& s) {
  if (!t.faults.empty()) return "fault: " + t.faults.front();
  const int cursor_r = std::clamp(s.row, 1, kRows);
  const int cursor_c = std::clamp(s.col, 1, kCols);
  for (int r = 1; r <= t.rows; ++r) {
    for (int c = 1; c <= t.cols; ++c) {
      const ModelCell& got = t.at(r, c);
      if (r > kRows || c > kCols) {
        // Without bce an erase cannot paint the border colour, so the default background is
        // accepted there too.
        const bool painted = got.bg == s.border || (!t.caps.bce && got.bg == kDefaultColour);
        if (got.ch != ' ' || !painted) {
          return "border at " + where(r, c) + " shows " + describe(got);
        }
        continue;
      }
      const Cell& cell = s.at(r, c);
      const ModelCell want{cell.ch, model_colour(cell.fg), model_colour(cell.bg)};
      const bool under_cursor = s.cursor_visible && r == cursor_r && c == cursor_c;
      // A blank shows no foreground, so a difference there counts only under a visible cursor.
      const bool fg_matters = want.ch != ' ' || under_cursor;
      if (got.ch != want.ch || got.bg != want.bg || (fg_matters && got.fg != want.fg)) {
        return "cell " + where(r, c) + " shows " + describe(got) + ", wanted " + describe(want);
      }
    }
  }
  // Also reached when the last character written filled the last column and no absolute move
  // followed.
  if (!t.cursor_known) return "cursor left unknown";
  if (t.row != cursor_r || t.col != cursor_c) {
    return "cursor at " + where(t.row, t.col) + ", wanted " + where(cursor_r, cursor_c);
  }
  if (t.cursor_visible != (s.cursor_visible ? 1 : 0)) return "cursor visibility";
  // A terminal without cursor shapes keeps the one it has.
  if (!t.caps.cursor_shapes) return "";
  // DECSCUSR: 1 and 2 are blocks, 3 and 4 underlines.
  const bool block = t.cursor_style == 1 || t.cursor_style == 2;
  const bool underline = t.cursor_style == 3 || t.cursor_style == 4;
  // A tall cursor needs a block and any other an underline, so style 0, or one above 4, fails
  // either way.
  if (tall_cursor(s) ? !block : !underline) return "cursor style " + std::to_string(t.cursor_style);
  return "";
}

}  // namespace ffl::testing
