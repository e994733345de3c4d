#include "entry/new_year.h"

#include "league/owner_file.h"
#include "league/player_file.h"

namespace ffl {
namespace {

// The warning and its question, until the answer is one of N, n, Y or y.
bool confirmed(Console& con) {
  Screen& s = con.screen;
  for (;;) {
    clear_screen(s);
    locate(s, 10, 10);
    write_line(s, "ALL OLD TEAM FILES WILL BE LOST");
    write_line(s, "BE SURE TO BACK UP OLD FILES IF YOU WANT TO KEEP THEM");
    line_end(s);
    const std::string answer = text_entry(con, "ARE YOU SURE YOU WANT A NEW YEAR (Y/N)", Ask::kNoQuestionMark);
    if (is_no(answer)) return false;
    if (is_yes(answer)) return true;
  }
}

}  // namespace

void new_year(Session& session) {
  Console& con = session.console;
  Screen& s = con.screen;
  if (!confirmed(con)) return;

  clear_screen(s);
  locate(s, 10, 15);
  write_line(s, "CREATING FILES FOR NEW YEAR");
  show_screen(con);
  create_empty_owner_file(session.data);
  create_empty_player_file(session.data);

  locate(s, 11, 15);
  tab_to(s, 10);
  write_line(s, "HIT ANY KEY TO RETURN TO MAIN MENU ");
  key_wait(con);
}

}  // namespace ffl
