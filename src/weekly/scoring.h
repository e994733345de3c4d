#pragma once
// How one week's typed statistics become points and reach the running totals.
// Pure rules on plain values: the entry screens own every prompt around them.
//
// One selection, as the entry screens drive it:
//   family = scoring_family(player.position, player.name);  StatValues week{};
//   per entry line: StatValues line{};
//     for each Statistic s of family_statistics(family), in order:
//       ask until in_range(s, v); accept_value(player, week, s.slot, v); line[s.slot] = v;
//     week[StatSlot::kPoints] += entry_points(family, line);
//   after the last line: credit_player(player, week[StatSlot::kPoints], owners, owner_count);
// The five numbers of `week` are then the selection's weekly stat record.

#include <array>
#include <cstddef>
#include <span>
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

// One statistic of a family: where it lands and the range it must lie in, bounds included.
struct Statistic {
  StatSlot slot;
  float low;
  float high;
};

// DF named "DEFENSE", else KR, else QB, else rushing/receiving; exact, case-sensitive.
ScoringFamily scoring_family(std::string_view position, std::string_view name);

// The family's statistics in asking order: four for QB and rushing/receiving, three otherwise.
std::span<const Statistic> family_statistics(ScoringFamily family);

// True when `value` lies in the statistic's range (compared as typed, before any rounding).
bool in_range(const Statistic& statistic, float value);

// Adds an accepted value to the player's season total and the weekly value of `slot` (1 to 4).
void accept_value(PlayerRecord& player, StatValues& week, StatSlot slot, float value);

// Points of one entry line from its typed values by slot; evaluated wide, rounded once to float.
float entry_points(ScoringFamily family, const StatValues& line);

// Adds w5 to the player's points and, unless he is "IR", to his team's season and weekly points.
// Only teams 1 to owner_count are credited: any other owner number (17 to 20, or a slot
// never loaded) leaves the points on the player's own record and the owner table untouched.
void credit_player(PlayerRecord& player, float week_points, OwnerTable& owners, long owner_count);

}  // namespace ffl
