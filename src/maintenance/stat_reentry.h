#pragma once
// The statistics re-entry of the player change menu: four layouts on rows 18
// to 20, each replacing one player's season values and points.

#include "console/keyboard.h"
#include "league/tables.h"

namespace ffl {

enum class ReentryLayout { kQuarterback, kDefense, kKicking, kRushingReceiving };

// Asks the layout's fields in order on row 20, each until in its range, and
// replaces the season values and the points. The whole-team layouts pause on
// the points and blank their rows; the rushing/receiving one leaves them to
// the menu drawn next.
void reenter_statistics(Console& con, PlayerRecord& player, ReentryLayout layout);

}  // namespace ffl
