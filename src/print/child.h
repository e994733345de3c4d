#pragma once
// Another program run for a printout: a print command, or the PDF maker.

#include <string>
#include <string_view>
#include <vector>

#include "posix/step_hook.h"

namespace ffl {

// How a child run went: `start_error` is the errno that kept it from
// starting (then nothing else holds), `write_error` that of a write of its
// input other than to a child that had stopped reading, `status` its wait
// status (-1 when it could not be had).
struct ChildEnd {
  int start_error = 0;
  int write_error = 0;
  int status = -1;
};

// Runs `argv` (argv[0] a path) with `input` on its standard input, with the
// environment of this program and `env` added (NAME=VALUE, each replacing
// a variable of that name), and waits for it to end. Its standard output
// goes to `output` where that is given, else, like its messages, nowhere:
// they would spoil the screen. The child must read all its input before it
// writes. It starts with the signals of a fresh program. The start and each
// write pass `steps`; a failed write kills the child before its input ends.
ChildEnd run_child(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::string_view input,
                   std::string* output, const StepHook& steps);

}  // namespace ffl
