#pragma once
// The league files as operations use them: the screen, with its progress
// text, reaches the terminal before each read or rewrite starts.

#include "league/owner_file.h"
#include "league/player_file.h"
#include "session/session.h"

namespace ffl {

inline LoadResult load_owners(Session& s) {
  show_screen(s.console);
  return load_owner_file(s.data, s.tables.owners);
}

inline LoadResult load_players(Session& s) {
  show_screen(s.console);
  return load_player_file(s.data, s.tables.players);
}

inline void write_owners(Session& s, long n) {
  show_screen(s.console);
  write_owner_file(s.data, s.tables.owners, n);
}

// Sorted by pro team first, as every writer but the game-stats entry leaves it.
inline void write_players_sorted(Session& s, long n) {
  show_screen(s.console);
  write_sorted_player_file(s.data, s.tables.players, n);
}

}  // namespace ffl
