#include "storage/files.h"

#include <fcntl.h>
#include <dirent.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "errors/errors.h"
#include "posix/calls.h"
#include "storage/file_steps.h"
#include "storage/journal.h"
#include "storage/ledger_paths.h"

namespace ffl {
namespace {

SaveGuard g_guard;

}  // namespace

Guarded::Guarded() {
  if (g_guard.begin != nullptr) g_guard.begin();
}

Guarded::~Guarded() {
  if (g_guard.end != nullptr) g_guard.end();
}

int close_step(const DataDir& dir, int fd) {
  const int close_err = ::close(fd) == 0 || errno == EINTR ? 0 : errno;
  return step(dir, SystemStep::kClose, {}, [&] {
    errno = close_err;
    return close_err == 0;
  });
}

bool sync_folder(const std::filesystem::path& folder) {
  const int fd = retry_interrupted([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  const int err = errno;
  close_quietly(fd);
  errno = err;
  return ok;
}

int flush_folder(const DataDir& dir, const std::filesystem::path& folder) {
  return step(dir, SystemStep::kFolderFlush, folder, [&] { return sync_folder(folder); });
}

std::filesystem::path in_folder(const DataDir& dir, const std::string& path) {
  const std::filesystem::path p(path);
  return p.is_absolute() ? p : dir.folder / p;
}

std::string staged_name(std::string_view name) { return std::string(name) + ".NEW"; }

void fail_saving(int err) {
  if (err == kNotRegular) fail(kNotADataFile);
  fail(err == ENOENT || err == kNotOurs || err == kChanged ? kOtherFileError : error_code_for_errno(err));
}

int find_target(const DataDir& dir, std::string_view name, Target& target) {
  constexpr int kMostLinks = 40;
  target = Target{std::string(name)};
  std::filesystem::path path = dir.folder / name;
  for (int links = 0;; ++links) {
    struct stat st {};
    const int err = step(dir, SystemStep::kStat, path, [&] { return ::lstat(path.c_str(), &st) == 0; });
    if (err == ENOENT) return 0;
    if (err != 0) return err;
    if (!S_ISLNK(st.st_mode)) {
      target.exists = true;
      target.st = st;
      if (links == 0) return 0;
      target.linked = true;
      if (S_ISREG(st.st_mode) && st.st_uid != ::geteuid()) return kNotRegular;
      char* real = ::realpath(path.c_str(), nullptr);
      if (real == nullptr) return errno;
      target.path = real;
      std::free(real);
      return fits_journal(target.path) ? 0 : kNotRegular;
    }
    // Someone else's link could lead a save anywhere, the superuser's too.
    if (st.st_uid != ::geteuid()) return kNotRegular;
    if (links == kMostLinks) return ELOOP;
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) return ec.value();
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
}

namespace {

// The whole contents of `path`, at most `limit` bytes. Returns 0, an errno
// or kNotRegular.
int read_whole(const std::filesystem::path& path, long limit, std::string& contents) {
  // Without blocking: a FIFO of that name would otherwise wait for a writer.
  const int fd = retry_interrupted([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
  if (fd < 0) return errno;
  struct stat st {};
  int err = ::fstat(fd, &st) == 0 ? 0 : errno;
  if (err == 0 && (!S_ISREG(st.st_mode) || st.st_size > limit)) err = kNotRegular;
  char buf[8192];
  while (err == 0) {
    // A file that grows while it is read is held to the same limit.
    if (contents.size() > static_cast<std::size_t>(limit)) {
      err = kNotRegular;
      break;
    }
    const ssize_t got = retry_interrupted([&] { return ::read(fd, buf, sizeof buf); });
    if (got < 0) err = errno;
    if (got <= 0) break;
    contents.append(buf, static_cast<std::size_t>(got));
  }
  close_quietly(fd);
  return err;
}

}  // namespace

void guard_saves(SaveGuard guard) { g_guard = guard; }

int lock_data_folder(const std::filesystem::path& folder) {
  const int fd = retry_interrupted([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) fail_errno(errno);
  if (retry_interrupted([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0) return fd;
  const int err = errno;
  close_quietly(fd);
  if (err == EWOULDBLOCK) return -1;
  fail_errno(err);
}

std::optional<std::string> read_data_file_if_there(const DataDir& dir, std::string_view name, long limit) {
  complete_save(dir);
  std::string contents;
  const int err = read_whole(dir.folder / name, limit, contents);
  if (err == ENOENT) return std::nullopt;
  if (err == kNotRegular) fail(kNotADataFile);
  if (err != 0) fail_errno(err);
  return contents;
}

std::string read_data_file(const DataDir& dir, std::string_view name, long limit) {
  std::optional<std::string> contents = read_data_file_if_there(dir, name, limit);
  if (!contents) fail_errno(ENOENT);
  return std::move(*contents);
}

namespace {

constexpr const char* kAclName = "system.posix_acl_access";

// The access ACL of `path`, empty when it has none or its disk keeps none.
int read_acl(const std::filesystem::path& path, std::vector<char>& acl) {
  for (;;) {
    const ssize_t size = ::getxattr(path.c_str(), kAclName, nullptr, 0);
    if (size < 0) return errno == ENODATA || errno == ENOTSUP ? 0 : errno;
    acl.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::getxattr(path.c_str(), kAclName, acl.data(), acl.size());
    if (got >= 0) {
      acl.resize(static_cast<std::size_t>(got));
      return 0;
    }
    if (errno == ENODATA) {
      acl.clear();
      return 0;
    }
    // Grown in between: asked again.
    if (errno != ERANGE) return errno;
  }
}

// Gives the new file `fd` what the old one at `old_path`, of stat `old`,
// had: its group (and owner, for the superuser, who alone may give it), its
// mode and its access ACL, or none where it had none, whatever the folder's
// default gave the new file.
int keep_attributes(int fd, const std::filesystem::path& old_path, const struct stat& old) {
  std::vector<char> acl;
  if (const int err = read_acl(old_path, acl); err != 0) return err;
  const uid_t owner = ::geteuid() == 0 ? old.st_uid : static_cast<uid_t>(-1);
  if (::fchown(fd, owner, old.st_gid) != 0) return errno;
  // After the owner: a change of owner clears the set-id bits.
  if (::fchmod(fd, old.st_mode & 07777) != 0) return errno;
  if (!acl.empty()) return ::fsetxattr(fd, kAclName, acl.data(), acl.size(), 0) == 0 ? 0 : errno;
  if (::fremovexattr(fd, kAclName) != 0 && errno != ENODATA && errno != ENOTSUP) return errno;
  return 0;
}

// Creates `path`, which must not exist yet, for writing, as one step, with
// `mode` in the open itself (the umask may take bits off, never add any).
int create_step(const DataDir& dir, const std::filesystem::path& path, mode_t mode, int& fd) {
  return step(dir, SystemStep::kOpen, path, [&] {
    fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, mode);
    return fd >= 0;
  });
}

// A stale staged file can only be left by a run that was cut off, so it is
// removed rather than kept.
int open_staged(const DataDir& dir, const std::filesystem::path& staged, mode_t mode, int& fd) {
  const int err = create_step(dir, staged, mode, fd);
  if (err != EEXIST) return err;
  fd = -1;
  if (const int gone = step(dir, SystemStep::kRemove, staged, [&] { return ::unlink(staged.c_str()) == 0; }); gone != 0) {
    return gone;
  }
  return create_step(dir, staged, mode, fd);
}

// The mode a new file is made with, never more open than it will stay: the
// old file's, with its group's and others' bits only once it has the old
// file's group; or the new file's own.
mode_t creation_mode(const Target& old, NewFile new_file) {
  if (!old.exists) return new_file == NewFile::kOwnerOnly ? 0600 : 0666;
  const mode_t mode = old.st.st_mode & 0777;
  return old.st.st_gid == ::getegid() ? mode : mode & 0700;
}

// Creates the new file of `name` and enters its rename in the save, which
// removes it if it is never committed. Returns 0 with `fd` open on it, or
// the error with nothing open.
int create_staged(Save& save, std::string_view name, NewFile new_file, int& fd) {
  const DataDir& dir = save.dir;
  Target old;
  if (const int err = find_target(dir, name, old); err != 0) return err;
  const std::filesystem::path old_path = in_folder(dir, old.path);
  if (old.exists) {
    if (!S_ISREG(old.st.st_mode)) return kNotRegular;
    // Write bits count even for the superuser, whom access() lets through.
    if ((old.st.st_mode & 0222) == 0) return EACCES;
    if (::access(old_path.c_str(), W_OK) != 0) return errno;
  }
  const std::string from = staged_name(old.path);
  const std::filesystem::path staged = in_folder(dir, from);
  if (const int err = open_staged(dir, staged, creation_mode(old, new_file), fd); err != 0) return err;
  save.renames.push_back({from, old.path});
  int err = 0;
  if (old.exists) {
    err = step(dir, SystemStep::kAttributes, staged, [&] {
      errno = keep_attributes(fd, old_path, old.st);
      return errno == 0;
    });
  } else if (new_file == NewFile::kOwnerOnly) {
    err = step(dir, SystemStep::kAttributes, staged, [&] { return ::fchmod(fd, 0600) == 0; });
  }
  if (err != 0) {
    close_quietly(fd);
    fd = -1;
  }
  return err;
}

bool is_missing(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// What a save left that is not in place yet: its new files, and its folders
// with all they hold.
void remove_staged(const DataDir& dir, std::span<const Rename> renames) {
  for (const Rename& r : renames) {
    const std::filesystem::path from = in_folder(dir, r.from);
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) continue;
    std::error_code ignored;
    if (S_ISDIR(st.st_mode)) {
      std::filesystem::remove_all(from, ignored);
    } else {
      (void)::unlink(from.c_str());
    }
  }
}

void add_folder(std::vector<std::filesystem::path>& folders, const std::filesystem::path& folder) {
  if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

// The folders that hold what the renames stage, the data folder first: each
// is flushed before the journal names what is staged there.
std::vector<std::filesystem::path> staged_folders(const DataDir& dir, std::span<const Rename> renames) {
  std::vector<std::filesystem::path> folders{dir.folder};
  for (const Rename& r : renames) add_folder(folders, in_folder(dir, r.from).parent_path());
  return folders;
}

// The folders the renames take names out of or put names in, flushed after
// them: a rename from one folder to another lasts once both are flushed.
std::vector<std::filesystem::path> renamed_folders(const DataDir& dir, std::span<const Rename> renames) {
  std::vector<std::filesystem::path> folders = staged_folders(dir, renames);
  for (const Rename& r : renames) add_folder(folders, in_folder(dir, r.to).parent_path());
  return folders;
}

// The names that renames after the one at `at` put straight into the folder
// it makes: that folder is checked without them, which it is without before.
std::vector<std::string> names_put_in(std::span<const Rename> renames, std::size_t at) {
  std::vector<std::string> names;
  const std::filesystem::path made(renames[at].to);
  for (std::size_t i = at + 1; i < renames.size(); ++i) {
    const std::filesystem::path to(renames[i].to);
    if (to.parent_path() == made) names.push_back(to.filename().string());
  }
  return names;
}

// The fingerprint of what `path` holds: a file's bytes, a folder's entries
// but those `left_out`, or a link's target, found by one step's lstat. A
// device or a pipe is kChanged: no save stages or moves one.
int fingerprint_path(const DataDir& dir, const std::filesystem::path& path, Fingerprint& print, bool as_step = true,
                     std::span<const std::string> left_out = {});

int fingerprint_file(const std::filesystem::path& path, Fingerprint& print) {
  const int fd = retry_interrupted([&] { return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); });
  if (fd < 0) return errno;
  print = Fingerprint{};
  char buf[65536];
  int err = 0;
  for (;;) {
    const ssize_t got = retry_interrupted([&] { return ::read(fd, buf, sizeof buf); });
    if (got < 0) err = errno;
    if (got <= 0) break;
    print = fingerprint_of(std::string_view(buf, static_cast<std::size_t>(got)), print);
  }
  close_quietly(fd);
  return err;
}

int fingerprint_folder(const DataDir& dir, const std::filesystem::path& path, Fingerprint& print,
                       std::span<const std::string> left_out) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    FolderEntry entry{it->path().filename().string(), {}};
    if (std::find(left_out.begin(), left_out.end(), entry.name) != left_out.end()) continue;
    if (const int err = fingerprint_path(dir, it->path(), entry.print, false); err != 0) return err;
    if (it->symlink_status(ec).type() == std::filesystem::file_type::directory) entry.name += '/';
    entries.push_back(std::move(entry));
  }
  if (ec) return ec.value();
  print = fingerprint_of_folder(std::move(entries));
  return 0;
}

int fingerprint_link(const std::filesystem::path& path, Fingerprint& print) {
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
  if (ec) return ec.value();
  // Told apart from a file that holds the same text.
  print = fingerprint_of(target.native(), fingerprint_of(std::string_view("->\0", 3)));
  return 0;
}

int fingerprint_path(const DataDir& dir, const std::filesystem::path& path, Fingerprint& print, bool as_step,
                     std::span<const std::string> left_out) {
  struct stat st {};
  const auto look = [&] { return ::lstat(path.c_str(), &st) == 0; };
  const int err = as_step ? step(dir, SystemStep::kStat, path, look) : (look() ? 0 : errno);
  if (err != 0) return err;
  if (S_ISREG(st.st_mode)) return fingerprint_file(path, print);
  if (S_ISDIR(st.st_mode)) return fingerprint_folder(dir, path, print, left_out);
  if (S_ISLNK(st.st_mode)) return fingerprint_link(path, print);
  return kChanged;
}

// The renames of a committed save, each done unless it was done before, the
// folders flushed, then the journal removed. Returns the error it stopped at.
int roll_forward(const DataDir& dir, std::span<const Rename> renames) {
  for (const Rename& r : renames) {
    const std::filesystem::path from = in_folder(dir, r.from);
    const std::filesystem::path to = in_folder(dir, r.to);
    const int err = retried(dir, SystemStep::kRename, to,
                            [&] { return ::rename(from.c_str(), to.c_str()) == 0 || is_missing(from); });
    if (err != 0) return err;
  }
  for (const std::filesystem::path& folder : renamed_folders(dir, renames)) {
    if (const int err = retried(dir, SystemStep::kFolderFlush, folder, [&] { return sync_folder(folder); });
        err != 0) {
      return err;
    }
  }
  const std::filesystem::path journal = dir.folder / kJournalName;
  if (const int err =
          retried(dir, SystemStep::kRemove, journal, [&] { return ::unlink(journal.c_str()) == 0 || errno == ENOENT; });
      err != 0) {
    return err;
  }
  // Else a journal that a power cut brings back could be taken for the
  // journal of a later save.
  return retried(dir, SystemStep::kFolderFlush, dir.folder, [&] { return sync_folder(dir.folder); });
}

// Far larger than a save's few names.
constexpr long kLargestJournal = 64L << 10;

// The journal's bytes; its fstat is a step. A journal that is no regular
// file is none of ours.
int read_journal(const DataDir& dir, const std::filesystem::path& journal, std::string& bytes) {
  const int fd = retry_interrupted([&] { return ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); });
  if (fd < 0) return errno == ELOOP ? kNotOurs : errno;
  struct stat st {};
  int err = step(dir, SystemStep::kStat, journal, [&] { return ::fstat(fd, &st) == 0; });
  if (err == 0 && (!S_ISREG(st.st_mode) || st.st_size > kLargestJournal)) err = kNotOurs;
  close_quietly(fd);
  if (err != 0) return err;
  err = read_whole(journal, kLargestJournal, bytes);
  return err == kNotRegular ? kNotOurs : err;
}

// The pairs beside the targets of the league's data files that are links,
// as they point now.
int link_pairs(const DataDir& dir, std::vector<Rename>& links) {
  for (const std::string_view name : dir.files) {
    Target target;
    const int err = find_target(dir, name, target);
    if (err == kNotRegular) continue;
    if (err != 0) return err;
    if (target.linked && target.exists && S_ISREG(target.st.st_mode)) {
      links.push_back({staged_name(target.path), target.path});
    }
  }
  return 0;
}

// A staged file or folder is renamed only as it was saved, and one renamed
// already is found in its place as it was saved. Returns 0, an errno or kChanged.
int check_staged(const DataDir& dir, std::span<const Rename> renames, std::size_t at) {
  const Rename& r = renames[at];
  const std::vector<std::string> left_out = names_put_in(renames, at);
  Fingerprint print;
  int err = fingerprint_path(dir, in_folder(dir, r.from), print, true, left_out);
  if (err == ENOENT) {
    // The first format recorded nothing to check the renamed file by.
    if (!r.staged) return is_missing(in_folder(dir, r.to)) ? kChanged : 0;
    err = fingerprint_path(dir, in_folder(dir, r.to), print, true, left_out);
    if (err == ENOENT) return kChanged;
  }
  if (err != 0) return err;
  return !r.staged || print == *r.staged ? 0 : kChanged;
}

// Completes the save whose journal is in the folder: 0 when there is none,
// or it is completed, or it was torn and is removed; else an errno,
// kNotOurs or kChanged, and the journal stays as it is.
int complete_journal(const DataDir& dir) {
  if (dir.files.empty()) return 0;
  const std::filesystem::path journal = dir.folder / kJournalName;
  struct stat st {};
  if (::lstat(journal.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  const Guarded guarded;
  std::string bytes;
  if (const int err = read_journal(dir, journal, bytes); err != 0) return err;
  const std::optional<std::vector<Rename>> renames = decode_journal(bytes);
  if (!renames) {
    // Torn before its flush ended: the save it began never happened.
    return retried(dir, SystemStep::kRemove, journal, [&] { return ::unlink(journal.c_str()) == 0 || errno == ENOENT; });
  }
  std::vector<Rename> links;
  if (const int err = link_pairs(dir, links); err != 0) return err;
  const JournalScope scope{dir.files, links};
  for (const Rename& r : *renames) {
    if (!journal_rename_is_ours(r, scope)) return kNotOurs;
  }
  for (std::size_t i = 0; i < renames->size(); ++i) {
    if (const int err = check_staged(dir, *renames, i); err != 0) return err;
  }
  return roll_forward(dir, *renames);
}

}  // namespace

Save::Save(Save&& other) noexcept
    : dir(std::move(other.dir)),
      renames(std::move(other.renames)),
      moves(std::move(other.moves)),
      committed(other.committed) {
  other.renames.clear();
  other.moves.clear();
}

Save::~Save() {
  if (!committed) remove_staged(dir, renames);
}

Save begin_save(const DataDir& dir) {
  complete_save(dir);
  Save save;
  save.dir = dir;
  return save;
}

void stage_file(Save& save, std::string_view name, std::string_view contents, NewFile new_file) {
  const DataDir& dir = save.dir;
  const Guarded guarded;
  int fd = -1;
  int err = create_staged(save, name, new_file, fd);
  if (err == 0) err = write_all(fd, contents, dir.steps);
  if (err == 0) {
    err = step(dir, SystemStep::kFlush, in_folder(dir, save.renames.back().from), [&] { return ::fsync(fd) == 0; });
  }
  if (err != 0) {
    if (fd >= 0) close_quietly(fd);
    fail_saving(err);
  }
  if (const int close_err = close_step(dir, fd); close_err != 0) fail_saving(close_err);
}

AppendFile stage_appending(Save& save, std::string_view name) {
  const Guarded guarded;
  AppendFile file;
  if (const int err = create_staged(save, name, NewFile::kUmask, file.fd); err != 0) {
    file.fd = -1;
    fail_saving(err);
  }
  file.path = in_folder(save.dir, save.renames.back().from);
  return file;
}

namespace {

// Copies one file whole into `to`, with its mode; the folder's step hook
// sees the new file's steps.
int copy_file(const DataDir& dir, const std::filesystem::path& from, const std::filesystem::path& to) {
  const int in = retry_interrupted([&] { return ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
  if (in < 0) return errno;
  struct stat st {};
  int out = -1;
  int err = step(dir, SystemStep::kStat, from, [&] { return ::fstat(in, &st) == 0; });
  if (err == 0) err = create_step(dir, to, st.st_mode & 0777, out);
  if (err == 0) err = step(dir, SystemStep::kAttributes, to, [&] { return ::fchmod(out, st.st_mode & 07777) == 0; });
  char buf[65536];
  while (err == 0) {
    const ssize_t got = retry_interrupted([&] { return ::read(in, buf, sizeof buf); });
    if (got < 0) err = errno;
    if (got <= 0) break;
    err = write_all(out, std::string_view(buf, static_cast<std::size_t>(got)), dir.steps);
  }
  if (err == 0) err = step(dir, SystemStep::kFlush, to, [&] { return ::fsync(out) == 0; });
  close_quietly(in);
  if (out >= 0) {
    const int close_err = close_step(dir, out);
    if (err == 0) err = close_err;
  }
  return err;
}

// Whether a data file is there to be copied: a stat that fails for any
// other reason than a missing file fails the copy.
bool is_regular(const DataDir& dir, const std::filesystem::path& path) {
  struct stat st {};
  const int err = step(dir, SystemStep::kStat, path, [&] { return ::stat(path.c_str(), &st) == 0; });
  if (err == ENOENT) return false;
  if (err != 0) fail_saving(err);
  return S_ISREG(st.st_mode);
}

bool is_taken(const DataDir& dir, const std::filesystem::path& path) {
  struct stat st {};
  const int err = step(dir, SystemStep::kStat, path, [&] { return ::lstat(path.c_str(), &st) == 0; });
  if (err == ENOENT) return false;
  if (err != 0) fail_saving(err);
  return true;
}

// A folder of copies is built under this name; the start-up removes one
// that a run cut off left behind.
std::string hidden_part(std::string_view folder) {
  // Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on "." + string.
  std::string name = ".";
  name.append(folder).append(".part");
  return name;
}

bool is_hidden_part(std::string_view name) {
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
  for (int n = 2; is_taken(dir, dir.folder / chosen); ++n) {
    if (n == 100) fail_saving(EEXIST);
    chosen = std::string(name) + "-" + std::to_string(n);
  }
  return chosen;
}

std::string stage_copies(Save& save, std::span<const std::string_view> names, std::string_view folder) {
  const DataDir& dir = save.dir;
  const Guarded guarded;
  std::vector<std::string_view> present;
  for (std::string_view name : names) {
    if (is_regular(dir, dir.folder / name)) present.push_back(name);
  }
  if (present.empty()) return {};

  const std::string chosen = unused_name(dir, folder);
  const std::string part = hidden_part(chosen);
  const std::filesystem::path made = dir.folder / part;
  std::error_code ignored;
  std::filesystem::remove_all(made, ignored);
  // Its owner's only, whatever the umask: it holds the telephone numbers.
  if (const int err = step(dir, SystemStep::kMakeFolder, made,
                           [&] { return ::mkdir(made.c_str(), 0700) == 0 && ::chmod(made.c_str(), 0700) == 0; });
      err != 0) {
    fail_saving(err);
  }
  save.renames.push_back({part, chosen});
  int err = 0;
  for (std::string_view name : present) {
    if (err == 0) err = copy_file(dir, dir.folder / name, made / name);
  }
  if (err == 0) err = flush_folder(dir, made);
  if (err != 0) fail_saving(err);
  return chosen;
}

namespace {

// Writes a new file whole at `path`, which must not be there, and flushes
// it. Made in its open as private as the data file `like` (when it names
// one that is there), then given that file's mode, group and ACL; else with
// the umask's mode.
int write_new_file(const DataDir& dir, const std::filesystem::path& path, std::string_view contents,
                   std::string_view like) {
  Target old;
  if (!like.empty()) {
    if (const int err = find_target(dir, like, old); err != 0) return err;
    if (old.exists && !S_ISREG(old.st.st_mode)) return kNotRegular;
  }
  int fd = -1;
  int err = create_step(dir, path, creation_mode(old, NewFile::kUmask), fd);
  if (err != 0) return err;
  if (old.exists) {
    const std::filesystem::path old_path = in_folder(dir, old.path);
    err = step(dir, SystemStep::kAttributes, path, [&] {
      errno = keep_attributes(fd, old_path, old.st);
      return errno == 0;
    });
  }
  if (err == 0) err = write_all(fd, contents, dir.steps);
  if (err == 0) err = step(dir, SystemStep::kFlush, path, [&] { return ::fsync(fd) == 0; });
  if (err != 0) {
    close_quietly(fd);
    return err;
  }
  return close_step(dir, fd);
}

int make_folder(const DataDir& dir, const std::filesystem::path& folder) {
  return step(dir, SystemStep::kMakeFolder, folder, [&] { return ::mkdir(folder.c_str(), 0777) == 0; });
}

}  // namespace

void stage_folder(Save& save, std::string_view hidden, std::string_view folder, std::span<const FolderFile> files) {
  const DataDir& dir = save.dir;
  const Guarded guarded;
  const std::filesystem::path made = dir.folder / hidden;
  // Only a run that was cut off can have left one.
  std::error_code ignored;
  std::filesystem::remove_all(made, ignored);
  if (const int err = make_folder(dir, made); err != 0) fail_saving(err);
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
      err = make_folder(dir, *p);
      folders.push_back(*p);
    }
    if (err == 0) err = write_new_file(dir, path, file.contents, file.bits_of);
  }
  // The folder it stands in is flushed by the commit, before the journal.
  for (auto p = folders.rbegin(); err == 0 && p != folders.rend(); ++p) err = flush_folder(dir, *p);
  if (err != 0) fail_saving(err);
}

void stage_move(Save& save, std::string_view from, std::string_view to) {
  save.moves.push_back({std::string(from), std::string(to)});
}

namespace {

// A save of one rename: the rename is the commit. One that failed but whose
// file is gone from its staged name took place all the same.
void commit_one(Save& save, const Rename& r) {
  const DataDir& dir = save.dir;
  const std::filesystem::path from = in_folder(dir, r.from);
  const std::filesystem::path to = in_folder(dir, r.to);
  const int err = step(dir, SystemStep::kRename, to, [&] { return ::rename(from.c_str(), to.c_str()) == 0; });
  if (err != 0 && !is_missing(from)) fail_saving(err);
  save.committed = true;
  const std::filesystem::path folder = to.parent_path();
  (void)retried(dir, SystemStep::kFolderFlush, folder, [&] { return sync_folder(folder); });
}

// A journal that failed before its commit is taken back. The failure is
// told only once the journal is gone for sure; while it may still be read,
// the save may have happened, and the next read completes it (or, finding
// it torn, drops it): no error is told.
void withdraw_journal(Save& save, const std::string& bytes, int err) {
  const DataDir& dir = save.dir;
  const std::filesystem::path journal = dir.folder / kJournalName;
  int gone = retried(dir, SystemStep::kRemove, journal, [&] { return ::unlink(journal.c_str()) == 0 || errno == ENOENT; });
  if (gone == 0) gone = retried(dir, SystemStep::kFolderFlush, dir.folder, [&] { return sync_folder(dir.folder); });
  if (gone == 0) fail_saving(err);
  std::string back;
  const int read_err = read_whole(journal, kLargestJournal, back);
  if (read_err == ENOENT || (read_err == 0 && back != bytes)) fail_saving(err);
  save.committed = true;
}

// Whether every rename is one that a start in the data folder completes:
// else the journal would stop the next start, and is never written. The
// pairs beside link targets are those the save staged itself.
bool all_ours(const DataDir& dir, std::span<const Rename> renames) {
  std::vector<Rename> links;
  for (const Rename& r : renames) {
    if (std::filesystem::path(r.to).is_absolute() && r.from == staged_name(r.to)) links.push_back({r.from, r.to});
  }
  const JournalScope scope{dir.files, links};
  return std::all_of(renames.begin(), renames.end(), [&](const Rename& r) {
    return fits_journal(r.from) && fits_journal(r.to) && journal_rename_is_ours(r, scope);
  });
}

void commit_journaled(Save& save, std::vector<Rename> renames) {
  const DataDir& dir = save.dir;
  if (!all_ours(dir, renames)) fail(kOtherFileError);
  for (std::size_t i = 0; i < renames.size(); ++i) {
    Fingerprint print;
    const int err = fingerprint_path(dir, in_folder(dir, renames[i].from), print, true, names_put_in(renames, i));
    if (err != 0) fail_saving(err);
    renames[i].staged = print;
  }
  // POSIX makes a new name last only once its folder is flushed: the staged
  // files' and folders' names must, before a journal names them.
  for (const std::filesystem::path& folder : staged_folders(dir, save.renames)) {
    if (const int err = flush_folder(dir, folder); err != 0) fail_saving(err);
  }
  const std::filesystem::path journal = dir.folder / kJournalName;
  const std::string bytes = encode_journal(renames);
  int fd = -1;
  // Never over a journal that is there: it is either being completed or none of ours.
  int err = create_step(dir, journal, 0666, fd);
  if (err != 0) fail_saving(err);
  err = write_all(fd, bytes, dir.steps);
  if (err == 0) err = step(dir, SystemStep::kFlush, journal, [&] { return ::fsync(fd) == 0; });
  if (err != 0) close_quietly(fd);
  if (err == 0) err = close_step(dir, fd);
  // The journal's name must last as well as its bytes.
  if (err == 0) err = flush_folder(dir, dir.folder);
  if (err != 0) {
    withdraw_journal(save, bytes, err);
    return;
  }
  // The save has happened. What fails from here is completed later.
  save.committed = true;
  (void)roll_forward(dir, renames);
}

}  // namespace

void commit_save(Save& save) {
  const Guarded guarded;
  std::vector<Rename> renames = save.renames;
  renames.insert(renames.end(), save.moves.begin(), save.moves.end());
  if (renames.empty()) {
    save.committed = true;
  } else if (renames.size() == 1) {
    commit_one(save, renames.front());
  } else {
    commit_journaled(save, std::move(renames));
  }
}

void replace_data_files(const DataDir& dir, std::span<const NewContents> files) {
  Save save = begin_save(dir);
  for (const NewContents& file : files) stage_file(save, file.name, file.contents);
  commit_save(save);
}

void replace_data_file(const DataDir& dir, std::string_view name, std::string_view contents, NewFile new_file) {
  Save save = begin_save(dir);
  stage_file(save, name, contents, new_file);
  commit_save(save);
}

namespace {

// rename() that never replaces: where the disk cannot tell rename so, a
// second name made and the first removed.
bool rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  (void)::unlink(from.c_str());
  return true;
}

}  // namespace

bool create_data_file(const DataDir& dir, std::string_view name, std::string_view contents) {
  Save save = begin_save(dir);
  const Guarded guarded;
  const std::filesystem::path path = dir.folder / name;
  if (is_taken(dir, path)) return false;
  stage_file(save, name, contents);
  const std::filesystem::path staged = in_folder(dir, save.renames.front().from);
  const int err = step(dir, SystemStep::kRename, path, [&] { return rename_no_replace(staged, path); });
  if (err == EEXIST) return false;
  if (err != 0) fail_saving(err);
  save.committed = true;
  (void)retried(dir, SystemStep::kFolderFlush, dir.folder, [&] { return sync_folder(dir.folder); });
  return true;
}

void complete_save(const DataDir& dir) {
  if (const int err = complete_journal(dir); err != 0) fail_saving(err);
}

namespace {

// What a cut-off save can leave in the data folder: its journal, a staged
// file, a hidden folder of copies, a week being built; and a data file that
// is a link has its staged file beside its target, elsewhere.
bool may_hold_a_save(const DataDir& dir, std::string_view name, unsigned char type) {
  constexpr std::string_view kStaged = ".NEW";
  if (name == kJournalName || is_hidden_part(name)) return true;
  if (name.size() > kStaged.size() && name.ends_with(kStaged)) return true;
  return type != DT_REG && std::find(dir.files.begin(), dir.files.end(), name) != dir.files.end();
}

// What one listing of the folder open as `fd` shows.
enum class Listing { kUnread, kSave, kNothing, kWeeks };

Listing list_for_recovery(const DataDir& dir, int fd) {
  alignas(dirent64) char buf[4096];
  bool weeks = false;
  for (;;) {
    const long got = ::syscall(SYS_getdents64, fd, buf, sizeof buf);
    if (got == 0) return weeks ? Listing::kWeeks : Listing::kNothing;
    if (got < 0) {
      if (errno == EINTR) continue;
      return Listing::kUnread;
    }
    for (long at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buf + at);
      if (may_hold_a_save(dir, entry->d_name, entry->d_type)) return Listing::kSave;
      weeks = weeks || entry->d_name == kWeeksFolder;
      at += entry->d_reclen;
    }
  }
}

// The weeks of the ledger are built in their folder.
void remove_weeks_being_built(const DataDir& dir) {
  try {
    if (entry_kind(dir, kWeeksFolder) == Entry::kFolder) remove_hidden_parts(dir.folder / kWeeksFolder);
  } catch (const Failure&) {
    // What cannot be looked at now is removed by the next save of that week.
  }
}

}  // namespace

Recovery recover_data_folder(const DataDir& dir, int folder_fd) {
  const Listing listing = folder_fd >= 0 ? list_for_recovery(dir, folder_fd) : Listing::kUnread;
  if (listing == Listing::kNothing) return Recovery::kDone;
  if (listing == Listing::kWeeks) {
    remove_weeks_being_built(dir);
    return Recovery::kDone;
  }
  const int err = complete_journal(dir);
  if (err == kNotOurs) return Recovery::kNotOurs;
  if (err == kChanged) return Recovery::kChanged;
  if (err != 0) return Recovery::kNotCompleted;
  for (std::string_view name : dir.files) {
    Target target;
    if (find_target(dir, name, target) == 0 && target.path != name) {
      (void)::unlink(in_folder(dir, staged_name(target.path)).c_str());
    }
    (void)::unlink((dir.folder / staged_name(name)).c_str());
  }
  remove_hidden_parts(dir.folder);
  remove_weeks_being_built(dir);
  return Recovery::kDone;
}

Entry entry_kind(const DataDir& dir, std::string_view name) {
  const std::filesystem::path path = dir.folder / name;
  struct stat st {};
  int err = step(dir, SystemStep::kStat, path, [&] { return ::lstat(path.c_str(), &st) == 0; });
  if (err == ENOENT || err == ENOTDIR) return Entry::kMissing;
  if (err != 0) fail_saving(err);
  if (S_ISLNK(st.st_mode)) {
    // Someone else's link could lead anywhere, the superuser's too.
    if (st.st_uid != ::geteuid()) return Entry::kOther;
    err = step(dir, SystemStep::kStat, path, [&] { return ::stat(path.c_str(), &st) == 0; });
    // A link that leads nowhere is there all the same: nothing may take its name.
    if (err == ENOENT || err == ENOTDIR) return Entry::kOther;
    if (err != 0) fail_saving(err);
    if (st.st_uid != ::geteuid()) return Entry::kOther;
  }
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

}  // namespace ffl
