/*
 * Replaces a player's statistics straight from the keyboard and scores them anew. The family's
 * form supplies the headings, fields, places and ranges, while finish_of supplies the blanking,
 * the pause and the points column. Each accepted value goes into the record at once, so the points
 * are worked out only after the last field.
 */
#include "maintenance/stat_reentry.h"

#include <chrono>

#include "console/in_place.h"

namespace ffl {
namespace {

using std::chrono::milliseconds;

// What the re-entry screen does around a family's fields.
struct Finish {
  bool whole_team;     // blanks its rows before and after, and pauses
  milliseconds pause;  // the points stay in view this long
  int points_col;
};

Finish finish_of(ScoringFamily family) {
  switch (family) {
    case ScoringFamily::kDefense: return {true, milliseconds(300), 39};
    case ScoringFamily::kKicking:
    case ScoringFamily::kQuarterback: return {true, milliseconds(750), 39};
    case ScoringFamily::kRushingReceiving: break;
  }
  return {false, milliseconds(0), 40};
}

constexpr int kPointsRow = 20;

void blank_form_rows(Screen& s) {
  for (int row = 18; row <= 20; ++row) blank_row(s, row);
}

// The slots 1 to 4 that none of the fields fills.
void zero_unasked(PlayerRecord& player, const StatForm& form) {
  // Looks each slot up in the form, so a form with other fields needs no change here.
  for (StatSlot slot : {StatSlot::kRushingYards, StatSlot::kPassRecYards, StatSlot::kTouchdowns,
                        StatSlot::kIntFumbles}) {
    bool asked = false;
    for (const StatField& field : form.fields) asked = asked || field.slot == slot;
    if (!asked) slot_value(player, slot) = 0;
  }
}

}  // namespace

void reenter_statistics(Console& con, PlayerRecord& player, ScoringFamily family) {
  Screen& s = con.screen;
  const StatForm& form = stat_form(family);
  const Finish finish = finish_of(family);
  if (finish.whole_team) blank_form_rows(s);
  write_at(s, 18, 1, form.season_headings[0]);
  write_at(s, 19, 1, form.season_headings[1]);

  for (const StatField& field : form.fields) {
    const StatPlace at = field.season_at;
    slot_value(player, field.slot) = number_in_place(con, {at.row, at.col, at.width, ""},
                                                     [&](float value) { return field.season.holds(value); });
  }
  // Must come before the scoring, which reads the record's values. A receiver with 850 yards who
  // becomes a defense is not asked for that slot and would otherwise keep the 850.
  zero_unasked(player, form);
  player.points = entry_points(family, values_of(player));

  if (!finish.whole_team) blank_field(s, kPointsRow, 33, 3);
  locate(s, kPointsRow, finish.points_col);
  write_number(s, player.points);
  if (finish.whole_team) {
    pause_briefly(con, finish.pause);
    blank_form_rows(s);
  }
}

}  // namespace ffl
