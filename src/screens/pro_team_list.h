#pragma once
// The numbered list of the professional teams that the player entry and the
// player change menu choose from.

#include "console/screen.h"
#include "league/tables.h"

namespace ffl {

// Rows 1 to 14, two numbered names a row, in the current colours.
void show_pro_team_list(Screen& s, const NflTeamTable& teams);

}  // namespace ffl
