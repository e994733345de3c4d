#pragma once
// Start-up, the welcome screen and the main menu loop.

#include "session/session.h"

namespace ffl {

// Welcome screen, key wait, then the main menu until its exit row is chosen,
// which clears the screen and returns. EndOfInput passes through to the caller.
void run_program(Session& session);

}  // namespace ffl
