/*
 * Shows one player, asks a question and turns the answer into an action and a slot. The deciding
 * is kept apart from the drawing, so it needs no console. The position is not stored here: the
 * caller must pass the returned slot into its next call.
 */
#include "screens/browse_line.h"

#include <string>

#include "screens/record_line.h"

namespace ffl {
namespace {

void draw_browse_line(Screen& s, const PlayerRecord& player, bool last, const BrowseLine& line) {
  blank_row(s, kRecordRow);
  if (last) {
    write_at(s, 2, 25, "LAST RECORD");
  } else {
    // Stepping back from the last player would otherwise leave LAST RECORD standing.
    blank_row(s, 2);
  }
  write_record_header(s);
  {
    const Emphasis red(s, kLightRed);
    write_record_line(s, player);
  }
  blank_field(s, 10, line.answer_col, 3);
  write_at(s, 11, 1, line.exit);
}

}  // namespace

BrowseStep browse_answer(const PlayerTable& players, long count, long current, std::string_view answer,
                         TeamNextOnLast on_last) {
  using enum BrowseAction;
  if (answer == "N" || answer == "n") return {kShow, current < count ? current + 1 : current};
  if (answer == "P" || answer == "p") return {kShow, current > 1 ? current - 1 : current};
  if (answer == "X" || answer == "x") return {kEnd, current};
  if (answer == "T" || answer == "t") {
    // Without this test the search below would start at count + 1.
    if (current == count) return {on_last == TeamNextOnLast::kEnds ? kEnd : kShow, current};
    const std::string& team = players[current].pro_team;
    // With count 5 and slots 2 to 4 on one team, T at slot 2 gives 5; if slot 5 is that team's
    // too, the bound still stops there.
    long next = current + 1;
    while (next < count && players[next].pro_team == team) ++next;
    return {kShow, next};
  }
  // An empty answer selects as well, and so does a longer one such as "NEXT".
  return {kSelect, current};
}

BrowseStep ask_browse_line(Console& con, const PlayerTable& players, long count, long current,
                           const BrowseLine& line) {
  Screen& s = con.screen;
  draw_browse_line(s, players[current], current == count, line);
  dialogue_cursor(s);
  locate(s, 10, 1);
  const std::string answer = text_entry(con, line.question, Ask::kNoQuestionMark);
  return browse_answer(players, count, current, answer, line.team_next_on_last);
}

}  // namespace ffl
