// Weekly stats file: the records read, appended again one by one and read
// back, are the same records.

#include <cstddef>
#include <cstdint>

#include "fuzz/records_check.h"
#include "league/weekly_files.h"

namespace {

// The file as the game-stats entry appends it, with one terminator after.
std::string appended(const ffl::PlayerTable& week, long n) {
  std::string out;
  for (long slot = 1; slot <= n; ++slot) ffl::write_player(out, week[slot]);
  return out += ffl::kPlayerTerminator;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ffl;
  fuzz::require_round_trip<PlayerTable>(std::string_view(reinterpret_cast<const char*>(data), size),
                                        decode_weekly_stats, appended);
  return 0;
}
