#include "storage/folder_swap.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "errors/errors.h"
#include "storage/write_all.h"

namespace ffl {
namespace {

// One system step: the hook may fail it in place of the call.
template <typename Call>
int step(const DataDir& dir, Call call) {
  if (const int err = before_step(dir.steps); err != 0) return err;
  errno = 0;
  if (call()) return 0;
  return errno != 0 ? errno : EIO;
}

int sync_path(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = ::fsync(fd) == 0 ? 0 : errno;
  (void)::close(fd);
  return err;
}

int write_file(const DataDir& dir, const std::string& path, std::string_view bytes) {
  int fd = -1;
  int err = step(dir, [&] {
    fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    return fd >= 0;
  });
  if (err != 0) return err;
  err = write_all(fd, bytes, dir.steps);
  if (err == 0) err = step(dir, [&] { return ::fsync(fd) == 0; });
  const int close_err = ::close(fd) == 0 || errno == EINTR ? 0 : errno;
  if (err == 0) err = step(dir, [&] {
      errno = close_err;
      return close_err == 0;
    });
  return err;
}

// Removes a folder this code built and the plain files in it; quietly, as
// far as it goes.
void remove_built(const std::string& path) {
  if (DIR* d = ::opendir(path.c_str())) {
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
    for (const std::string& name : names) (void)::unlink((path + "/" + name).c_str());
  }
  (void)::rmdir(path.c_str());
}

bool exists(const std::string& path, int& err) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0) return true;
  err = errno == ENOENT ? 0 : errno;
  return false;
}

}  // namespace

std::string building_name(std::string_view name) { return "." + std::string(name) + ".part"; }

void replace_folder(const DataDir& parent, std::string_view name, std::span<const FolderFile> files) {
  const std::string folder = parent.folder.string();
  const std::string target = folder + "/" + std::string(name);
  const std::string built = folder + "/" + building_name(name);
  // A building folder is only ever left by a run that was cut off.
  remove_built(built);
  int err = step(parent, [&] { return ::mkdir(built.c_str(), 0777) == 0; });
  for (const FolderFile& f : files) {
    if (err == 0) err = write_file(parent, built + "/" + std::string(f.name), f.bytes);
  }
  if (err == 0) err = step(parent, [&] {
      errno = sync_path(built);
      return errno == 0;
    });
  int lookup = 0;
  const bool old = err == 0 && exists(target, lookup);
  if (err == 0) err = lookup;
  if (err == 0) err = step(parent, [&] {
      return old ? ::renameat2(AT_FDCWD, built.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0
                 : ::rename(built.c_str(), target.c_str()) == 0;
    });
  if (err != 0) {
    remove_built(built);
    fail_errno(err);
  }
  // In place: the parent's flush keeps the swap over a power cut; the old
  // folder, now under the building name, goes.
  (void)step(parent, [&] {
    errno = sync_path(folder);
    return errno == 0;
  });
  if (old) remove_built(built);
}

}  // namespace ffl
