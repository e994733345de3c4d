#pragma once
// How one week's typed statistics reach the running totals. The family's
// fields, their ranges and the points are the league's (league/points.h).
// Pure rules on plain values: the entry screens own every prompt around them.
//
// One selection, as the entry screens drive it:
//   family = scoring_family(player.position, player.name);  StatValues week{};
//   per entry line: StatValues line{};
//     for each StatField f of stat_form(family).fields, in order:
//       ask until f.week.holds(v); accept_value(player, week, f.slot, v); line[f.slot] = v;
//     week[StatSlot::kPoints] += entry_points(family, line);
//   after the last line: credit_player(player, week[StatSlot::kPoints], owners, owner_count);
// The five numbers of `week` are then the selection's weekly stat record.

#include "league/points.h"
#include "league/tables.h"

namespace ffl {

// Adds an accepted value to the player's season total and the weekly value of `slot` (1 to 4).
void accept_value(PlayerRecord& player, StatValues& week, StatSlot slot, float value);

// Adds w5 to the player's points and, unless he is "IR", to his team's season and weekly points.
// Only teams 1 to owner_count are credited: any other owner number (17 to 20, or a slot
// never loaded) leaves the points on the player's own record and the owner table untouched.
void credit_player(PlayerRecord& player, float week_points, OwnerTable& owners, long owner_count);

}  // namespace ffl
