#include "maintenance/update_owners.h"

#include <iterator>
#include <string>

#include "console/in_place.h"
#include "screens/notices.h"
#include "numbers/number.h"
#include "screens/progress.h"
#include "session/league_files.h"

namespace ffl {
namespace {

constexpr int kDialogueCol = 5;
constexpr int kDialogueWidth = 49;
constexpr int kValueWidth = 20;

void blank_dialogue_row(Screen& s, int row) { blank_field(s, row, kDialogueCol, kDialogueWidth); }

// Every prompt here stands at column 5 with the tall block cursor.
void place_prompt(Screen& s, int row) {
  dialogue_cursor(s);
  locate(s, row, kDialogueCol);
}

float ask_number(Console& con, int row, std::string_view prompt) {
  place_prompt(con.screen, row);
  return number_entry(con, prompt, Ask::kNoQuestionMark);
}

// The slot of the team to correct: the typed team number, once it names a
// loaded team.
long choose_team(Console& con, long owner_count) {
  Screen& s = con.screen;
  clear_screen(s);
  for (;;) {
    const float n = ask_number(con, 2, "FANTASY TEAM NUMBER TO SEARCH FOR ");
    if (n > static_cast<float>(owner_count) || n <= 0) {
      clear_screen(s);
      write_at(s, 1, kDialogueCol, "NO RECORD FOUND");
    } else if (!(n >= 1 && n <= kHighestSearchedTeam)) {
      // Only a fraction between 0 and 1 gets here. The message names the limit.
      write_at(s, 4, kDialogueCol, "NUMBERS 1 TO 20 ONLY");
    } else {
      return round_half_even(n);
    }
    blank_dialogue_row(s, 2);
  }
}

// The three texts the change menu corrects, by choice number.
struct TextField {
  int row;
  int col;  // where the value stands after its menu label
  std::string_view label;
  std::string OwnerRecord::*value;
  std::string_view prompt;
};

constexpr TextField kTextFields[] = {
    {6, 28, "1 CHANGE OWNER NAME    ", &OwnerRecord::owner_name, "ENTER NEW OWNER NAME : "},
    {7, 32, "2 CHANGE TELEPHONE NUMBER  ", &OwnerRecord::telephone, "ENTER NEW TELEPHONE NUMBER : "},
    {8, 28, "3 CHANGE TEAM NAME     ", &OwnerRecord::team_name, "ENTER NEW TEAM NAME : "},
};

void show_record(Screen& s, const OwnerRecord& team) {
  for (int row : {3, 5, 4}) blank_dialogue_row(s, row);
  locate(s, 5, kDialogueCol);
  write_text(s, "NO CHANGE OWNER NUMBER ");
  write_number(s, team.team);
  line_end(s);
  for (const TextField& f : kTextFields) {
    locate(s, f.row, kDialogueCol);
    write_text(s, f.label);
    write_line(s, team.*f.value);
  }
  write_at(s, 9, kDialogueCol, "4 NO MORE CHANGES");
}

// Takes corrections until choice 4.
void change_loop(Console& con, OwnerRecord& team) {
  Screen& s = con.screen;
  for (;;) {
    blank_dialogue_row(s, 11);
    blank_dialogue_row(s, 12);
    constexpr long kNoMoreChanges = std::size(kTextFields) + 1;
    const long choice = exact_choice(ask_number(con, 11, "NUMBER TO CHANGE 1 TO 4 : "), kNoMoreChanges);
    if (choice == kNoMoreChanges) return;
    if (choice != 0) {
      const TextField& f = kTextFields[choice - 1];
      blank_dialogue_row(s, 12);
      place_prompt(s, 12);
      const std::string typed = text_entry(con, f.prompt, Ask::kNoQuestionMark);
      blank_value(s, f.row, f.col, kValueWidth, team.*f.value);
      team.*f.value = typed;
      write_at(s, f.row, f.col, typed);
    } else {
      // Blanked again at once by the next round: the user sees the question again.
      write_at(s, 12, kDialogueCol, "NUMBERS 1 TO 4 ONLY");
    }
  }
}

}  // namespace

void update_owner_file(Session& session) {
  Console& con = session.console;
  Screen& s = con.screen;
  show_progress(s, kReadingFiles);
  const long owner_count = load_owners(session).count;
  if (session.tables.owners[1].team == 0) {
    no_owners_notice(con);
    return;
  }

  OwnerRecord& team = session.tables.owners[choose_team(con, owner_count)];
  show_record(s, team);
  change_loop(con, team);

  show_progress(s, kWritingToFiles);
  // The season points go back exactly as they were read.
  write_owners(session, owner_count);
}

}  // namespace ffl
