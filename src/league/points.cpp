#include "league/points.h"

namespace ffl {
namespace {

// The record's five numbers in slot order, as the files hold them.
constexpr float PlayerRecord::*kSlotFields[] = {
    &PlayerRecord::rushing_yards, &PlayerRecord::pass_rec_yards, &PlayerRecord::touchdowns,
    &PlayerRecord::int_fumbles,   &PlayerRecord::points,
};

}  // namespace

using enum StatSlot;

ScoringFamily scoring_family(std::string_view position, std::string_view name) {
  if (position == "DF" && name == "DEFENSE") return ScoringFamily::kDefense;
  if (position == "KR") return ScoringFamily::kKicking;
  if (position == "QB") return ScoringFamily::kQuarterback;
  return ScoringFamily::kRushingReceiving;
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

float& slot_value(PlayerRecord& player, StatSlot slot) { return player.*kSlotFields[StatValues::index(slot)]; }

StatValues values_of(const PlayerRecord& player) {
  StatValues values;
  for (std::size_t i = 0; i < values.by_slot.size(); ++i) values.by_slot[i] = player.*kSlotFields[i];
  return values;
}

PlayerRecord with_values(const PlayerRecord& player, const StatValues& values) {
  PlayerRecord record = player;
  for (std::size_t i = 0; i < values.by_slot.size(); ++i) record.*kSlotFields[i] = values.by_slot[i];
  return record;
}

}  // namespace ffl
