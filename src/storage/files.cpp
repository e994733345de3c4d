#include "storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "errors/errors.h"
#include "storage/journal.h"
#include "storage/ledger_paths.h"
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

// The new contents of `name` are written to this name first. A stale one can
// only be left by a run that was cut off, so it is removed rather than kept.
std::string staged_name(std::string_view name) { return std::string(name) + ".NEW"; }

int open_temporary(const DataDir& dir, const std::filesystem::path& temp, int& fd) {
  const int err = create_step(dir, temp, 0644, fd);
  if (err != EEXIST) return err;
  fd = -1;
  if (::unlink(temp.c_str()) != 0) return errno;
  return create_step(dir, temp, 0644, fd);
}

// Not an errno: what a data file's name stands for is no regular file (a
// folder, a device, a pipe, or a link to one), which is never replaced, or
// one larger than `limit`, which is not read.
constexpr int kNotRegular = -1;

// The whole contents of `path`. Returns 0, an errno or kNotRegular.
int read_whole(const std::filesystem::path& path, long limit, std::string& contents) {
  // Without blocking: a FIFO of that name would otherwise wait for a writer.
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > limit) {
    close_quietly(fd);
    return kNotRegular;
  }
  char buf[8192];
  for (;;) {
    // A file that grows while it is read is held to the same limit.
    if (contents.size() > static_cast<std::size_t>(limit)) {
      close_quietly(fd);
      return kNotRegular;
    }
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int err = errno;
      close_quietly(fd);
      return err;
    }
    if (got == 0) break;
    contents.append(buf, static_cast<std::size_t>(got));
  }
  close_quietly(fd);
  return 0;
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
  complete_save(dir);
  std::string contents;
  const int err = read_whole(dir.folder / name, kLargestDataFile, contents);
  if (err == kNotRegular) fail(kNotADataFile);
  if (err != 0) fail_errno(err);
  return contents;
}

namespace {

// A path of a save: a name in the data folder is kept relative to it, so
// that the folder may be moved before an interrupted save is completed.
std::filesystem::path in_folder(const DataDir& dir, const std::string& p) {
  const std::filesystem::path path(p);
  return path.is_absolute() ? path : dir.folder / path;
}

// Where the new contents of `name` go: in its place, or in the place of the
// target of a link to a regular file, so that the link stays a link.
int replaced_path(const DataDir& dir, std::string_view name, std::string& to) {
  const std::filesystem::path path = dir.folder / name;
  to = std::string(name);
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return errno;
  to = real;
  std::free(real);
  return fits_journal(to) ? 0 : kNotRegular;
}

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

// A file or folder that vanished while saving is not a missing league: its
// code must not send the user to NEW YEAR.
[[noreturn]] void fail_saving(int err) {
  if (err == kNotRegular) fail(kNotADataFile);
  fail(err == ENOENT ? kOtherFileError : error_code_for_errno(err));
}

// Creates the new file of `name`, with the old one's permission bits, and
// enters its rename in the save, which removes it if it is never committed.
// Returns 0 with `fd` open on it, or the error with nothing open.
int create_staged(Save& save, std::string_view name, int& fd) {
  const DataDir& dir = *save.dir;
  std::string to;
  if (const int err = replaced_path(dir, name, to); err != 0) return err;
  mode_t mode = 0;
  if (const int err = kept_mode(in_folder(dir, to), mode); err != 0) return err;
  const std::string from = staged_name(to);
  if (const int err = open_temporary(dir, in_folder(dir, from), fd); err != 0) return err;
  save.renames.push_back({from, to});
  if (mode != 0 && ::fchmod(fd, mode) != 0) {
    const int err = errno;
    close_quietly(fd);
    fd = -1;
    return err;
  }
  return 0;
}

// What a save left that is not in place yet: its new files, and its folders
// with all they hold.
void remove_staged(const DataDir& dir, std::span<const Rename> renames) {
  for (const Rename& r : renames) {
    const std::filesystem::path from = in_folder(dir, r.from);
    struct stat st{};
    if (::lstat(from.c_str(), &st) != 0) continue;
    std::error_code ignored;
    if (S_ISDIR(st.st_mode)) {
      std::filesystem::remove_all(from, ignored);
    } else {
      ::unlink(from.c_str());
    }
  }
}

// After the commit nothing may fail for good: a step is tried again, and
// what still fails is left to be completed later.
constexpr int kTries = 3;

template <typename Call>
int retried(const DataDir& dir, Call call) {
  int err = 0;
  for (int i = 0; i < kTries; ++i) {
    err = step(dir, call);
    if (err == 0) return 0;
  }
  return err;
}

bool is_missing(const std::filesystem::path& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// The renames of a committed save, each done unless it was done before, the
// folders flushed, then the journal removed. Returns the error it stopped at.
int roll_forward(const DataDir& dir, std::span<const Rename> renames) {
  std::vector<std::filesystem::path> folders{dir.folder};
  for (const Rename& r : renames) {
    const std::filesystem::path from = in_folder(dir, r.from);
    const std::filesystem::path to = in_folder(dir, r.to);
    const int err = retried(dir, [&] { return ::rename(from.c_str(), to.c_str()) == 0 || is_missing(from); });
    if (err != 0) return err;
    if (std::filesystem::path(r.to).is_absolute()) folders.push_back(to.parent_path());
    // A rename inside a subfolder, or from one folder to another, lasts once both are flushed.
    for (const std::string& p : {r.from, r.to}) {
      const std::filesystem::path path(p);
      if (path.is_absolute() || !path.has_parent_path()) continue;
      const std::filesystem::path folder = dir.folder / path.parent_path();
      if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
  }
  for (const std::filesystem::path& folder : folders) {
    if (const int err = retried(dir, [&] { return sync_folder(folder); }); err != 0) return err;
  }
  const std::filesystem::path journal = dir.folder / kJournalName;
  if (const int err = retried(dir, [&] { return ::unlink(journal.c_str()) == 0 || errno == ENOENT; }); err != 0) {
    return err;
  }
  // Else a journal that a power cut brings back could rename the new files
  // of a later save that never reached its commit.
  return retried(dir, [&] { return sync_folder(dir.folder); });
}

// Far larger than a save's few names.
constexpr long kLargestJournal = 64L << 10;

}  // namespace

Save::Save(Save&& other) noexcept
    : dir(other.dir), renames(std::move(other.renames)), committed(other.committed) {
  other.dir = nullptr;
}

Save::~Save() {
  if (dir != nullptr && !committed) remove_staged(*dir, renames);
}

Save begin_save(const DataDir& dir) {
  complete_save(dir);
  Save save;
  save.dir = &dir;
  return save;
}

void stage_file(Save& save, std::string_view name, std::string_view contents) {
  const DataDir& dir = *save.dir;
  const Guarded guarded;
  int fd = -1;
  int err = create_staged(save, name, fd);
  if (err == 0) err = write_all(fd, contents, dir.steps);
  if (err == 0) err = step(dir, [&] { return ::fsync(fd) == 0; });
  if (err != 0) {
    if (fd >= 0) close_quietly(fd);
    fail_saving(err);
  }
  if (const int close_err = close_step(dir, fd); close_err != 0) fail_saving(close_err);
}

AppendFile stage_appending(Save& save, std::string_view name) {
  const Guarded guarded;
  AppendFile file;
  if (const int err = create_staged(save, name, file.fd); err != 0) {
    file.fd = -1;
    fail_saving(err);
  }
  return file;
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

// A folder of copies is built under this name; the start-up removes one
// that a run cut off left behind.
std::string hidden_part(std::string_view folder) {
  // Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on "." + string.
  std::string name = ".";
  name.append(folder).append(".part");
  return name;
}

bool is_hidden_part(const std::string& name) {
  constexpr std::string_view kEnd = ".part";
  return name.size() > 1 + kEnd.size() && name[0] == '.' &&
         name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) == 0;
}

// The folders of copies a run cut off left in `folder`.
void remove_hidden_parts(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code ignored;
    if (is_hidden_part(name) && it->symlink_status(ignored).type() == std::filesystem::file_type::directory) {
      std::filesystem::remove_all(it->path(), ignored);
    }
  }
}

}  // namespace

std::string unused_name(const DataDir& dir, std::string_view name) {
  std::string chosen(name);
  for (int n = 2; !is_missing(dir.folder / chosen); ++n) {
    if (n == 100) fail_saving(EEXIST);
    chosen = std::string(name) + "-" + std::to_string(n);
  }
  return chosen;
}

std::string stage_copies(Save& save, std::span<const std::string_view> names, std::string_view folder) {
  const DataDir& dir = *save.dir;
  std::vector<std::string_view> present;
  for (std::string_view name : names) {
    if (is_regular(dir.folder / name)) present.push_back(name);
  }
  if (present.empty()) return {};
  const Guarded guarded;

  const std::string chosen = unused_name(dir, folder);
  const std::string part = hidden_part(chosen);
  const std::filesystem::path made = dir.folder / part;
  std::error_code ignored;
  std::filesystem::remove_all(made, ignored);
  if (const int err = step(dir, [&] { return ::mkdir(made.c_str(), 0755) == 0; }); err != 0) fail_saving(err);
  save.renames.push_back({part, chosen});
  int err = 0;
  for (std::string_view name : present) {
    if (err == 0) err = copy_file(dir, dir.folder / name, made / name);
  }
  if (err == 0) err = step(dir, [&] { return sync_folder(made); });
  if (err != 0) fail_saving(err);
  return chosen;
}

namespace {

// Writes a new file whole at `path`, which must not be there, with the
// permission bits `mode` (0: the usual), and flushes it.
int write_new_file(const DataDir& dir, const std::filesystem::path& path, std::string_view contents, mode_t mode) {
  int fd = -1;
  int err = create_step(dir, path, 0644, fd);
  if (err != 0) return err;
  if (mode != 0 && ::fchmod(fd, mode) != 0) err = errno;
  if (err == 0) err = write_all(fd, contents, dir.steps);
  if (err == 0) err = step(dir, [&] { return ::fsync(fd) == 0; });
  if (err != 0) {
    close_quietly(fd);
    return err;
  }
  return close_step(dir, fd);
}

// The permission bits of the data file `name`, or 0 when it is not there.
mode_t bits_of(const DataDir& dir, std::string_view name) {
  struct stat st{};
  if (name.empty() || ::stat((dir.folder / name).c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

}  // namespace

void stage_folder(Save& save, std::string_view hidden, std::string_view folder, std::span<const FolderFile> files) {
  const DataDir& dir = *save.dir;
  const Guarded guarded;
  const std::filesystem::path made = dir.folder / hidden;
  // Only a run that was cut off can have left one.
  std::error_code ignored;
  std::filesystem::remove_all(made, ignored);
  if (const int err = step(dir, [&] { return ::mkdir(made.c_str(), 0755) == 0; }); err != 0) fail_saving(err);
  save.renames.push_back({std::string(hidden), std::string(folder)});
  // Each folder is made before its files and flushed after them.
  std::vector<std::filesystem::path> folders{made};
  int err = 0;
  for (const FolderFile& file : files) {
    if (err != 0) break;
    const std::filesystem::path path = made / file.path;
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path p = path.parent_path(); p != made && p.has_relative_path(); p = p.parent_path()) {
      if (std::find(folders.begin(), folders.end(), p) == folders.end()) missing.push_back(p);
    }
    for (auto p = missing.rbegin(); err == 0 && p != missing.rend(); ++p) {
      err = step(dir, [&] { return ::mkdir(p->c_str(), 0755) == 0; });
      folders.push_back(*p);
    }
    if (err == 0) err = write_new_file(dir, path, file.contents, bits_of(dir, file.bits_of));
  }
  for (auto p = folders.rbegin(); err == 0 && p != folders.rend(); ++p) {
    err = step(dir, [&] { return sync_folder(*p); });
  }
  // The data folder itself is flushed by the commit, with the journal.
  if (err == 0 && std::filesystem::path(hidden).has_parent_path()) {
    err = step(dir, [&] { return sync_folder(made.parent_path()); });
  }
  if (err != 0) fail_saving(err);
}

void stage_move(Save& save, std::string_view from, std::string_view to) {
  save.moves.push_back({std::string(from), std::string(to)});
}

void commit_save(Save& save) {
  const DataDir& dir = *save.dir;
  const Guarded guarded;
  std::vector<Rename> renames = save.renames;
  renames.insert(renames.end(), save.moves.begin(), save.moves.end());
  // A journal that the next start would not read back must never be written.
  for (const Rename& r : renames) {
    if (!fits_journal(r.from) || !fits_journal(r.to) || !takes_rename(r)) fail(kOtherFileError);
  }
  const std::filesystem::path journal = dir.folder / kJournalName;
  const std::string bytes = encode_journal(renames);
  int fd = -1;
  int err = step(dir, [&] {
    fd = ::open(journal.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    return fd >= 0;
  });
  if (err == 0) err = write_all(fd, bytes, dir.steps);
  if (err == 0) err = step(dir, [&] { return ::fsync(fd) == 0; });
  if (err != 0 && fd >= 0) close_quietly(fd);
  if (err == 0) err = close_step(dir, fd);
  // The journal's name must last as well as its bytes, and so must the new files'.
  if (err == 0) err = step(dir, [&] { return sync_folder(dir.folder); });
  if (err != 0) {
    ::unlink(journal.c_str());
    fail_saving(err);
  }
  // The save has happened. What fails from here is completed later.
  save.committed = true;
  (void)roll_forward(dir, renames);
}

void replace_data_files(const DataDir& dir, std::span<const NewContents> files) {
  Save save = begin_save(dir);
  for (const NewContents& file : files) stage_file(save, file.name, file.contents);
  commit_save(save);
}

void replace_data_file(const DataDir& dir, std::string_view name, std::string_view contents) {
  const NewContents file{name, contents};
  replace_data_files(dir, {&file, 1});
}

void complete_save(const DataDir& dir) {
  const std::filesystem::path journal = dir.folder / kJournalName;
  if (is_missing(journal)) return;
  const Guarded guarded;
  std::string bytes;
  if (const int err = read_whole(journal, kLargestJournal, bytes); err != 0 && err != kNotRegular) fail_saving(err);
  const std::optional<std::vector<Rename>> renames = decode_journal(bytes);
  if (!renames) {
    // Torn before its flush ended: the save it began never happened.
    ::unlink(journal.c_str());
    return;
  }
  if (const int err = roll_forward(dir, *renames); err != 0) fail_saving(err);
}

bool recover_data_folder(const DataDir& dir, std::span<const std::string_view> names) {
  try {
    complete_save(dir);
  } catch (const Failure&) {
    return false;
  }
  for (std::string_view name : names) {
    std::string to;
    if (replaced_path(dir, name, to) == 0 && to != name) ::unlink(in_folder(dir, staged_name(to)).c_str());
    ::unlink((dir.folder / staged_name(name)).c_str());
  }
  remove_hidden_parts(dir.folder);
  // The weeks of the ledger are built there as well.
  remove_hidden_parts(dir.folder / kWeeksFolder);
  return true;
}

Entry entry_kind(const DataDir& dir, std::string_view name) {
  const std::filesystem::path path = dir.folder / name;
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Entry::kMissing;
    fail_errno(errno);
  }
  // A link that leads nowhere is there all the same: nothing may take its name.
  if (::stat(path.c_str(), &st) != 0) return Entry::kOther;
  if (S_ISREG(st.st_mode)) return Entry::kFile;
  return S_ISDIR(st.st_mode) ? Entry::kFolder : Entry::kOther;
}

std::vector<std::string> folder_names(const DataDir& dir, std::string_view name) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir.folder / name, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  if (ec) fail_errno(ec.value());
  return names;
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
  if (device == Device::kDisk) complete_save(dir);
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
