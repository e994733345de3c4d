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

struct FolderFile {
  std::string_view name;  // a plain name, no folder
  std::string_view bytes;
};

// The hidden name the new folder is built under, beside `name`.
std::string building_name(std::string_view name);

// Replaces the folder `name` of `parent` (made when missing) by one holding
// exactly `files`. A failure before the swap leaves the old folder as it was
// and nothing of the new one; the swap is the last step that can fail it.
// The old folder's files are removed after it, as far as they can be.
void replace_folder(const DataDir& parent, std::string_view name, std::span<const FolderFile> files);

}  // namespace ffl
