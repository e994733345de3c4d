#pragma once
// Main-menu choice 1: empty data files for a new season.

#include "session/session.h"

namespace ffl {

void new_year(Session& session);

}  // namespace ffl
