#pragma once
// Whatever escapes the program's own handlers ends it here: the terminal is
// put back as it was, standard error says what happened, and the exit status
// is not 0. Closed input is not a fault, but when it cut an operation short
// that operation's typed work is lost, which the status and a line say. A
// line also says when it ended only the last key wait of a finished save.
// Keys that cannot be read at all are a fault: status 1 and a line.

#include <string>

#include "console/terminal.h"
#include "errors/errors.h"

namespace ffl {

// Runs `body`, then closes the terminal, also when anything is thrown.
// Returns the exit status: 0, or 1 after a fault or lost work. `err` takes
// texts and characters with <<, as a std::ostream does.
template <typename Err, typename Body>
int run_guarded(Terminal& terminal, Err& err, Body body);

// What a thrown value says about itself, for standard error.
const char* describe_current_exception();

template <typename Err, typename Body>
int run_guarded(Terminal& terminal, Err& err, Body body) {
  try {
    body();
    close_terminal(terminal);
    return 0;
  } catch (const EndOfInput& end) {
    close_terminal(terminal);
    if (end.read_error != 0) {
      err << "ffleague: the keys cannot be read (error code " << std::to_string(error_code_for_errno(end.read_error))
          << ")" << (end.work_saved || !end.mid_operation ? "" : "; what the operation had not saved is lost") << '\n';
      return 1;
    }
    if (end.work_saved) {
      err << "ffleague: input ended after the operation had saved its work; nothing was lost\n";
      return 0;
    }
    if (!end.mid_operation) return 0;
    err << "ffleague: input ended before the operation was finished; what it had not saved is lost\n";
    return 1;
  } catch (...) {
    close_terminal(terminal);
    err << "ffleague: stopped by an unexpected fault: " << describe_current_exception() << '\n';
    return 1;
  }
}

}  // namespace ffl
