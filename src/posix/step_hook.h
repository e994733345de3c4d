#pragma once
// The seam that every system step of the file writers passes: tests fail a
// chosen step through it, or kill the program there, and count the steps.

#include <string_view>

namespace ffl {

// What a step does, for whoever watches the steps.
enum class SystemStep {
  kStat,         // a stat, lstat or fstat
  kOpen,         // a file opened or created
  kAttributes,   // a new file given the owner, group, mode and ACL it keeps
  kWrite,        // one write
  kFlush,        // a file's fsync
  kClose,        // a close
  kMakeFolder,   // a folder made, with its mode
  kFolderFlush,  // a folder's fsync, which makes its names last
  kRename,       // a rename, or a new name that takes no old one's place
  kRemove,       // an unlink
  kCutBack,      // a failed append cut back to its old length and flushed
  kRun,          // a print command started
};

// Called before each system step of a writer: 0 lets the step be taken, an
// errno makes it fail with that error instead, the call not made. Empty,
// every step is taken. `told`, when set, first hears what the step is and
// the path it works on (empty for writes, which know only a descriptor).
struct StepHook {
  int (*before)(void* context) = nullptr;
  void* context = nullptr;
  void (*told)(void* context, SystemStep step, std::string_view path) = nullptr;
};

inline int before_step(const StepHook& hook, SystemStep step, std::string_view path = {}) {
  if (hook.told != nullptr) hook.told(hook.context, step, path);
  return hook.before != nullptr ? hook.before(hook.context) : 0;
}

}  // namespace ffl
