#pragma once
// How one week's statistics reach the running totals: each value added to
// the player's season total and to the selection's weekly value, each entry
// line's points worked out, the week's points credited to the player and his
// team. The game-stats screens take the values one by one as they are typed;
// a sheet import hands whole lines; both go through the same steps here.
// Pure rules on plain values.

#include <span>
#include <vector>

#include "league/points.h"
#include "league/tables.h"

namespace ffl {

// One selection in the making.
struct SelectionCredit {
  ScoringFamily family;
  StatValues week{};  // the selection's weekly values w1 to w5: its weekly stat record
  StatValues line{};  // the entry line being taken
};

SelectionCredit start_selection(const PlayerRecord& player);
// An accepted value: added to the player's season total and to the weekly
// value of the field's slot, and kept for the line's points.
void take_value(PlayerRecord& player, SelectionCredit& selection, const StatField& field, float value);
// Ends the entry line: its points are added to the week's; returns them.
float end_line(SelectionCredit& selection);

// Adds w5 to the player's points and, unless he is "IR", to his team's season and weekly points.
// Only teams 1 to owner_count are credited: any other owner number (17 to 20, or a slot
// never loaded) leaves the points on the player's own record and the owner table untouched.
void credit_player(PlayerRecord& player, float week_points, OwnerTable& owners, long owner_count);

// A whole selection from its entry lines (values by slot; slots the family
// does not ask are not read), credited; returns its weekly values.
StatValues credit_selection(PlayerRecord& player, std::span<const StatValues> lines, OwnerTable& owners,
                            long owner_count);

struct Selection {
  long player;  // slot in the player table
  std::vector<StatValues> lines;
};

// Credits the selections in their order; returns the weekly stat records, one per selection.
std::vector<PlayerRecord> credit_week(OwnerTable& owners, long owner_count, PlayerTable& players,
                                      std::span<const Selection> selections);

}  // namespace ffl
