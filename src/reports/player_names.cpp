#include "reports/player_names.h"

#include <string>

#include "console/notices.h"
#include "league/player_file.h"
#include "print/output.h"
#include "reports/loads.h"
#include "reports/stat_layout.h"

namespace ffl {
namespace {

constexpr StatLayout kDefense = {
    R"(OWNR                                          INT/      )",
    R"( # CD PLAYER NAME        TEAM NAME            FUMB  YRDS  TDS            TTLS)",
    77,
    R"(## \\   \              \ \                 \ ### ##,###  ###          ###,###- )",
    {&PlayerRecord::int_fumbles, &PlayerRecord::rushing_yards, &PlayerRecord::touchdowns, &PlayerRecord::points},
};

// A kicker's field goals, their yards and his extra points.
constexpr StatLayout kKickers = {
    R"(OWNR                                                     XTRA)",
    R"( # CD PLAYER NAME        TEAM NAME           FGS   YRDS  PTS             TTLS)",
    77,
    R"(## \\  \               \ \                 \ ### ##,###  ###          ###,###- )",
    {&PlayerRecord::pass_rec_yards, &PlayerRecord::rushing_yards, &PlayerRecord::touchdowns, &PlayerRecord::points},
};

constexpr StatLayout kOthers = {
    R"(OWNR                                         YRDS   YRDS         IT/)",
    R"( # CD PLAYER NAME        TEAM NAME           RUSH  PASS\REC  TDS FB      TTLS)",
    78,
    R"(## \\ \                \ \                 \##,### ##,###   ### ###   ###,###-)",
    {&PlayerRecord::rushing_yards, &PlayerRecord::pass_rec_yards, &PlayerRecord::touchdowns,
     &PlayerRecord::int_fumbles, &PlayerRecord::points},
};

// Every code but these two, an unknown one too, falls with the others.
const StatLayout* group_of(std::string_view code) {
  if (code == "DF") return &kDefense;
  if (code == "KR") return &kKickers;
  return &kOthers;
}

// A page is fed before a record once the count has passed this.
constexpr int kFeedAbove = 61;
// Where the count of a page starts, though nothing is printed before its
// first heading.
constexpr int kPageStart = 4;

// The shared player load in the other order: the file is opened before the
// progress text goes up. The number of players, or 0 after the no-players
// notice.
long load_players_for_names(Session& s) {
  clear_screen(s.console.screen);
  const std::string bytes = read_data_file(s.data, kPlayerFileName);
  show_progress(s.console, 25, "READING AND SORTING");
  const long count = decode_player_file(bytes, s.tables.players).count;
  if (count == 0) no_players_notice(s.console);
  return count;
}

}  // namespace

void print_player_names(Session& s) {
  Console& con = s.console;
  PlayerTable& players = s.tables.players;

  const long n = load_players_for_names(s);
  if (n == 0) return;
  sort_by_name(players, n);

  show_progress(con, 35, "PRINTING");
  LineOutput out = printer_output(s.data);
  out.line_count = kPageStart;
  const StatLayout* current = nullptr;
  for (long slot = 1; slot <= n; ++slot) {
    if (out.line_count > kFeedAbove) {
      page_feed(out);
      out.line_count = kPageStart;
      current = nullptr;
    }
    const PlayerRecord& r = players[slot];
    const StatLayout* group = group_of(r.position);
    if (group != current) {
      print_group_header(out, *group);
      out.line_count += 5;
      current = group;
    }
    print_stat_line(out, *group, r);
    out.line_count += 1;
  }
  close_output(out);
}

}  // namespace ffl
