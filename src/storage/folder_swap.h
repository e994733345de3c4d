#pragma once
// A folder of files put in place whole: built under a hidden name beside
// it, every file and the folder flushed, then swapped with the old folder in
// one rename, so that a reader sees the old folder or the new one, never a
// mix. Every system step passes the hook of `parent`.

#include <span>
#include <string>
#include <string_view>

#include "storage/files.h"

namespace ffl {

struct SwapFile {
  std::string_view name;  // a plain name, no folder
  std::string_view bytes;
};

// The hidden name the new folder is built under, beside `name`:
// ".NAME.part". One left there by a run that was cut off is cleared first.
std::string building_name(std::string_view name);

// Replaces the folder `name` of `parent` (made when missing) by one holding
// exactly `files`, with the old folder's permission bits. A failure before
// the swap leaves the old folder as it was and nothing of the new one; the
// swap is the last step that can fail it. The old folder's files are
// removed after it, as far as they can be. What stands under `name` must be
// a folder, and a leftover building folder may hold files only: else
// ENOTDIR or EEXIST, before anything is written.
void replace_folder(const DataDir& parent, std::string_view name, std::span<const SwapFile> files);

}  // namespace ffl
