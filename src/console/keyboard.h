#pragma once
// Keyboard primitives on a console: key waits and line entry with echo.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.h"
#include "console/terminal.h"

namespace ffl {

// Where keys come from and where frames go: the terminal in the program, a
// script in tests. Plain functions over one context; any left unset does
// nothing, and a console without `key` has no keys at all.
struct ConsoleIo {
  void* context = nullptr;
  // Sends the screen now, before slow work.
  void (*show)(void* context, const Screen& screen) = nullptr;
  // Sends the screen and holds it for `length`, less when a key is typed.
  void (*pause)(void* context, const Screen& screen, std::chrono::milliseconds length) = nullptr;
  // One key press; the screen is brought up to date before waiting.
  // `answer_starts` marks the first key of a line entry or a key wait.
  // Throws EndOfInput when there are no more keys.
  int (*key)(void* context, const Screen& screen, bool answer_starts) = nullptr;
  // A key already typed, taken without waiting.
  std::optional<int> (*typed_key)(void* context) = nullptr;
};

// The keys and frames of the real terminal.
ConsoleIo terminal_io(Terminal& terminal);

struct Console {
  Screen screen;
  ConsoleIo io;
};

// Sends the screen to the terminal now, not at the next key wait: before a
// data file is read or written, so that a progress text is seen meanwhile.
void show_screen(Console& con);
// Sends the screen and holds it for `length` so that a result can be read
// before it is cleared; a key typed or piped ahead ends it at once.
void pause_briefly(Console& con, std::chrono::milliseconds length);

// Whether the prompt gets "? " after it.
enum class Ask { kQuestion, kNoQuestionMark };
// Where the cursor goes after Enter.
enum class AfterEntry { kNextLine, kStayOnLine };

constexpr std::size_t kMaxLine = 255;

// Waits for one key press and discards it.
void key_wait(Console& con);
// The key wait after an operation has saved all its work: input that ends
// here loses nothing.
void finished_key_wait(Console& con);
// Discards one key press that is already typed, without waiting.
void discard_pending_key(Console& con);

// Writes the prompt, then takes a typed line with echo and editing.
std::string line_entry(Console& con, std::string_view prompt, Ask ask,
                       AfterEntry after = AfterEntry::kNextLine);
float number_entry(Console& con, std::string_view prompt, Ask ask,
                   AfterEntry after = AfterEntry::kNextLine);
std::string text_entry(Console& con, std::string_view prompt, Ask ask,
                       AfterEntry after = AfterEntry::kNextLine);

// Y/N answers compare whole texts: only the single letter matches.
inline bool is_no(std::string_view a) { return a == "N" || a == "n"; }
inline bool is_yes(std::string_view a) { return a == "Y" || a == "y"; }

}  // namespace ffl
