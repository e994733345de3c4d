#pragma once
// The journal of a save: the renames that put its staged files and folders
// in place, each with what the staged one holds. Written and flushed before
// the first of them, it is what makes the save happen; a journal that does
// not read back whole never happened, and one that names anything but the
// league's own renames is none of this program's.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ffl {

// The size and a checksum of a file's bytes, or of a folder's entries. As
// it stands, that of nothing.
struct Fingerprint {
  std::uint64_t size = 0;
  std::uint64_t sum = 14695981039346656037ull;
  bool operator==(const Fingerprint&) const = default;
};

// That of `so_far`'s bytes followed by `bytes`, so that a file may be taken
// a piece at a time.
Fingerprint fingerprint_of(std::string_view bytes, Fingerprint so_far = {});

// One entry of a folder: a file, or a folder (its name ending in '/').
struct FolderEntry {
  std::string name;
  Fingerprint print;
};
// Of the entries in any order: the same set of names and contents gives the
// same fingerprint.
Fingerprint fingerprint_of_folder(std::vector<FolderEntry> entries);

// Paths relative to the data folder, or absolute beside a link's target.
struct Rename {
  std::string from, to;
  // What `from` holds at the commit, staged or in place to be moved; none
  // in a journal of the first format, which did not record it.
  std::optional<Fingerprint> staged{};
  bool operator==(const Rename&) const = default;
};

constexpr std::string_view kJournalName = "SAVING.JNL";

// A first line that names the format, three lines per rename (from, to,
// the staged size and checksum), then a last line with the number of
// renames and a checksum of all the bytes before it.
std::string encode_journal(std::span<const Rename> renames);
// The renames, or nothing when the bytes are not one whole journal. The
// first format, two lines per rename, is read too.
std::optional<std::vector<Rename>> decode_journal(std::string_view bytes);

// Whether `path` can stand on a line of the journal.
bool fits_journal(std::string_view path);

// What a journal of a league's folder may rename: a staged league file into
// its place, a season copy's hidden folder to its name, the ledger of
// weeks' own renames (storage/ledger_paths.h), each in its exact form, and,
// for a data file that is a link, the staged file beside its target, as the
// link points now.
struct JournalScope {
  std::span<const std::string_view> names;  // the league's data files
  std::span<const Rename> links;            // the pair beside each link's target
};
bool journal_rename_is_ours(const Rename& rename, const JournalScope& scope);

}  // namespace ffl
