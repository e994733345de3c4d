#pragma once
// Data files in one folder: whole-file reads, atomic whole-file rewrites and
// appends. System errors become the program's error codes as they happen.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "errors/errors.h"
#include "posix/step_hook.h"
#include "storage/journal.h"

namespace ffl {

// The system steps of the writers pass `steps` (see commit_save for a
// save's, append_whole for an append's). `files` names the league's data
// files when this is the league's folder, taken under its lock: only there
// is a save's journal ever completed. For any other folder, a sheet's for
// one, it is empty and a journal there is never looked at. It must outlive
// the DataDir, as a table of constant names does.
struct DataDir {
  std::filesystem::path folder = ".";
  StepHook steps{};
  std::span<const std::string_view> files{};
};

// Called around every save and copy, which a signal must not cut short:
// whoever ends the program on a signal registers it once, before any save.
struct SaveGuard {
  void (*begin)() = nullptr;
  void (*end)() = nullptr;
};
void guard_saves(SaveGuard guard);

// One copy of the program per data folder: an advisory lock on the folder,
// held by the returned descriptor (keep it open) and dropped by the system
// when the process ends, however it ends. -1 when another copy holds it.
int lock_data_folder(const std::filesystem::path& folder);

// Far more than any season makes (a full league is some 20 kB).
constexpr long kLargestDataFile = 4L << 20;

// The whole contents of a data file; a missing file is code 53, one that is
// not a regular file or is larger than `limit` code 64, any other failure
// its own code. A save cut off after its commit is completed first.
std::string read_data_file(const DataDir& dir, std::string_view name, long limit = kLargestDataFile);
// The same for a file whose absence is normal: none when it is missing. A
// throw costs a static binary its unwind tables' sorting the first time.
std::optional<std::string> read_data_file_if_there(const DataDir& dir, std::string_view name,
                                                   long limit = kLargestDataFile);

// Who may read a data file that a save makes where there was none: as the
// umask allows, or its owner only, whatever the umask (telephone numbers).
// A file that replaces another keeps the old one's mode, group and ACL.
enum class NewFile { kUmask, kOwnerOnly };

// Replaces a data file by `contents` atomically, as a save of one file.
void replace_data_file(const DataDir& dir, std::string_view name, std::string_view contents,
                       NewFile new_file = NewFile::kUmask);

// Makes the file `name` with `contents`, whole or not at all, and never in
// the place of anything of that name: false, with nothing written, when the
// name is taken.
bool create_data_file(const DataDir& dir, std::string_view name, std::string_view contents);

// A save of one or more files, and of folders, that happens whole or not at
// all. Each new file is staged beside its old one and flushed; it is made
// with the old one's mode (or its NewFile mode) in its open, and is given
// the old one's group (and owner, for the superuser) and ACL. A data file
// that is a link is saved beside the link's target, so that the link stays,
// only when the link and its target are the user's own; any other link, and
// a name that stands for no regular file, is code 64, and an old file
// without write permission code 70, before anything is written. A save of
// one rename needs no journal: the rename is its commit. A save of more
// writes and flushes a journal of them, once the folders of the staged
// files are flushed: up to the commit a failure is reported and the staged
// files are removed, so that nothing has changed. After it the save has
// happened: the renames and folder flushes are retried, and what still
// fails is completed before the next read or save, or at the next start. A
// save dropped without its commit, as when its operation fails or is
// abandoned, is undone.
struct Save {
  DataDir dir;
  std::vector<Rename> renames;
  // Renames of what is in place already, made after the staged ones in
  // their order; a save dropped without its commit leaves them alone.
  std::vector<Rename> moves;
  bool committed = false;

  Save() = default;
  Save(Save&& other) noexcept;
  Save& operator=(Save&&) = delete;
  ~Save();
};
Save begin_save(const DataDir& dir);
void stage_file(Save& save, std::string_view name, std::string_view contents, NewFile new_file = NewFile::kUmask);
// Copies those of `names` that are regular files into a folder built under
// a hidden temporary name (its owner's only), each copy with its file's
// mode and flushed; the commit gives it the name `folder` (or `folder`-2,
// -3 ... when that is taken), which is returned. Empty, and nothing staged,
// when none of the files exist.
std::string stage_copies(Save& save, std::span<const std::string_view> names, std::string_view folder);
// The name `name` in the data folder, or `name`-2, -3 ... when it is taken:
// a look at each, as one step.
std::string unused_name(const DataDir& dir, std::string_view name);
// A file of a folder that a save builds: its path inside the folder (a
// subfolder is made for it), its bytes, and the data file whose mode, group
// and ACL it keeps, so that a copy of the owner file stays as private as
// the file (none, or a file not there: the umask's).
struct FolderFile {
  std::string path;
  std::string_view contents;
  std::string_view bits_of;
};
// Builds the folder `hidden` (whose parent must be there) holding `files`,
// each made with its final mode and flushed, then every folder of it; the
// commit flushes the folder it stands in and renames it to `folder`, which
// must not be there.
void stage_folder(Save& save, std::string_view hidden, std::string_view folder, std::span<const FolderFile> files);
// Enters the rename of a file or folder already in place in the save. The
// journal records what it holds, as for what is staged.
void stage_move(Save& save, std::string_view from, std::string_view to);
// The steps of a commit of several renames: each staged or moved file's or
// folder's stat (its fingerprint for the journal), a flush of each folder
// that holds a staged one, the journal's open, write, flush and close, the
// data folder's flush (the commit); then each rename, a flush of each
// folder a rename left or entered, the journal's removal and a last flush
// of the data folder. Of one rename: the rename and its folder's flush. A
// rename that no start would complete (journal.h) is code 75, before
// anything is written.
void commit_save(Save& save);

// What a name in the data folder stands for: its lstat, and for a link the
// stat of what it leads to, each a step. A link is followed only when it
// and what it leads to are the user's own, as a save follows one; any
// other link, and one that leads nowhere, is kOther, which nothing may
// take the place of.
enum class Entry { kMissing, kFile, kFolder, kOther };
Entry entry_kind(const DataDir& dir, std::string_view name);
// The names in the folder `name` of the data folder, in no order.
std::vector<std::string> folder_names(const DataDir& dir, std::string_view name);

// Several files replaced together, as one save.
struct NewContents {
  std::string_view name;
  std::string_view contents;
};
void replace_data_files(const DataDir& dir, std::span<const NewContents> files);

// Completes a save whose commit was made but whose renames were not all
// done. A failure to do so is reported (a journal that is none of the
// league's, or whose staged files are not as saved, is code 75, and stays);
// files are read and saved only after it.
void complete_save(const DataDir& dir);

// What the start-up found.
enum class Recovery {
  kDone,          // nothing cut off, or a save cut off completed or undone
  kNotCompleted,  // a committed save cannot be completed now; reads tell why
  kNotOurs,       // a journal names what no save of the league renames
  kChanged,       // a journal's staged file is missing or not as it was saved
};
// At start-up, with the folder lock taken: an interrupted save is completed,
// or, if it never reached its commit, what it left is removed (the staged
// files of the folder's data files and the hidden folders of copies). A
// journal that is not the league's own or cannot be completed as it was
// saved is kept, and nothing is renamed. Given `folder_fd`, the folder open
// (as its lock holds it) and not read from yet, one listing through it comes
// first, and where it shows nothing a cut-off save leaves, that is all.
Recovery recover_data_folder(const DataDir& dir, int folder_fd = -1);

// A file that bytes are added to at its end, created when missing. Its
// failures are told as failures of `device`. Closed quietly when dropped, as
// when an operation is abandoned; close_append reports a failed close.
struct AppendFile {
  int fd = -1;
  Device device = Device::kDisk;
  std::filesystem::path path{};  // what a failed append is cut back through

  AppendFile() = default;
  AppendFile(AppendFile&& other) noexcept;
  AppendFile& operator=(AppendFile&&) = delete;
  ~AppendFile();
  bool is_open() const { return fd >= 0; }
};
// The file's stat, its open and the opened file's stat. A data file must be
// a regular file (else code 64); a link is followed only as a save follows
// it, and for the printer, whose link may lead to a device, only through
// links of the user's own.
AppendFile open_append(const DataDir& dir, std::string_view name, Device device = Device::kDisk);
// All of `bytes`, after short writes and interruptions.
void append(const DataDir& dir, AppendFile& file, std::string_view bytes);
// Hands what was appended to the disk itself.
void flush_append(const DataDir& dir, AppendFile& file);
void close_append(const DataDir& dir, AppendFile& file);
// Adds all of `bytes`, flushes the file and closes it, or, on any failure,
// cuts it back to its length before and reports the failure: its steps are
// the file's stat, each write, the flush and the close. A printer device
// has no length to go back to, and is not flushed.
void append_whole(const DataDir& dir, AppendFile& file, std::string_view bytes);
// The new file of `name` in a save, made empty and kept open to add to;
// flush and close it (flush_append, close_append) before the commit.
AppendFile stage_appending(Save& save, std::string_view name);
// Opens the data file and appends to it whole.
void append_data_file(const DataDir& dir, std::string_view name, std::string_view bytes);

}  // namespace ffl
