#pragma once
// The owners' names and telephone numbers on one screen, in team order.

#include "session/session.h"

namespace ffl {

void owner_telephone_list(Session& session);

}  // namespace ffl
