/*
 * Full-screen messages that each clear the screen, write their lines at fixed positions and wait
 * for the user before returning. Those about missing records go on after one key press, while the
 * full-file notice needs Enter. EndOfInput from either wait passes through to the caller.
 */
#include "console/notices.h"

namespace ffl {
namespace {

void no_records_notice(Console& con, const char* option_line) {
  Screen& s = con.screen;
  clear_screen(s);
  write_at(s, 10, 10, "THERE ARE NO RECORDS");
  write_at(s, 11, 10, option_line);
  write_at(s, 12, 10, "HIT ANY KEY TO RETURN TO MAIN MENU ");
  key_wait(con);
}

}  // namespace

void file_full_notice(Console& con) {
  Screen& s = con.screen;
  clear_screen(s);
  write_at(s, 10, 4, "FILE FULL UPDATE FILE ONLY");
  // The data files were read whole and are already closed.
  discard_pending_key(con);
  locate(s, 11, 1);
  // The typed text is dropped: line entry is used because its loop ends at Enter, while other keys
  // only edit the line.
  line_entry(con, "PRESS ENTER TO CONTINUE ", Ask::kNoQuestionMark);
}

void no_owners_notice(Console& con) { no_records_notice(con, "PLEASE USE OPTION 2 IN MAIN MENU"); }

void no_players_notice(Console& con) { no_records_notice(con, "PLEASE USE OPTION 3 IN MAIN MENU"); }

void no_stats_notice(Console& con) {
  Screen& s = con.screen;
  clear_screen(s);
  write_at(s, 10, 10, "THERE ARE NO RECORDS");
  write_at(s, 11, 10, "PLEASE USE OPTION 6 IN MAIN MENU");
  write_at(s, 12, 8, "YOU HAVE TO ENTER PLAYER STATS FIRST");
  write_at(s, 13, 10, "HIT ANY KEY TO RETURN TO MAIN MENU ");
  key_wait(con);
}

}  // namespace ffl
