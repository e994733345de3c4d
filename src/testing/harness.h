#pragma once
// Runs the whole program, or one operation, in-process: a scripted keyboard,
// a temporary data folder, and the screen as it stood at every wait for input.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "screens/error_handlers.h"
#include "session/session.h"
#include "console/keys.h"
#include "console/screen.h"
#include "testing/file_faults.h"
#include "testing/screen_text.h"
#include "testing/temp_folder.h"

namespace ffl::testing {

// Keys typed one after another.
struct Script {
  std::vector<int> keys;
  // The characters of `text`, then Enter.
  Script& line(std::string_view text);
  Script& lines(std::initializer_list<std::string_view> texts);
  Script& key(int k);
  // A menu's choice by its number, then Enter: the exit row's number comes
  // from the menu's rows (exit_number), never from a literal.
  Script& choice(long number);
};

struct Outcome {
  std::vector<Screen> waits;  // the screen at every wait for a key or a line
  std::vector<Screen> shown;  // the screen sent before each slow file step
  Screen last;                // the screen when the run ended
  bool ran_out_of_keys = false;  // the script ended before the program did
};

// The whole program from its welcome screen, in `folder`. The program is
// given by the test, as these helpers stand below it.
Outcome run_scripted(Operation program, const std::filesystem::path& folder, const Script& script,
                     FileFaults* faults = nullptr);

// The screen before every key the whole program reads, from its welcome
// screen, in `folder`: what a terminal would show a typist who waits for
// each frame.
std::vector<Screen> key_frames(Operation program, const std::filesystem::path& folder, const Script& script);

// One operation started directly with `handler` armed, as a menu row starts
// it; the screen starts as the menu leaves it. The session is kept so that a
// test can look at the tables.
Outcome run_operation(Session& session, Operation operation, const Script& script = Script(),
                      ErrorHandler handler = main_error_handler);
// A session on `folder` with a yellow-on-blue screen.
Session make_session(const std::filesystem::path& folder, FileFaults* faults = nullptr);

// The first wait whose screen shows `text` at (row, col), or nullptr.
const Screen* find_wait(const Outcome& out, int row, int col, std::string_view text);
// How many waits show `text` at (row, col).
int count_waits(const Outcome& out, int row, int col, std::string_view text);

}  // namespace ffl::testing
