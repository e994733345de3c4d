#pragma once
// Everything an operation works on: the console, the league tables and the
// folder of the data files. Operations share nothing else.

#include "console/keyboard.h"
#include "league/files.h"
#include "league/tables.h"

namespace ffl {

struct Session {
  Console console;
  LeagueTables tables;
  DataDir data;
};

using Operation = void (*)(Session&);

}  // namespace ffl
