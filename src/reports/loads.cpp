/*
 * Loads a report's table through the session with its progress line on row 10, and turns an empty
 * file into a notice and a 0.
 */
#include "reports/loads.h"

#include "screens/notices.h"
#include "screens/progress.h"

namespace ffl {

long load_report_players(Session& session, std::string_view progress, ShowScreen when) {
  // Put up before the load, which sends it.
  show_progress(session.console.screen, {10, 25, progress});
  const long count = load_players(session, when).count;
  if (count == 0) no_players_notice(session.console);
  return count;
}

long load_report_owners(Session& session, std::string_view progress, ShowScreen when) {
  show_progress(session.console.screen, {10, 25, progress});
  const long count = load_owners(session, when).count;
  if (count == 0) no_owners_notice(session.console);
  return count;
}

}  // namespace ffl
