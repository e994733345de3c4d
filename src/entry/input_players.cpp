#include "entry/input_players.h"

#include "screens/notices.h"
#include "league/positions.h"
#include "league/pro_teams.h"
#include "screens/pro_team_list.h"
#include "screens/progress.h"
#include "screens/prompt_row.h"
#include "session/write_back.h"
#include "session/league_files.h"

namespace ffl {
namespace {

// The player entry's rows, top to bottom, each blanked from column 1 for the
// next player.
constexpr int kEntryWidth = 49;
constexpr PromptRow kOwnerRow{15, 1, "ENTER TEAM OWNER NUMBER: ", 1, kEntryWidth};
constexpr PromptRow kPositionRow{16, 1, "ENTER POSITION (QB,WR,RB,DF,KR,IR): ", 1, kEntryWidth};
// Typed where the position entry leaves the cursor; a unit's fixed name is shown there instead.
constexpr PromptRow kNameRow{17, 1, "ENTER PLAYER NAME : ", 1, kEntryWidth};
constexpr std::string_view kUnitNameLabel = "PLAYER NAME IS : ";
constexpr PromptRow kTeamRow{18, 1, "ENTER PLAYER TEAM NUMBER: ", 1, kEntryWidth};
constexpr PromptRow kTeamNameRow{19, 1, "TEAM NAME IS :", 1, kEntryWidth};
constexpr PromptRow kUnusedRow{20, 1, "", 1, kEntryWidth};  // nothing stands there, but it is blanked too
constexpr PromptRow kMoreRow{23, 1, "DO YOU WANT TO ENTER MORE  (Y/N)", 1, kEntryWidth};

// A refused answer is asked again at the same place, the whole row erased
// first so that no text of the old answer stays.
float ask_number_at(Console& con, const PromptRow& at) {
  blank_field(con.screen, at.row, 1, kCols);
  locate(con.screen, at);
  return number_entry(con, at.prompt, Ask::kNoQuestionMark);
}

float ask_owner_number(Console& con) {
  for (;;) {
    const float owner = ask_number_at(con, kOwnerRow);
    if (owner >= 1 && owner <= kHighestEnteredOwner) return owner;
  }
}

// Position code, then the player name: fixed for a unit, typed otherwise.
void ask_position_and_name(Console& con, PlayerRecord& player) {
  Screen& s = con.screen;
  for (;;) {
    blank_field(s, kPositionRow.row, 1, kCols);
    locate(s, kPositionRow);
    player.position = position_code(text_entry(con, kPositionRow.prompt, Ask::kNoQuestionMark));
    if (!player.position.empty()) break;
  }
  const std::string_view unit = unit_name(player.position);
  if (!unit.empty()) {
    player.name = unit;
    locate(s, kNameRow);
    write_text(s, kUnitNameLabel);
    write_line(s, player.name);
  } else {
    player.name = text_entry(con, kNameRow.prompt, Ask::kNoQuestionMark);
  }
}

void ask_pro_team(Console& con, const NflTeamTable& teams, PlayerRecord& player) {
  for (;;) {
    if (const auto slot = pro_team_slot(ask_number_at(con, kTeamRow), teams.count)) {
      player.pro_team = teams[*slot];
      break;
    }
  }
  locate(con.screen, kTeamNameRow);
  write_text(con.screen, kTeamNameRow.prompt);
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

  locate(s, kMoreRow);
  const Emphasis red(s, kLightRed);
  return !is_no(text_entry(con, kMoreRow.prompt, Ask::kQuestion));
}

void blank_player_fields(Screen& s) {
  for (const PromptRow* row : {&kOwnerRow, &kPositionRow, &kNameRow, &kTeamNameRow, &kTeamRow, &kUnusedRow, &kMoreRow}) {
    blank_row_for_next(s, *row);
  }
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
