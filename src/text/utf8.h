#pragma once
// One UTF-8 character at a time, from the keyboard or from a file. Pure.

#include <cstddef>
#include <optional>
#include <string_view>

namespace ffl {

struct Utf8Char {
  char32_t code_point = 0;
  std::size_t length = 0;  // bytes taken, at least 1
  bool valid = false;      // false: a stray byte, a cut-off or an overlong form, taken as one
};

// The first character of non-empty `bytes`. A character that may still be
// incomplete gives nothing while `more_may_come`.
std::optional<Utf8Char> utf8_char(std::string_view bytes, bool more_may_come);

}  // namespace ffl
