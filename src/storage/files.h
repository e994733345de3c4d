#pragma once
// Data files in one folder: whole-file reads, atomic whole-file rewrites and
// appends. System errors become the program's error codes as they happen.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "errors/errors.h"
#include "storage/write_all.h"

namespace ffl {

// The system steps of the writers pass `steps`: for a rewrite the open of the
// new file, each write, the flush, the close, the rename and the folder
// flush; for an append the open, each write, a flush and the close.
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

// Copies those of `names` that are regular files into a new folder inside the
// data folder, named `folder` (or `folder`-2, -3 ... when that is taken), each
// copy flushed to the disk. Returns the folder's name, or an empty one when
// none of the files existed and nothing was made. On a failure the new folder
// is removed again, so that nothing has changed.
std::string keep_copies(const DataDir& dir, std::span<const std::string_view> names, std::string_view folder);

// One copy of the program per data folder: an advisory lock on the folder,
// held by the returned descriptor (keep it open) and dropped by the system
// when the process ends, however it ends. -1 when another copy holds it.
int lock_data_folder(const std::filesystem::path& folder);

// Far more than any season makes (a full league is some 20 kB).
constexpr long kLargestDataFile = 4L << 20;

// The whole contents of a data file; a missing file is code 53, one that is
// not a regular file or is larger than kLargestDataFile code 64.
std::string read_data_file(const DataDir& dir, std::string_view name);

// Replaces a data file by `contents` atomically: a new file in the same
// folder, flushed, renamed over the old one, the folder flushed. On a failure
// up to the rename the old file is left byte for byte and no new file stays
// behind; a failed folder flush after it is still reported, with the new
// contents whole in place. The new file keeps the old one's permission bits;
// an old file without write permission is code 70 and stays as it is.
void replace_data_file(const DataDir& dir, std::string_view name, std::string_view contents);

// Several files replaced together: every new file is written and flushed
// before the first one replaces its old file, so a failure up to then leaves
// all of them as they were. A failed rename after that leaves the files
// before it new and the rest old.
struct NewContents {
  std::string_view name;
  std::string_view contents;
};
void replace_data_files(const DataDir& dir, std::span<const NewContents> files);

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
// Open, append and close in one.
void append_data_file(const DataDir& dir, std::string_view name, std::string_view bytes);

}  // namespace ffl
