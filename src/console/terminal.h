#pragma once
// The real terminal: raw mode, the alternate screen, drawing the 80 x 25
// screen model and reading keys. Only this layer knows escape sequences.

#include <chrono>
#include <optional>
#include <string_view>

#include "console/screen.h"

namespace ffl {

struct TerminalState;

struct Terminal {
  TerminalState* state = nullptr;
};

// Where frames go: standard output unless `send` is set (a benchmark counts
// them there). False when the bytes could not be sent.
struct FrameOutput {
  void* context = nullptr;
  bool (*send)(void* context, std::string_view bytes) = nullptr;
};

// Whether TERM names a terminal that can show the screens: set, not "dumb".
bool can_show_screens(const char* term);

// Enters raw mode (when standard input is a terminal) and the alternate
// screen, as TERM's description has them, and installs the signal handling.
// Restores the terminal on close_terminal, at exit and on SIGINT, SIGTERM and
// SIGHUP, leaving the screen cleared in the default colours. Those signals
// end the program at once, wherever it waits, except while they are held
// (see below), as during a step of a save.
Terminal open_terminal(FrameOutput output = {});
// Holds the end signals back, and lets them through again (a held one then
// ends the program): what the saves are guarded with, for whoever registers
// the guard with the file layer.
void hold_end_signals();
void release_end_signals();
void close_terminal(Terminal& t);

// Brings the terminal up to `screen` at once, in one write; for progress
// texts before slow work. Nothing is sent when nothing changed.
void present(Terminal& t, const Screen& screen);

// One key press. Keys typed ahead are taken without drawing; only when it has
// to wait does it bring the terminal up to `screen`, and again after a resize
// or a resume. Throws EndOfInput when standard input is closed.
int wait_key(Terminal& t, const Screen& screen);

// A key that has already been typed, without waiting and without drawing.
std::optional<int> poll_key(Terminal& t);

// Brings the terminal up to `screen` and holds it for `length`, or until a
// key is typed, which is left for the next key wait. With a key typed
// already it ends at once, without drawing.
void hold(Terminal& t, const Screen& screen, std::chrono::milliseconds length);

}  // namespace ffl
