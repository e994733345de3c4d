#include "league/pro_teams.h"

#include <array>
#include <string_view>

#include "numbers/number.h"

namespace ffl {
namespace {

// Numbered in this order; the order is also ascending by name, so sorting
// players by team name sorts them by team number too.
constexpr std::array<std::string_view, kNflTeamTableSize> kProTeams = {
    "ATLANTA FALCONS",    "BUFFALO BILLS",     "CHICAGO BEARS",    "CINCINNATI BENGALS",
    "CLEVELAND BROWNS",   "DALLAS COWBOYS",    "DENVER BRONCOS",   "DETROIT LIONS",
    "G.B.PACKERS",        "HOUSTON OILERS",    "INDIANAPOLIS COLTS", "K.C. CHIEFS",
    "L.A. RAIDERS",       "L.A. RAMS",         "MIAMI DOLPHINS",   "MINNESOTA VIKINGS",
    "N.E. PATRIOTS",      "N.O. SAINTS",       "N.Y. GIANTS",      "N.Y. JETS",
    "PHIL. EAGLES",       "PHOENIX CARDINALS", "PITT. STEELERS",   "S.D. CHARGERS",
    "S.F. 49ERS",         "SEATTLE SEAHAWKS",  "T.B. BUCCANEERS",  "WASH. REDSKINS",
};

}  // namespace

void fill_nfl_teams(NflTeamTable& teams) {
  for (long slot = 1; slot <= kNflTeamTableSize; ++slot) {
    teams[slot] = kProTeams[static_cast<std::size_t>(slot - 1)];
  }
}

std::optional<long> pro_team_slot(float typed) {
  // Judged by the number it rounds to: up to one half rounds to 0, which
  // names no team, while 28.4 still stands for team 28. NaN rounds far out.
  const long slot = round_half_even(typed);
  if (slot < 1 || slot > kNflTeamTableSize) return std::nullopt;
  return slot;
}

}  // namespace ffl
