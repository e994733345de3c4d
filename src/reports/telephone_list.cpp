/*
 * Loads the owners into the session's table, then prints one line per slot under a heading on the
 * screen and waits for a key.
 */
#include "reports/telephone_list.h"

#include <string>

#include "screens/notices.h"
#include "print/output.h"
#include "reports/loads.h"
#include "reports/team_lines.h"

namespace ffl {

void owner_telephone_list(Session& session) {
  Console& con = session.console;
  const long n = load_report_owners(session, " READING FILES", ShowScreen::kBeforeReading);
  // Returning before the clearing leaves the screen as the loading left it.
  if (n == 0) return;

  clear_screen(con.screen);
  LineOutput out = screen_output(con);
  print_text(out, "OWNR");
  // Columns 2, 6 and 26 are where kTeamLine starts its three fields; a change to either must be
  // matched in the other.
  print_text(out, tab_line({{2, "#"}, {6, "OWNER NAME"}, {26, "TELEPHONE NUMBER"}}));
  print_text(out, std::string(78, '-'));
  const OwnerTable& owners = session.tables.owners;
  for (long slot = 1; slot <= n; ++slot) {
    print_line(out, kTeamLine, {owners[slot].team, owners[slot].owner_name, owners[slot].telephone});
  }
  press_any_key(con);
}

}  // namespace ffl
