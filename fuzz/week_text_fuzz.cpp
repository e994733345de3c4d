// WEEK.TXT of the ledger: a record that reads is written again as the same
// record, and reads back as it was.

#include <cstddef>
#include <cstdint>

#include "fuzz/records_check.h"
#include "ledger/week_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ffl;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const WeekTextRead read = decode_week_text(bytes);
  if (!read.problem.empty()) return 0;
  const WeekTextRead again = decode_week_text(encode_week_text(read.week));
  fuzz::require(again.problem.empty());
  fuzz::require(again.week == read.week);
  return 0;
}
