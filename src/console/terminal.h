#pragma once
// The real terminal: raw mode, the alternate screen, drawing the 80 x 25
// screen model and reading keys. Only this layer knows escape sequences.

#include <optional>

#include "console/screen.h"

namespace ffl {

struct TerminalState;

struct Terminal {
  TerminalState* state = nullptr;
};

// Enters raw mode (when standard input is a terminal) and the alternate
// screen, and installs the signal handling. Restores everything on close_terminal,
// at exit and on SIGINT, SIGTERM and SIGHUP.
Terminal open_terminal();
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

// Ctrl-C, SIGTERM and SIGHUP end the program at once, wherever it waits (the
// keyboard, a file, the printer), with the terminal restored. While a shield
// lives they wait for it to end instead: a save under way is finished (or
// undone) first, so no file is left half-written.
struct SignalShield {
  SignalShield();
  ~SignalShield();
  SignalShield(const SignalShield&) = delete;
  SignalShield& operator=(const SignalShield&) = delete;
};

// What the terminal layer has done so far; for measuring.
struct TerminalCounts {
  long key_waits = 0;  // calls of wait_key
  long blocks = 0;     // times it waited for keys to come
  long renders = 0;    // screens compared with what the terminal shows
  long writes = 0;     // writes to the terminal
  long bytes = 0;      // bytes written
};
TerminalCounts terminal_counts(const Terminal& t);

}  // namespace ffl
