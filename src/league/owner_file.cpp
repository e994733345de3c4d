/*
 * Turns the owner table into file bytes and back. A load reads all the bytes, runs the hook, then
 * decodes; a write replaces the file itself, while staging hands bytes already encoded to a save,
 * both with the owner-only setting.
 */
#include "league/owner_file.h"

namespace ffl {

LoadResult decode_owner_file(std::string_view bytes, OwnerTable& owners) {
  return load_whole_file(bytes, owners, read_owner);
}

LoadResult load_owner_file(const DataDir& dir, OwnerTable& owners, const OnceRead& once_read) {
  const std::string bytes = read_data_file(dir, kOwnerFileName);
  if (once_read) once_read();
  return decode_owner_file(bytes, owners);
}

std::string encode_owner_file(const OwnerTable& owners, long n) {
  return encode_records(owners, n, write_owner, kOwnerTerminator);
}

void write_owner_file(const DataDir& dir, const OwnerTable& owners, long n) {
  replace_data_file(dir, kOwnerFileName, encode_owner_file(owners, n), NewFile::kOwnerOnly);
}

void stage_owner_file(Save& save, std::string_view bytes) {
  stage_file(save, kOwnerFileName, bytes, NewFile::kOwnerOnly);
}

}  // namespace ffl
