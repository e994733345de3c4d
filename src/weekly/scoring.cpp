#include "weekly/scoring.h"

#include "console/number.h"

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

float& season_value(PlayerRecord& player, StatSlot slot) {
  switch (slot) {
    case kRushingYards: return player.rushing_yards;
    case kPassRecYards: return player.pass_rec_yards;
    case kTouchdowns: return player.touchdowns;
    case kIntFumbles: return player.int_fumbles;
    case kPoints: break;
  }
  return player.points;
}

}  // namespace

ScoringFamily scoring_family(std::string_view position, std::string_view name) {
  if (position == "DF" && name == "DEFENSE") return ScoringFamily::kDefense;
  if (position == "KR") return ScoringFamily::kKicking;
  if (position == "QB") return ScoringFamily::kQuarterback;
  return ScoringFamily::kRushingReceiving;
}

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
  season_value(player, slot) += value;
  week[slot] += value;
}

float entry_points(ScoringFamily family, const StatValues& line) {
  // Wide intermediate sums keep a small fraction that a float sum would lose
  // next to large terms; the result is rounded once, when stored.
  const double s1 = line[kRushingYards];
  const double s2 = line[kPassRecYards];
  const double s3 = line[kTouchdowns];
  const double s4 = line[kIntFumbles];
  double points = 0;
  switch (family) {
    case ScoringFamily::kDefense: points = (s1 + 3 * s4) + 10 * s3; break;
    case ScoringFamily::kKicking: points = (s1 + 5 * s2) + 3 * s3; break;
    case ScoringFamily::kQuarterback:
    case ScoringFamily::kRushingReceiving: points = (s2 + s1) + 10 * s3 - 3 * s4; break;
  }
  return static_cast<float>(points);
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
