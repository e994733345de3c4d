#pragma once
// The built-in table of the 28 professional teams and the choice of a team by
// number.

#include <optional>

#include "league/tables.h"

namespace ffl {

void fill_nfl_teams(NflTeamTable& teams);

// The slot a typed pro team number stands for, or nothing when it must be
// asked again: when it does not round (halves to even) to 1 to 28.
std::optional<long> pro_team_slot(float typed);

}  // namespace ffl
