#include "testing/season_walk.h"

#include <string>

namespace ffl::testing {
namespace {

// Units are named by their position; the others are typed.
constexpr const char* kPositions[] = {"QB", "WR", "RB", "IR", "DF", "KR"};

bool is_unit(const std::string& position) {
  return position == "QB" || position == "DF" || position == "KR";
}

}  // namespace

SeasonWalk season_walk(int teams, int players) {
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
    const int team = (k * 11) % 28 + 1;
    const std::string position = kPositions[team % 6];
    s.line(std::to_string(k % teams + 1));
    s.line(position);
    if (!is_unit(position)) s.line("BACK " + std::to_string(k + 1));
    s.line(std::to_string(team));
    s.key(k == players - 1 ? 'N' : 'Y');
    if (k == 0) w.next_player = s.keys.size();
    s.key(kEnter);
  }
  s.line("9");
  return w;
}

}  // namespace ffl::testing
