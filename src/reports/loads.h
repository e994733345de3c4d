#pragma once
// What the reports share: loading the owner and player files with a progress
// text on the screen, and the orders they print in. Reports only read.

#include <string_view>

#include "league/tables.h"
#include "session/session.h"

namespace ffl {

// The progress line before a load: the screen cleared and `text` at row 10,
// `col`. The loads below send it to the terminal before they read.
void write_progress(Console& con, int col, std::string_view text);

// The player file into slots 1 to 199 at most; the number of players, or 0
// after the no-players notice, when the report must print nothing.
long load_report_players(Session& session);
// The owner file into slots 1 to 15 at most; the number of teams, or 0 after
// the no-owners notice.
long load_report_owners(Session& session);

// Orders of slots 1 to n, with the one table sort.
void sort_by_points(PlayerTable& players, long n);       // highest first
void sort_by_season_points(OwnerTable& owners, long n);  // highest first
void sort_by_name(PlayerTable& players, long n);         // ascending

}  // namespace ffl
