#pragma once
// "OWNERFBL": one owner record per line, then the terminator line.

#include "league/file_names.h"
#include "league/records.h"
#include "league/tables.h"
#include "storage/files.h"

namespace ffl {

// Loads slots 1 to 15 at most, stopping after the terminator record.
// `once_read` runs when the bytes are in, before they are decoded.
LoadResult load_owner_file(const DataDir& dir, OwnerTable& owners, const OnceRead& once_read = {});
// Writes slots 1 to n (those with a team number) and the terminator.
void write_owner_file(const DataDir& dir, const OwnerTable& owners, long n);
// The same bytes as the new owner file of a save. A new owner file holds
// telephone numbers: where there was none, it is made its owner's only.
void stage_owner_file(Save& save, std::string_view bytes);

// The file contents, apart from the I/O.
std::string encode_owner_file(const OwnerTable& owners, long n);
LoadResult decode_owner_file(std::string_view bytes, OwnerTable& owners);

}  // namespace ffl
