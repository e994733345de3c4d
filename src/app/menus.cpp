/*
 * Holds the tables behind the main menu and the print menu and joins them: the seventh main row
 * runs print_menu, which offers the second table for a single choice. A row's position gives its
 * number and the row count gives the exit number, so inserting a row renumbers everything below
 * it.
 */
#include "app/menus.h"

#include "entry/input_owners.h"
#include "entry/input_players.h"
#include "entry/new_year.h"
#include "maintenance/update_owners.h"
#include "maintenance/update_players.h"
#include "reports/owner_totals.h"
#include "reports/owners_players.h"
#include "reports/player_names.h"
#include "reports/player_totals.h"
#include "reports/telephone_list.h"
#include "reports/weekly_report.h"
#include "screens/error_handlers.h"
#include "weekly/game_stats.h"

namespace ffl {
namespace {

// Labels bring their own blanks, since numbered adds only the dot: " NEW YEAR" becomes "1. NEW
// YEAR".
constexpr MenuRow kMainRows[] = {
    {" NEW YEAR", new_year, main_error_handler},
    {" INPUT TEAM OWNERS", input_team_owners, main_error_handler},
    {" INPUT TEAM PLAYERS", input_team_players, main_error_handler},
    {" UPDATE OWNER FILE", update_owner_file, main_error_handler},
    {" UPDATE PLAYER FILE", update_player_file, main_error_handler},
    {" ENTER PLAYERS GAME STATS", enter_game_stats, main_error_handler},
    {" PRINT PLAYERS TOTALS  <MENU>", print_menu, print_menu_error_handler},
    {"  PRINT OWNERS NAMES AND TELEPHONE NUMBERS (SCREEN ONLY) ", owner_telephone_list,
     telephone_list_error_handler},
};

// The tests type these rows by number, so a new order changes what they start.
constexpr MenuRow kPrintRows[] = {
    {" PRINT PLAYER TOTALS (SCREEN) ", print_player_totals_screen, print_menu_error_handler},
    {" PRINT PLAYER TOTALS (PRINTER) ", print_player_totals_printer, print_menu_error_handler},
    {" PRINT TEAM OWNER TOTALS (SCREEN) ", print_owner_totals_screen, print_menu_error_handler},
    {" PRINT OWNER TOTALS (PRINTER) ", print_owner_totals_printer, print_menu_error_handler},
    {" PRINT OWNER AND PLAYER NAMES (SCREEN) ", print_owners_players_screen, print_menu_error_handler},
    {" PRINT OWNER AND PLAYER NAMES (PRINTER) ", print_owners_players_printer, print_menu_error_handler},
    {" PRINT WEEKLY PLAYER STATS (PRINTER) ", print_weekly_player_stats, print_menu_error_handler},
    {" PRINT PLAYER NAMES SORTED BY NAME (PRINTER) ", print_player_names, print_menu_error_handler},
};

}  // namespace

// Eight rows put END at number 9 on row 12, the prompt on row 14 and the warning on row 16.
const Menu kMainMenu = {
    .title = {2, 10, " MAIN MENU"},
    .rows = kMainRows,
    .exit_label = "  END  ",
    .resets_colours = true,
    .prompt_gap = 2,
    .rounds = true,
    .warns = true,
};

// The real value as typed: 1.5 or 2.5 chooses nothing, and no message says so.
const Menu kPrintMenu = {
    .title = {2, 20, "  PRINT MENU"},
    .rows = kPrintRows,
    .exit_label = " MAIN MENU  ",
    .resets_colours = false,
    .prompt_gap = 3,
    .rounds = false,
    .warns = false,
};

// The result is dropped: the exit row, a finished report and an entry that matches nothing all end
// the operation alike, and nothing here shows the menu again.
void print_menu(Session& session) { run_menu(session, kPrintMenu); }

}  // namespace ffl
