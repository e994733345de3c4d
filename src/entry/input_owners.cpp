#include "entry/input_owners.h"

#include <string>

#include "screens/notices.h"
#include "screens/progress.h"
#include "screens/prompt_row.h"
#include "session/league_files.h"

namespace ffl {
namespace {

// The team entry's rows, top to bottom; an answer is typed after its prompt.
constexpr PromptRow kNumberRow{5, 4, "THIS IS FANTASY TEAM NUMBER: ", 31, 43};
struct TextRow {
  PromptRow at;
  std::string OwnerRecord::*value;
};
constexpr TextRow kTextRows[] = {
    {{6, 4, "ENTER OWNER NAME: ", 20, 22}, &OwnerRecord::owner_name},
    {{7, 4, "ENTER OWNER TELEPHONE #: ", 28, 22}, &OwnerRecord::telephone},
    {{8, 4, "ENTER FANTASY TEAM NAME: ", 29, 22}, &OwnerRecord::team_name},
};
constexpr PromptRow kMoreRow{10, 4, "DO YOU WANT TO ENTER MORE  (Y/N) ", 4, 43};

// Types one team into `team`; false when the user answers N to "more".
bool enter_team(Console& con, OwnerRecord& team, long number) {
  Screen& s = con.screen;
  team.team = static_cast<float>(number);
  locate(s, kNumberRow);
  write_text(s, kNumberRow.prompt);
  write_number(s, team.team);
  line_end(s);
  for (const TextRow& text : kTextRows) {
    locate(s, text.at);
    team.*text.value = text_entry(con, text.at.prompt, Ask::kNoQuestionMark);
  }
  team.season_points = 0;
  team.weekly_points = 0;
  locate(s, kMoreRow);
  return !is_no(text_entry(con, kMoreRow.prompt, Ask::kNoQuestionMark));
}

void blank_team_fields(Screen& s) {
  blank_row_for_next(s, kNumberRow);
  for (const TextRow& text : kTextRows) blank_row_for_next(s, text.at);
  blank_row_for_next(s, kMoreRow);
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
