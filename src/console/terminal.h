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

// Sends what changed since the last call, in one write.
void present(Terminal& t, const Screen& screen);

// Waits for one key press, redrawing `screen` after a resize or a resume.
// Throws EndOfInput when standard input is closed.
int wait_key(Terminal& t, const Screen& screen);

// A key that has already been typed, without waiting.
std::optional<int> poll_key(Terminal& t);

}  // namespace ffl
