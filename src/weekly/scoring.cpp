#include "weekly/scoring.h"

#include "numbers/number.h"

namespace ffl {
namespace {

using enum StatSlot;

// Offensive players share one table; slot 2 is passing yards for a quarterback,
// receiving yards for everyone else.
constexpr Statistic kOffense[] = {
    {kRushingYards, -200, 2000},
    {kPassRecYards, -500, 2000},
    {kTouchdowns, -50, 2000},
    {kIntFumbles, -50, 2000},
};
constexpr Statistic kDefense[] = {
    {kIntFumbles, -50, 1000},
    {kRushingYards, -500, 2000},
    {kTouchdowns, -50, 1000},
};
// A kicker's field goals sit in slot 2, his extra points in slot 3.
constexpr Statistic kKicking[] = {
    {kPassRecYards, -100, 1000},
    {kRushingYards, -500, 2000},
    {kTouchdowns, -50, 1000},
};

}  // namespace

std::span<const Statistic> family_statistics(ScoringFamily family) {
  switch (family) {
    case ScoringFamily::kDefense: return kDefense;
    case ScoringFamily::kKicking: return kKicking;
    case ScoringFamily::kQuarterback:
    case ScoringFamily::kRushingReceiving: break;
  }
  return kOffense;
}

bool in_range(const Statistic& statistic, float value) {
  return value >= statistic.low && value <= statistic.high;
}

void accept_value(PlayerRecord& player, StatValues& week, StatSlot slot, float value) {
  slot_value(player, slot) += value;
  week[slot] += value;
}

void credit_player(PlayerRecord& player, float week_points, OwnerTable& owners, long owner_count) {
  player.points += week_points;
  if (player.position == "IR") return;
  // Owner numbers up to 20 can be entered but the table holds fewer teams; a
  // number naming no loaded team keeps the points on the player alone.
  const long team = round_half_even(player.owner);
  if (team < 1 || team > owner_count || team > OwnerTable::kSize) return;
  owners[team].season_points += week_points;
  owners[team].weekly_points += week_points;
}

}  // namespace ffl
