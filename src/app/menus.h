#pragma once
// The program's two menus. A new operation or report is one more row here.

#include "app/menu.h"

namespace ffl {

extern const Menu kMainMenu;
// Reached from the main menu; each report returns to the main menu.
extern const Menu kPrintMenu;

// Shows the print menu and runs the report chosen; any other entry returns at once.
void print_menu(Session& session);

}  // namespace ffl
