#include "maintenance/change_menu.h"

#include <string>

#include "console/in_place.h"
#include "console/number.h"
#include "league/positions.h"
#include "league/pro_teams.h"
#include "maintenance/stat_reentry.h"
#include "screens/pro_team_list.h"
#include "screens/record_line.h"

namespace ffl {
namespace {

constexpr int kMenuCol = 5;
constexpr int kNameWidth = 20;
// On the record line the name may run up to the team at column 52.
constexpr int kRecordNameWidth = 21;
constexpr float kMaxOwnerNumber = 15;

void draw_menu(Screen& s, const PlayerRecord& player) {
  blank_row(s, kRecordRow);
  {
    const Emphasis red(s, kLightRed);
    write_record_line(s, player);
  }
  for (int row : {10, 11, 19, 20, 21, 13, 14, 15, 16, 17}) blank_row(s, row);
  locate(s, 13, kMenuCol);
  write_text(s, "1 CHANGE OWNER NUMBER ");
  write_number(s, player.owner);
  line_end(s);
  locate(s, 14, kMenuCol);
  write_text(s, "2 CHANGE PLAYER CODE(QB,RB.WR,KR,DF,IR) ");
  write_line(s, player.position);
  locate(s, 15, kMenuCol);
  write_text(s, "3 CHANGE PLAYER NAME  ");
  write_line(s, player.name);
  locate(s, 16, kMenuCol);
  write_text(s, "4 CHANGE PLAYER TEAM  ");
  write_line(s, player.pro_team);
  write_at(s, 17, kMenuCol, "5 NO MORE CHANGES");
  blank_row(s, 18);
}

float ask_choice(Console& con) {
  Screen& s = con.screen;
  dialogue_cursor(s);
  locate(s, 18, kMenuCol);
  const Emphasis green(s, kLightGreen);
  return number_entry(con, "NUMBER TO CHANGE 1 TO 5 :", Ask::kNoQuestionMark);
}

// 0 is taken: it removes the player when the file is written back.
void change_owner(Console& con, PlayerRecord& player) {
  player.owner =
      number_in_place(con, {13, 30, 3, " "}, [](float owner) { return owner >= 0 && owner <= kMaxOwnerNumber; });
}

// A new name where the menu and the record line show the old one.
void show_new_name(Screen& s, std::string_view old_name, std::string_view name) {
  blank_value(s, 15, 27, kNameWidth, old_name);
  write_at(s, 15, 27, name);
}

void show_new_record_name(Screen& s, std::string_view name) {
  blank_field(s, kRecordRow, 31, kRecordNameWidth);
  write_at(s, kRecordRow, 31, name);
}

// Only the stored codes in upper case; a unit code renames the player and asks
// his statistics in the unit's layout.
void change_position(Console& con, PlayerRecord& player) {
  ask_in_place(con, {14, 44, 3, " "}, [&](const std::string& line) {
    const std::string code = parse_text(line);
    // The stored spelling only: "qb" is asked again here.
    if (code.empty() || position_code(code) != code) return false;
    player.position = code;
    return true;
  });
  const std::string_view unit = unit_name(player.position);
  if (unit.empty()) return;
  // Shown at once, before the statistics are asked.
  show_new_name(con.screen, player.name, unit);
  write_at(con.screen, kRecordRow, 20, player.position);
  show_new_record_name(con.screen, unit);
  player.name = unit;
  const ReentryLayout layout = player.position == "QB"   ? ReentryLayout::kQuarterback
                            : player.position == "DF" ? ReentryLayout::kDefense
                                                      : ReentryLayout::kKicking;
  reenter_statistics(con, player, layout);
}

// Any new name is scored as a rushing/receiving player's, whatever his code.
void change_name(Console& con, PlayerRecord& player) {
  Screen& s = con.screen;
  blank_value(s, 15, 27, kNameWidth, player.name);
  locate(s, 15, 27);
  player.name = text_entry(con, " ", Ask::kNoQuestionMark);
  show_new_record_name(s, player.name);
  reenter_statistics(con, player, ReentryLayout::kRushingReceiving);
}

void change_pro_team(Console& con, const NflTeamTable& teams, PlayerRecord& player) {
  Screen& s = con.screen;
  clear_screen(s);
  show_pro_team_list(s, teams);
  locate(s, 15, 1);
  // Asked again on the next row until the number names a team; one that rounds
  // to 0 is refused like any other, so the visit's corrections are kept.
  for (;;) {
    const auto slot = pro_team_slot(number_entry(con, "ENTER PLAYER TEAM NUMBER: ", Ask::kNoQuestionMark), teams.count);
    if (slot) {
      player.pro_team = teams[*slot];
      break;
    }
  }
  write_text(s, "TEAM NAME IS :");
  write_line(s, player.pro_team);
  clear_screen(s);
  write_record_header(s);
  write_record_line(s, player);
}

}  // namespace

AfterChanges change_player(Console& con, const NflTeamTable& teams, PlayerRecord& player) {
  Screen& s = con.screen;
  for (;;) {
    draw_menu(s, player);
    const float choice = ask_choice(con);
    if (choice == 1) {
      change_owner(con, player);
    } else if (choice == 2) {
      change_position(con, player);
    } else if (choice == 3) {
      change_name(con, player);
    } else if (choice == 4) {
      change_pro_team(con, teams, player);
    } else {
      break;  // 5, and every other answer
    }
  }
  // Where the cursor stands after the choice: row 19, column 1.
  if (!is_yes(text_entry(con, "DO YOU WANT TO CHANGE MORE  (Y/N)", Ask::kQuestion))) return AfterChanges::kWriteBack;
  for (int row = 13; row <= 19; ++row) blank_row(s, row);
  return AfterChanges::kBrowseAgain;
}

}  // namespace ffl
