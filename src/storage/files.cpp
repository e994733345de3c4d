#include "storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "errors/errors.h"
#include "storage/write_all.h"

namespace ffl {
namespace {

SaveGuard g_guard;

// Holds the registered guard for as long as it lives.
struct Guarded {
  Guarded() {
    if (g_guard.begin != nullptr) g_guard.begin();
  }
  ~Guarded() {
    if (g_guard.end != nullptr) g_guard.end();
  }
  Guarded(const Guarded&) = delete;
  Guarded& operator=(const Guarded&) = delete;
};

// One system step of a writer. Returns the error it failed with, or 0. A
// failure from the folder's hook stands in for the real call, then not made.
template <typename Call>
int step(const DataDir& dir, Call call) {
  if (const int err = before_step(dir.steps); err != 0) return err;
  if (call()) return 0;
  return errno != 0 ? errno : EIO;
}

// Closes `fd` as one step. The descriptor is released even when close
// fails, so the call is always made; an interrupted close loses nothing of
// data already flushed.
int close_step(const DataDir& dir, int fd) {
  const int close_err = ::close(fd) == 0 || errno == EINTR ? 0 : errno;
  return step(dir, [&] {
    errno = close_err;
    return close_err == 0;
  });
}

// Creates `path`, which must not exist yet, for writing, as one step.
int create_step(const DataDir& dir, const std::filesystem::path& path, mode_t mode, int& fd) {
  return step(dir, [&] {
    fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
    return fd >= 0;
  });
}

// Closes without retrying: after an EINTR the descriptor is gone anyway.
void close_quietly(int fd) { (void)::close(fd); }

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
  const int err = create_step(dir, temp, 0644, fd);
  if (err != EEXIST) return err;
  fd = -1;
  if (::unlink(temp.c_str()) != 0) return errno;
  return create_step(dir, temp, 0644, fd);
}

}  // namespace

void guard_saves(SaveGuard guard) { g_guard = guard; }

int lock_data_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail_errno(errno);
  int r = 0;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r == 0) return fd;
  const int err = errno;
  close_quietly(fd);
  if (err == EWOULDBLOCK) return -1;
  fail_errno(err);
}

std::string read_data_file(const DataDir& dir, std::string_view name) {
  const std::filesystem::path path = dir.folder / name;
  // Without blocking: a FIFO of that name would otherwise wait for a writer.
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) fail_errno(errno);
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargestDataFile) {
    close_quietly(fd);
    fail(kNotADataFile);
  }
  std::string contents;
  char buf[8192];
  for (;;) {
    // A file that grows while it is read is held to the same limit.
    if (contents.size() > static_cast<std::size_t>(kLargestDataFile)) {
      close_quietly(fd);
      fail(kNotADataFile);
    }
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int err = errno;
      close_quietly(fd);
      fail_errno(err);
    }
    if (got == 0) break;
    contents.append(buf, static_cast<std::size_t>(got));
  }
  close_quietly(fd);
  return contents;
}

namespace {

// A new file written and flushed beside the one it is to replace.
struct Staged {
  std::filesystem::path path, temp;
};

// Not an errno: what a data file's name stands for is no regular file (a
// folder, a device, a pipe, or a link to one), which is never replaced.
constexpr int kNotRegular = -1;

// The permission bits the new file must keep: those of the file it replaces,
// or none when there is none. A file the user cannot write, because of its
// own protection, is not replaced: it reads as a write-protected disk.
int kept_mode(const std::filesystem::path& path, mode_t& mode) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) {
    mode = 0;
    return errno == ENOENT ? 0 : errno;
  }
  if (!S_ISREG(st.st_mode)) return kNotRegular;
  mode = st.st_mode & 07777;
  // Write bits count even for the superuser, whom access() lets through.
  if ((mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) return EACCES;
  return 0;
}

// Writes, flushes and closes the new file; on a failure nothing of it stays.
int stage(const DataDir& dir, const NewContents& file, Staged& staged) {
  staged.path = dir.folder / file.name;
  staged.temp = temporary_path(dir, file.name);
  mode_t mode = 0;
  if (const int err = kept_mode(staged.path, mode); err != 0) return err;
  int fd = -1;
  int err = open_temporary(dir, staged.temp, fd);
  if (err != 0) return err;

  if (mode != 0 && ::fchmod(fd, mode) != 0) err = errno;
  if (err == 0) err = write_all(fd, file.contents, dir.steps);
  if (err == 0) err = step(dir, [&] { return ::fsync(fd) == 0; });
  if (err != 0) {
    close_quietly(fd);
    ::unlink(staged.temp.c_str());
    return err;
  }
  err = close_step(dir, fd);
  if (err != 0) ::unlink(staged.temp.c_str());
  return err;
}

void remove_staged(const std::vector<Staged>& staged, std::size_t from) {
  for (std::size_t i = from; i < staged.size(); ++i) ::unlink(staged[i].temp.c_str());
}

// A file or folder that vanished while saving is not a missing league: its
// code must not send the user to NEW YEAR.
[[noreturn]] void fail_saving(int err) {
  if (err == kNotRegular) fail(kNotADataFile);
  fail(err == ENOENT ? kOtherFileError : error_code_for_errno(err));
}

}  // namespace

void replace_data_files(const DataDir& dir, std::span<const NewContents> files) {
  // Ended by a signal only once every file is old or new again.
  const Guarded guarded;
  std::vector<Staged> staged(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (const int err = stage(dir, files[i], staged[i]); err != 0) {
      remove_staged(staged, 0);
      fail_saving(err);
    }
  }
  for (std::size_t i = 0; i < staged.size(); ++i) {
    const int err = step(dir, [&] { return ::rename(staged[i].temp.c_str(), staged[i].path.c_str()) == 0; });
    if (err != 0) {
      remove_staged(staged, i);
      fail_saving(err);
    }
  }
  // From here the new contents are in place whatever happens; a failure is
  // still reported because the renames may not last.
  if (const int err = step(dir, [&] { return sync_folder(dir.folder); }); err != 0) fail_saving(err);
}

void replace_data_file(const DataDir& dir, std::string_view name, std::string_view contents) {
  const NewContents file{name, contents};
  replace_data_files(dir, {&file, 1});
}

namespace {

// Copies one file whole into `to`; the folder's step hook sees the new file's steps.
int copy_file(const DataDir& dir, const std::filesystem::path& from, const std::filesystem::path& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return errno;
  int out = -1;
  int err = create_step(dir, to, 0600, out);
  // The copy is as private as the file: the owner file holds telephones.
  struct stat st{};
  if (err == 0 && ::fstat(in, &st) == 0 && ::fchmod(out, st.st_mode & 07777) != 0) err = errno;
  char buf[65536];
  while (err == 0) {
    const ssize_t got = ::read(in, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) err = errno;
    if (got <= 0) break;
    err = write_all(out, std::string_view(buf, static_cast<std::size_t>(got)), dir.steps);
  }
  if (err == 0) err = step(dir, [&] { return ::fsync(out) == 0; });
  close_quietly(in);
  if (out >= 0) {
    const int close_err = close_step(dir, out);
    if (err == 0) err = close_err;
  }
  return err;
}

bool is_regular(const std::filesystem::path& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string keep_copies(const DataDir& dir, std::span<const std::string_view> names, std::string_view folder) {
  std::vector<std::string_view> present;
  for (std::string_view name : names) {
    if (is_regular(dir.folder / name)) present.push_back(name);
  }
  if (present.empty()) return {};
  const Guarded guarded;

  std::string chosen(folder);
  std::filesystem::path made = dir.folder / chosen;
  int err = step(dir, [&] { return ::mkdir(made.c_str(), 0755) == 0; });
  for (int n = 2; err == EEXIST && n < 100; ++n) {
    chosen = std::string(folder) + "-" + std::to_string(n);
    made = dir.folder / chosen;
    err = ::mkdir(made.c_str(), 0755) == 0 ? 0 : errno;
  }
  if (err != 0) fail_saving(err);
  for (std::string_view name : present) {
    if (err == 0) err = copy_file(dir, dir.folder / name, made / name);
  }
  if (err == 0) err = step(dir, [&] { return sync_folder(made) && sync_folder(dir.folder); });
  if (err != 0) {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
    fail_saving(err);
  }
  return chosen;
}

namespace {

// An append to a data file is part of a save, and is told as one; the
// printer has codes of its own.
[[noreturn]] void fail_appending(int err, Device device) {
  if (device == Device::kDisk) fail_saving(err);
  fail_errno(err, device);
}

}  // namespace

AppendFile::~AppendFile() {
  if (fd >= 0) close_quietly(fd);
}

AppendFile open_append(const DataDir& dir, std::string_view name, Device device) {
  const std::filesystem::path path = dir.folder / name;
  AppendFile file;
  file.device = device;
  // A folder or a pipe of a data file's name is refused before it is opened,
  // which would fail with an error that names something else.
  struct stat st{};
  if (device == Device::kDisk && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) fail(kNotADataFile);
  // Without blocking, so that a FIFO of that name without a reader fails at
  // once. A missing file is created, but never through a link: a link to a
  // printer device that is not there stays a missing printer.
  const int err = step(dir, [&] {
    constexpr int kFlags = O_APPEND | O_WRONLY | O_NONBLOCK | O_CLOEXEC;
    do {
      file.fd = ::open(path.c_str(), kFlags);
      if (file.fd < 0 && errno == ENOENT) {
        file.fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
        if (file.fd < 0 && errno == EEXIST) errno = ENOENT;
      }
    } while (file.fd < 0 && errno == EINTR);
    return file.fd >= 0;
  });
  if (err != 0) fail_appending(err, device);
  // A printer may be a device; a data file must be a regular file.
  if (device == Device::kDisk && (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))) fail(kNotADataFile);
  // Writes may block again: a printer that is busy is waited for.
  const int flags = ::fcntl(file.fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
  return file;
}

void append(const DataDir& dir, AppendFile& file, std::string_view bytes) {
  if (const int err = write_all(file.fd, bytes, dir.steps); err != 0) fail_appending(err, file.device);
}

void flush_append(const DataDir& dir, AppendFile& file) {
  if (const int err = step(dir, [&] { return ::fsync(file.fd) == 0; }); err != 0) fail_appending(err, file.device);
}

void close_append(const DataDir& dir, AppendFile& file) {
  const int fd = file.fd;
  file.fd = -1;
  if (const int err = close_step(dir, fd); err != 0) fail_appending(err, file.device);
}

void append_data_file(const DataDir& dir, std::string_view name, std::string_view bytes) {
  AppendFile file = open_append(dir, name);
  append(dir, file, bytes);
  close_append(dir, file);
}

}  // namespace ffl
