#pragma once
// Scripted failures of the file writers' system steps: the k-th step,
// counted from 1 across calls, fails with `error`, or the process is killed
// there, as by a power cut. What each step was is kept, in order.

#include <csignal>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "posix/step_hook.h"

namespace ffl {

struct SeenStep {
  SystemStep step;
  std::string path;  // empty for a write
  bool operator==(const SeenStep&) const = default;
};

// For test messages: the step's number in SystemStep and its path.
inline void PrintTo(const SeenStep& s, std::ostream* os) {
  *os << "{" << static_cast<int>(s.step) << ", \"" << s.path << "\"}";
}

struct FileFaults {
  int fail_at = 0;    // 0: never fail
  int error = 0;      // an errno value, e.g. ENOSPC
  int steps = 0;      // steps taken so far
  bool kill = false;  // instead of failing, the process is killed there
  std::vector<SeenStep> seen{};  // every step so far
};

namespace testing {

inline int scripted_step(void* context) {
  FileFaults& f = *static_cast<FileFaults*>(context);
  if (++f.steps != f.fail_at) return 0;
  if (f.kill) std::raise(SIGKILL);
  return f.error;
}

inline void seen_step(void* context, SystemStep step, std::string_view path) {
  static_cast<FileFaults*>(context)->seen.push_back({step, std::string(path)});
}

// The hook for a data folder whose steps follow `faults`; none for nullptr.
inline StepHook hook(FileFaults* faults) {
  if (faults == nullptr) return {};
  return {scripted_step, faults, seen_step};
}

// The kinds of the steps seen, in order.
inline std::vector<SystemStep> kinds_of(const FileFaults& faults) {
  std::vector<SystemStep> kinds;
  for (const SeenStep& s : faults.seen) kinds.push_back(s.step);
  return kinds;
}

// Fails the steps of one kind whose path ends with `path_end`, the first
// `times` times; its two functions also serve hooks that join several.
struct FailWhere {
  SystemStep step;
  std::string_view path_end;
  int err;
  int times;
  bool here = false;  // the step now asked is one of them
};
inline void tell_where(void* context, SystemStep step, std::string_view path) {
  FailWhere& f = *static_cast<FailWhere*>(context);
  f.here = step == f.step && path.ends_with(f.path_end);
}
inline int fail_where(void* context) {
  FailWhere& f = *static_cast<FailWhere*>(context);
  if (!f.here || f.times == 0) return 0;
  --f.times;
  return f.err;
}
inline StepHook where(FailWhere& f) { return {fail_where, &f, tell_where}; }

}  // namespace testing
}  // namespace ffl
