#include "weekly/entry_screens.h"

#include <chrono>
#include <string>

#include "console/in_place.h"

namespace ffl {
namespace {

using enum StatSlot;

// Asked at its place on this screen until the value lies in its week's range.
// A refused answer is erased whole, so that no digit of it stands beside the
// next one.
float ask_value(Console& con, const StatField& field) {
  dialogue_cursor(con.screen);
  const StatPlace at = field.week_at;
  return number_in_place(con, {at.row, at.col, at.width, ""}, [&](float value) { return field.week.holds(value); });
}

// A total printed over the whole of its place, so that a shorter one leaves
// no digits of the one before.
void show_total(Screen& s, int row, int col, int width, float value) {
  blank_field(s, row, col, width);
  locate(s, row, col);
  write_number(s, value);
}

// The defense and kicking screens: one entry line per play, as many as asked
// for, the headings on rows 14 and 15.
struct LineScreen {
  std::string_view title;
  std::string_view another;
};

constexpr LineScreen kDefenseScreen{"DEFENSE GRAND TOTALS", "ANOTHER INT/FUMBLE (Y/N) "};
constexpr LineScreen kKickingScreen{"KICKING GRAND TOTALS", "ANOTHER F/G OR XTRA PT (Y/N) "};

// Where the running sum of an entry line's field stands on row 18, by asking
// order (up to the next one's place).
struct SumPlace {
  int col, width;
};
constexpr SumPlace kLineSums[] = {{3, 7}, {10, 9}, {19, 20}};
constexpr int kLinePointsCol = 39;
constexpr int kLinePointsWidth = 8;  // up to the grand-totals title

// Only a capital Y asks for another line.
bool another_line(Console& con, std::string_view question) {
  Screen& s = con.screen;
  std::string answer;
  {
    const Emphasis red(s, kLightRed);
    locate(s, 19, 5);
    dialogue_cursor(s);
    answer = text_entry(con, question, Ask::kQuestion);
  }
  blank_row(s, 19);
  return answer == "Y";
}

SelectionCredit enter_lines(Console& con, const LineScreen& screen, PlayerRecord& player) {
  Screen& s = con.screen;
  SelectionCredit selection = start_selection(player);
  const StatForm& form = stat_form(selection.family);
  const TextAt headings[] = {
      {18, 47, screen.title}, {14, 1, form.week_headings[0]}, {15, 1, form.week_headings[1]}};
  write_lines(s, headings);
  do {
    blank_row(s, 19);
    blank_field(s, 16, 3, kCols - 2);
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
      const StatField& field = form.fields[i];
      take_value(player, selection, field, ask_value(con, field));
      show_total(s, 18, kLineSums[i].col, kLineSums[i].width, selection.week[field.slot]);
    }
    const float points = end_line(selection);
    show_total(s, 16, kLinePointsCol, kLinePointsWidth, points);
    show_total(s, 18, kLinePointsCol, kLinePointsWidth, selection.week[kPoints]);
  } while (another_line(con, screen.another));
  return selection;
}

// How long the points of a quarterback or rushing/receiving entry stay in view.
constexpr std::chrono::milliseconds kPointsPause{300};

StatValues enter_offense(Console& con, PlayerRecord& player, OwnerTable& owners, long owner_count) {
  Screen& s = con.screen;
  SelectionCredit selection = start_selection(player);
  const StatForm& form = stat_form(selection.family);
  const TextAt headings[] = {{18, 1, form.week_headings[0]}, {19, 1, form.week_headings[1]}};
  write_lines(s, headings);
  for (const StatField& field : form.fields) take_value(player, selection, field, ask_value(con, field));
  end_line(selection);
  credit_player(player, selection.week[kPoints], owners, owner_count);
  locate(s, 20, 39);
  write_number(s, selection.week[kPoints]);
  pause_briefly(con, kPointsPause);
  for (int row : {18, 19, 20}) blank_row(s, row);
  return selection.week;
}

}  // namespace

StatValues enter_statistics(Console& con, PlayerRecord& player, OwnerTable& owners, long owner_count) {
  const ScoringFamily family = scoring_family(player.position, player.name);
  switch (family) {
    case ScoringFamily::kDefense:
    case ScoringFamily::kKicking: {
      const LineScreen& screen = family == ScoringFamily::kDefense ? kDefenseScreen : kKickingScreen;
      const StatValues week = enter_lines(con, screen, player).week;
      credit_player(player, week[kPoints], owners, owner_count);
      show_total(con.screen, 18, kLinePointsCol, kLinePointsWidth, week[kPoints]);
      return week;
    }
    case ScoringFamily::kQuarterback:
    case ScoringFamily::kRushingReceiving:
      break;
  }
  return enter_offense(con, player, owners, owner_count);
}

}  // namespace ffl
