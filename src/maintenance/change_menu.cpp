#include "maintenance/change_menu.h"

#include <iterator>
#include <string>

#include "console/in_place.h"
#include "numbers/number.h"
#include "league/positions.h"
#include "league/pro_teams.h"
#include "maintenance/stat_reentry.h"
#include "screens/pro_team_list.h"
#include "screens/record_line.h"

namespace ffl {
namespace {

constexpr int kMenuCol = 5;
// On the record line the name may run up to the team at column 52.
constexpr int kRecordNameWidth = 21;

// A row of the change menu, from column 5. Unlike a main-menu row, which
// starts an operation on a cleared screen, it shows the value it changes
// after its label, and the new value is typed over the old one, in the
// record of the one player selected.
struct ChangeRow {
  int row;
  std::string_view label;
  InPlaceField entry;
};
constexpr ChangeRow kOwnerRow{13, "1 CHANGE OWNER NUMBER ", {13, 30, 3, " "}};
constexpr ChangeRow kCodeRow{14, "2 CHANGE PLAYER CODE(QB,RB.WR,KR,DF,IR) ", {14, 44, 3, " "}};
constexpr ChangeRow kNameRow{15, "3 CHANGE PLAYER NAME  ", {15, 27, 20, " "}};
constexpr ChangeRow kTeamRow{16, "4 CHANGE PLAYER TEAM  ", {}};  // chosen from a list on a screen of its own
constexpr TextAt kLastRow{17, kMenuCol, "5 NO MORE CHANGES"};
constexpr InPlaceField kChoiceEntry{18, kMenuCol, 0, "NUMBER TO CHANGE 1 TO 5 :"};

void write_label(Screen& s, const ChangeRow& row) {
  locate(s, row.row, kMenuCol);
  write_text(s, row.label);
}

void draw_menu(Screen& s, const PlayerRecord& player) {
  blank_row(s, kRecordRow);
  {
    const Emphasis red(s, kLightRed);
    write_record_line(s, player);
  }
  for (int row : {10, 11, 19, 20, 21, 13, 14, 15, 16, 17}) blank_row(s, row);
  write_label(s, kOwnerRow);
  write_number(s, player.owner);
  line_end(s);
  write_label(s, kCodeRow);
  write_line(s, player.position);
  write_label(s, kNameRow);
  write_line(s, player.name);
  write_label(s, kTeamRow);
  write_line(s, player.pro_team);
  write_at(s, kLastRow.row, kLastRow.col, kLastRow.text);
  blank_row(s, kChoiceEntry.row);
}

float ask_choice(Console& con) {
  Screen& s = con.screen;
  dialogue_cursor(s);
  locate(s, kChoiceEntry.row, kChoiceEntry.col);
  const Emphasis green(s, kLightGreen);
  return number_entry(con, kChoiceEntry.prompt, Ask::kNoQuestionMark);
}

// 0 is taken: it removes the player when the file is written back.
void change_owner(Console& con, const NflTeamTable&, PlayerRecord& player) {
  player.owner =
      number_in_place(con, kOwnerRow.entry, [](float owner) { return owner >= 0 && owner <= kHighestChangedOwner; });
}

// A new name where the menu and the record line show the old one.
void show_new_name(Screen& s, std::string_view old_name, std::string_view name) {
  const InPlaceField& at = kNameRow.entry;
  blank_value(s, at.row, at.col, at.width, old_name);
  write_at(s, at.row, at.col, name);
}

void show_new_record_name(Screen& s, std::string_view name) {
  blank_field(s, kRecordRow, 31, kRecordNameWidth);
  write_at(s, kRecordRow, 31, name);
}

// Only the stored codes in upper case; a unit code renames the player and asks
// his statistics in the unit's layout.
void change_position(Console& con, const NflTeamTable&, PlayerRecord& player) {
  ask_in_place(con, kCodeRow.entry, [&](const std::string& line) {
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
  reenter_statistics(con, player, scoring_family(player.position, player.name));
}

// Any new name is scored as a rushing/receiving player's, whatever his code.
void change_name(Console& con, const NflTeamTable&, PlayerRecord& player) {
  Screen& s = con.screen;
  const InPlaceField& at = kNameRow.entry;
  blank_value(s, at.row, at.col, at.width, player.name);
  locate(s, at.row, at.col);
  player.name = text_entry(con, at.prompt, Ask::kNoQuestionMark);
  show_new_record_name(s, player.name);
  reenter_statistics(con, player, ScoringFamily::kRushingReceiving);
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

// The changes of rows 1 to 4, by number; the row after them ends the changes.
using Change = void (*)(Console&, const NflTeamTable&, PlayerRecord&);
constexpr Change kChanges[] = {change_owner, change_position, change_name, change_pro_team};

}  // namespace

AfterChanges change_player(Console& con, const NflTeamTable& teams, PlayerRecord& player) {
  Screen& s = con.screen;
  for (;;) {
    draw_menu(s, player);
    const long choice = exact_choice(ask_choice(con), std::size(kChanges));
    if (choice == 0) break;  // 5, and every other answer
    kChanges[choice - 1](con, teams, player);
  }
  // Where the cursor stands after the choice: row 19, column 1.
  if (!is_yes(text_entry(con, "DO YOU WANT TO CHANGE MORE  (Y/N)", Ask::kQuestion))) return AfterChanges::kWriteBack;
  for (int row = 13; row <= 19; ++row) blank_row(s, row);
  return AfterChanges::kBrowseAgain;
}

}  // namespace ffl
