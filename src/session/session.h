#pragma once
// Everything an operation works on: the console, the league tables, the
// season's pro team list, the folder of the data files and where the printer
// reports go. Operations share nothing else.

#include <string>

#include "console/keyboard.h"
#include "errors/errors.h"
#include "league/file_names.h"
#include "league/pro_teams.h"
#include "session/clock.h"
#include "print/target.h"
#include "storage/files.h"
#include "league/tables.h"

namespace ffl {

struct Session {
  Console console;
  LeagueTables tables;
  DataDir data{".", {}, kSavedFileNames};  // the league's folder
  // Read once at start; the table is filled from it by each operation that
  // chooses pro teams.
  ProTeamNames pro_teams = classic_pro_teams();
  PrintTarget printer;  // where the printer reports go
  LocalClock clock = local_now;  // for the time a save records
};

using Operation = void (*)(Session&);
// Explains a failure by its code on the console and returns.
using ErrorHandler = void (*)(Console&, int code);

// Runs `operation` with `handler` armed for the whole of it: a failure
// anywhere in it ends it there and is explained by the handler. Input that
// ends meanwhile passes through, marked as cutting the operation short
// unless it had saved its work.
inline void run_armed(Session& session, Operation operation, ErrorHandler handler) {
  try {
    try {
      operation(session);
    } catch (const Failure& failure) {
      handler(session.console, failure.code);
    }
  } catch (EndOfInput& end) {
    end.mid_operation = !end.work_saved;
    throw;
  }
}

}  // namespace ffl
