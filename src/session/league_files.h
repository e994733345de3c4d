#pragma once
// The league files as operations and reports use them: the one way they are
// loaded into the session's tables and written back. The screen, with its
// progress text, reaches the terminal before the slow step.

#include "league/owner_file.h"
#include "league/player_file.h"
#include "session/session.h"

namespace ffl {

// When a load sends the screen: before the file is read (every operation, and
// the reports whose progress line goes up first), or once it is read and
// before it is decoded (the reports that open their file first).
enum class ShowScreen { kBeforeReading, kBeforeDecoding };

LoadResult load_owners(Session& s, ShowScreen when = ShowScreen::kBeforeReading);
LoadResult load_players(Session& s, ShowScreen when = ShowScreen::kBeforeReading);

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
