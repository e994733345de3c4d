#include "maintenance/stat_reentry.h"

#include <chrono>
#include <span>

#include "console/in_place.h"
#include "league/points.h"

namespace ffl {
namespace {

using std::chrono::milliseconds;

constexpr int kFieldRow = 20;
constexpr int kFieldWidth = 3;

struct StatField {
  int col;
  float PlayerRecord::*value;
  float low;  // bounds included
  float high;
};

struct Layout {
  std::string_view heading1;
  std::string_view heading2;
  std::span<const StatField> fields;
  float PlayerRecord::*zeroed;  // the statistic the layout has no use for, or none
  ScoringFamily family;         // whose formula scores it; the ranges above are the layout's own
  bool whole_team;              // blanks its rows before and after, and pauses
  milliseconds pause;           // the points stay in view this long
  int points_col;
};

constexpr StatField kQuarterbackFields[] = {
    {4, &PlayerRecord::rushing_yards, -200, 4000},
    {12, &PlayerRecord::pass_rec_yards, -500, 4000},
    {20, &PlayerRecord::touchdowns, -50, 2000},
    {27, &PlayerRecord::int_fumbles, -50, 2000},
};
constexpr StatField kDefenseFields[] = {
    {4, &PlayerRecord::int_fumbles, -50, 2000},
    {12, &PlayerRecord::rushing_yards, -500, 2000},
    {20, &PlayerRecord::touchdowns, -50, 2000},
};
constexpr StatField kKickingFields[] = {
    {4, &PlayerRecord::pass_rec_yards, -500, 2000},
    {12, &PlayerRecord::rushing_yards, -500, 2000},
    {20, &PlayerRecord::touchdowns, -150, 2000},
};
constexpr StatField kRushingReceivingFields[] = {
    {5, &PlayerRecord::rushing_yards, -2000, 2000},
    {12, &PlayerRecord::pass_rec_yards, -2000, 2000},
    {19, &PlayerRecord::touchdowns, -50, 1000},
    {27, &PlayerRecord::int_fumbles, -50, 1000},
};

const Layout& layout_of(ReentryLayout which) {
  static const Layout kQuarterback{" YRDS    YRDS           INTS/",
                                   " RUSH    PASS    TDS    FMBLS        TOTALS",
                                   kQuarterbackFields,
                                   nullptr,
                                   ScoringFamily::kQuarterback,
                                   true,
                                   milliseconds(750),
                                   39};
  static const Layout kDefense{" INTS/                       ",
                               " FMBLS   YRDS     TDS                TOTALS",
                               kDefenseFields,
                               &PlayerRecord::pass_rec_yards,
                               ScoringFamily::kDefense,
                               true,
                               milliseconds(300),
                               39};
  static const Layout kKicking{"                 XTRA      ",
                               " FGS    YRDS     PTS                 TOTALS",
                               kKickingFields,
                               &PlayerRecord::int_fumbles,
                               ScoringFamily::kKicking,
                               true,
                               milliseconds(750),
                               39};
  static const Layout kRushingReceiving{"   YRDS   YRDS           INTS/ ",
                                        "   RUSH   RECS   TDS     FMBLS        TOTALS",
                                        kRushingReceivingFields,
                                        nullptr,
                                        ScoringFamily::kRushingReceiving,
                                        false,
                                        milliseconds(0),
                                        40};
  switch (which) {
    case ReentryLayout::kQuarterback: return kQuarterback;
    case ReentryLayout::kDefense: return kDefense;
    case ReentryLayout::kKicking: return kKicking;
    case ReentryLayout::kRushingReceiving: break;
  }
  return kRushingReceiving;
}

void blank_layout_rows(Screen& s) {
  for (int row = 18; row <= 20; ++row) blank_row(s, row);
}

}  // namespace

void reenter_statistics(Console& con, PlayerRecord& player, ReentryLayout which) {
  Screen& s = con.screen;
  const Layout& layout = layout_of(which);
  if (layout.whole_team) blank_layout_rows(s);
  write_at(s, 18, 1, layout.heading1);
  write_at(s, 19, 1, layout.heading2);

  for (const StatField& field : layout.fields) {
    player.*field.value = number_in_place(con, {kFieldRow, field.col, kFieldWidth, ""},
                                          [&](float value) { return value >= field.low && value <= field.high; });
  }
  if (layout.zeroed != nullptr) player.*layout.zeroed = 0;
  player.points = entry_points(layout.family, values_of(player));

  if (!layout.whole_team) blank_field(s, kFieldRow, 33, 3);
  locate(s, kFieldRow, layout.points_col);
  write_number(s, player.points);
  if (layout.whole_team) {
    pause_briefly(con, layout.pause);
    blank_layout_rows(s);
  }
}

}  // namespace ffl
