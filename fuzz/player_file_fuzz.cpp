// Player file: whatever loads, written and loaded again, is the same players.

#include <cstddef>
#include <cstdint>

#include "fuzz/records_check.h"
#include "league/player_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ffl;
  fuzz::require_round_trip<PlayerTable>(std::string_view(reinterpret_cast<const char*>(data), size),
                                        decode_player_file, encode_player_file);
  return 0;
}
