#include "entry/new_year.h"

#include <ctime>

#include "league/owner_file.h"
#include "league/player_file.h"
#include "league/pro_team_file.h"
#include "league/weekly_files.h"
#include "storage/ledger_paths.h"

namespace ffl {
namespace {

// The warning and its question, until the answer is one of N, n, Y or y.
bool confirmed(Console& con) {
  Screen& s = con.screen;
  for (;;) {
    clear_screen(s);
    locate(s, 10, 10);
    write_line(s, "ALL OLD TEAM FILES WILL BE LOST");
    write_line(s, "BE SURE TO BACK UP OLD FILES IF YOU WANT TO KEEP THEM");
    line_end(s);
    const std::string answer = text_entry(con, "ARE YOU SURE YOU WANT A NEW YEAR (Y/N)", Ask::kNoQuestionMark);
    if (is_no(answer)) return false;
    if (is_yes(answer)) return true;
  }
}

// A season to keep: an owner or a player file. Without both there is
// nothing to copy, whatever else the folder holds (a pro team list written
// for the first season, old printouts). A look that fails fails the save:
// a season taken for none would be emptied without its copy.
bool has_season(const DataDir& dir) {
  return entry_kind(dir, kOwnerFileName) != Entry::kMissing || entry_kind(dir, kPlayerFileName) != Entry::kMissing;
}

}  // namespace

std::string season_copy_name(const std::tm& when) { return "season-" + time_stamp(when); }

void new_year(Session& session) { new_year_by(session, session.clock); }

void new_year_by(Session& session, LocalClock clock) {
  Console& con = session.console;
  Screen& s = con.screen;
  if (!confirmed(con)) return;

  clear_screen(s);
  locate(s, 10, 15);
  write_line(s, "CREATING FILES FOR NEW YEAR");
  show_screen(con);
  // The copy of last season and the empty files are one save: the new season
  // starts with last season kept whole, or nothing changes. The pro team list
  // goes with the copy, and also stays for the new season.
  Save save = begin_save(session.data);
  constexpr std::string_view kSeasonFiles[] = {kOwnerFileName,        kPlayerFileName,  kWeeklyStatsFileName,
                                               kWeeklyTotalsFileName, kPrinterFileName, kProTeamFileName};
  if (has_season(session.data)) {
    const std::string season = stage_copies(save, kSeasonFiles, season_copy_name(clock()));
    // Last season's weeks go with it: the new season starts its own ledger.
    if (!season.empty() && entry_kind(session.data, kWeeksFolder) != Entry::kMissing) {
      stage_move(save, kWeeksFolder, season + "/" + std::string(kWeeksFolder));
    }
  }
  stage_owner_file(save, kOwnerTerminator);
  stage_file(save, kPlayerFileName, kPlayerTerminator);
  commit_save(save);

  locate(s, 11, 15);
  tab_to(s, 10);
  write_line(s, "HIT ANY KEY TO RETURN TO MAIN MENU ");
  finished_key_wait(con);
}

}  // namespace ffl
