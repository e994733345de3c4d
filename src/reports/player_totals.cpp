#include "reports/player_totals.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "print/output.h"
#include "reports/loads.h"

namespace ffl {
namespace {

// One position group: which codes it takes, its headings and templates, and
// the numbers its lines show after the four texts.
struct Group {
  std::array<std::string_view, 3> codes;
  std::string_view heading1;
  std::string_view heading2_screen;
  std::string_view heading2_printer;
  std::string_view template_screen;
  std::string_view template_printer;
  std::size_t rule;
  std::array<float PlayerRecord::*, 5> numbers;
  std::size_t number_count;
};

constexpr std::string_view kOtherHeading1 = "OWNR                                         YRDS   YRDS         IT/";
constexpr std::string_view kOtherHeading2 =
    R"( # CD PLAYER NAME        TEAM NAME           RUSH PASS\REC  TDS  FB      TTLS)";
constexpr std::string_view kOtherScreen =
    R"(## \\ \                \ \                 \##,### ##,###  ###  ###   ###,###- )";
constexpr std::string_view kOtherPrinter =
    R"(## \\ \                \ \                 \##,### ##,###   ### ###   ###,###- )";
constexpr std::array<float PlayerRecord::*, 5> kAllFive = {&PlayerRecord::rushing_yards, &PlayerRecord::pass_rec_yards,
                                                           &PlayerRecord::touchdowns, &PlayerRecord::int_fumbles,
                                                           &PlayerRecord::points};

// The passes, in the order printed.
const std::array<Group, 4> kGroups = {{
    {.codes = {"DF"},
     .heading1 = "OWNR                                          INT/      ",
     .heading2_screen = " # CD PLAYER NAME        TEAM NAME            FUMB  YRDS  TDS            TTLS",
     .heading2_printer = " # CD PLAYER NAME        TEAM NAME            FUMB  YRDS  TDS            TTLS",
     .template_screen = R"(## \\   \              \ \                 \ ###   #,### ###          ###,###- )",
     .template_printer = R"(## \\   \              \ \                 \ ###  ##,### ###          ###,###- )",
     .rule = 77,
     .numbers = {&PlayerRecord::int_fumbles, &PlayerRecord::rushing_yards, &PlayerRecord::touchdowns,
                 &PlayerRecord::points},
     .number_count = 4},
    // Field goals, their yards and the extra points sit in the other slots.
    {.codes = {"KR"},
     .heading1 = "OWNR                                                     XTRA",
     .heading2_screen = " # CD PLAYER NAME        TEAM NAME           FGS   YRDS  PTS             TTLS",
     .heading2_printer = " # CD PLAYER NAME        TEAM NAME           FGS   YRDS  PTS             TTLS",
     .template_screen = R"(## \\  \               \ \                 \ ### ##,###  ###          ###,###- )",
     .template_printer = R"(## \\  \               \ \                 \ ### ##,###  ###          ###,###- )",
     .rule = 77,
     .numbers = {&PlayerRecord::pass_rec_yards, &PlayerRecord::rushing_yards, &PlayerRecord::touchdowns,
                 &PlayerRecord::points},
     .number_count = 4},
    {.codes = {"QB"},
     .heading1 = kOtherHeading1,
     .heading2_screen = " # CD PLAYER NAME        TEAM NAME           RUSH   PASS    TDS  FB      TTLS",
     .heading2_printer = kOtherHeading2,
     .template_screen = kOtherScreen,
     .template_printer = kOtherPrinter,
     .rule = 78,
     .numbers = kAllFive,
     .number_count = 5},
    {.codes = {"WR", "RB", "IR"},
     .heading1 = kOtherHeading1,
     .heading2_screen = kOtherHeading2,
     .heading2_printer = kOtherHeading2,
     .template_screen = kOtherScreen,
     .template_printer = kOtherPrinter,
     .rule = 78,
     .numbers = kAllFive,
     .number_count = 5},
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
  const bool printer = medium == Medium::kPrinter;
  if (current != &g) {
    empty_line(out);
    print_text(out, g.heading1);
    print_text(out, printer ? g.heading2_printer : g.heading2_screen);
    print_text(out, std::string(g.rule, '-'));
    current = &g;
    out.line_count += 5;
  }
  std::vector<PrintValue> values = {p.owner, p.position, p.name, p.pro_team};
  for (std::size_t i = 0; i < g.number_count; ++i) values.emplace_back(p.*g.numbers[i]);
  print_line(out, printer ? g.template_printer : g.template_screen, values);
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
  write_progress(con, 25, "READING AND SORTING");
  const long n = load_report_players(session);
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
  write_progress(con, 25, "READING FILES");
  const long n = load_report_players(session);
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
