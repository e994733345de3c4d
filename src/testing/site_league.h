#pragma once
// A league of three teams and three weeks for the league pages, its numbers
// small enough to work out by hand: weekly points 10/20/30, 25/5/40 and
// 0/50/10, so season points 60, 70 and 60. The second team's name and the
// third's owner are hostile to HTML.

#include "site/site.h"

namespace ffl::testing {

inline SiteLeague three_week_league() {
  SiteLeague league;
  league.owners = {
      {1, "SMITH", "555-0101", "BEARS FANS", 60, 0},
      {2, "JONES", "555-0102", "<b>R&D \"OLD\"</b>", 70, 0},
      {3, "O'BRIEN & SONS", "555-0103", "MULLER 12345678901", 60, 0},
  };
  league.players = {
      {1, "QB", "QUARTERBACKS", "CHICAGO BEARS", 20, 400, 3, 1, 447},
      {1, "WR", "RICE", "S.F. 49ERS", 0, 112, 1, 1, 119},
      {2, "DF", "DEFENSE", "N.Y. JETS", 30, 0, 1, 2, 46},
      {2, "IR", "<SMITH>", "N.Y. JETS", 5, 10, 0, 0, 15},
      {3, "KR", "KICKER", "DALLAS COWBOYS", 85, 2, 3, 0, 104},
  };
  const float weekly[3][3] = {{10, 25, 0}, {20, 5, 50}, {30, 40, 10}};
  const char* dates[3] = {"09/10/89", "09/17/89", "09/24/89"};
  for (long w = 1; w <= 3; ++w) {
    SiteWeek week;
    week.number = w;
    week.date = dates[w - 1];
    week.saved = "1989-09-" + std::to_string(10 + 7 * (w - 1)) + " 21:14";
    for (int t = 0; t < 3; ++t) {
      OwnerRecord o = league.owners[static_cast<std::size_t>(t)];
      o.weekly_points = weekly[w - 1][t];
      week.teams.push_back(o);
    }
    week.entries = {
        {1, "WR", "RICE", "S.F. 49ERS", 0, 40, 0, 0, 40 + 0.0f * static_cast<float>(w)},
        {2, "DF", "DEFENSE", "N.Y. JETS", 10, 0, 0, 1, 13},
    };
    league.weeks.push_back(week);
  }
  return league;
}

}  // namespace ffl::testing
