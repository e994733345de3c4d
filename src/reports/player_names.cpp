#include "reports/player_names.h"

#include <string>

#include "league/sort_orders.h"
#include "print/output.h"
#include "reports/loads.h"
#include "reports/stat_layout.h"
#include "screens/progress.h"

namespace ffl {
namespace {

// This list's own templates: the defense's numbers stand in other columns,
// and the others' line has no blank at its end.
constexpr StatLayout kDefense = {
    kDefenseHeading1, kDefenseHeading2, 77,
    R"(## \\   \              \ \                 \ ### ##,###  ###          ###,###- )", kDefenseNumbers};

constexpr StatLayout kOthers = {
    kOthersHeading1, kOthersHeading2, 78,
    R"(## \\ \                \ \                 \##,### ##,###   ### ###   ###,###-)", kOthersNumbers};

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

}  // namespace

void print_player_names(Session& s) {
  Console& con = s.console;
  PlayerTable& players = s.tables.players;

  const long n = load_report_players(s, "READING AND SORTING", ShowScreen::kBeforeDecoding);
  if (n == 0) return;
  sort_by_name(players, n);

  show_report_progress(con, 35, "PRINTING");
  LineOutput out = printer_output(s.data, s.printer, "player-names");
  out.line_count = kPageStart;
  const StatLayout* current = nullptr;
  for (long slot = 1; slot <= n; ++slot) {
    if (out.line_count > kFeedAbove) {
      page_feed(out);
      out.line_count = kPageStart;
      current = nullptr;
    }
    print_under_header(out, *group_of(players[slot].position), current, players[slot]);
  }
  close_output(out);
}

}  // namespace ffl
