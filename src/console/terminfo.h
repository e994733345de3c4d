#pragma once
// What the terminal named by TERM declares, read from its terminfo entry:
// the renderer's caps, the strings that enter and leave the alternate
// screen, and which of xterm's private modes it takes. Kept apart because
// term.h defines macros by the hundred.

#include <string>

#include "console/render.h"

namespace ffl {

struct TerminalDescription {
  TerminalCaps caps;
  std::string enter_alternate;  // "" when the terminal has no alternate screen
  std::string leave_alternate;
  // It reports the mouse in xterm's modes (kmous), which an earlier program
  // may have left on.
  bool mouse_modes = true;
  // It takes xterm's meta modes (smm): Alt can be made to send Esc and the
  // key, instead of the key with its eighth bit set.
  bool meta_modes = true;
  std::string reset_cursor_shape = "\x1b[2 q";  // Se; "" when it has none
};

// The description of `term`; one that terminfo does not know gets today's
// xterm-compatible sequences. Inside tmux, an erase keeps the background
// only, whatever the description says.
TerminalDescription describe_terminal(const char* term, bool inside_tmux = false);

// What is sent on entering, after `save_modes` the first time: the alternate
// screen, mouse reports off, Alt as Esc and the key.
std::string enter_sequence(const TerminalDescription& d);
// Keeps the terminal's own setting of the modes enter_sequence changes, for
// the way out; "" where none is changed.
std::string save_modes(const TerminalDescription& d);
// What puts the terminal back on the way out: the default colours, a screen
// cleared in them with the cursor home (a terminal without an alternate
// screen is left clean too), the cursor shown in its own shape, the modes as
// they were, then the terminal's own screen. Mouse reports stay off.
std::string leave_sequence(const TerminalDescription& d);

}  // namespace ffl
