#pragma once
// The weekly player stats report (print menu, choice 7): the latest game-stats
// run from the two weekly work files, printed: every team's weekly points
// under the game-stats date, then every entry grouped by position and ranked
// by the points it earned.

#include "session/session.h"

namespace ffl {

void print_weekly_player_stats(Session& s);

}  // namespace ffl
