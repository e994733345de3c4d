#pragma once
// What the reports share: loading the owner and player files under their
// progress line, through the session's one load. Reports only read.

#include <string_view>

#include "session/league_files.h"
#include "session/session.h"

namespace ffl {

// Shows `progress` at column 25, sent to the terminal when `when` says, and
// reads the player file into slots 1 to 199 at most; the number of players,
// or 0 after the no-players notice, when the report must print nothing.
long load_report_players(Session& session, std::string_view progress, ShowScreen when);
// The same for the owner file, slots 1 to 15 at most; the number of teams,
// or 0 after the no-owners notice.
long load_report_owners(Session& session, std::string_view progress, ShowScreen when);

}  // namespace ffl
