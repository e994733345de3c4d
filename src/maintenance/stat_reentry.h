#pragma once
// The statistics re-entry of the player change menu: a family's fields on
// rows 18 to 20, replacing one player's season values and points.

#include "console/keyboard.h"
#include "league/points.h"
#include "league/tables.h"

namespace ffl {

// Asks the family's fields in order on row 20, each until in its season
// range, and replaces the season values and the points; a slot the family
// does not ask becomes 0. The whole-team families (quarterback, defense,
// kicking) pause on the points and blank their rows; the rushing/receiving
// one leaves them to the menu drawn next.
void reenter_statistics(Console& con, PlayerRecord& player, ScoringFamily family);

}  // namespace ffl
