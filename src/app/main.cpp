// ffleague: keeps the books of one fantasy-football league for a season.
// The data files live in the current directory.

#include <iostream>
#include <memory>

#include "app/last_resort.h"
#include "app/shell.h"
#include "console/terminal.h"
#include "errors/errors.h"
#include "league/files.h"
#include "session/session.h"

int main() {
  // Two copies in one folder would overwrite each other's saves.
  int lock = -1;
  try {
    lock = ffl::lock_data_folder(".");
  } catch (const ffl::Failure& f) {
    std::cerr << "ffleague: cannot use this folder for the league files (error code " << f.code << ")\n";
    return 1;
  }
  if (lock < 0) {
    std::cerr << "ffleague: this league is already open in another window; finish there first\n";
    return 1;
  }
  ffl::Terminal terminal = ffl::open_terminal();
  return ffl::run_guarded(terminal, std::cerr, [&] {
    // The tables are large enough to keep off the stack.
    auto session = std::make_unique<ffl::Session>();
    session->console.terminal = &terminal;
    ffl::run_program(*session);
  });
}
