#include "reports/loads.h"

#include <string>

#include "screens/notices.h"
#include "league/owner_file.h"
#include "league/player_file.h"
#include "storage/files.h"
#include "screens/progress.h"

namespace ffl {

namespace {

// Reads the file before the progress line goes up or after it, as the report
// does it; the bytes are decoded only once the line is up.
std::string read_around_progress(Session& session, std::string_view file, std::string_view progress,
                                 Progress when) {
  std::string bytes;
  if (when == Progress::kAfterOpening) {
    clear_screen(session.console.screen);
    bytes = read_data_file(session.data, file);
  }
  show_report_progress(session.console, 25, progress);
  if (when == Progress::kBeforeOpening) bytes = read_data_file(session.data, file);
  return bytes;
}

}  // namespace

long load_report_players(Session& session, std::string_view progress, Progress when) {
  const std::string bytes = read_around_progress(session, kPlayerFileName, progress, when);
  const long count = decode_player_file(bytes, session.tables.players).count;
  if (count == 0) no_players_notice(session.console);
  return count;
}

long load_report_owners(Session& session, std::string_view progress, Progress when) {
  const std::string bytes = read_around_progress(session, kOwnerFileName, progress, when);
  const long count = decode_owner_file(bytes, session.tables.owners).count;
  if (count == 0) no_owners_notice(session.console);
  return count;
}

}  // namespace ffl
