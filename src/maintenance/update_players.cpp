#include "maintenance/update_players.h"

#include "screens/notices.h"
#include "league/pro_teams.h"
#include "maintenance/change_menu.h"
#include "screens/browse_line.h"
#include "screens/progress.h"
#include "session/write_back.h"
#include "session/league_files.h"

namespace ffl {
namespace {

constexpr BrowseLine kBrowseLine{
    "<N> NEXT PLAYER  <T> TEAM NEXT <P> PREVIOUS PLAYER,<ENTER> TO SELECT PLAYER ",
    77,
    "<X> EXIT",
    TeamNextOnLast::kStays,
};

// Browses from record 1 until a record is selected or the user leaves; what
// the change menu decides for a selected record is the answer.
AfterChanges browse(Session& session, long count) {
  PlayerTable& players = session.tables.players;
  long current = 1;
  for (;;) {
    // Whole answers only: NEXT or a blank answer selects like Enter.
    const BrowseStep step = ask_browse_line(session.console, players, count, current, kBrowseLine);
    current = step.current;
    switch (step.action) {
      case BrowseAction::kShow: break;
      case BrowseAction::kEnd: return AfterChanges::kWriteBack;
      case BrowseAction::kSelect: return change_player(session.console, session.tables.nfl_teams, players[current]);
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

  show_progress(s, kReadingFiles);
  const long count = load_players(session).count;
  if (session.tables.players[1].owner == 0) {
    no_players_notice(con);
    return;
  }
  fill_nfl_teams(session.tables.nfl_teams, session.pro_teams);

  clear_screen(s);
  while (browse(session, count) == AfterChanges::kBrowseAgain) {
  }
  // Players given owner number 0 are left out here.
  sort_and_write_players(session, count);
}

}  // namespace ffl
