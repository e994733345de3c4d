#pragma once
// Owners and players: each fantasy team with the players it owns, in file
// order, without statistics.

#include "session/session.h"

namespace ffl {

// One team per screen, a pause after each.
void print_owners_players_screen(Session& session);
// The teams one after another, a page fed after a team that ends low.
void print_owners_players_printer(Session& session);

}  // namespace ffl
