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
#include "storage/file_steps.h"

namespace ffl {
namespace {

int write_file(const DataDir& dir, const std::string& path, std::string_view bytes) {
  int fd = -1;
  int err = step(dir, SystemStep::kOpen, path, [&] {
    fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    return fd >= 0;
  });
  if (err != 0) return err;
  err = write_all(fd, bytes, dir.steps);
  if (err == 0) err = step(dir, SystemStep::kFlush, path, [&] { return ::fsync(fd) == 0; });
  if (err != 0) {
    close_quietly(fd);
    return err;
  }
  return close_step(dir, fd);
}

// Removes the folder at `path` with the plain files in it, never following
// a link out of it; a folder inside stops it. True when nothing is left.
bool remove_folder_of_files(const std::string& path) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISDIR(st.st_mode)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  // A folder that the old pages' permissions left read-only is emptied all the same.
  if ((st.st_mode & S_IRWXU) != S_IRWXU) (void)::fchmod(fd, (st.st_mode & 07777) | S_IRWXU);
  DIR* d = ::fdopendir(fd);
  if (d == nullptr) {
    close_quietly(fd);
    return false;
  }
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  // A folder is not unlinked: the rmdir below then fails.
  for (const std::string& name : names) (void)::unlinkat(::dirfd(d), name.c_str(), 0);
  ::closedir(d);
  return ::rmdir(path.c_str()) == 0 || errno == ENOENT;
}

// The swap where the file system has no exchange: the old folder set aside
// under `aside`, the new one renamed in, and the old one back if that
// fails. A reader may then find no folder for a moment, never a mix.
int swap_through_aside(const DataDir& parent, const std::string& built, const std::string& target,
                       const std::string& aside) {
  if (!remove_folder_of_files(aside)) return EEXIST;
  if (const int err = step(parent, SystemStep::kRename, aside, [&] { return ::rename(target.c_str(), aside.c_str()) == 0; });
      err != 0) {
    return err;
  }
  const int err = step(parent, SystemStep::kRename, target, [&] { return ::rename(built.c_str(), target.c_str()) == 0; });
  if (err != 0) (void)::rename(aside.c_str(), target.c_str());
  return err;
}

}  // namespace

// Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on "." + string.
std::string building_name(std::string_view name) {
  std::string out = ".";
  out.append(name).append(".part");
  return out;
}

void replace_folder(const DataDir& parent, std::string_view name, std::span<const SwapFile> files) {
  const std::string folder = parent.folder.string();
  const std::string target = folder + "/" + std::string(name);
  const std::string built = folder + "/" + building_name(name);
  std::string aside = folder + "/.";
  aside.append(name).append(".old");
  struct stat old{};
  const int look = step(parent, SystemStep::kStat, target, [&] { return ::lstat(target.c_str(), &old) == 0; });
  const bool had_old = look == 0;
  if (!had_old && look != ENOENT) fail_errno(look);
  if (had_old && !S_ISDIR(old.st_mode)) fail_errno(ENOTDIR);
  // A building folder is only ever left by a run that was cut off.
  if (!remove_folder_of_files(built)) fail_errno(EEXIST);

  int err = step(parent, SystemStep::kMakeFolder, built, [&] { return ::mkdir(built.c_str(), 0777) == 0; });
  for (const SwapFile& f : files) {
    if (err == 0) err = write_file(parent, built + "/" + std::string(f.name), f.bytes);
  }
  // The files stay as private as the folder they replace; given once they
  // are written, so that a folder without write permission is replaced too.
  if (err == 0 && had_old) {
    err = step(parent, SystemStep::kAttributes, built, [&] { return ::chmod(built.c_str(), old.st_mode & 07777) == 0; });
  }
  if (err == 0) err = flush_folder(parent, built);
  bool set_aside = false;
  if (err == 0 && !had_old) {
    err = step(parent, SystemStep::kRename, target, [&] { return ::rename(built.c_str(), target.c_str()) == 0; });
  }
  if (err == 0 && had_old) {
    err = step(parent, SystemStep::kRename, target, [&] {
      return ::renameat2(AT_FDCWD, built.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
    });
    if (err == EINVAL || err == ENOSYS) {
      err = swap_through_aside(parent, built, target, aside);
      set_aside = err == 0;
    }
  }
  if (err != 0) {
    (void)remove_folder_of_files(built);
    fail_errno(err);
  }
  // In place: the parent's flush keeps the swap over a power cut; the old
  // folder, now under the building name or set aside, goes.
  (void)flush_folder(parent, folder);
  if (had_old) (void)remove_folder_of_files(set_aside ? aside : built);
}

}  // namespace ffl
