#pragma once
// A print command: a spooler (lp, lpr) or anything else that takes a
// printout on its standard input, run once for each report.

#include <string_view>

#include "posix/step_hook.h"

namespace ffl {

// The variable that gives a command its job's title, for `lp -t`.
constexpr std::string_view kJobTitleVariable = "FFLEAGUE_JOB_TITLE";

// Runs `command` through /bin/sh -c with `job` on its standard input and
// waits for it to end; `title`, where not empty, is in its environment as
// FFLEAGUE_JOB_TITLE. Its own output and messages are dropped, as they would
// spoil the screen; a command can send them elsewhere itself (2>>FILE).
// A command that cannot be started, or that the shell cannot find or run
// (status 126 or 127), is code 57; any other non-zero status, or an end by a
// signal, is code 25. The start and each write pass `steps`; a failed write
// ends the command by a signal before its input ends, so it prints nothing.
void run_print_command(std::string_view command, std::string_view job, const StepHook& steps = {},
                       std::string_view title = {});

}  // namespace ffl
