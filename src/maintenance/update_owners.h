#pragma once
// Main-menu choice 4: corrections to one fantasy team's owner record.

#include "session/session.h"

namespace ffl {

void update_owner_file(Session& session);

}  // namespace ffl
