/*
 * Checks the abbreviation table against the two pro team lists from the testing header, then
 * single lookups against those and two small made-up lists. The first test works from the table
 * towards each list, so a spelling that drifts apart on either side shows up as a team not
 * reached. The second fixes the outcome and name for chosen codes, including the order of
 * preference and the three ways of finding no name.
 */
#include "nflverse/team_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "testing/pro_team_names.h"

namespace ffl {
namespace {

// A template because an array's length is part of its type; the copy into strings is needed as
// league_team takes a span of std::string.
template <std::size_t N>
std::vector<std::string> names_of(const std::array<std::string_view, N>& list) {
  return {list.begin(), list.end()};
}

// A name the table spells otherwise than the list would leave that team's
// players unselected for good.
TEST(TeamCodes, EveryTeamOfBothListsHasAnAbbreviation) {
  for (const std::vector<std::string>& list :
       {names_of(testing::kProTeamNames), names_of(testing::kCurrentProTeamNames)}) {
    // A set, because several codes may lead to one name, as LA, LAR and STL do.
    std::set<std::string> reached;
    for (const TeamCode& c : team_codes()) {
      const LeagueTeam team = league_team(c.code, list);
      if (team.found == TeamFound::kInLeague) reached.insert(team.name);
    }
    // Only names from the list can get into the set, so a difference means a listed team that no
    // code reaches.
    EXPECT_EQ(reached, std::set<std::string>(list.begin(), list.end())) << list.size() << " teams";
  }
}

TEST(TeamCodes, TheLeaguesNameForEachAbbreviation) {
  const std::vector<std::string> today = names_of(testing::kCurrentProTeamNames);
  const std::vector<std::string> in_1989 = names_of(testing::kProTeamNames);
  // Each name here is in the table, so KC is left out rather than untellable; TEN finds both of
  // its names.
  const std::vector<std::string> some = {"CINCINNATI BENGALS", "HOUSTON OILERS", "TENN. TITANS"};
  // BENGALS alone is in no row, which makes the list one of its own.
  const std::vector<std::string> own = {"BENGALS", "CINCINNATI BENGALS"};
  const struct {
    std::string_view code;
    const std::vector<std::string>& list;
    TeamFound found;
    std::string name;
  } cases[] = {
      {"TEN", today, TeamFound::kInLeague, "TENN. TITANS"},
      {"TEN", in_1989, TeamFound::kInLeague, "HOUSTON OILERS"},
      {"TEN", some, TeamFound::kInLeague, "TENN. TITANS"},  // today's name first
      {"OAK", today, TeamFound::kInLeague, "L.V. RAIDERS"},
      {"LV", in_1989, TeamFound::kInLeague, "L.A. RAIDERS"},
      {"SD", in_1989, TeamFound::kInLeague, "S.D. CHARGERS"},
      {"LAC", today, TeamFound::kInLeague, "L.A. CHARGERS"},
      {"STL", in_1989, TeamFound::kInLeague, "L.A. RAMS"},
      {"ARI", in_1989, TeamFound::kInLeague, "PHOENIX CARDINALS"},
      {"WAS", in_1989, TeamFound::kInLeague, "WASH. REDSKINS"},
      {"JAX", in_1989, TeamFound::kNotInLeague, ""},  // no Jaguars in 1989
      {"HOU", in_1989, TeamFound::kNotInLeague, ""},  // the Oilers are TEN
      {"KC", some, TeamFound::kNotInLeague, ""},
      {"XYZ", today, TeamFound::kUnknownCode, ""},
      {"cin", today, TeamFound::kUnknownCode, ""},
      {"CIN", own, TeamFound::kInLeague, "CINCINNATI BENGALS"},
      {"KC", own, TeamFound::kNotInList, ""},  // BENGALS may be anyone's
  };
  for (const auto& c : cases) {
    const LeagueTeam team = league_team(c.code, c.list);
    EXPECT_EQ(team.found, c.found) << c.code;
    EXPECT_EQ(team.name, c.name) << c.code;
  }
}

}  // namespace
}  // namespace ffl
