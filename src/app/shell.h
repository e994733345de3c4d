#pragma once
// Start-up, the welcome screen and the main menu loop.

#include <array>

#include "session/session.h"

namespace ffl {

// Choices 1 to 8; choice 9 ends the program.
extern const std::array<MenuEntry, 8> kMainMenu;

// Runs one entry of any menu under the handler its row names: a failure
// anywhere in it ends it there and is explained by that handler. Input that
// ends meanwhile passes through, marked as cutting the operation short.
void run_entry(Session& session, const MenuEntry& entry);

// Welcome screen, key wait, then the main menu until choice 9, which clears
// the screen and returns. EndOfInput passes through to the caller.
void run_program(Session& session);

}  // namespace ffl
