#include "app/shell.h"

#include "app/error_handlers.h"
#include "app/version.h"
#include "errors/errors.h"
#include "console/keyboard.h"
#include "numbers/number.h"
#include "entry/input_owners.h"
#include "entry/input_players.h"
#include "entry/new_year.h"
#include "maintenance/update_owners.h"
#include "maintenance/update_players.h"
#include "reports/print_menu.h"
#include "reports/telephone_list.h"
#include "weekly/game_stats.h"

namespace ffl {
namespace {

void welcome(Console& con) {
  Screen& s = con.screen;
  // The clearing comes before the colours, so only the texts get blue behind them.
  clear_screen(s);
  normal_colours(s);
  constexpr TextAt kLines[] = {
      {7, 35, "WELCOME TO "},
      {8, 25, "VORLANE'S FANTASY FOOTBALL LEAGUE"},
      {11, 25, "VORLANE'S FANTASY SPORTS LEAGUES"},
      {12, 31, "1200 GRIDIRON WAY"},
      {13, 29, "ANYTOWN, OHIO"},
      {14, 45, "00000"},
      {16, 32, "(555) 010-4477"},
      {19, 30, "A FICTITIOUS PUBLISHER"},
      {20, 30, kVersionLine},
      {22, 28, "PRESS ANY KEY TO CONTINUE"},
  };
  write_lines(s, kLines);
  key_wait(con);
}

void draw_main_menu(Screen& s) {
  clear_screen(s);
  normal_colours(s);
  write_at(s, 2, 10, " MAIN MENU");
  for (int i = 0; i < static_cast<int>(kMainMenu.size()); ++i) {
    write_at(s, 4 + i, 10, kMainMenu[static_cast<std::size_t>(i)].label);
  }
  write_at(s, 12, 10, "9.  END  ");
  locate(s, 14, 10);
  s.cursor_visible = false;
  set_cursor_shape(s, 1, 25);
}

// The accepted choice 1 to 9, or 0 after "NUMBERS 1 TO 9 ONLY".
long read_choice(Console& con) {
  Screen& s = con.screen;
  float value = 0;
  {
    const Emphasis red(s, kLightRed);
    value = number_entry(con, "ENTER SELECTION NUMBER: ", Ask::kNoQuestionMark);
  }
  if (value < 1 || value > 9) {
    write_at(s, 16, 10, "NUMBERS 1 TO 9 ONLY");
    return 0;
  }
  return round_half_even(value);
}

ErrorHandler handler_function(Handler handler) {
  switch (handler) {
    case Handler::kPrintMenu:
      return print_menu_error_handler;
    case Handler::kTelephoneList:
      return telephone_list_error_handler;
    case Handler::kMain:
      break;
  }
  return main_error_handler;
}

}  // namespace

void run_entry(Session& session, const MenuEntry& entry) {
  try {
    try {
      entry.operation(session);
    } catch (const Failure& failure) {
      handler_function(entry.handler)(session.console, failure.code);
    }
  } catch (EndOfInput& end) {
    end.mid_operation = true;
    throw;
  }
}

const std::array<MenuEntry, 8> kMainMenu = {{
    {"1. NEW YEAR", new_year, Handler::kMain},
    {"2. INPUT TEAM OWNERS", input_team_owners, Handler::kMain},
    {"3. INPUT TEAM PLAYERS", input_team_players, Handler::kMain},
    {"4. UPDATE OWNER FILE", update_owner_file, Handler::kMain},
    {"5. UPDATE PLAYER FILE", update_player_file, Handler::kMain},
    {"6. ENTER PLAYERS GAME STATS", enter_game_stats, Handler::kMain},
    {"7. PRINT PLAYERS TOTALS  <MENU>", print_menu, Handler::kPrintMenu},
    {"8.  PRINT OWNERS NAMES AND TELEPHONE NUMBERS (SCREEN ONLY) ", owner_telephone_list,
     Handler::kTelephoneList},
}};

void run_program(Session& session) {
  Console& con = session.console;
  welcome(con);
  for (;;) {
    draw_main_menu(con.screen);
    const long choice = read_choice(con);
    if (choice == 0) continue;
    if (choice == 9) break;
    run_entry(session, kMainMenu[static_cast<std::size_t>(choice - 1)]);
  }
  clear_screen(con.screen);
}

}  // namespace ffl
