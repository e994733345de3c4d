#pragma once
// What the reports share: loading the owner and player files under their
// progress line. Reports only read.

#include <string_view>

#include "league/tables.h"
#include "session/session.h"

namespace ffl {

// Whether a report opens its file before its progress line goes up (the
// totals and the player names) or after (the lists in file order).
enum class Progress { kAfterOpening, kBeforeOpening };

// Shows `progress` at column 25 and reads the player file into slots 1 to
// 199 at most; the number of players, or 0 after the no-players notice, when
// the report must print nothing.
long load_report_players(Session& session, std::string_view progress, Progress when);
// The same for the owner file, slots 1 to 15 at most; the number of teams,
// or 0 after the no-owners notice.
long load_report_owners(Session& session, std::string_view progress, Progress when);

}  // namespace ffl
