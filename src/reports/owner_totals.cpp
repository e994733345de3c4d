#include "reports/owner_totals.h"

#include <string>

#include "screens/notices.h"
#include "league/sort_orders.h"
#include "print/output.h"
#include "reports/loads.h"
#include "reports/team_lines.h"
#include "screens/progress.h"

namespace ffl {
namespace {

// Loads and sorts; the number of teams, 0 when there are none.
long sorted_owners(Session& session) {
  const long n = load_report_owners(session, "READING FILES", ShowScreen::kBeforeDecoding);
  if (n == 0) return 0;
  show_report_progress(session.console, 25, " SORTING");
  sort_by_season_points(session.tables.owners, n);
  return n;
}

// The same lines on both: the screen starts them at row 1. Only the first
// heading and the "#" of the second differ.
void print_standings(LineOutput& out, const OwnerTable& owners, long n, bool printer) {
  empty_line(out);
  print_text(out, tab_line({{34, "OWNER TOTALS"}}));
  empty_line(out);
  print_text(out, printer ? "OWN" : "OWNR");
  print_text(out,
             tab_line({{printer ? 3 : 2, "#"}, {6, "OWNER NAME"}, {26, "FANTASY TEAM NAME"}, {46, "TEAM TOTALS"}}));
  print_text(out, std::string(78, '-'));
  for (long slot = 1; slot <= n; ++slot) {
    const OwnerRecord& o = owners[slot];
    print_line(out, kTeamPointsLine, {o.team, o.owner_name, o.team_name, o.season_points});
  }
}

}  // namespace

void print_owner_totals_screen(Session& session) {
  const long n = sorted_owners(session);
  if (n == 0) return;
  Console& con = session.console;
  clear_screen(con.screen);
  LineOutput out = screen_output(con);
  print_standings(out, session.tables.owners, n, false);
  press_any_key(con);
}

void print_owner_totals_printer(Session& session) {
  const long n = sorted_owners(session);
  if (n == 0) return;
  show_report_progress(session.console, 35, "PRINTING");
  LineOutput out = printer_output(session.data, session.printer, "owner-totals");
  print_standings(out, session.tables.owners, n, true);
  empty_line(out);
  close_output(out);
}

}  // namespace ffl
