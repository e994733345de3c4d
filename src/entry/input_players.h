#pragma once
// Main-menu choice 3: new players after the ones on file.

#include "app/session.h"

namespace ffl {

void input_team_players(Session& session);

// Sorts slots 1 to n of the player table by pro team and rewrites the player
// file from them; the player update ends the same way.
void sort_and_write_players(Session& session, long n);

// The stored position code for a typed answer ("qb" -> "QB"), or empty when
// the answer is not one of the six codes in upper or lower case.
std::string position_code(std::string_view answer);
// The fixed player name of a whole-team unit (QB, DF, KR), or empty.
std::string_view unit_name(std::string_view code);

}  // namespace ffl
