#include "weekly/entry_screens.h"

#include <chrono>
#include <string>

#include "console/in_place.h"

namespace ffl {
namespace {

using enum StatSlot;

// Where a value is typed, and how many cells are erased before it is first
// asked (0: asked over whatever stands there).
struct Field {
  int row, col, blank;
};

// Asked until the value lies in its range. A refused answer is erased whole,
// so that no digit of it stands beside the next one.
float ask_value(Console& con, const Statistic& statistic, Field field) {
  dialogue_cursor(con.screen);
  return number_in_place(con, {field.row, field.col, field.blank, ""},
                         [&](float value) { return in_range(statistic, value); });
}

// A total printed over the whole of its place, so that a shorter one leaves
// no digits of the one before.
void show_total(Screen& s, int row, int col, int width, float value) {
  blank_field(s, row, col, width);
  locate(s, row, col);
  write_number(s, value);
}

// The defense and kicking screens: one entry line per play, as many as asked for.
struct LineScreen {
  std::string_view title;
  std::string_view heading1, heading2;
  std::string_view another;
};

constexpr LineScreen kDefenseScreen{
    "DEFENSE GRAND TOTALS",
    " INTS/                               TOTALS",
    " FMBLS   YRDS     TDS                TOTALS",
    "ANOTHER INT/FUMBLE (Y/N) ",
};
constexpr LineScreen kKickingScreen{
    "KICKING GRAND TOTALS",
    "                  XTRA                     ",
    " FGS     YRDS     PTS                TOTALS",
    "ANOTHER F/G OR XTRA PT (Y/N) ",
};

// The three fields of an entry line in asking order, and where each one's
// running sum stands on row 18 (up to the next one's place).
struct LineField {
  Field field;
  int sum_col, sum_width;
};
constexpr LineField kLineFields[] = {
    {{16, 3, 0}, 3, 7},
    {{16, 11, 3}, 10, 9},
    {{16, 20, 3}, 19, 20},
};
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

StatValues enter_lines(Console& con, ScoringFamily family, const LineScreen& screen, PlayerRecord& player) {
  Screen& s = con.screen;
  const TextAt headings[] = {{18, 47, screen.title}, {14, 1, screen.heading1}, {15, 1, screen.heading2}};
  write_lines(s, headings);
  const auto statistics = family_statistics(family);
  StatValues week{};
  do {
    blank_row(s, 19);
    blank_field(s, 16, 3, kCols - 2);
    StatValues line{};
    for (std::size_t i = 0; i < statistics.size(); ++i) {
      const Statistic& statistic = statistics[i];
      const float value = ask_value(con, statistic, kLineFields[i].field);
      accept_value(player, week, statistic.slot, value);
      line[statistic.slot] = value;
      show_total(s, 18, kLineFields[i].sum_col, kLineFields[i].sum_width, week[statistic.slot]);
    }
    const float points = entry_points(family, line);
    week[kPoints] += points;
    show_total(s, 16, kLinePointsCol, kLinePointsWidth, points);
    show_total(s, 18, kLinePointsCol, kLinePointsWidth, week[kPoints]);
  } while (another_line(con, screen.another));
  return week;
}

// How long the points of a quarterback or rushing/receiving entry stay in view.
constexpr std::chrono::milliseconds kPointsPause{300};

// The quarterback and rushing/receiving screens: one entry of four values.
constexpr Field kOffenseFields[] = {{20, 4, 3}, {20, 12, 0}, {20, 20, 3}, {20, 27, 3}};

StatValues enter_offense(Console& con, ScoringFamily family, PlayerRecord& player, OwnerTable& owners,
                         long owner_count) {
  Screen& s = con.screen;
  const TextAt headings[] = {
      {18, 1, "  YRDS    YRDS           INTS/"},
      {19, 1,
       family == ScoringFamily::kQuarterback ? "  RUSH    PASS    TDS    FMBLS        TOTALS"
                                             : "  RUSH    REC     TDS    FMBLS       TOTALS"},
  };
  write_lines(s, headings);
  const auto statistics = family_statistics(family);
  StatValues week{};
  StatValues line{};
  for (std::size_t i = 0; i < statistics.size(); ++i) {
    const Statistic& statistic = statistics[i];
    const float value = ask_value(con, statistic, kOffenseFields[i]);
    accept_value(player, week, statistic.slot, value);
    line[statistic.slot] = value;
  }
  week[kPoints] += entry_points(family, line);
  credit_player(player, week[kPoints], owners, owner_count);
  locate(s, 20, 39);
  write_number(s, week[kPoints]);
  pause_briefly(con, kPointsPause);
  for (int row : {18, 19, 20}) blank_row(s, row);
  return week;
}

}  // namespace

StatValues enter_statistics(Console& con, PlayerRecord& player, OwnerTable& owners, long owner_count) {
  const ScoringFamily family = scoring_family(player.position, player.name);
  switch (family) {
    case ScoringFamily::kDefense:
    case ScoringFamily::kKicking: {
      const LineScreen& screen = family == ScoringFamily::kDefense ? kDefenseScreen : kKickingScreen;
      const StatValues week = enter_lines(con, family, screen, player);
      credit_player(player, week[kPoints], owners, owner_count);
      show_total(con.screen, 18, kLinePointsCol, kLinePointsWidth, week[kPoints]);
      return week;
    }
    case ScoringFamily::kQuarterback:
    case ScoringFamily::kRushingReceiving:
      break;
  }
  return enter_offense(con, family, player, owners, owner_count);
}

}  // namespace ffl
