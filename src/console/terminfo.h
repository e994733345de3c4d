#pragma once
// What the terminal named by TERM declares, read from its terminfo entry:
// the renderer's caps and the strings that enter and leave the alternate
// screen. Kept apart because term.h defines macros by the hundred.

#include <string>

#include "console/render.h"

namespace ffl {

struct TerminalDescription {
  TerminalCaps caps;
  std::string enter_alternate;  // "" when the terminal has no alternate screen
  std::string leave_alternate;
};

// The description of `term`; one that terminfo does not know gets today's
// xterm-compatible sequences.
TerminalDescription describe_terminal(const char* term);

}  // namespace ffl
