// ffleague: keeps the books of one fantasy-football league for a season.
// The data files live in the current directory.

#include <iostream>
#include <memory>

#include "app/last_resort.h"
#include "app/shell.h"
#include "console/terminal.h"
#include "errors/errors.h"
#include "session/session.h"

int main() {
  ffl::Terminal terminal = ffl::open_terminal();
  return ffl::run_guarded(terminal, std::cerr, [&] {
    // The tables are large enough to keep off the stack.
    auto session = std::make_unique<ffl::Session>();
    session->console.terminal = &terminal;
    ffl::run_program(*session);
  });
}
