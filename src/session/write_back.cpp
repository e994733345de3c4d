/*
 * Draws the progress text first, because write_players_sorted sends the screen before it sorts and
 * writes.
 */
#include "session/write_back.h"

#include "screens/progress.h"
#include "session/league_files.h"

namespace ffl {

void sort_and_write_players(Session& session, long n) {
  Screen& s = session.console.screen;
  show_progress(s, {10, 10, "SORTING BY TEAM AND WRITING TO FILES"});
  write_players_sorted(session, n);
  clear_screen(s);
}

}  // namespace ffl
