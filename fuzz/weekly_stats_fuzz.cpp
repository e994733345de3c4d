// Weekly stats file: the records read, appended again one by one and read
// back, are the same records.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/records_check.h"
#include "league/weekly_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ffl;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto first = std::make_unique<PlayerTable>();
  LoadResult loaded;
  try {
    loaded = decode_weekly_stats(bytes, *first);
  } catch (const Failure& f) {
    fuzz::require(f.code == kReadPastEnd);
    return 0;
  }
  std::string written;
  for (long slot = 1; slot <= loaded.count; ++slot) write_player(written, (*first)[slot]);
  written += kPlayerTerminator;
  auto second = std::make_unique<PlayerTable>();
  const LoadResult again = decode_weekly_stats(written, *second);
  fuzz::require(again.count == loaded.count);
  for (long slot = 1; slot <= loaded.count; ++slot) fuzz::require_same((*first)[slot], (*second)[slot]);
  return 0;
}
