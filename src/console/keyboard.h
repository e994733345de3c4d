#pragma once
// Keyboard primitives on a console: key waits and line entry with echo.
// Keys come from the real terminal or, in tests, from a script.

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "console/terminal.h"

namespace ffl {

struct Console {
  Screen screen;
  Terminal* terminal = nullptr;  // none when the keys come from a script
  std::deque<int> script;        // test keys, taken one per key press
  std::vector<Screen>* waits = nullptr;  // when set, the screen at every wait for input
  std::vector<Screen>* shown = nullptr;  // when set, every screen sent before slow work
  // When set, the screen before every key read: the frames a typist who
  // waits for each one would see.
  std::vector<Screen>* key_frames = nullptr;
};

// Sends the screen to the terminal now, not at the next key wait: before a
// data file is read or written, so that a progress text is seen meanwhile.
void show_screen(Console& con);
// Sends the screen and, at a real terminal, holds it for `length` so that a
// result can be read before it is cleared; scripted keys go on at once.
void pause_briefly(Console& con, std::chrono::milliseconds length);

// Whether the prompt gets "? " after it.
enum class Ask { kQuestion, kNoQuestionMark };
// Where the cursor goes after Enter.
enum class AfterEntry { kNextLine, kStayOnLine };

constexpr std::size_t kMaxLine = 255;

// One key press; the screen is brought up to date before waiting.
int read_key(Console& con);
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
