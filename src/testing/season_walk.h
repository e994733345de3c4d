#pragma once
// The keys of a whole season's set-up, from the welcome screen: new year,
// the owners, the players, then the end of the program; and of a week of
// play after it. Shared by the frame tests and the benchmark.

#include <cstddef>

#include "testing/harness.h"

namespace ffl::testing {

// Key k of the script takes the screen from frame k to frame k + 1 (the
// screens before each key read; frame 0 is the welcome screen). The indexes
// name keys worth measuring.
struct SeasonWalk {
  Script script;
  std::size_t welcome_to_menu = 0;   // the key on the welcome screen
  std::size_t menu_to_owners = 0;    // Enter after choice 2
  std::size_t menu_to_players = 0;   // Enter after choice 3: the pro team list
  std::size_t next_player = 0;       // Enter after the first "more" answer
  std::size_t typed = 0;             // one character typed into a line
  std::size_t backspace = 0;         // Backspace over it
  std::size_t escape = 0;            // Esc over ten typed characters
};

// `teams` owners (1 to 15) and `players` players (1 to 199). `end` is the
// number of the main menu's exit row, which the caller takes from the menu.
SeasonWalk season_walk(int teams, int players, long end);

// The keys of a week after that set-up, from the welcome screen: GAME STATS
// for every one of its `players` (2 or more), an owner update of team 2 (so
// 2 teams or more), a player update, the owner totals on the screen, then the
// end of the program by choice `end`.
Script season_week(int players, long end);

}  // namespace ffl::testing
