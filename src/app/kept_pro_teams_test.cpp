// A league stored under the 1989 teams, opened in a folder that has chosen
// today's 32: its players keep their team names, and browsing, the game
// stats and every report come out as they do under the 1989 list.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menus.h"
#include "league/pro_teams.h"
#include "testing/harness.h"
#include "testing/player_records.h"

namespace ffl {
namespace {

using testing::player_record;
using testing::Script;

const std::string kOwners = "1,\"ANN\",\"555-0101\",\"RAIDERS\",40\r\n2,\"BOB\",\"555-0102\",\"BEARS\",12\r\n0,\"\",\"\",\"\",0\r\n";
// Sorted by pro team; all but ATLANTA FALCONS are gone from today's list.
const std::string kPlayers = player_record("1", "IR", "ADAMS", "ATLANTA FALCONS", "10,20,1,0,36") +
                             player_record("2", "QB", "QUARTERBACKS", "HOUSTON OILERS", "30,200,2,1,242") +
                             player_record("1", "WR", "BROWN", "L.A. RAIDERS", "0,90,1,0,96") +
                             player_record("2", "DF", "DEFENSE", "PHOENIX CARDINALS", "2,40,1,0,12") +
                             player_record("1", "RB", "CLARK", "S.D. CHARGERS", "80,10,0,2,86") +
                             player_record("2", "KR", "KICKER", "WASH. REDSKINS", "3,120,4,0,13") + testing::kPlayerFileEnd;
const std::vector<std::string> kPositions = {"IR", "QB", "WR", "DF", "RB", "KR"};

// What one step showed and left in the folder.
struct Seen {
  std::vector<Screen> waits;
  std::vector<std::string> files;
  bool ran_out_of_keys = false;
};

const char* const kFiles[] = {"OWNERFBL", "FBPLAYER", "FBSTATS.TMP", "DAYFBTOT.TMP", "PRINTER.TXT"};

// The browse, a week of game stats, then each report of the print menu.
std::vector<Seen> season_steps(const ProTeamNames& pro_teams) {
  testing::TempFolder dir;
  dir.put("OWNERFBL", kOwners);
  dir.put("FBPLAYER", kPlayers);
  Session session = testing::make_session(dir.path);
  session.pro_teams = pro_teams;

  std::vector<Seen> seen;
  const auto step = [&](const MenuRow& row, const Script& script) {
    const testing::Outcome out = testing::run_operation(session, row.operation, script, row.handler);
    Seen s{out.waits, {}, out.ran_out_of_keys};
    for (const char* name : kFiles) {
      s.files.push_back(std::filesystem::exists(dir / name) ? dir.get(name) : "(none)");
    }
    seen.push_back(s);
  };
  // UPDATE PLAYER FILE: next, team next, previous, then out.
  step(kMainMenu.rows[4], Script().lines({"N", "T", "T", "P", "X"}));
  Script stats;
  stats.line("09/09/90");
  for (std::size_t i = 0; i < kPositions.size(); ++i) {
    stats.line("");
    if (kPositions[i] == "DF" || kPositions[i] == "KR") {
      stats.lines({"1", "25", "2", "N"});
    } else {
      stats.lines({"3", "40", "1", "0"});
    }
    if (i + 1 < kPositions.size()) stats.line("Y");
  }
  step(kMainMenu.rows[5], stats);
  Script keys;
  for (int i = 0; i < 40; ++i) keys.key(' ');
  for (const MenuRow& report : kPrintMenu.rows) step(report, keys);
  return seen;
}

TEST(KeptProTeams, A1989LeagueUnderTodaysTeamsIsUnchanged) {
  const std::vector<Seen> classic = season_steps(classic_pro_teams());
  const std::vector<Seen> current = season_steps(current_pro_teams());
  ASSERT_EQ(current.size(), classic.size());
  for (std::size_t i = 0; i < classic.size(); ++i) {
    ASSERT_EQ(current[i].waits.size(), classic[i].waits.size()) << "step " << i;
    for (std::size_t w = 0; w < classic[i].waits.size(); ++w) {
      EXPECT_TRUE(current[i].waits[w] == classic[i].waits[w]) << "step " << i << " wait " << w;
    }
    EXPECT_EQ(current[i].files, classic[i].files) << "step " << i;
    EXPECT_FALSE(current[i].ran_out_of_keys) << "step " << i;
  }
  // The browse wrote the file back as it was: the old names, in their order.
  EXPECT_EQ(current[0].files[1], kPlayers);
  // The old names are what the screens and the printer show.
  EXPECT_NE(testing::find_wait(testing::Outcome{current[0].waits, {}, {}, false}, 8, 52, "HOUSTON OILERS"), nullptr);
  const std::string& printout = current.back().files[4];
  for (const char* team : {"HOUSTON OILERS", "L.A. RAIDERS", "PHOENIX CARDINALS", "S.D. CHARGERS", "WASH. REDSKINS"}) {
    EXPECT_NE(printout.find(team), std::string::npos) << team;
  }
}

}  // namespace
}  // namespace ffl
