/*
 * Resolves a weekly-file abbreviation to the name a given league list uses. league_team finds the
 * code's row in one constant table, tries its two names against the list, and only when both fail
 * asks whether the whole list is made of names the table knows. That last answer separates a team
 * left out on purpose from a list the table cannot interpret. Matching is exact in case, blanks
 * and points.
 */
#include "nflverse/team_codes.h"

#include <algorithm>

namespace ffl {
namespace {

// One row per abbreviation, so a franchise may have several (OAK and LV share both names), but a
// code must not repeat: the lookup stops at its first row. HOUSTON OILERS belongs to TEN, not HOU,
// since the names follow the franchise rather than the city.
constexpr TeamCode kCodes[] = {
    {"ARI", "ARIZONA CARDINALS", "PHOENIX CARDINALS"},
    {"ATL", "ATLANTA FALCONS", "ATLANTA FALCONS"},
    {"BAL", "BALTIMORE RAVENS", ""},
    {"BUF", "BUFFALO BILLS", "BUFFALO BILLS"},
    {"CAR", "CAROLINA PANTHERS", ""},
    {"CHI", "CHICAGO BEARS", "CHICAGO BEARS"},
    {"CIN", "CINCINNATI BENGALS", "CINCINNATI BENGALS"},
    {"CLE", "CLEVELAND BROWNS", "CLEVELAND BROWNS"},
    {"DAL", "DALLAS COWBOYS", "DALLAS COWBOYS"},
    {"DEN", "DENVER BRONCOS", "DENVER BRONCOS"},
    {"DET", "DETROIT LIONS", "DETROIT LIONS"},
    {"GB", "G.B.PACKERS", "G.B.PACKERS"},
    {"HOU", "HOUSTON TEXANS", ""},
    {"IND", "INDIANAPOLIS COLTS", "INDIANAPOLIS COLTS"},
    {"JAX", "JACKSONVILLE JAGUARS", ""},
    {"JAC", "JACKSONVILLE JAGUARS", ""},
    {"KC", "K.C. CHIEFS", "K.C. CHIEFS"},
    {"LAC", "L.A. CHARGERS", "S.D. CHARGERS"},
    {"SD", "L.A. CHARGERS", "S.D. CHARGERS"},
    {"LA", "L.A. RAMS", "L.A. RAMS"},
    {"LAR", "L.A. RAMS", "L.A. RAMS"},
    {"STL", "L.A. RAMS", "L.A. RAMS"},
    {"LV", "L.V. RAIDERS", "L.A. RAIDERS"},
    {"OAK", "L.V. RAIDERS", "L.A. RAIDERS"},
    {"MIA", "MIAMI DOLPHINS", "MIAMI DOLPHINS"},
    {"MIN", "MINNESOTA VIKINGS", "MINNESOTA VIKINGS"},
    {"NE", "N.E. PATRIOTS", "N.E. PATRIOTS"},
    {"NO", "N.O. SAINTS", "N.O. SAINTS"},
    {"NYG", "N.Y. GIANTS", "N.Y. GIANTS"},
    {"NYJ", "N.Y. JETS", "N.Y. JETS"},
    {"PHI", "PHIL. EAGLES", "PHIL. EAGLES"},
    {"PIT", "PITT. STEELERS", "PITT. STEELERS"},
    {"SF", "S.F. 49ERS", "S.F. 49ERS"},
    {"SEA", "SEATTLE SEAHAWKS", "SEATTLE SEAHAWKS"},
    {"TB", "T.B. BUCCANEERS", "T.B. BUCCANEERS"},
    {"TEN", "TENN. TITANS", "HOUSTON OILERS"},
    {"WAS", "WASH. COMMANDERS", "WASH. REDSKINS"},
};

// The empty test keeps a blank entry in the list from matching a row without a 1989 name.
bool listed(std::span<const std::string> league, std::string_view name) {
  return !name.empty() && std::find(league.begin(), league.end(), name) != league.end();
}

// Whether the table has a name for every team of the list.
bool table_knows(std::span<const std::string> league) {
  return std::all_of(league.begin(), league.end(), [](const std::string& name) {
    return std::any_of(std::begin(kCodes), std::end(kCodes),
                       [&](const TeamCode& c) { return c.today == name || c.in_1989 == name; });
  });
}

}  // namespace

std::span<const TeamCode> team_codes() { return kCodes; }

LeagueTeam league_team(std::string_view code, std::span<const std::string> league) {
  const auto* row = std::find_if(std::begin(kCodes), std::end(kCodes), [&](const TeamCode& c) { return c.code == code; });
  if (row == std::end(kCodes)) return {TeamFound::kUnknownCode, {}};
  if (listed(league, row->today)) return {TeamFound::kInLeague, std::string(row->today)};
  if (listed(league, row->in_1989)) return {TeamFound::kInLeague, std::string(row->in_1989)};
  // With {"BENGALS", "CINCINNATI BENGALS"}, CIN has already returned above, while KC gets here and
  // yields kNotInList because BENGALS is in no row. An empty list counts as known, giving
  // kNotInLeague.
  return {table_knows(league) ? TeamFound::kNotInLeague : TeamFound::kNotInList, {}};
}

}  // namespace ffl
