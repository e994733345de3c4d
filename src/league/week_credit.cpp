/*
 * Turns entered statistics into season totals, weekly values and team points. A selection is
 * started from the player, its values are taken line by line, and each line is closed to get its
 * points. The week's points are credited once at the end. Season statistics change as soon as a
 * value is taken, while points wait for that last step.
 */
#include "league/week_credit.h"

#include "numbers/number.h"

namespace ffl {

SelectionCredit start_selection(const PlayerRecord& player) {
  return SelectionCredit{scoring_family(player.position, player.name)};
}

void take_value(PlayerRecord& player, SelectionCredit& selection, const StatField& field, float value) {
  slot_value(player, field.slot) += value;
  selection.week[field.slot] += value;
  // Assigned where the other two are summed, because points are worked out for one line at a time.
  selection.line[field.slot] = value;
}

float end_line(SelectionCredit& selection) {
  const float points = entry_points(selection.family, selection.line);
  selection.week[StatSlot::kPoints] += points;
  selection.line = {};
  return points;
}

void credit_player(PlayerRecord& player, float week_points, OwnerTable& owners, long owner_count) {
  player.points += week_points;
  if (player.position == "IR") return;
  // Owner numbers up to kHighestEnteredOwner can be entered but the table holds fewer teams; a
  // number naming no loaded team keeps the points on the player alone.
  const long team = round_half_even(player.owner);
  // With 4 teams loaded, owner 3.5 rounds to 4 and is credited, while 0.4 rounds to 0 and is not.
  if (team < 1 || team > owner_count || team > OwnerTable::kSize) return;
  owners[team].season_points += week_points;
  owners[team].weekly_points += week_points;
}

StatValues credit_selection(PlayerRecord& player, std::span<const StatValues> lines, OwnerTable& owners,
                            long owner_count) {
  SelectionCredit selection = start_selection(player);
  for (const StatValues& line : lines) {
    for (const StatField& field : stat_form(selection.family).fields) {
      take_value(player, selection, field, line[field.slot]);
    }
    end_line(selection);
  }
  // Credited after the last line, so lines worth 48 and 3 reach player and team as one 51.
  credit_player(player, selection.week[StatSlot::kPoints], owners, owner_count);
  return selection.week;
}

std::vector<PlayerRecord> credit_week(OwnerTable& owners, long owner_count, PlayerTable& players,
                                      std::span<const Selection> selections) {
  std::vector<PlayerRecord> records;
  records.reserve(selections.size());
  for (const Selection& selection : selections) {
    // A slot outside the table fails here with code 9, after the earlier selections have already
    // been credited.
    PlayerRecord& player = players[selection.player];
    records.push_back(with_values(player, credit_selection(player, selection.lines, owners, owner_count)));
  }
  return records;
}

}  // namespace ffl
