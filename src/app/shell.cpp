/*
 * Shows the opening screen, waits for a key, then runs the main menu round after round until it
 * reports that the program should end.
 */
#include "app/shell.h"

#include "app/menus.h"
#include "app/version.h"
#include "console/keyboard.h"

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

}  // namespace

void run_program(Session& session) {
  Console& con = session.console;
  welcome(con);
  // run_menu does the whole work of a round, so the body stays empty; its false result ends the
  // loop.
  while (run_menu(session, kMainMenu)) {
  }
  clear_screen(con.screen);
}

}  // namespace ffl
