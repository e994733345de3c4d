#pragma once
// The statistics screens of one selection, below the browse line: each value
// asked at its place until it lies in its range and added up as it is taken,
// the points worked out and the player credited.

#include "console/keyboard.h"
#include "league/tables.h"
#include "league/week_credit.h"

namespace ffl {

// Runs the screen of the player's scoring family and credits him and, by
// the scoring rules, his team; returns the selection's weekly values.
StatValues enter_statistics(Console& con, PlayerRecord& player, OwnerTable& owners, long owner_count);

}  // namespace ffl
