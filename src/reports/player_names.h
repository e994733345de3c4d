#pragma once
// The player names report (print menu, choice 8): every player of the player
// file with his season values, in one list by name, a column heading written
// whenever the position group changes. Printer only.

#include "session/session.h"

namespace ffl {

void print_player_names(Session& s);

}  // namespace ffl
