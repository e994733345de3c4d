/*
 * Writes short full-screen notices and holds them until the user answers. The three "no records"
 * notices differ only in their lines and share show_notice, which clears, writes and waits.
 * press_any_key clears nothing, because it continues below text already on the screen.
 */
#include "screens/notices.h"

namespace ffl {
namespace {

void show_notice(Console& con, std::span<const TextAt> lines) {
  clear_screen(con.screen);
  write_lines(con.screen, lines);
  key_wait(con);
}

}  // namespace

void file_full_notice(Console& con) {
  Screen& s = con.screen;
  clear_screen(s);
  write_at(s, 10, 4, "FILE FULL UPDATE FILE ONLY");
  // The data files were read whole and are already closed.
  discard_pending_key(con);
  // line_entry is given no position, so the cursor is placed first.
  locate(s, 11, 1);
  line_entry(con, "PRESS ENTER TO CONTINUE ", Ask::kNoQuestionMark);
}

void no_owners_notice(Console& con) {
  constexpr TextAt kLines[] = {
      {10, 10, "THERE ARE NO RECORDS"},
      {11, 10, "PLEASE USE OPTION 2 IN MAIN MENU"},
      {12, 10, "HIT ANY KEY TO RETURN TO MAIN MENU "},
  };
  show_notice(con, kLines);
}

void no_players_notice(Console& con) {
  constexpr TextAt kLines[] = {
      {10, 10, "THERE ARE NO RECORDS"},
      {11, 10, "PLEASE USE OPTION 3 IN MAIN MENU"},
      {12, 10, "HIT ANY KEY TO RETURN TO MAIN MENU "},
  };
  show_notice(con, kLines);
}

void no_stats_notice(Console& con) {
  constexpr TextAt kLines[] = {
      {10, 10, "THERE ARE NO RECORDS"},
      {11, 10, "PLEASE USE OPTION 6 IN MAIN MENU"},
      {12, 8, "YOU HAVE TO ENTER PLAYER STATS FIRST"},
      {13, 10, "HIT ANY KEY TO RETURN TO MAIN MENU "},
  };
  show_notice(con, kLines);
}

void press_any_key(Console& con) {
  Screen& s = con.screen;
  // After a message ending on row 11 the cursor is at row 12, column 1; this puts the prompt on
  // row 13.
  line_end(s);
  tab_to(s, 10);
  write_line(s, "PRESS ANY KEY TO CONTINUE");
  key_wait(con);
}

}  // namespace ffl
