/*
 * Hands a job to a shell command through run_child and turns the way it ended into a failure code,
 * or returns quietly on exit status 0.
 */
#include "print/command.h"

#include <sys/wait.h>

#include <string>
#include <vector>

#include "errors/errors.h"
#include "print/child.h"

namespace ffl {
namespace {

// Statuses of a shell that could not find (127) or run (126) the command.
constexpr int kCannotRun = 126;
constexpr int kNotFound = 127;

}  // namespace

void run_print_command(std::string_view command, std::string_view job, const StepHook& steps,
                       std::string_view title) {
  std::vector<std::string> env;
  if (!title.empty()) env.push_back(std::string(kJobTitleVariable) + "=" + std::string(title));
  const ChildEnd end = run_child({"/bin/sh", "-c", std::string(command)}, env, job, nullptr, steps);
  if (end.start_error != 0) fail(kNoPrinter);
  // Must come before the status check: run_child kills the child after a failed write, so ENOSPC
  // would otherwise end as kPrinterFault instead of kDiskFull.
  if (end.write_error != 0) fail_errno(end.write_error, Device::kPrinter);
  const int status = end.status;
  // A status of -1 means the wait failed, so it is ruled out before the macros decode it.
  if (status < 0 || WIFSIGNALED(status)) fail(kPrinterFault);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 0) return;
  const int code = WEXITSTATUS(status);
  fail(code == kCannotRun || code == kNotFound ? kNoPrinter : kPrinterFault);
}

}  // namespace ffl
