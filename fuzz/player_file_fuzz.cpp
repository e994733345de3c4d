// Player file: whatever loads, written and loaded again, is the same players.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/records_check.h"
#include "league/player_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ffl;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto first = std::make_unique<PlayerTable>();
  LoadResult loaded;
  try {
    loaded = decode_player_file(bytes, *first);
  } catch (const Failure& f) {
    fuzz::require(f.code == kReadPastEnd || f.code == kDamagedFile);
    return 0;
  }
  const std::string written = encode_player_file(*first, loaded.count);
  auto second = std::make_unique<PlayerTable>();
  const LoadResult again = decode_player_file(written, *second);
  fuzz::require(again.count == loaded.count);
  for (long slot = 1; slot <= loaded.count; ++slot) fuzz::require_same((*first)[slot], (*second)[slot]);
  fuzz::require(encode_player_file(*second, again.count) == written);
  return 0;
}
