#include "entry/input_owners.h"

#include "screens/notices.h"
#include "screens/progress.h"
#include "session/files.h"

namespace ffl {
namespace {

// Types one team into `team`; false when the user answers N to "more".
bool enter_team(Console& con, OwnerRecord& team, long number) {
  Screen& s = con.screen;
  team.team = static_cast<float>(number);
  locate(s, 5, 4);
  write_text(s, "THIS IS FANTASY TEAM NUMBER: ");
  write_number(s, team.team);
  line_end(s);
  locate(s, 6, 4);
  team.owner_name = text_entry(con, "ENTER OWNER NAME: ", Ask::kNoQuestionMark);
  locate(s, 7, 4);
  team.telephone = text_entry(con, "ENTER OWNER TELEPHONE #: ", Ask::kNoQuestionMark);
  locate(s, 8, 4);
  team.team_name = text_entry(con, "ENTER FANTASY TEAM NAME: ", Ask::kNoQuestionMark);
  team.season_points = 0;
  team.weekly_points = 0;
  locate(s, 10, 4);
  return !is_no(text_entry(con, "DO YOU WANT TO ENTER MORE  (Y/N) ", Ask::kNoQuestionMark));
}

void blank_team_fields(Screen& s) {
  blank_field(s, 5, 31, 43);
  blank_field(s, 6, 20, 22);
  blank_field(s, 7, 28, 22);
  blank_field(s, 8, 29, 22);
  blank_field(s, 10, 4, 43);
}

}  // namespace

void input_team_owners(Session& session) {
  Console& con = session.console;
  Screen& s = con.screen;
  OwnerTable& owners = session.tables.owners;
  clear_screen(s);

  const LoadResult loaded = load_owners(session);
  if (loaded.hit_limit) {
    file_full_notice(con);
    return;
  }

  // The first new team takes the terminator's slot, and its number.
  long next = loaded.count + 1;
  for (long slot = next; slot <= kMaxOwners; ++slot) {
    if (!enter_team(con, owners[slot], next)) break;
    blank_team_fields(s);
    ++next;
  }

  show_progress(s, kWritingToFiles);
  // After slot 15 with a "more" answer next is 16, an empty slot the writer skips.
  write_owners(session, next);
}

}  // namespace ffl
