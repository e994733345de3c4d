#include "reports/player_totals.h"

#include <array>
#include <string>
#include <string_view>

#include "print/output.h"
#include "reports/loads.h"
#include "reports/stat_layout.h"

namespace ffl {
namespace {

// One position group: the codes it takes, and its headings, template and
// numbers on the screen and on the printer.
struct Group {
  std::array<std::string_view, 3> codes;
  StatLayout screen;
  StatLayout printer;
};

constexpr std::string_view kDefense1 = "OWNR                                          INT/      ";
constexpr std::string_view kDefense2 = " # CD PLAYER NAME        TEAM NAME            FUMB  YRDS  TDS            TTLS";
constexpr std::array<float PlayerRecord::*, 5> kDefenseNumbers = {
    &PlayerRecord::int_fumbles, &PlayerRecord::rushing_yards, &PlayerRecord::touchdowns, &PlayerRecord::points};

// A kicker's field goals, their yards and his extra points.
constexpr StatLayout kKickers = {
    "OWNR                                                     XTRA",
    " # CD PLAYER NAME        TEAM NAME           FGS   YRDS  PTS             TTLS",
    77,
    R"(## \\  \               \ \                 \ ### ##,###  ###          ###,###- )",
    {&PlayerRecord::pass_rec_yards, &PlayerRecord::rushing_yards, &PlayerRecord::touchdowns, &PlayerRecord::points},
};

constexpr std::string_view kOther1 = "OWNR                                         YRDS   YRDS         IT/";
constexpr std::string_view kPassRec2 =
    R"( # CD PLAYER NAME        TEAM NAME           RUSH PASS\REC  TDS  FB      TTLS)";
constexpr std::array<float PlayerRecord::*, 5> kAllFive = {&PlayerRecord::rushing_yards, &PlayerRecord::pass_rec_yards,
                                                           &PlayerRecord::touchdowns, &PlayerRecord::int_fumbles,
                                                           &PlayerRecord::points};
constexpr std::string_view kOtherScreen =
    R"(## \\ \                \ \                 \##,### ##,###  ###  ###   ###,###- )";
constexpr StatLayout kOtherPrinter = {
    kOther1, kPassRec2, 78, R"(## \\ \                \ \                 \##,### ##,###   ### ###   ###,###- )",
    kAllFive};
constexpr std::string_view kQuarterbackScreen2 =
    " # CD PLAYER NAME        TEAM NAME           RUSH   PASS    TDS  FB      TTLS";

// The passes, in the order printed.
constexpr std::array<Group, 4> kGroups = {{
    {.codes = {"DF"},
     .screen = {kDefense1, kDefense2, 77,
                R"(## \\   \              \ \                 \ ###   #,### ###          ###,###- )", kDefenseNumbers},
     .printer = {kDefense1, kDefense2, 77,
                 R"(## \\   \              \ \                 \ ###  ##,### ###          ###,###- )",
                 kDefenseNumbers}},
    {.codes = {"KR"}, .screen = kKickers, .printer = kKickers},
    {.codes = {"QB"}, .screen = {kOther1, kQuarterbackScreen2, 78, kOtherScreen, kAllFive}, .printer = kOtherPrinter},
    {.codes = {"WR", "RB", "IR"}, .screen = {kOther1, kPassRec2, 78, kOtherScreen, kAllFive}, .printer = kOtherPrinter},
}};

enum class Medium { kScreen, kPrinter };

// Codes compare exactly: "qb" is in no group.
bool in_group(const Group& g, const PlayerRecord& p) {
  for (std::string_view code : g.codes) {
    if (!code.empty() && p.position == code) return true;
  }
  return false;
}

// The record's line, with its group's header first when another group (or
// none) was the last one headed on this page.
void print_player(LineOutput& out, Medium medium, const Group& g, const Group*& current, const PlayerRecord& p) {
  const StatLayout& layout = medium == Medium::kPrinter ? g.printer : g.screen;
  if (current != &g) {
    print_group_header(out, layout);
    current = &g;
    out.line_count += 5;
  }
  print_stat_line(out, layout, p);
  out.line_count += 1;
}

void screen_title(LineOutput& out) {
  Screen& s = out.console->screen;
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
  const long n = load_report_players(session, "READING AND SORTING");
  if (n == 0) return;
  sort_by_points(players, n);

  LineOutput out = screen_output(con);
  screen_title(out);
  for (const Group& g : kGroups) {
    // Each pass after the first counts as if a header stood between them.
    if (&g != &kGroups.front()) out.line_count += 5;
    const Group* current = nullptr;
    for (long slot = 1; slot <= n; ++slot) {
      if (out.line_count > 22) {
        screen_pause(con);
        screen_title(out);
        current = nullptr;
      }
      if (in_group(g, players[slot])) print_player(out, Medium::kScreen, g, current, players[slot]);
    }
  }
  screen_pause(con);
}

void print_player_totals_printer(Session& session) {
  Console& con = session.console;
  PlayerTable& players = session.tables.players;
  const long n = load_report_players(session, "READING FILES");
  if (n == 0) return;
  show_progress(con, 25, "READING AND SORTING");
  sort_by_points(players, n);
  show_progress(con, 35, "PRINTING");

  LineOutput out = printer_output(session.data);
  printer_title(out);
  for (const Group& g : kGroups) {
    const Group* current = nullptr;
    for (long slot = 1; slot <= n; ++slot) {
      if (out.line_count > 61) {
        current = nullptr;
        page_feed(out);
        printer_title(out);
      }
      if (in_group(g, players[slot])) print_player(out, Medium::kPrinter, g, current, players[slot]);
    }
  }
  close_output(out);
}

}  // namespace ffl
