#pragma once
// The league as a small static web site for its members: the standings with
// the season's charts, a page for each week of the ledger, one for each
// fantasy team and the player totals, each table also as a CSV. Pure: the
// league's records in, the site's files out, the same bytes for the same
// league.

#include <string>
#include <vector>

#include "league/tables.h"

namespace ffl {

// One week of the ledger, as it was saved.
struct SiteWeek {
  long number = 0;
  std::string date;                   // as typed for the games
  std::string saved;                  // when it was saved, as the ledger says
  std::vector<OwnerRecord> teams;     // each team's weekly points, in file order
  std::vector<PlayerRecord> entries;  // the week's entries, in file order
};

struct SiteLeague {
  std::vector<OwnerRecord> owners;    // the owner file, in file order
  std::vector<PlayerRecord> players;  // the player file, in file order
  std::vector<SiteWeek> weeks;        // the ledger, oldest first
  bool with_phones = false;           // telephone numbers are shown only then
};

struct SiteFile {
  std::string name;  // a plain file name, no folder
  std::string bytes;
};

// The file that tells a folder of the site from any other.
inline constexpr char kSiteMarker[] = ".ffleague-site";

std::vector<SiteFile> league_site(const SiteLeague& league);

// The pages' names, for links and tests.
std::string week_page(long week);  // week-03.html
std::string team_page(long team);  // team-03.html

}  // namespace ffl
