#include "storage/new_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "storage/file_steps.h"

namespace ffl {
namespace {

// Moves `from` to `to` only where `to` is free. Where the file system has
// no such rename, a hard link does the same; where it has no links either,
// the name is looked at first, which is as near as it gets.
bool rename_to_free_name(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  if (::link(from.c_str(), to.c_str()) == 0) {
    (void)::unlink(from.c_str());
    return true;
  }
  if (errno != EPERM && errno != ENOTSUP) return false;
  struct stat st{};
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string staged_new_name(std::string_view name) {
  // Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on "." + string.
  std::string staged = ".";
  staged.append(name).append(".").append(std::to_string(::getpid())).append(".part");
  return staged;
}

NewFileResult write_new_file(const std::filesystem::path& folder, std::string_view name, std::string_view bytes,
                             const StepHook& steps) {
  const DataDir dir{folder, steps};
  const std::filesystem::path path = folder / name;
  struct stat st{};
  // Only "no such file" leaves the name free; any other failure to look is one.
  const int look = step(dir, SystemStep::kStat, path, [&] { return ::lstat(path.c_str(), &st) == 0; });
  if (look == 0) return {EEXIST, false};
  if (look != ENOENT) return {look, false};
  // The process id keeps two programs writing the same name apart.
  const std::filesystem::path staged = folder / staged_new_name(name);
  (void)::unlink(staged.c_str());
  int fd = -1;
  int err = step(dir, SystemStep::kOpen, staged, [&] {
    fd = ::open(staged.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    return fd >= 0;
  });
  if (err != 0) return {err, false};
  err = write_all(fd, bytes, steps);
  if (err == 0) err = step(dir, SystemStep::kFlush, staged, [&] { return ::fsync(fd) == 0; });
  if (err != 0) close_quietly(fd);
  if (err == 0) err = close_step(dir, fd);
  if (err == 0) err = step(dir, SystemStep::kRename, path, [&] { return rename_to_free_name(staged, path); });
  if (err != 0) {
    (void)::unlink(staged.c_str());
    return {err, true};
  }
  // Unless the folder holds the new name for good, the file is not there.
  if (const int sync_err = flush_folder(dir, folder); sync_err != 0) {
    (void)::unlink(path.c_str());
    return {sync_err, true};
  }
  return {};
}

}  // namespace ffl
