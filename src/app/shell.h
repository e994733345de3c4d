#pragma once
// Start-up, the welcome screen and the main menu loop.

#include <array>
#include <string_view>

#include "app/error_handlers.h"
#include "app/session.h"

namespace ffl {

struct MenuEntry {
  std::string_view label;
  Operation operation;
  ErrorHandler handler;  // armed for the whole operation
};

// Choices 1 to 8; choice 9 ends the program.
extern const std::array<MenuEntry, 8> kMainMenu;

// Welcome screen, key wait, then the main menu until choice 9, which clears
// the screen and returns. EndOfInput passes through to the caller.
void run_program(Session& session);

}  // namespace ffl
