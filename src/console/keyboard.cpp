/*
 * Takes keys from a console's hooks and edits a typed line on its screen. Each awaited key comes
 * through next_key, which ends the input where no key hook is set. line_entry turns keys into
 * folded text, using echo and erase_last to keep text and screen in step, and the number and text
 * entries parse its result.
 */
#include "console/keyboard.h"

#include <utility>
#include <vector>

#include "console/keys.h"
#include "errors/errors.h"
#include "numbers/number.h"
#include "text/fold.h"

namespace ffl {
namespace {

// The typed line and the cell each of its characters was echoed to.
struct EditLine {
  // Grows and shrinks together with `cells`, one cell for each byte, so the last entries of both
  // belong to the same character.
  std::string text;
  std::vector<std::pair<int, int>> cells;
};

void echo(Screen& s, EditLine& line, char ch) {
  // Found before the write, which moves the cursor. A character written past the last column of
  // the bottom row scrolls the screen, so the cells noted earlier move up: row 25 becomes 24.
  const bool scrolls = s.col > kCols && s.row == kRows;
  write_char(s, ch);
  if (scrolls) {
    for (auto& cell : line.cells) --cell.first;
  }
  line.text += ch;
  line.cells.emplace_back(s.row, s.col - 1);
}

void erase_last(Screen& s, EditLine& line) {
  if (line.text.empty()) return;
  const auto [r, c] = line.cells.back();
  // An echo that scrolled off the top has no cell left to blank.
  if (r >= 1) s.at(r, c) = Cell{' ', s.fg, s.bg};
  // With its cell gone, the character still leaves the text and the cursor stops at row 1.
  s.row = r >= 1 ? r : 1;
  s.col = c;
  line.text.pop_back();
  line.cells.pop_back();
}

int next_key(Console& con, bool answer_starts) {
  if (con.io.key == nullptr) throw EndOfInput{};
  return con.io.key(con.io.context, con.screen, answer_starts);
}

Terminal& terminal_of(void* context) { return *static_cast<Terminal*>(context); }

}  // namespace

ConsoleIo terminal_io(Terminal& terminal) {
  ConsoleIo io;
  // Only a pointer is kept, so the terminal must outlive the returned hooks.
  io.context = &terminal;
  io.show = [](void* t, const Screen& s) { present(terminal_of(t), s); };
  io.pause = [](void* t, const Screen& s, std::chrono::milliseconds length) { hold(terminal_of(t), s, length); };
  // The terminal brings the screen up to date itself before it waits.
  io.key = [](void* t, const Screen& s, bool) { return wait_key(terminal_of(t), s); };
  io.typed_key = [](void* t) { return poll_key(terminal_of(t)); };
  return io;
}

void show_screen(Console& con) {
  if (con.io.show != nullptr) con.io.show(con.io.context, con.screen);
}

void pause_briefly(Console& con, std::chrono::milliseconds length) {
  if (con.io.pause != nullptr) {
    con.io.pause(con.io.context, con.screen, length);
  } else {
    show_screen(con);
  }
}

void key_wait(Console& con) { next_key(con, true); }

void finished_key_wait(Console& con) {
  try {
    key_wait(con);
  } catch (EndOfInput& end) {
    // Caught by reference and thrown on, so the caller sees this mark on the same exception.
    end.work_saved = true;
    throw;
  }
}

void discard_pending_key(Console& con) {
  if (con.io.typed_key != nullptr) con.io.typed_key(con.io.context);
}

std::string line_entry(Console& con, std::string_view prompt, Ask ask, AfterEntry after) {
  Screen& s = con.screen;
  write_text(s, prompt);
  if (ask == Ask::kQuestion) write_text(s, "? ");
  s.cursor_visible = true;

  EditLine line;
  for (bool first = true;; first = false) {
    // Only the first key of the entry is marked as starting an answer, even if the line is emptied
    // again later.
    const int key = next_key(con, first);
    if (key == kEnter) break;
    if (key == kBackspace || key == kLeftArrow) {
      erase_last(s, line);
    } else if (key == kEscape) {
      while (!line.text.empty()) erase_last(s, line);
    } else {
      // A letter spelled with two that does not fit whole is left out whole.
      const std::string_view text = folded_char(typed_character(key));
      // Checked before any echo: with 254 characters typed, a two-letter spelling would make 256,
      // so neither letter is taken.
      if (line.text.size() + text.size() <= kMaxLine) {
        for (char ch : text) echo(s, line, ch);
      }
    }
  }
  s.cursor_visible = false;
  if (after == AfterEntry::kNextLine) line_end(s);
  return std::move(line.text);
}

float number_entry(Console& con, std::string_view prompt, Ask ask, AfterEntry after) {
  return parse_number(line_entry(con, prompt, ask, after));
}

std::string text_entry(Console& con, std::string_view prompt, Ask ask, AfterEntry after) {
  return parse_text(line_entry(con, prompt, ask, after));
}

}  // namespace ffl
