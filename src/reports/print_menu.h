#pragma once
// The print menu: eight reports, each of which returns to the main menu.

#include <array>

#include "session/session.h"

namespace ffl {

// Choices 1 to 8, each run under the print menu's handler.
extern const std::array<MenuEntry, 8> kPrintMenu;

// Shows the menu and runs the report chosen; any other entry returns at once.
void print_menu(Session& session);

}  // namespace ffl
