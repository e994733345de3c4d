#pragma once
// The command-line modes of the ledger of weeks (ledger/ledger.h): the
// season's weeks listed, one week shown, the last week taken back. None
// draws a screen. The caller has taken the folder (open_league_folder)
// before any file is read.

#include <span>
#include <string>
#include <vector>

#include "ledger/week_text.h"
#include "league/records.h"
#include "session/clock.h"
#include "session/mode_report.h"
#include "storage/files.h"

namespace ffl {

// Every week of the ledger, with each team's points in each.
ModeReport list_weeks(const DataDir& data);
// One week: its teams' points and its entries.
ModeReport show_week(const DataDir& data, long week);
// Takes back the last week of the ledger, as one save: the four data files
// return, byte for byte, to what they were just before it, and its entry is
// set aside as "weeks/NN.undone-…", named for the time `clock` gives.
// Refused, with nothing changed, when the owner or the player file has
// changed since the week was saved.
ModeReport undo_last_week(const DataDir& data, LocalClock clock);

// The layouts, apart from the files.
struct TeamPoints {
  long team = 0;
  std::string owner_name;
  std::string team_name;
  float points = 0;
};
struct WeekRow {
  WeekText text;
  std::vector<TeamPoints> teams;
};
// The weeks, then each team's points in each, nine weeks to a block so that
// every line fits in 80 columns. `before_ledger`: weeks were saved before
// the ledger was kept.
std::string weeks_listing(std::span<const WeekRow> weeks, bool before_ledger);
std::string week_listing(const WeekRow& week, std::span<const PlayerRecord> entries);

}  // namespace ffl
