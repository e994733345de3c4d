// Owner file: whatever loads, written and loaded again, is the same teams.

#include <cstddef>
#include <cstdint>

#include "fuzz/records_check.h"
#include "league/owner_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ffl;
  fuzz::require_round_trip<OwnerTable>(std::string_view(reinterpret_cast<const char*>(data), size),
                                       decode_owner_file, encode_owner_file);
  return 0;
}
