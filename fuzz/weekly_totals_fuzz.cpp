// Weekly totals file: the date and teams read, written and read back, are the same.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/records_check.h"
#include "league/weekly_files.h"

// Decodes the input into one table, encodes that and decodes the result into a second; only the
// first decode may fail, as a Failure from the second is not caught here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ffl;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto first = std::make_unique<OwnerTable>();
  WeeklyTotals totals;
  try {
    totals = decode_weekly_totals(bytes, *first);
  } catch (const Failure& f) {
    // Stricter than require_round_trip: kDamagedFile aborts here too.
    fuzz::require(f.code == kReadPastEnd);
    return 0;
  }
  const std::string written = encode_weekly_totals(totals.date, *first, totals.loaded.count);
  auto second = std::make_unique<OwnerTable>();
  const WeeklyTotals again = decode_weekly_totals(written, *second);
  fuzz::require(again.date == fuzz::stored(totals.date));
  fuzz::require(again.loaded.count == totals.loaded.count);
  // The true compares weekly_points in place of telephone and season_points; a count of 0 compares
  // no slot.
  for (long slot = 1; slot <= totals.loaded.count; ++slot) fuzz::require_same((*first)[slot], (*second)[slot], true);
  return 0;
}
