/*
 * Prints one player list in four passes, one for each entry of kGroups. The table is loaded and
 * sorted by points once; each pass then scans it from slot 1 and prints the records of its group,
 * so the order by points holds inside each group. Paging rests on out.line_count, which the title
 * functions reset and print_under_header raises. A null current makes the heading come back on a
 * new page.
 */
#include "reports/player_totals.h"

#include <array>
#include <string>
#include <string_view>

#include "league/sort_orders.h"
#include "print/output.h"
#include "reports/loads.h"
#include "reports/stat_layout.h"
#include "screens/progress.h"

namespace ffl {
namespace {

// One position group: the codes it takes, and its headings, template and
// numbers on the screen and on the printer.
struct Group {
  // Codes must match exactly: a record with a lower-case "qb" falls in no group and is not
  // printed.
  PositionCodes codes;
  // print_under_header tells layouts apart by address, so they are passed by reference out of
  // kGroups.
  StatLayout screen;
  StatLayout printer;
};

constexpr std::string_view kPassRec2 =
    R"( # CD PLAYER NAME        TEAM NAME           RUSH PASS\REC  TDS  FB      TTLS)";
// Raw, because the backslashes belong to the template: a pair of them spans its field, here 18
// characters for the name.
constexpr LineTemplate kOtherScreen =
    R"(## \\ \                \ \                 \##,### ##,###  ###  ###   ###,###- )";
constexpr StatLayout kOtherPrinter = {kOthersHeading1, kPassRec2, 78, kPrintedOthersLine, kOthersNumbers};
constexpr std::string_view kQuarterbackScreen2 =
    " # CD PLAYER NAME        TEAM NAME           RUSH   PASS    TDS  FB      TTLS";

// The passes, in the order printed.
constexpr std::array<Group, 4> kGroups = {{
    {.codes = kStatGroups[0].codes,
     .screen = {kDefenseHeading1, kDefenseHeading2, 77,
                R"(## \\   \              \ \                 \ ###   #,### ###          ###,###- )", kDefenseNumbers},
     .printer = kPrintedDefense},
    {.codes = kStatGroups[1].codes, .screen = kKickers, .printer = kKickers},
    {.codes = kStatGroups[2].codes,
     .screen = {kOthersHeading1, kQuarterbackScreen2, 78, kOtherScreen, kOthersNumbers},
     .printer = kOtherPrinter},
    {.codes = kStatGroups[3].codes,
     .screen = {kOthersHeading1, kPassRec2, 78, kOtherScreen, kOthersNumbers},
     .printer = kOtherPrinter},
}};

// The sink must hold a Console*, or std::get throws. Clearing wipes the former page, so
// screen_pause has to come first.
void screen_title(LineOutput& out) {
  Screen& s = std::get<Console*>(out.sink)->screen;
  clear_screen(s);
  write_at(s, 2, 33, "PLAYER TOTALS");
  line_end(s);
  line_end(s);
  out.line_count = 6;
}

void screen_pause(Console& con) {
  Screen& s = con.screen;
  locate(s, 23, 5);
  tab_to(s, 10);
  write_line(s, "HIT ANY KEY TO CONTINUE ");
  key_wait(con);
}

void printer_title(LineOutput& out) {
  empty_line(out);
  print_text(out, std::string(32, ' ') + "PLAYER TOTALS");
  empty_line(out);
  out.line_count = 4;
}

}  // namespace

void print_player_totals_screen(Session& session) {
  Console& con = session.console;
  PlayerTable& players = session.tables.players;
  const long n = load_report_players(session, "READING AND SORTING", ShowScreen::kBeforeDecoding);
  if (n == 0) return;
  sort_by_points(players, n);

  LineOutput out = screen_output(con);
  screen_title(out);
  for (const Group& g : kGroups) {
    // Each pass after the first counts as if a header stood between them.
    if (&g != &kGroups.front()) out.line_count += 5;
    const StatLayout* current = nullptr;
    for (long slot = 1; slot <= n; ++slot) {
      // Tested before the position code, so a full page pauses even if no later record is in the
      // group. Title, header and twelve records count 6 + 5 + 12 = 23.
      if (out.line_count > 22) {
        screen_pause(con);
        screen_title(out);
        current = nullptr;
      }
      if (has_code(g.codes, players[slot].position)) print_under_header(out, g.screen, current, players[slot]);
    }
  }
  screen_pause(con);
}

void print_player_totals_printer(Session& session) {
  Console& con = session.console;
  PlayerTable& players = session.tables.players;
  const long n = load_report_players(session, "READING FILES", ShowScreen::kBeforeDecoding);
  // Leaves before printer_output, so an empty league opens no printer output.
  if (n == 0) return;
  show_report_progress(con, 25, "READING AND SORTING");
  sort_by_points(players, n);
  show_report_progress(con, 35, "PRINTING");

  LineOutput out = printer_output(session.data, session.printer, "player-totals");
  printer_title(out);
  for (const Group& g : kGroups) {
    const StatLayout* current = nullptr;
    for (long slot = 1; slot <= n; ++slot) {
      // At a count of 61 a new group may still start; its header and first record bring the count
      // to 67.
      if (out.line_count > 61) {
        current = nullptr;
        page_feed(out);
        printer_title(out);
      }
      if (has_code(g.codes, players[slot].position)) print_under_header(out, g.printer, current, players[slot]);
    }
  }
  close_output(out);
}

}  // namespace ffl
