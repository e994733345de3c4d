#pragma once
// The one-player browse line of the game-stats entry: what an answer to it
// does. Pure: the screen work stays with the operation.

#include <string_view>

#include "league/tables.h"

namespace ffl {

enum class BrowseAction {
  kShow,    // show the browse line for `current`
  kSelect,  // enter the statistics of `current`
  kEnd,     // leave the browse and write back
};

struct BrowseStep {
  BrowseAction action;
  long current;
};

// Slots 1 to count hold the players in file order, grouped by pro team.
// N: next (the last stays shown); P: previous (the first stays shown);
// T: forward past the current pro team, stopping on the last slot, but past
// the end when pressed on the last; X: end; any other answer selects.
BrowseStep browse_answer(const PlayerTable& players, long count, long current, std::string_view answer);

}  // namespace ffl
