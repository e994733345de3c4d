#include "reports/owners_players.h"

#include <string>

#include "screens/notices.h"
#include "print/output.h"
#include "reports/loads.h"
#include "reports/team_lines.h"
#include "screens/progress.h"

namespace ffl {
namespace {

constexpr std::string_view kPlayerHeading = " # CD PLAYER NAME        TEAM NAME           ";
constexpr LineTemplate kPlayerLine = R"(## \\ \                \ \                 \  )";

// Owners first, then players, each with its own notice; the player count,
// 0 when the report must print nothing. Both loads show the same progress
// line, so it is sent again before the players are read.
long load_both(Session& session, std::string_view progress, long& owners) {
  owners = load_report_owners(session, progress, ShowScreen::kBeforeReading);
  if (owners == 0) return 0;
  return load_report_players(session, progress, ShowScreen::kBeforeReading);
}

// The eight lines that head a team, the same on the screen and the printer.
void print_owner_block(LineOutput& out, const OwnerRecord& team) {
  print_text(out, "OWNR");
  print_text(out, tab_line({{3, "#"}, {6, "OWNER NAME"}, {26, "FANTASY TEAM NAME"}}));
  print_text(out, std::string(55, '-'));
  print_line(out, kTeamLine, {team.team, team.owner_name, team.team_name});
  empty_line(out);
  print_text(out, "OWNR");
  print_text(out, kPlayerHeading);
  print_text(out, std::string(45, '-'));
}

// The players whose owner number is `team`, in slot order; how many.
int print_roster(LineOutput& out, const PlayerTable& players, long n, long team) {
  int lines = 0;
  for (long slot = 1; slot <= n; ++slot) {
    const PlayerRecord& p = players[slot];
    if (p.owner != static_cast<float>(team)) continue;
    print_line(out, kPlayerLine, {p.owner, p.position, p.name, p.pro_team});
    ++lines;
  }
  return lines;
}

}  // namespace

void print_owners_players_screen(Session& session) {
  long owners = 0;
  const long players = load_both(session, "READING FILES", owners);
  if (players == 0) return;
  Console& con = session.console;
  for (long k = 1; k <= owners; ++k) {
    clear_screen(con.screen);
    write_at(con.screen, 2, 31, "OWNERS AND PLAYERS");
    locate(con.screen, 3, 1);
    LineOutput out = screen_output(con);
    print_owner_block(out, session.tables.owners[k]);
    print_roster(out, session.tables.players, players, k);
    press_any_key(con);
  }
}

void print_owners_players_printer(Session& session) {
  long owners = 0;
  // Nothing is sorted, whatever the progress line says.
  const long players = load_both(session, "READING FILES AND SORTING", owners);
  if (players == 0) return;
  LineOutput out = printer_output(session.data, session.printer, "owners-and-players");
  empty_line(out, 2);
  show_report_progress(session.console, 35, "PRINTING");
  print_text(out, tab_line({{31, "OWNERS AND PLAYERS"}}));
  out.line_count = 0;
  for (long k = 1; k <= owners; ++k) {
    empty_line(out, 2);
    print_owner_block(out, session.tables.owners[k]);
    out.line_count += 13;
    out.line_count += print_roster(out, session.tables.players, players, k);
    empty_line(out, 2);
    // Only between teams, so no team is split by a feed.
    if (out.line_count >= 44) {
      page_feed(out);
      empty_line(out);
    }
  }
  close_output(out);
}

}  // namespace ffl
