#include "maintenance/update_players.h"

#include <string>

#include "console/notices.h"
#include "league/pro_teams.h"
#include "maintenance/change_menu.h"
#include "screens/record_line.h"
#include "screens/write_back.h"
#include "session/files.h"

namespace ffl {
namespace {

void draw_browse_line(Screen& s, const PlayerRecord& player, bool last) {
  blank_row(s, kRecordRow);
  if (last) {
    write_at(s, 2, 25, "LAST RECORD");
  } else {
    blank_row(s, 2);
  }
  write_record_header(s);
  {
    const Emphasis red(s, kLightRed);
    write_record_line(s, player);
  }
  blank_field(s, 10, 77, 3);
  write_at(s, 11, 1, "<X> EXIT");
}

// The first record after `current` with another pro team, or the last record.
long team_next(const PlayerTable& players, long current, long count) {
  const std::string& team = players[current].pro_team;
  while (current < count) {
    ++current;
    if (players[current].pro_team != team) break;
  }
  return current;
}

// Browses from record 1 until a record is selected or the user leaves; what
// the change menu decides for a selected record is the answer.
AfterChanges browse(Session& session, long count) {
  Console& con = session.console;
  Screen& s = con.screen;
  PlayerTable& players = session.tables.players;
  long current = 1;
  for (;;) {
    draw_browse_line(s, players[current], current == count);
    set_cursor_shape(s, 1, 31);
    locate(s, 10, 1);
    // Whole answers only: NEXT or a blank answer selects like Enter.
    const std::string answer = text_entry(
        con, "<N> NEXT PLAYER  <T> TEAM NEXT <P> PREVIOUS PLAYER,<ENTER> TO SELECT PLAYER ", Ask::kNoQuestionMark);
    if (answer == "N" || answer == "n") {
      if (current < count) ++current;
    } else if (answer == "T" || answer == "t") {
      current = team_next(players, current, count);
    } else if (answer == "P" || answer == "p") {
      if (current > 1) --current;
    } else if (answer == "X" || answer == "x") {
      return AfterChanges::kWriteBack;
    } else {
      return change_player(con, session.tables.nfl_teams, players[current]);
    }
  }
}

}  // namespace

void update_player_file(Session& session) {
  Console& con = session.console;
  Screen& s = con.screen;
  clear_screen(s);
  // Only to know that a team exists.
  load_owners(session);
  if (session.tables.owners[1].team == 0) {
    no_owners_notice(con);
    return;
  }

  clear_screen(s);
  locate(s, 10, 25);
  write_line(s, "READING FILES");
  const long count = load_players(session).count;
  if (session.tables.players[1].owner == 0) {
    no_players_notice(con);
    return;
  }
  fill_nfl_teams(session.tables.nfl_teams);

  clear_screen(s);
  while (browse(session, count) == AfterChanges::kBrowseAgain) {
  }
  // Players given owner number 0 are left out here.
  sort_and_write_players(session, count);
}

}  // namespace ffl
