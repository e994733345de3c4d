#pragma once
// The journal of a save: the renames that put its staged files and folders
// in place. Written and flushed before the first of them, it is what makes
// the save happen; a journal that does not read back whole never happened.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ffl {

// Paths relative to the data folder, or absolute beside a link's target.
struct Rename {
  std::string from, to;
  bool operator==(const Rename&) const = default;
};

constexpr std::string_view kJournalName = "SAVING.JNL";

// A first line that names the format, two lines per rename, then a last line
// with the number of renames and a checksum of all the bytes before it.
std::string encode_journal(std::span<const Rename> renames);
// The renames, or nothing when the bytes are not one whole journal.
std::optional<std::vector<Rename>> decode_journal(std::string_view bytes);

// Whether `path` can stand on a line of the journal.
bool fits_journal(std::string_view path);
// Whether the journal takes this rename: one into or out of the ledger of
// weeks only when it is one of the ledger's own (storage/ledger_paths.h).
// A journal with any other reads as none.
bool takes_rename(const Rename& rename);

}  // namespace ffl
