#pragma once
// The one-player browse of the player update and the game-stats entry: the
// browse line drawn for the current player, its question, and what an answer
// does. The two differ in their texts and in T on the last player.

#include <string_view>

#include "console/keyboard.h"
#include "league/tables.h"

namespace ffl {

enum class BrowseAction {
  kShow,    // show the browse line for `current`
  kSelect,  // the operation takes `current`
  kEnd,     // leave the browse
};

struct BrowseStep {
  BrowseAction action;
  long current;
};

// T pressed on the last player: the player update shows him again, the
// game-stats entry runs past the end and ends.
enum class TeamNextOnLast { kStays, kEnds };

// One operation's browse line.
struct BrowseLine {
  std::string_view question;  // at row 10, column 1, without a question mark
  int answer_col;             // 3 columns of row 10 from here erased: the previous answer
  std::string_view exit;      // at row 11, column 1
  TeamNextOnLast team_next_on_last;
};

// Slots 1 to count hold the players in file order, grouped by pro team.
// N: next (the last stays shown); P: previous (the first stays shown);
// T: forward past the current pro team, stopping on the last slot; X: end;
// any other answer, compared whole, selects.
BrowseStep browse_answer(const PlayerTable& players, long count, long current, std::string_view answer,
                         TeamNextOnLast on_last);

// Draws the browse line for `current` (the record in light red, "LAST RECORD"
// on row 2 for the last one), asks its question and says what the answer does.
BrowseStep ask_browse_line(Console& con, const PlayerTable& players, long count, long current,
                           const BrowseLine& line);

}  // namespace ffl
