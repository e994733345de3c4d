// The weekly player statistics file: any bytes after a header of the columns
// read give no crash; a week read without errors gives each league player
// either one selection, in player file order, with values his family's week
// accepts, or a place among those the file does not name.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/records_check.h"
#include "league/points.h"
#include "league/pro_teams.h"
#include "nflverse/nflverse_week.h"

namespace {

using namespace ffl;

const PlayerTable& league() {
  static const std::unique_ptr<PlayerTable> players = [] {
    auto t = std::make_unique<PlayerTable>();
    (*t)[1] = {1, "QB", "QUARTERBACKS", "DALLAS COWBOYS"};
    (*t)[2] = {2, "DF", "DEFENSE", "DALLAS COWBOYS"};
    (*t)[3] = {1, "KR", "KICKER", "N.Y. JETS"};
    (*t)[4] = {2, "WR", "JAMARR CHASE", "CINCINNATI BENGALS"};
    (*t)[5] = {2, "RB", "AJ DILLON", "G.B.PACKERS"};
    return t;
  }();
  return *players;
}
constexpr long kCount = 5;

void require_checked(std::string_view bytes, const WeekWanted& wanted) {
  static const ProTeamNames teams = classic_pro_teams();
  const FileWeek week = read_file_week(bytes, wanted, league(), kCount, teams);
  if (!week.errors.empty()) return;
  std::vector<int> seen(kCount + 1, 0);
  long before = 0;
  for (const Selection& s : week.selections) {
    fuzz::require(s.player > before && s.player <= kCount && s.lines.size() == 1);
    before = s.player;
    ++seen[static_cast<std::size_t>(s.player)];
    const PlayerRecord& p = league()[s.player];
    for (const StatField& field : stat_form(scoring_family(p.position, p.name)).fields) {
      fuzz::require(field.week.holds(s.lines[0][field.slot]));
    }
  }
  for (const Unmentioned& u : week.unmentioned) {
    fuzz::require(u.player >= 1 && u.player <= kCount);
    ++seen[static_cast<std::size_t>(u.player)];
  }
  for (long slot = 1; slot <= kCount; ++slot) fuzz::require(seen[static_cast<std::size_t>(slot)] == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  require_checked(bytes, {1, {}});
  const std::string header =
      "player_display_name,position,team,season,week,passing_yards,passing_tds,interceptions,sack_fumbles_lost,"
      "rushing_yards,rushing_tds,rushing_fumbles_lost,receiving_yards,receiving_tds,receiving_fumbles_lost,"
      "special_teams_tds,def_interceptions,def_interception_yards,fumble_recovery_opp,fumble_recovery_yards_opp,"
      "def_tds,fg_made,fg_made_distance,pat_made\n";
  require_checked(header + std::string(bytes), {1, {}});
  require_checked(header + std::string(bytes), {1, 2026});
  return 0;
}
