#include "reports/weekly_report.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/notices.h"
#include "league/weekly_files.h"
#include "league/sort_orders.h"
#include "ledger/ledger.h"
#include "print/output.h"
#include "reports/loads.h"
#include "reports/stat_layout.h"
#include "reports/team_lines.h"
#include "screens/progress.h"

namespace ffl {
namespace {

// Quarterbacks, then receivers, backs and the injured, in two passes alike.
constexpr StatLayout kPlayers = {kOthersHeading1, kOthersHeading2, 78, kPrintedOthersLine, kOthersNumbers};

// One run over all the entries, printing those with one of its codes; an
// entry with any other code is printed in no pass.
struct Pass {
  PositionCodes codes;
  const StatLayout* layout;
};

constexpr Pass kPasses[] = {
    {kStatGroups[0].codes, &kPrintedDefense},
    {kStatGroups[1].codes, &kKickers},
    {kStatGroups[2].codes, &kPlayers},
    {kStatGroups[3].codes, &kPlayers},
};

// A page is broken before an entry once the count has passed this.
constexpr int kBreakAbove = 64;

// Three lines, counted as 4 at the start and as 3 after a page break.
void print_title(LineOutput& out) {
  empty_line(out);
  print_text(out, tab_line({{28, "WEEKLY PLAYER STATS"}}));
  empty_line(out);
}

void print_owner_totals(LineOutput& out, std::string_view date, const OwnerTable& owners, long n) {
  empty_line(out);
  const std::string dated = "DATE OF GAME STATS:  " + std::string(date);
  print_text(out, tab_line({{25, dated}}));
  empty_line(out);
  print_text(out, tab_line({{35, "WEEKLY OWNER TOTALS"}}));
  empty_line(out);
  print_text(out, tab_line({{2, "OWN"}, {49, "WEEKLY"}}));
  print_text(out, tab_line({{3, "#"}, {6, "OWNER NAME"}, {26, "FANTASY TEAM NAME"}, {46, "TEAM TOTALS"}}));
  print_text(out, std::string(78, '-'));
  out.line_count = 8;
  // In the order of the file: this is the week, not the standings.
  for (long slot = 1; slot <= n; ++slot) {
    const OwnerRecord& o = owners[slot];
    print_line(out, kTeamPointsLine, {o.team, o.owner_name, o.team_name, o.weekly_points});
    out.line_count += 1;
  }
  empty_line(out, 2);
  out.line_count += 2;
}

// The page test comes before every entry, whether or not this pass prints
// it, so a break may fall where the pass prints nothing more.
void print_pass(LineOutput& out, const Pass& pass, const PlayerTable& week, long n, bool first) {
  const StatLayout* headed = nullptr;
  for (long slot = 1; slot <= n; ++slot) {
    if (out.line_count > kBreakAbove) {
      page_feed(out);
      if (first) {
        print_title(out);
        out.line_count = 3;
      } else {
        out.line_count = 4;
      }
      headed = nullptr;
    }
    const PlayerRecord& r = week[slot];
    if (has_code(pass.codes, r.position)) print_under_header(out, *pass.layout, headed, r);
  }
}

// The week's entries, each pass under its headings; sorted by points first.
void print_entries(LineOutput& out, const PlayerTable& week, long n) {
  print_title(out);
  out.line_count += 4;
  for (const Pass& pass : kPasses) print_pass(out, pass, week, n, &pass == &kPasses[0]);
}

}  // namespace

void print_weekly_player_stats(Session& s) {
  Console& con = s.console;
  OwnerTable& owners = s.tables.owners;
  PlayerTable& week = s.tables.players;

  show_report_progress(con, 25, "READING WEEKLY OWNER TOTALS");
  const WeeklyTotals totals = read_weekly_totals_file(s.data, owners);
  if (owners[1].team == 0) {
    no_owners_notice(con);
    return;
  }

  show_report_progress(con, 25, " PRINTING WEEKLY OWNER TOTALS");
  LineOutput out = printer_output(s.data, s.printer, "weekly-player-stats");
  print_owner_totals(out, totals.date, owners, totals.loaded.count);

  show_report_progress(con, 22, "READING AND SORTING WEEKLY PLAYER STATS");
  // Each printing ends the file anew, so the reader always finds an end.
  terminate_weekly_stats_file(s.data);
  show_report_progress(con, 25, "READING AND SORTING");
  const long n = read_weekly_stats_file(s.data, week).count;
  if (week[1].owner == 0) {
    // The owner totals are out already: finish that printout first.
    close_output(out);
    no_stats_notice(con);
    return;
  }

  show_report_progress(con, 35, "SORTING");
  sort_by_points(week, n);

  show_report_progress(con, 20, "PRINTING WEEKLY PLAYER STATS");
  print_entries(out, week, n);
  close_output(out);
}

namespace {

// Where a printout went, in words.
std::string printed_to(const PrintTarget& printer) {
  if (!printer.pdf_folder.empty()) return "a PDF file in " + printer.pdf_folder;
  if (!printer.command.empty()) return "the print command";
  return std::string(kPrinterFileName);
}

}  // namespace

ModeReport print_ledger_weekly_report(const DataDir& data, const PrintTarget& printer, long week) {
  const std::string name = "week " + std::to_string(week);
  const auto tables = std::make_unique<LeagueTables>();
  OwnerTable& owners = tables->owners;
  PlayerTable& entries = tables->players;
  WeeklyTotals totals;
  long n = 0;
  try {
    const std::vector<long> weeks = ledger_weeks(data);
    if (const std::string why = week_not_held(weeks, week); !why.empty()) return mode_failure(why);
    totals = decode_weekly_totals(read_data_file(data, week_file(week, kWeeklyTotalsFileName)), owners);
    // Ended with its terminator in the ledger: nothing is added to it.
    n = decode_weekly_stats(read_data_file(data, week_file(week, kWeeklyStatsFileName)), entries).count;
  } catch (const Failure& f) {
    return mode_failure("cannot read " + name + " of the ledger (error code " + std::to_string(f.code) + ")");
  }
  // What choice 7 would have printed: nothing without a team, the teams
  // alone without an entry.
  if (owners[1].team == 0) return mode_failure(name + " of the ledger holds no team; nothing was printed");
  try {
    LineOutput out = printer_output(data, printer, "weekly-player-stats");
    print_owner_totals(out, totals.date, owners, totals.loaded.count);
    if (entries[1].owner != 0) {
      sort_by_points(entries, n);
      print_entries(out, entries, n);
    }
    close_output(out);
  } catch (const Failure& f) {
    return mode_failure("cannot print the weekly report of " + name + " (error code " + std::to_string(f.code) + ")");
  }
  ModeReport report;
  report.out = printable_text("printed the weekly report of " + name + " of " + totals.date +
                              (entries[1].owner == 0 ? ", which has no entries," : "") + " to " +
                              printed_to(printer)) +
               "\n";
  return report;
}

}  // namespace ffl
