#pragma once
// How a player's statistics become fantasy points: the four scoring families
// and their linear formulas. Pure; the game-stats entry and the statistics
// re-entry both score by these, each with its own accepted ranges.

#include <array>
#include <cstddef>
#include <string_view>

#include "league/tables.h"

namespace ffl {

enum class ScoringFamily { kDefense, kKicking, kQuarterback, kRushingReceiving };

// The five numeric slots of a player record, numbered as they stand in the files.
// What slots 1 to 4 hold depends on the family (a kicker's slot 2 is field goals).
enum class StatSlot { kRushingYards = 1, kPassRecYards, kTouchdowns, kIntFumbles, kPoints };

// Five numbers by slot: a selection's weekly values w1 to w5, or one entry line's typed values.
struct StatValues {
  std::array<float, 5> by_slot{};

  float& operator[](StatSlot s) { return by_slot[index(s)]; }
  float operator[](StatSlot s) const { return by_slot[index(s)]; }
  static std::size_t index(StatSlot s) { return static_cast<std::size_t>(s) - 1; }
};

// DF named "DEFENSE", else KR, else QB, else rushing/receiving; exact, case-sensitive.
ScoringFamily scoring_family(std::string_view position, std::string_view name);

// Points of one entry line from its values by slot; evaluated wide, rounded once to float.
float entry_points(ScoringFamily family, const StatValues& line);

// The record's number in `slot`.
float& slot_value(PlayerRecord& player, StatSlot slot);
// The record's five numbers by slot.
StatValues values_of(const PlayerRecord& player);
// The record with `values` for its five numbers: a selection's weekly stat record.
PlayerRecord with_values(const PlayerRecord& player, const StatValues& values);

}  // namespace ffl
