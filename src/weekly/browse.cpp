/*
 * Works out what one answer does from its arguments alone, so the caller must carry the returned
 * slot into the next call.
 */
#include "weekly/browse.h"

namespace ffl {

BrowseStep browse_answer(const PlayerTable& players, long count, long current, std::string_view answer) {
  using enum BrowseAction;
  if (answer == "N" || answer == "n") return {kShow, current < count ? current + 1 : current};
  if (answer == "P" || answer == "p") return {kShow, current > 1 ? current - 1 : current};
  if (answer == "X" || answer == "x") return {kEnd, current};
  if (answer == "T" || answer == "t") {
    if (current == count) return {kEnd, current};
    const std::string& team = players[current].pro_team;
    // With slots 1 and 2 on one team and 3 on another, T from 1 lands on 3.
    long next = current + 1;
    while (next < count && players[next].pro_team == team) ++next;
    return {kShow, next};
  }
  return {kSelect, current};
}

}  // namespace ffl
