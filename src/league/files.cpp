#include "league/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/failure.h"

namespace ffl {
namespace {

// One system step of a rewrite. Returns the error it failed with, or 0. An
// injected fault stands in for the real call, which is then not made.
template <typename Call>
int step(const DataDir& dir, Call call) {
  if (FileFaults* f = dir.faults) {
    if (++f->steps == f->fail_at) return f->error;
  }
  if (call()) return 0;
  return errno != 0 ? errno : EIO;
}

// Closes without retrying: after an EINTR the descriptor is gone anyway.
void close_quietly(int fd) { (void)::close(fd); }

// Writes all of `contents`, going on after short writes and interruptions.
int write_all(const DataDir& dir, int fd, std::string_view contents) {
  const char* p = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t written = 0;
    const int err = step(dir, [&] {
      do {
        written = ::write(fd, p, left);
      } while (written < 0 && errno == EINTR);
      // Nothing written and no error: the disk takes no more.
      if (written == 0) errno = ENOSPC;
      return written > 0;
    });
    if (err != 0) return err;
    p += written;
    left -= static_cast<std::size_t>(written);
  }
  return 0;
}

// Flushes the folder so that the rename itself survives a power cut.
bool sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  const int err = errno;
  close_quietly(fd);
  errno = err;
  return ok;
}

// The new contents are written to this name first. A stale one can only be
// left by a run that was cut off, so it is removed rather than kept.
std::filesystem::path temporary_path(const DataDir& dir, std::string_view name) {
  std::string temp(name);
  temp += ".NEW";
  return dir.folder / temp;
}

int open_temporary(const DataDir& dir, const std::filesystem::path& temp, int& fd) {
  const int err = step(dir, [&] {
    fd = ::open(temp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    return fd >= 0;
  });
  if (err != EEXIST) return err;
  fd = -1;
  if (::unlink(temp.c_str()) != 0) return errno;
  return step(dir, [&] {
    fd = ::open(temp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    return fd >= 0;
  });
}

}  // namespace

int error_code_for_errno(int err) {
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return kWriteProtected;
    case EIO:
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
      return kDiskNotReady;
    // A file held by someone else is the nearest to "already open".
    case EBUSY:
    case ETXTBSY:
      return kFileAlreadyOpen;
    default:
      return kOtherFileError;
  }
}

std::string read_data_file(const DataDir& dir, std::string_view name) {
  const std::filesystem::path path = dir.folder / name;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(error_code_for_errno(errno));
  std::string contents;
  char buf[8192];
  for (;;) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int err = errno;
      close_quietly(fd);
      fail(error_code_for_errno(err));
    }
    if (got == 0) break;
    contents.append(buf, static_cast<std::size_t>(got));
  }
  close_quietly(fd);
  return contents;
}

void replace_data_file(const DataDir& dir, std::string_view name, std::string_view contents) {
  const std::filesystem::path path = dir.folder / name;
  const std::filesystem::path temp = temporary_path(dir, name);
  int fd = -1;
  int err = open_temporary(dir, temp, fd);
  if (err != 0) fail(error_code_for_errno(err));

  err = write_all(dir, fd, contents);
  if (err == 0) err = step(dir, [&] { return ::fsync(fd) == 0; });
  if (err != 0) {
    close_quietly(fd);
    ::unlink(temp.c_str());
    fail(error_code_for_errno(err));
  }
  // The descriptor is released even when close fails, so it is always made.
  // The data is already flushed, so an interrupted close loses nothing.
  const int close_err = ::close(fd) == 0 || errno == EINTR ? 0 : errno;
  err = step(dir, [&] {
    errno = close_err;
    return close_err == 0;
  });
  if (err == 0) err = step(dir, [&] { return ::rename(temp.c_str(), path.c_str()) == 0; });
  if (err != 0) {
    ::unlink(temp.c_str());
    fail(error_code_for_errno(err));
  }
  // From here the new contents are in place whatever happens; a failure is
  // still reported because the rename may not last.
  err = step(dir, [&] { return sync_folder(dir.folder); });
  if (err != 0) fail(error_code_for_errno(err));
}

}  // namespace ffl
