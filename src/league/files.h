#pragma once
// Data files in one folder: whole-file reads and atomic whole-file rewrites.
// System errors become the program's error codes here and nowhere else.

#include <filesystem>
#include <string>
#include <string_view>

namespace ffl {

// Test seam: makes the k-th system step of the rewrites (the open of the new
// file, each write, the flush, the close, the rename and the folder flush,
// counted from 1 across rewrites) fail with `error`.
struct FileFaults {
  int fail_at = 0;  // 0: never fail
  int error = 0;    // an errno value, e.g. ENOSPC
  int steps = 0;    // steps taken so far
};

struct DataDir {
  std::filesystem::path folder = ".";
  FileFaults* faults = nullptr;
};

// The whole contents of a data file; a missing file is code 53.
std::string read_data_file(const DataDir& dir, std::string_view name);

// Replaces a data file by `contents` atomically: a new file in the same
// folder, flushed, renamed over the old one, the folder flushed. On a failure
// up to the rename the old file is left byte for byte and no new file stays
// behind; a failed folder flush after it is still reported, with the new
// contents whole in place.
void replace_data_file(const DataDir& dir, std::string_view name, std::string_view contents);

// The error code that stands for a system error number.
int error_code_for_errno(int err);

}  // namespace ffl
