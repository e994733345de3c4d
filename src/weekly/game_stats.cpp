#include "weekly/game_stats.h"

#include <span>
#include <string>
#include <vector>

#include "screens/notices.h"
#include "league/weekly_files.h"
#include "ledger/ledger.h"
#include "screens/browse_line.h"
#include "screens/progress.h"
#include "session/league_files.h"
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
// credited and appended to the new weekly stats file at once, and kept in
// `entries` for the week's ledger.
void browse(Session& session, AppendFile& stats, std::vector<PlayerRecord>& entries, long owner_count,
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
    const StatValues week = enter_statistics(con, player, session.tables.owners, owner_count);
    entries.push_back(with_values(player, week));
    append_weekly_stat_record(session.data, stats, entries.back());
    locate(s, 20, 5);
    if (current == player_count) return;
    dialogue_cursor(s);
    if (is_no(text_entry(con, "ENTER NEXT PLAYERS STATS (Y/N)", Ask::kQuestion))) return;
    clear_screen(s);
    ++current;
  }
}

// The week's entries and its results are saved as one, with the week's
// entry in the ledger, so that the week reaches teams, players, the weekly
// report and the ledger alike or not at all.
void write_back(Session& session, Save& save, AppendFile& stats, std::span<const PlayerRecord> entries,
                std::string_view date, long owner_count, long player_count) {
  Console& con = session.console;
  show_progress(con.screen, kWritingToFiles);
  show_screen(con);
  close_weekly_stats_file(session.data, stats);
  save_week(save, {date, session.tables.owners, owner_count, session.tables.players, player_count}, entries,
            WeekSource{}, session.clock());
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
  // Until it is saved, or if it is not, last week's files stay as they are.
  Save save = begin_save(session.data);
  AppendFile stats = stage_weekly_stats_file(save);
  const long player_count = load_players(session).count;
  if (player_count == 0) {
    no_players_notice(con);
    return;
  }

  clear_screen(s);
  std::vector<PlayerRecord> entries;
  browse(session, stats, entries, owner_count, player_count);
  write_back(session, save, stats, entries, date, owner_count, player_count);
}

}  // namespace ffl
