#pragma once
// Main-menu choice 1: empty data files for a new season, after a copy of the
// old season's files in a folder of its own.

#include <ctime>
#include <string>

#include "session/session.h"

namespace ffl {

// The copy of last season is named for the local time when it is made.
void new_year(Session& session);
// The same, with the time taken from `clock`.
void new_year_by(Session& session, LocalClock clock);

// The folder the old season's files are copied to, named for the time:
// "season-2026-12-22-0613".
std::string season_copy_name(const std::tm& when);

}  // namespace ffl
