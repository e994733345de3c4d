#pragma once
// Data files in one folder: whole-file reads, atomic whole-file rewrites and
// appends. System errors become the program's error codes as they happen.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "errors/errors.h"
#include "storage/journal.h"
#include "storage/write_all.h"

namespace ffl {

// The system steps of the writers pass `steps`: for a save each new file's
// open, writes, flush and close, the same for the journal, the folder flush
// that commits it, then the renames, folder flushes and the journal's
// removal; for an append the open, each write, a flush and the close.
struct DataDir {
  std::filesystem::path folder = ".";
  StepHook steps{};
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
// not a regular file or is larger than kLargestDataFile code 64.
std::string read_data_file(const DataDir& dir, std::string_view name);

// Replaces a data file by `contents` atomically, as a save of one file.
void replace_data_file(const DataDir& dir, std::string_view name, std::string_view contents);

// A save of one or more files, and of folders, that happens whole or not at
// all. Each new file is staged beside its old one (a link to a regular file
// is replaced through the link, beside its target) and flushed; the new file
// keeps the old one's permission bits, and an old file without write
// permission is code 70. The commit writes and flushes a journal of the
// renames: up to there a failure is reported, and the staged files are
// removed, so that nothing has changed. After it the save has happened: the
// renames and folder flushes are retried, and what still fails is completed
// before the next read or save, or at the next start. A save dropped without
// its commit, as when its operation fails or is abandoned, is undone.
struct Save {
  const DataDir* dir = nullptr;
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
void stage_file(Save& save, std::string_view name, std::string_view contents);
// Copies those of `names` that are regular files into a folder built under
// a hidden temporary name, each copy flushed; the commit gives it the name
// `folder` (or `folder`-2, -3 ... when that is taken), which is returned.
// Empty, and nothing staged, when none of the files exist.
std::string stage_copies(Save& save, std::span<const std::string_view> names, std::string_view folder);
// The name `name` in the data folder, or `name`-2, -3 ... when it is taken.
std::string unused_name(const DataDir& dir, std::string_view name);
// A file of a folder that a save builds: its path inside the folder (a
// subfolder is made for it), its bytes, and the data file whose permission
// bits it keeps, so that a copy of the owner file stays as private as the
// file (none, or a file not there: the usual bits).
struct FolderFile {
  std::string path;
  std::string_view contents;
  std::string_view bits_of;
};
// Builds the folder `hidden` (whose parent must be there) holding `files`,
// each flushed, then every folder of it and the folder it stands in; the
// commit renames it to `folder`, which must not be there.
void stage_folder(Save& save, std::string_view hidden, std::string_view folder, std::span<const FolderFile> files);
// Enters the rename of a file or folder already in place in the save.
void stage_move(Save& save, std::string_view from, std::string_view to);
// Writes the journal, the moment the save happens, and makes its renames.
// A rename the journal would not take back (journal.h) is code 75, before
// anything is written.
void commit_save(Save& save);

// What a name in the data folder stands for, following links.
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
// done. A failure to do so is reported; files are read and saved only after it.
void complete_save(const DataDir& dir);
// At start-up, with the folder lock taken: an interrupted save is completed,
// or, if it never reached its commit, what it left is removed (the staged
// files of `names` and the hidden folders of copies). False when a commit
// could not be completed; reads will report why.
bool recover_data_folder(const DataDir& dir, std::span<const std::string_view> names);

// A file that bytes are added to at its end, created when missing. Its
// failures are told as failures of `device`. Closed quietly when dropped, as
// when an operation is abandoned; close_append reports a failed close.
struct AppendFile {
  int fd = -1;
  Device device = Device::kDisk;

  AppendFile() = default;
  AppendFile(AppendFile&& other) noexcept : fd(other.fd), device(other.device) { other.fd = -1; }
  AppendFile& operator=(AppendFile&&) = delete;
  ~AppendFile();
  bool is_open() const { return fd >= 0; }
};
AppendFile open_append(const DataDir& dir, std::string_view name, Device device = Device::kDisk);
// All of `bytes`, after short writes and interruptions.
void append(const DataDir& dir, AppendFile& file, std::string_view bytes);
// Hands what was appended to the disk itself.
void flush_append(const DataDir& dir, AppendFile& file);
void close_append(const DataDir& dir, AppendFile& file);
// The new file of `name` in a save, made empty and kept open to add to;
// flush and close it (flush_append, close_append) before the commit.
AppendFile stage_appending(Save& save, std::string_view name);
// Open, append and close in one.
void append_data_file(const DataDir& dir, std::string_view name, std::string_view bytes);

}  // namespace ffl
