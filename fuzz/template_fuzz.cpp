// Print templates: any template with any values gives a line at least as
// wide as the template, and never reads outside what it was given.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/records_check.h"
#include "print/template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ffl;
  // The template runs to the first NUL; the rest gives the values, a kind
  // byte and then four bytes of a number or a text up to the next NUL.
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = std::min(all.find('\0'), all.size());
  const std::string_view tmpl = all.substr(0, cut);
  std::string_view rest = all.substr(std::min(cut + 1, all.size()));
  std::vector<std::string> texts;
  texts.reserve(rest.size());
  std::vector<PrintValue> values;
  while (!rest.empty()) {
    const bool text = (rest[0] & 1) != 0;
    rest.remove_prefix(1);
    if (text) {
      const std::size_t end = std::min(rest.find('\0'), rest.size());
      texts.emplace_back(rest.substr(0, end));
      values.emplace_back(texts.back());
      rest.remove_prefix(std::min(end + 1, rest.size()));
    } else {
      float number = 0;
      const std::size_t n = std::min(sizeof number, rest.size());
      std::memcpy(&number, rest.data(), n);
      values.emplace_back(number);
      rest.remove_prefix(n);
    }
  }
  const std::string line = format_line(tmpl, values);
  fuzz::require(line.size() >= tmpl.size());
  return 0;
}
