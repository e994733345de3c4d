// ffleague: keeps the books of one fantasy-football league for a season.
// The data files live in the current directory.

#include <memory>

#include "app/session.h"
#include "app/shell.h"
#include "errors/errors.h"
#include "console/terminal.h"

int main() {
  ffl::Terminal terminal = ffl::open_terminal();
  // The tables are large enough to keep off the stack.
  auto session = std::make_unique<ffl::Session>();
  session->console.terminal = &terminal;
  try {
    ffl::run_program(*session);
  } catch (const ffl::EndOfInput&) {
    // Input closed: end at once, writing nothing.
  }
  ffl::close_terminal(terminal);
  return 0;
}
