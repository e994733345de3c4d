#pragma once
// The end of the player entry and of the player update: the table sorted by
// pro team and written back, with its progress text.

#include "session/session.h"

namespace ffl {

// Slots 1 to n; players with owner number 0 are left out of the file.
void sort_and_write_players(Session& session, long n);

}  // namespace ffl
