#pragma once
// Main-menu choice 3: new players after the ones on file.

#include "session/session.h"

namespace ffl {

void input_team_players(Session& session);

}  // namespace ffl
