#pragma once
// The templates of a team's line, alike in the lists of teams: the team
// number, the owner name, then a second text.

#include "print/template.h"

namespace ffl {

// With the team name or the telephone number as the second text.
inline constexpr LineTemplate kTeamLine = R"( ##  \                 \ \                  \ )";
// With the team name and the team's points, season or week.
inline constexpr LineTemplate kTeamPointsLine = R"( ##  \                 \ \                  \ ###,###-)";

}  // namespace ffl
