#pragma once
// Writing a whole buffer to a descriptor, and the seam that every system
// step of the file writers passes.

#include <string_view>

namespace ffl {

// Called before each system step of a writer (an open, each write, a flush,
// a close, a rename, a folder flush): 0 lets the step be taken, an errno makes
// it fail with that error instead, the call not made. Empty, every step is
// taken. Tests script failures through it.
struct StepHook {
  int (*before)(void* context) = nullptr;
  void* context = nullptr;
};

inline int before_step(const StepHook& hook) { return hook.before != nullptr ? hook.before(hook.context) : 0; }

// Writes all of `bytes` to `fd`: on after short writes and interruptions,
// and waiting while a descriptor that does not block is full. Each write is
// one step of `hook`. Returns 0 or the errno it failed with; ENOSPC when a
// write took nothing without an error.
int write_all(int fd, std::string_view bytes, const StepHook& hook = {});

}  // namespace ffl
