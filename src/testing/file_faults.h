#pragma once
// Scripted failures of the file writers' system steps: the k-th step,
// counted from 1 across calls, fails with `error`, or the process is killed
// there, as by a power cut.

#include <csignal>

#include "storage/write_all.h"

namespace ffl {

struct FileFaults {
  int fail_at = 0;    // 0: never fail
  int error = 0;      // an errno value, e.g. ENOSPC
  int steps = 0;      // steps taken so far
  bool kill = false;  // instead of failing, the process is killed there
};

namespace testing {

inline int scripted_step(void* context) {
  FileFaults& f = *static_cast<FileFaults*>(context);
  if (++f.steps != f.fail_at) return 0;
  if (f.kill) std::raise(SIGKILL);
  return f.error;
}

// The hook for a data folder whose steps follow `faults`; none for nullptr.
inline StepHook hook(FileFaults* faults) {
  if (faults == nullptr) return {};
  return {scripted_step, faults};
}

}  // namespace testing
}  // namespace ffl
