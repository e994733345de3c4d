#pragma once
// The weekly player stats report (print menu, choice 7): the latest game-stats
// run from the two weekly work files, printed: every team's weekly points
// under the game-stats date, then every entry grouped by position and ranked
// by the points it earned.

#include <string_view>

#include "session/mode_report.h"
#include "session/session.h"

namespace ffl {

void print_weekly_player_stats(Session& s);

// The same report for week `week` of the ledger, line for line as it was
// printed right after that week, where `printer` sends printer reports. For
// the command line: no screen, nothing but the printout written.
ModeReport print_ledger_weekly_report(const DataDir& data, const PrintTarget& printer, long week);

}  // namespace ffl
