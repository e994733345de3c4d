#include "weekly/game_stats.h"

#include <span>
#include <string>
#include <vector>

#include "screens/notices.h"
#include "league/weekly_files.h"
#include "screens/browse_line.h"
#include "screens/progress.h"
#include "session/files.h"
#include "weekly/entry_screens.h"

namespace ffl {
namespace {

constexpr BrowseLine kBrowseLine{
    "<N> NEXT PLAYER  <T> TEAM NEXT <P> PREVIOUS PLAYER, ENTER TO SELECT PLAYER ",
    75,
    "<X> EXIT ",
    TeamNextOnLast::kEnds,
};

// Walks the players until the user leaves; every completed entry is scored,
// credited and appended to the weekly stats file at once, and kept for the
// week's save.
void browse(Session& session, AppendFile& stats, std::vector<PlayerRecord>& week, long owner_count,
            long player_count) {
  Console& con = session.console;
  Screen& s = con.screen;
  PlayerTable& players = session.tables.players;
  long current = 1;
  for (;;) {
    const BrowseStep step = ask_browse_line(con, players, player_count, current, kBrowseLine);
    if (step.action == BrowseAction::kEnd) return;
    current = step.current;
    if (step.action == BrowseAction::kShow) continue;

    blank_row(s, 10);
    blank_row(s, 11);
    PlayerRecord& player = players[current];
    week.push_back(with_values(player, enter_statistics(con, player, session.tables.owners, owner_count)));
    append_weekly_stat_record(session.data, stats, week.back());
    locate(s, 20, 5);
    if (current == player_count) return;
    dialogue_cursor(s);
    if (is_no(text_entry(con, "ENTER NEXT PLAYERS STATS (Y/N)", Ask::kQuestion))) return;
    clear_screen(s);
    ++current;
  }
}

// The week's entries reach the disk first. The week's files are then saved
// together: a failure before the first replacement leaves all of them as
// they were, so that the week reaches teams and players alike or not at all.
void write_back(Session& session, AppendFile& stats, std::span<const PlayerRecord> week, std::string_view date,
                long owner_count, long player_count) {
  Console& con = session.console;
  show_progress(con.screen, kWritingToFiles);
  show_screen(con);
  close_weekly_stats_file(session.data, stats);
  save_week(session.data, date, session.tables.owners, owner_count, session.tables.players, player_count, week);
  clear_screen(con.screen);
}

}  // namespace

void enter_game_stats(Session& session) {
  Console& con = session.console;
  Screen& s = con.screen;
  clear_screen(s);
  locate(s, 10, 1);
  // Asked with the cursor the main menu left; every later prompt has the dialogue cursor.
  const std::string date = text_entry(con, "PLEASE ENTER DATE OF GAME STATS BEING ENTERED :", Ask::kNoQuestionMark);

  show_progress(s, kReadingFiles);
  const long owner_count = load_owners(session).count;
  if (owner_count == 0) {
    no_owners_notice(con);
    return;
  }
  // Loading starts every team's weekly points at 0: this run makes the week.
  AppendFile stats = create_weekly_stats_file(session.data);
  const long player_count = load_players(session).count;
  if (player_count == 0) {
    close_weekly_stats_file(session.data, stats);
    no_players_notice(con);
    return;
  }

  clear_screen(s);
  std::vector<PlayerRecord> week;
  browse(session, stats, week, owner_count, player_count);
  write_back(session, stats, week, date, owner_count, player_count);
}

}  // namespace ffl
