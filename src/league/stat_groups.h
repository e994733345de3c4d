#pragma once
// The four groups the statistics lists show players in, in their order:
// defenses, kickers, quarterbacks, then receivers, backs and the injured.
// The player totals, the weekly player stats and the league pages all
// take them from here. A player is in the group of his position code,
// compared exactly ("qb" is in none, and so printed in none); the group's
// family names the statistics its list shows.

#include <array>
#include <string_view>

#include "league/points.h"

namespace ffl {

// The position codes of one group; empty places match nothing.
using PositionCodes = std::array<std::string_view, 3>;

constexpr bool has_code(const PositionCodes& codes, std::string_view code) {
  for (const std::string_view c : codes) {
    if (!c.empty() && c == code) return true;
  }
  return false;
}

struct StatGroup {
  PositionCodes codes;
  ScoringFamily family;
  std::string_view title;  // its heading on the league pages
};

inline constexpr std::array<StatGroup, 4> kStatGroups = {{
    {{"DF"}, ScoringFamily::kDefense, "Defenses"},
    {{"KR"}, ScoringFamily::kKicking, "Kickers"},
    {{"QB"}, ScoringFamily::kQuarterback, "Quarterbacks"},
    {{"WR", "RB", "IR"}, ScoringFamily::kRushingReceiving, "Receivers and backs"},
}};

}  // namespace ffl
