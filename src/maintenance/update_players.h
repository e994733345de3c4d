#pragma once
// Main-menu choice 5: the players browsed one at a time, corrected in the
// change menu, then sorted by pro team and written back.

#include "session/session.h"

namespace ffl {

void update_player_file(Session& session);

}  // namespace ffl
