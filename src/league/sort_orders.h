#pragma once
// The orders the league's tables are put in, slots 1 to n, all by the one
// table sort.

#include "league/records.h"
#include "league/tables.h"

namespace ffl {

void sort_by_points(PlayerTable& players, long n);       // highest first
void sort_by_season_points(OwnerTable& owners, long n);  // highest first
void sort_by_name(PlayerTable& players, long n);         // ascending
// Ascending: the order the player file is kept in.
void sort_by_pro_team(PlayerTable& players, long n);

}  // namespace ffl
