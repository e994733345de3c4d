// Typed numbers and texts: any line reads as a finite number that the file
// writer gives back exactly, and as a text no longer than the line.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "numbers/number.h"
#include "fuzz/records_check.h"
#include "league/fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ffl;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const float value = parse_number(line);
  fuzz::require(std::isfinite(value));
  fuzz::require(parse_number(decimal(value)) == value);
  const std::string shown = standard_number(value);
  fuzz::require(shown.size() >= 3 && shown.back() == ' ');
  (void)round_half_even(value);
  fuzz::require(parse_text(line).size() <= line.size());
  return 0;
}
