/*
 * Draws the print menu, reads one number and runs the matching report from kPrintMenu. The table
 * feeds both halves: its labels become the rows drawn, and its order gives the choices, entry i
 * answering to i + 1. One call handles one entry; it returns after the report, or at once if
 * nothing matches, and does not show the menu again.
 */
#include "reports/print_menu.h"

#include "console/keyboard.h"
#include "reports/owner_totals.h"
#include "reports/owners_players.h"
#include "reports/player_names.h"
#include "reports/player_totals.h"
#include "reports/weekly_report.h"

namespace ffl {
namespace {

void draw_print_menu(Screen& s) {
  clear_screen(s);
  write_at(s, 2, 20, "  PRINT MENU");
  for (int i = 0; i < static_cast<int>(kPrintMenu.size()); ++i) {
    locate(s, 4 + i, 10);
    write_line(s, kPrintMenu[static_cast<std::size_t>(i)].label);
  }
  locate(s, 12, 10);
  // Only a label: 9 matches no table entry, so print_menu simply returns.
  write_line(s, "9. MAIN MENU  ");
  locate(s, 15, 10);
  s.cursor_visible = false;
  set_cursor_shape(s, 1, 25);
}

}  // namespace

const std::array<MenuEntry, 8> kPrintMenu = {{
    {"1. PRINT PLAYER TOTALS (SCREEN) ", print_player_totals_screen, Handler::kPrintMenu},
    {"2. PRINT PLAYER TOTALS (PRINTER) ", print_player_totals_printer, Handler::kPrintMenu},
    {"3. PRINT TEAM OWNER TOTALS (SCREEN) ", print_owner_totals_screen, Handler::kPrintMenu},
    {"4. PRINT OWNER TOTALS (PRINTER) ", print_owner_totals_printer, Handler::kPrintMenu},
    {"5. PRINT OWNER AND PLAYER NAMES (SCREEN) ", print_owners_players_screen, Handler::kPrintMenu},
    {"6. PRINT OWNER AND PLAYER NAMES (PRINTER) ", print_owners_players_printer, Handler::kPrintMenu},
    {"7. PRINT WEEKLY PLAYER STATS (PRINTER) ", print_weekly_player_stats, Handler::kPrintMenu},
    {"8. PRINT PLAYER NAMES SORTED BY NAME (PRINTER) ", print_player_names, Handler::kPrintMenu},
}};

void print_menu(Session& session) {
  Console& con = session.console;
  draw_print_menu(con.screen);
  float choice = 0;
  {
    // Lives only in this block, so the earlier colour is back before a report starts.
    const Emphasis red(con.screen, kLightRed);
    choice = number_entry(con, "ENTER SELECTION NUMBER: ", Ask::kNoQuestionMark);
  }
  // The real value as typed: 1.5 or 2.5 chooses nothing, and no message says so.
  for (std::size_t i = 0; i < kPrintMenu.size(); ++i) {
    if (choice == static_cast<float>(i + 1)) {
      kPrintMenu[i].operation(session);
      return;
    }
  }
}

}  // namespace ffl
