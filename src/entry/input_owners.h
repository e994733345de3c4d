#pragma once
// Main-menu choice 2: new fantasy teams after the ones on file.

#include "session/session.h"

namespace ffl {

void input_team_owners(Session& session);

}  // namespace ffl
