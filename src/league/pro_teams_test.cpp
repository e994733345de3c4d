#include "league/pro_teams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ffl {
namespace {

TEST(ProTeams, NamesAreCharacterForCharacter) {
  NflTeamTable teams;
  fill_nfl_teams(teams);
  const struct {
    long number;
    const char* name;
  } cases[] = {
      {1, "ATLANTA FALCONS"}, {4, "CINCINNATI BENGALS"}, {9, "G.B.PACKERS"},    {11, "INDIANAPOLIS COLTS"},
      {12, "K.C. CHIEFS"},    {17, "N.E. PATRIOTS"},     {21, "PHIL. EAGLES"},  {22, "PHOENIX CARDINALS"},
      {23, "PITT. STEELERS"}, {25, "S.F. 49ERS"},        {27, "T.B. BUCCANEERS"}, {28, "WASH. REDSKINS"},
  };
  for (const auto& c : cases) EXPECT_EQ(teams[c.number], c.name) << c.number;
}

// Sorting players by team name must also sort them by team number.
TEST(ProTeams, NamesAscendInNumberOrder) {
  NflTeamTable teams;
  fill_nfl_teams(teams);
  for (long k = 1; k < kNflTeamTableSize; ++k) EXPECT_LT(teams[k], teams[k + 1]) << k;
}

TEST(ProTeams, FillingAgainGivesTheSameTable) {
  NflTeamTable first;
  fill_nfl_teams(first);
  NflTeamTable again = first;
  again[9] = "CHANGED";
  fill_nfl_teams(again);
  EXPECT_EQ(again.rows, first.rows);
}

TEST(ProTeams, TypedNumberToSlot) {
  const struct {
    float typed;
    long slot;
  } accepted[] = {{1, 1}, {9, 9}, {25, 25}, {28, 28}, {28.4f, 28}, {0.6f, 1}, {1.5f, 2}, {2.5f, 2}, {27.5f, 28}, {28.5f, 28}};
  for (const auto& c : accepted) EXPECT_EQ(pro_team_slot(c.typed), c.slot) << c.typed;
  // Up to one half rounds to 0, which names no team.
  for (float typed : {0.0f, -0.0f, 0.3f, 0.5f, -0.4f, 28.6f, 29.0f, -1.0f, NAN}) {
    EXPECT_EQ(pro_team_slot(typed), std::nullopt) << typed;
  }
}

}  // namespace
}  // namespace ffl
