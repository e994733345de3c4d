#pragma once
// The pro teams by number as the league lists them, written out by hand so
// that tests check the program's table instead of reading it back.

#include <array>
#include <cstddef>
#include <string_view>

namespace ffl::testing {

inline constexpr std::array<std::string_view, 28> kProTeamNames = {
    "ATLANTA FALCONS",  "BUFFALO BILLS",     "CHICAGO BEARS",      "CINCINNATI BENGALS",
    "CLEVELAND BROWNS", "DALLAS COWBOYS",    "DENVER BRONCOS",     "DETROIT LIONS",
    "G.B.PACKERS",      "HOUSTON OILERS",    "INDIANAPOLIS COLTS", "K.C. CHIEFS",
    "L.A. RAIDERS",     "L.A. RAMS",         "MIAMI DOLPHINS",     "MINNESOTA VIKINGS",
    "N.E. PATRIOTS",    "N.O. SAINTS",       "N.Y. GIANTS",        "N.Y. JETS",
    "PHIL. EAGLES",     "PHOENIX CARDINALS", "PITT. STEELERS",     "S.D. CHARGERS",
    "S.F. 49ERS",       "SEATTLE SEAHAWKS",  "T.B. BUCCANEERS",    "WASH. REDSKINS",
};

// Pro team number 1 to 28.
inline constexpr std::string_view pro_team_name(int number) {
  return kProTeamNames[static_cast<std::size_t>(number - 1)];
}

// Today's 32, by number, for a season folder that chose them.
inline constexpr std::array<std::string_view, 32> kCurrentProTeamNames = {
    "ARIZONA CARDINALS", "ATLANTA FALCONS",    "BALTIMORE RAVENS",     "BUFFALO BILLS",
    "CAROLINA PANTHERS", "CHICAGO BEARS",      "CINCINNATI BENGALS",   "CLEVELAND BROWNS",
    "DALLAS COWBOYS",    "DENVER BRONCOS",     "DETROIT LIONS",        "G.B.PACKERS",
    "HOUSTON TEXANS",    "INDIANAPOLIS COLTS", "JACKSONVILLE JAGUARS", "K.C. CHIEFS",
    "L.A. CHARGERS",     "L.A. RAMS",          "L.V. RAIDERS",         "MIAMI DOLPHINS",
    "MINNESOTA VIKINGS", "N.E. PATRIOTS",      "N.O. SAINTS",          "N.Y. GIANTS",
    "N.Y. JETS",         "PHIL. EAGLES",       "PITT. STEELERS",       "S.F. 49ERS",
    "SEATTLE SEAHAWKS",  "T.B. BUCCANEERS",    "TENN. TITANS",         "WASH. COMMANDERS",
};

}  // namespace ffl::testing
