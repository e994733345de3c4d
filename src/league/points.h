#pragma once
// How a player's statistics become fantasy points: the four scoring families,
// each one table of its statistics in asking order. A field carries what every
// reader of a family's statistics needs: its slot and name, its weight in the
// points, and for each of the two screens that ask it (the week's game stats,
// the season re-entry of the change menu) its place and accepted range. Pure
// data and pure scoring, usable without a screen.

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

// Bounds included; a value is compared as typed, before any rounding.
struct StatRange {
  float low;
  float high;
  constexpr bool holds(float value) const { return value >= low && value <= high; }
};

// Where a value is typed: `width` cells are blanked before each asking (0:
// asked over whatever stands there).
struct StatPlace {
  int row;
  int col;
  int width;
};

// How one screen shows a family: its two heading rows, written from column 1.
using StatHeadings = std::array<std::string_view, 2>;

struct StatField {
  std::string_view statistic;  // what the family's slot holds, lower case
  std::string_view column;     // its column in a statistics sheet
  StatSlot slot;
  int weight;         // points per unit
  StatRange week;     // accepted on the game-stats screen
  StatPlace week_at;  // and asked there
  StatRange season;   // accepted in the season re-entry
  StatPlace season_at;
};

struct StatForm {
  std::span<const StatField> fields;  // in asking order
  StatHeadings week_headings;
  StatHeadings season_headings;
};

// Every statistics column of a sheet, each once: the quarterback's and the
// rushing/receiving columns by slot, then the defense's and the kicking's in
// asking order.
std::span<const std::string_view> stat_columns();

// The family's name in messages: "quarterback", "rushing/receiving", "defense", "kicking".
std::string_view family_name(ScoringFamily family);

// DF named "DEFENSE", else KR, else QB, else rushing/receiving; exact, case-sensitive.
ScoringFamily scoring_family(std::string_view position, std::string_view name);

// The family's table: four fields for QB and rushing/receiving, three otherwise.
const StatForm& stat_form(ScoringFamily family);

// Points of one entry line from its values by slot: each asked field's value
// times its weight; slots the family does not ask count nothing. Evaluated
// wide, rounded once to float.
float entry_points(ScoringFamily family, const StatValues& line);

// The record's number in `slot`.
float& slot_value(PlayerRecord& player, StatSlot slot);
// The record's five numbers by slot.
StatValues values_of(const PlayerRecord& player);
// The record with `values` for its five numbers: a selection's weekly stat record.
PlayerRecord with_values(const PlayerRecord& player, const StatValues& values);

}  // namespace ffl
