#pragma once
// Main-menu choice 6: one week's game statistics, player by player, added to
// the season totals and kept in the weekly work files.

#include "session/session.h"

namespace ffl {

void enter_game_stats(Session& session);

}  // namespace ffl
