#include "weekly/scoring.h"

#include "numbers/number.h"

namespace ffl {

void accept_value(PlayerRecord& player, StatValues& week, StatSlot slot, float value) {
  slot_value(player, slot) += value;
  week[slot] += value;
}

void credit_player(PlayerRecord& player, float week_points, OwnerTable& owners, long owner_count) {
  player.points += week_points;
  if (player.position == "IR") return;
  // Owner numbers up to kHighestEnteredOwner can be entered but the table holds fewer teams; a
  // number naming no loaded team keeps the points on the player alone.
  const long team = round_half_even(player.owner);
  if (team < 1 || team > owner_count || team > OwnerTable::kSize) return;
  owners[team].season_points += week_points;
  owners[team].weekly_points += week_points;
}

}  // namespace ffl
