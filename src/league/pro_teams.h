#pragma once
// The pro team lists a season can choose from, the checks a list of its own
// must pass, and the choice of a team by number.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/tables.h"

namespace ffl {

// A season's pro team names in number order, 1 to kNflTeamTableSize of them.
using ProTeamNames = std::vector<std::string>;

// The 28 teams the program has always had, and today's 32.
ProTeamNames classic_pro_teams();
ProTeamNames current_pro_teams();

// Slots 1 to names.size() of the table, and its count.
void fill_nfl_teams(NflTeamTable& teams, const ProTeamNames& names);

// The slot a typed pro team number stands for, or nothing when it must be
// asked again: when it does not round (halves to even) to 1 to `count`.
std::optional<long> pro_team_slot(float typed, long count);

constexpr std::size_t kLongestProTeamName = 20;

// A list read from text: one name a line, lines ended by LF or CR LF. `line`
// is 0 when the list is good; otherwise it is the first line that breaks a
// rule, `rule` says which, and `names` is empty.
struct ProTeamListRead {
  ProTeamNames names;
  long line = 0;
  std::string rule;
};
ProTeamListRead read_pro_team_list(std::string_view text);

// The text read_pro_team_list reads back as `names`, with CR LF line ends.
std::string pro_team_list_text(const ProTeamNames& names);

}  // namespace ffl
