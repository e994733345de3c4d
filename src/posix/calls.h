#pragma once
// Habits every raw system call of the program shares: one interrupted by a
// signal is made again, a descriptor is closed without a report where none
// could help, and a buffer is written whole.

#include <cerrno>
#include <string_view>

#include "posix/step_hook.h"

namespace ffl {

// Makes `call` again while it fails with EINTR; returns its last result.
// For calls that return a negative number on failure. Not for close(),
// whose descriptor is gone after an interruption.
template <typename Call>
auto retry_interrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (!(result < 0 && errno == EINTR)) return result;
  }
}

// Closes `fd` where a failure could change nothing: no data of its own is
// waiting, or a failure is reported already.
void close_quietly(int fd);

// Writes all of `bytes` to `fd`: on after short writes and interruptions,
// and waiting while a descriptor that does not block is full. Each write is
// one step of `hook`. Returns 0 or the errno it failed with; ENOSPC when a
// write took nothing without an error.
int write_all(int fd, std::string_view bytes, const StepHook& hook = {});

}  // namespace ffl
