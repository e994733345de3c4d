#pragma once
// Everything an operation works on: the console, the league tables, the
// season's pro team list and the folder of the data files. Operations share
// nothing else.

#include <string_view>

#include "console/keyboard.h"
#include "league/files.h"
#include "league/pro_teams.h"
#include "league/tables.h"

namespace ffl {

struct Session {
  Console console;
  LeagueTables tables;
  DataDir data;
  // Read once at start; the table is filled from it by each operation that
  // chooses pro teams.
  ProTeamNames pro_teams = classic_pro_teams();
};

using Operation = void (*)(Session&);

// The error handler an operation runs under; the shell knows the handlers.
enum class Handler { kMain, kPrintMenu, kTelephoneList };

// One row of a menu: what it shows, what it starts, and the handler armed
// for the whole operation.
struct MenuEntry {
  std::string_view label;
  Operation operation;
  Handler handler;
};

}  // namespace ffl
