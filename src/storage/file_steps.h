#pragma once
// What the file layer's writers share: one system step under the folder's
// hook, the save guard, where a data file's name leads, and failures as the
// program's codes. For the storage files only.

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>

#include "posix/calls.h"
#include "storage/files.h"

namespace ffl {

// Not errnos: what a data file's name stands for is no regular file (a
// folder, a device, a pipe, a link to one, or a link that is not the user's
// own), or one larger than it may be; a journal names what no save of the
// league renames; a journal's staged file is missing or not as it was saved.
constexpr int kNotRegular = -1;
constexpr int kNotOurs = -2;
constexpr int kChanged = -3;

// One system step on `path`: told to the hook, failed by it or made, and
// made again after an interruption. `call` returns true when it succeeded,
// else leaves errno set. Returns 0 or the error.
template <typename Call>
int step(const DataDir& dir, SystemStep kind, const std::filesystem::path& path, Call call) {
  if (const int err = before_step(dir.steps, kind, path.native()); err != 0) return err;
  const int result = retry_interrupted([&] {
    errno = 0;
    return call() ? 0 : -1;
  });
  if (result == 0) return 0;
  return errno != 0 ? errno : EIO;
}

// After the commit nothing may fail for good: a step is tried again, and
// what still fails is left to be completed later.
template <typename Call>
int retried(const DataDir& dir, SystemStep kind, const std::filesystem::path& path, Call call) {
  constexpr int kTries = 3;
  int err = 0;
  for (int i = 0; i < kTries; ++i) {
    err = step(dir, kind, path, call);
    if (err == 0) return 0;
  }
  return err;
}

// Closes `fd` as one step. The descriptor is released even when close
// fails, so the call is always made; an interrupted close loses nothing of
// data already flushed.
int close_step(const DataDir& dir, int fd);

// Flushes a folder so that its names (a new file, a rename) last: the call,
// and the same as one step.
bool sync_folder(const std::filesystem::path& folder);
int flush_folder(const DataDir& dir, const std::filesystem::path& folder);

// Holds the registered save guard for as long as it lives.
struct Guarded {
  Guarded();
  ~Guarded();
  Guarded(const Guarded&) = delete;
  Guarded& operator=(const Guarded&) = delete;
};

// Where a data file's name leads.
struct Target {
  std::string path;     // the name, or the absolute path of a link's target
  bool exists = false;  // and then `st` is its stat
  bool linked = false;  // reached through links
  struct stat st {};
};
// Follows `name` in the folder through links, each a step's lstat: only
// links of the user's own, to a regular file of the user's own, or to
// something that is no regular file (kNotRegular otherwise). A name that
// leads nowhere (missing, or a link to nothing) does not exist; a link is
// then replaced by a file of its own.
int find_target(const DataDir& dir, std::string_view name, Target& target);

// A path of a save: a name in the data folder is kept relative to it, so
// that the folder may be moved before an interrupted save is completed.
std::filesystem::path in_folder(const DataDir& dir, const std::string& path);

// The new contents of `name` are staged under this name.
std::string staged_name(std::string_view name);

// A failure of a save or an append to a data file: a file or folder that
// vanished meanwhile is not a missing league, whose code would send the
// user to NEW YEAR.
[[noreturn]] void fail_saving(int err);

}  // namespace ffl
