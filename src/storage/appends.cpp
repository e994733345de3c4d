// Appends to a data file or the printer: a file opened once and added to,
// or added to whole and flushed, cut back to its old length when it fails.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "errors/errors.h"
#include "posix/calls.h"
#include "storage/file_steps.h"
#include "storage/files.h"

namespace ffl {
namespace {

// An append to a data file is part of a save, and is told as one; the
// printer has codes of its own, and a name that cannot be a printer for
// the user is no printer.
[[noreturn]] void fail_appending(int err, Device device) {
  if (device == Device::kDisk) fail_saving(err);
  if (err == kNotRegular) fail(kNoPrinter);
  fail_errno(err, device);
}

// Without blocking, so that a FIFO of that name without a reader fails at
// once. A missing file is created, but never through a link: a link to a
// printer device that is not there stays a missing printer.
bool open_for_appending(const std::filesystem::path& path, int& fd) {
  constexpr int kFlags = O_APPEND | O_WRONLY | O_NONBLOCK | O_CLOEXEC;
  fd = ::open(path.c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    if (fd < 0 && errno == EEXIST) errno = ENOENT;
  }
  return fd >= 0;
}

// Takes the file back to `length` and flushes it, as one step.
int cut_back(const DataDir& dir, const AppendFile& file, off_t length) {
  return step(dir, SystemStep::kCutBack, file.path,
              [&] { return ::ftruncate(file.fd, length) == 0 && ::fsync(file.fd) == 0; });
}

}  // namespace

AppendFile::AppendFile(AppendFile&& other) noexcept
    : fd(other.fd), device(other.device), path(std::move(other.path)) {
  other.fd = -1;
}

AppendFile::~AppendFile() {
  if (fd >= 0) close_quietly(fd);
}

AppendFile open_append(const DataDir& dir, std::string_view name, Device device) {
  if (device == Device::kDisk) complete_save(dir);
  AppendFile file;
  file.device = device;
  file.path = dir.folder / name;
  Target target;
  // A folder or a pipe of a data file's name is refused before it is opened,
  // which would fail with an error that names something else.
  if (const int err = find_target(dir, name, target); err != 0) fail_appending(err, device);
  if (device == Device::kDisk && target.exists && !S_ISREG(target.st.st_mode)) fail(kNotADataFile);
  if (const int err = step(dir, SystemStep::kOpen, file.path, [&] { return open_for_appending(file.path, file.fd); });
      err != 0) {
    file.fd = -1;
    fail_appending(err, device);
  }
  // A printer may be a device; a data file must be a regular file.
  struct stat st {};
  if (const int err = step(dir, SystemStep::kStat, file.path, [&] { return ::fstat(file.fd, &st) == 0; }); err != 0) {
    fail_appending(err, device);
  }
  if (device == Device::kDisk && !S_ISREG(st.st_mode)) fail(kNotADataFile);
  // Writes may block again: a printer that is busy is waited for.
  const int flags = ::fcntl(file.fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
  return file;
}

void append(const DataDir& dir, AppendFile& file, std::string_view bytes) {
  if (const int err = write_all(file.fd, bytes, dir.steps); err != 0) fail_appending(err, file.device);
}

void flush_append(const DataDir& dir, AppendFile& file) {
  if (const int err = step(dir, SystemStep::kFlush, file.path, [&] { return ::fsync(file.fd) == 0; }); err != 0) {
    fail_appending(err, file.device);
  }
}

void close_append(const DataDir& dir, AppendFile& file) {
  const int fd = file.fd;
  file.fd = -1;
  if (const int err = close_step(dir, fd); err != 0) fail_appending(err, file.device);
}

void append_whole(const DataDir& dir, AppendFile& file, std::string_view bytes) {
  struct stat st {};
  int err = step(dir, SystemStep::kStat, file.path, [&] { return ::fstat(file.fd, &st) == 0; });
  const bool regular = err == 0 && S_ISREG(st.st_mode);
  if (err == 0) err = write_all(file.fd, bytes, dir.steps);
  if (err == 0 && regular) err = step(dir, SystemStep::kFlush, file.path, [&] { return ::fsync(file.fd) == 0; });
  // A failed write may have put part of the bytes on the disk. Should the
  // cut fail too, that is the failure told: the file is not as it was.
  if (err != 0 && regular) {
    if (const int cut_err = cut_back(dir, file, st.st_size); cut_err != 0) err = cut_err;
  }
  if (err != 0) {
    close_quietly(std::exchange(file.fd, -1));
    fail_appending(err, file.device);
  }
  // After a failed close the bytes may not all be there; the descriptor is
  // gone, so the file is cut back through its name.
  const int fd = std::exchange(file.fd, -1);
  if (err = close_step(dir, fd); err != 0 && regular) {
    const int cut_err =
        step(dir, SystemStep::kCutBack, file.path, [&] { return ::truncate(file.path.c_str(), st.st_size) == 0; });
    if (cut_err != 0) err = cut_err;
  }
  if (err != 0) fail_appending(err, file.device);
}

void append_data_file(const DataDir& dir, std::string_view name, std::string_view bytes) {
  AppendFile file = open_append(dir, name);
  append_whole(dir, file, bytes);
}

}  // namespace ffl
