#pragma once
// The numbered list of the professional teams that the player entry and the
// player change menu choose from.

#include "console/screen.h"
#include "league/tables.h"

namespace ffl {

// Numbers 1 to teams.count with their names, in the current colours, within
// rows 1 to 14, numbered across the rows. Up to 28 names that fit it keep the
// two-column list at columns 35 and 58, clear of "RECORD #" at the left of
// row 5. A longer list, or a name that would not fit, takes three columns at
// 1, 28 and 55 in rows 1 to 4 and 6 to 12: row 5 stays free for "RECORD #".
void show_pro_team_list(Screen& s, const NflTeamTable& teams);

}  // namespace ffl
