#include "entry/input_players.h"

#include "console/notices.h"
#include "league/positions.h"
#include "league/pro_teams.h"
#include "screens/pro_team_list.h"
#include "screens/progress.h"
#include "screens/write_back.h"
#include "session/files.h"

namespace ffl {
namespace {

constexpr long kMaxOwnerNumber = 20;

// A refused answer is asked again at the same place, its old text erased.
float ask_number_at(Console& con, int row, std::string_view prompt) {
  blank_field(con.screen, row, 1, kCols);
  locate(con.screen, row, 1);
  return number_entry(con, prompt, Ask::kNoQuestionMark);
}

float ask_owner_number(Console& con) {
  for (;;) {
    const float owner = ask_number_at(con, 15, "ENTER TEAM OWNER NUMBER: ");
    if (owner >= 1 && owner <= kMaxOwnerNumber) return owner;
  }
}

// Position code, then the player name: fixed for a unit, typed otherwise.
void ask_position_and_name(Console& con, PlayerRecord& player) {
  Screen& s = con.screen;
  for (;;) {
    blank_field(s, 16, 1, kCols);
    locate(s, 16, 1);
    player.position = position_code(text_entry(con, "ENTER POSITION (QB,WR,RB,DF,KR,IR): ", Ask::kNoQuestionMark));
    if (!player.position.empty()) break;
  }
  const std::string_view unit = unit_name(player.position);
  if (!unit.empty()) {
    player.name = unit;
    locate(s, 17, 1);
    write_text(s, "PLAYER NAME IS : ");
    write_line(s, player.name);
  } else {
    player.name = text_entry(con, "ENTER PLAYER NAME : ", Ask::kNoQuestionMark);
  }
}

void ask_pro_team(Console& con, const NflTeamTable& teams, PlayerRecord& player) {
  for (;;) {
    if (const auto slot = pro_team_slot(ask_number_at(con, 18, "ENTER PLAYER TEAM NUMBER: "), teams.count)) {
      player.pro_team = teams[*slot];
      break;
    }
  }
  locate(con.screen, 19, 1);
  write_text(con.screen, "TEAM NAME IS :");
  write_line(con.screen, player.pro_team);
}

// Types one player into `player`; false when the user answers N to "more".
bool enter_player(Console& con, const NflTeamTable& teams, PlayerRecord& player, long slot) {
  Screen& s = con.screen;
  locate(s, 5, 1);
  write_text(s, "RECORD # ");
  write_number(s, static_cast<float>(slot));
  line_end(s);
  player.owner = ask_owner_number(con);
  ask_position_and_name(con, player);
  ask_pro_team(con, teams, player);
  player.rushing_yards = player.pass_rec_yards = player.touchdowns = player.int_fumbles = player.points = 0;

  locate(s, 23, 1);
  const Emphasis red(s, kLightRed);
  return !is_no(text_entry(con, "DO YOU WANT TO ENTER MORE  (Y/N)", Ask::kQuestion));
}

void blank_player_fields(Screen& s) {
  for (int row : {15, 16, 17, 19, 18, 20, 23}) blank_field(s, row, 1, 49);
}

}  // namespace

void input_team_players(Session& session) {
  Console& con = session.console;
  Screen& s = con.screen;
  show_progress(s, kReadingFiles);
  const LoadResult loaded = load_players(session);
  if (loaded.hit_limit) {
    file_full_notice(con);
    return;
  }

  NflTeamTable& teams = session.tables.nfl_teams;
  fill_nfl_teams(teams, session.pro_teams);
  clear_screen(s);
  {
    const Emphasis red(s, kLightRed);
    show_pro_team_list(s, teams);
  }
  set_cursor_shape(s, 2, 28);

  // The record count is the slot being filled; 200 after a "more" on slot 199.
  long count = loaded.count + 1;
  for (long slot = count; slot <= kMaxPlayers; ++slot) {
    if (!enter_player(con, teams, session.tables.players[slot], slot)) break;
    blank_player_fields(s);
    ++count;
  }
  // Slot 200 takes part in the sort as an empty record; an earlier sort of
  // this run may have left a player in it, who would be written twice.
  if (count > kMaxPlayers) session.tables.players[count] = PlayerRecord{};
  sort_and_write_players(session, count);
}

}  // namespace ffl
