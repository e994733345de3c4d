#pragma once
// Player totals: every player's season values in four position groups
// (defense, kickers, quarterbacks, receivers and backs), highest points first.

#include "session/session.h"

namespace ffl {

// On the screen, in pages of at most twelve records with a pause.
void print_player_totals_screen(Session& session);
// On the printer, in pages made by counting lines.
void print_player_totals_printer(Session& session);

}  // namespace ffl
