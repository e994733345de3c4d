#pragma once
// The six position codes. QB, DF and KR rows are whole professional-team
// units whose player name is fixed.

#include <array>
#include <string>
#include <string_view>

namespace ffl {

struct Position {
  std::string_view code;   // as stored, upper case
  std::string_view typed;  // the only other spelling accepted, lower case
  std::string_view unit;   // the fixed player name of a unit, or empty
};

inline constexpr std::array<Position, 6> kPositions = {{
    {"QB", "qb", "QUARTERBACKS"},
    {"WR", "wr", ""},
    {"RB", "rb", ""},
    {"IR", "ir", ""},
    {"DF", "df", "DEFENSE"},
    {"KR", "kr", "KICKER"},
}};

// The stored position code for a typed answer ("qb" -> "QB"), or empty when
// the answer is not one of the six codes in upper or lower case.
constexpr std::string_view position_code(std::string_view answer) {
  for (const Position& p : kPositions) {
    if (answer == p.code || answer == p.typed) return p.code;
  }
  return {};
}

// The fixed player name of a whole-team unit (QB, DF, KR), or empty.
constexpr std::string_view unit_name(std::string_view code) {
  for (const Position& p : kPositions) {
    if (code == p.code) return p.unit;
  }
  return {};
}

}  // namespace ffl
