#pragma once
// A file written whole into a folder under a name that must be free: never
// over a file already there, and never seen half-written under its name.

#include <filesystem>
#include <string_view>

#include "posix/step_hook.h"

namespace ffl {

// How a new file's writing ended: `error` 0 when the file is in place,
// EEXIST when its name was taken (nothing written), else the errno of the
// step that failed. `made` tells whether that step came after the file was
// first created, so a caller can tell a folder it cannot use from a write
// that went wrong. Whatever fails, nothing is left behind.
struct NewFileResult {
  int error = 0;
  bool made = false;
};

// Writes `bytes` to a hidden file staged beside `name` in `folder`, flushes
// and closes it, renames it to `name` only if that is free, and flushes the
// folder. Steps, each passing `steps`: the look at `name`, the create, each
// write, the flush, the close, the rename, the folder flush. A stale staged file of the same
// name, which only a run cut off can leave, is removed first.
NewFileResult write_new_file(const std::filesystem::path& folder, std::string_view name, std::string_view bytes,
                             const StepHook& steps = {});

// The staged file's name for `name`.
std::string staged_new_name(std::string_view name);

}  // namespace ffl
