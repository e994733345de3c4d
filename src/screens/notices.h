#pragma once
// The notice screens several operations end with. Each returns to its caller,
// which then returns to the main menu.

#include "console/keyboard.h"

namespace ffl {

// "FILE FULL UPDATE FILE ONLY", then Enter to go on.
void file_full_notice(Console& con);
// No teams on file yet: use option 2.
void no_owners_notice(Console& con);
// No players on file yet: use option 3.
void no_players_notice(Console& con);
// No week entered yet: use option 6.
void no_stats_notice(Console& con);

// The pause after an error message or a screen report: an empty line, then
// "PRESS ANY KEY TO CONTINUE" from column 10 (blanks before it), a line end
// and a key wait.
void press_any_key(Console& con);

}  // namespace ffl
