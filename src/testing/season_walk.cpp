#include "testing/season_walk.h"

#include <string>
#include <vector>

namespace ffl::testing {
namespace {

// Units are named by their position; the others are typed.
constexpr const char* kPositions[] = {"QB", "WR", "RB", "IR", "DF", "KR"};

bool is_unit(const std::string& position) {
  return position == "QB" || position == "DF" || position == "KR";
}

// Player k (0 on) of the set-up plays for this pro team, in this position.
int pro_team_of(int k) { return (k * 11) % 28 + 1; }
std::string position_of(int team) { return kPositions[team % 6]; }

// The positions of the set-up's players in the order of the player file: by
// pro team. The players of one pro team share a position, so their order
// among themselves does not show.
std::vector<std::string> positions_in_file(int players) {
  std::vector<std::string> positions;
  for (int team = 1; team <= 28; ++team) {
    for (int k = 0; k < players; ++k) {
      if (pro_team_of(k) == team) positions.push_back(position_of(team));
    }
  }
  return positions;
}

}  // namespace

SeasonWalk season_walk(int teams, int players, long end) {
  SeasonWalk w;
  Script& s = w.script;
  w.welcome_to_menu = s.keys.size();
  s.key(' ');
  s.lines({"1", "Y"}).key(' ');
  s.key('2');
  w.menu_to_owners = s.keys.size();
  s.key(kEnter);
  for (int i = 1; i <= teams; ++i) {
    if (i == 1) {
      // A false start on the first name: ten letters taken back with Esc,
      // then a letter and Backspace.
      for (char c : std::string("ABCDEFGHIJ")) s.key(c);
      w.escape = s.keys.size();
      s.key(kEscape);
      w.typed = s.keys.size();
      s.key('X');
      w.backspace = s.keys.size();
      s.key(kBackspace);
    }
    s.line("OWNER " + std::to_string(i));
    s.line("555-01" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    s.line("TEAM " + std::to_string(i));
    s.line(i == teams ? "N" : "Y");
  }
  s.key('3');
  w.menu_to_players = s.keys.size();
  s.key(kEnter);
  for (int k = 0; k < players; ++k) {
    const int team = pro_team_of(k);
    const std::string position = position_of(team);
    s.line(std::to_string(k % teams + 1));
    s.line(position);
    if (!is_unit(position)) s.line("BACK " + std::to_string(k + 1));
    s.line(std::to_string(team));
    s.key(k == players - 1 ? 'N' : 'Y');
    if (k == 0) w.next_player = s.keys.size();
    s.key(kEnter);
  }
  s.choice(end);
  return w;
}

Script season_week(int players, long end) {
  Script s;
  s.key(' ');
  // GAME STATS: the browse line stepped forward and back, then every player
  // selected in turn; the first defense and the first kicker get two entry
  // lines. After the last player the entry ends by itself.
  s.line("6").line("09/09/90");
  s.lines({"N", "P"});
  const std::vector<std::string> positions = positions_in_file(players);
  bool second_defense_line = true, second_kicking_line = true;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    s.line("");
    const std::string& position = positions[i];
    if (position == "DF" || position == "KR") {
      bool& twice = position == "DF" ? second_defense_line : second_kicking_line;
      s.lines({"1", "25", position == "DF" ? "0" : "2"});
      if (twice) {
        s.line("Y");
        s.lines({"0", "10", "1"});
        twice = false;
      }
      s.line("N");
    } else {
      s.lines({"3", "40", "1", "0"});
    }
    if (i + 1 < positions.size()) s.line("Y");
  }
  // UPDATE OWNERS: team 2's owner renamed.
  s.line("4").lines({"2", "1", "NEW OWNER", "4"});
  // UPDATE PLAYERS: the second player given to team 2 and moved to pro team 20.
  s.line("5").lines({"N", "", "1", "2", "4", "20", "5", "N"});
  // The owner totals on the screen, then the end.
  s.line("7").line("3").key(' ');
  s.choice(end);
  return s;
}

}  // namespace ffl::testing
