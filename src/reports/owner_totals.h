#pragma once
// Owner totals: the standings, every fantasy team by season points, the most
// first. At most 15 teams, so one screen or one page always holds them.

#include "session/session.h"

namespace ffl {

void print_owner_totals_screen(Session& session);
void print_owner_totals_printer(Session& session);

}  // namespace ffl
