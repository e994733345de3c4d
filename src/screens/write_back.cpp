/*
 * Draws the progress text before write_players_sorted, which shows the screen before it writes,
 * then clears it.
 */
#include "screens/write_back.h"

#include "session/files.h"

namespace ffl {

void sort_and_write_players(Session& session, long n) {
  Screen& s = session.console.screen;
  clear_screen(s);
  locate(s, 10, 10);
  write_line(s, "SORTING BY TEAM AND WRITING TO FILES");
  write_players_sorted(session, n);
  clear_screen(s);
}

}  // namespace ffl
