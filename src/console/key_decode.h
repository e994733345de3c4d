#pragma once
// Turns the bytes a terminal sends into key codes (console/keys.h), and typed
// letters outside ASCII into plain ones. Pure: the caller reads the bytes and
// decides how long to wait for the rest of a key.

#include <cstddef>
#include <optional>
#include <string_view>

namespace ffl {

struct DecodedKey {
  int key = 0;
  std::size_t length = 0;  // bytes the key took, at least 1
};

// The first key in `bytes`. Empty bytes give nothing; so does the start of a
// key that may still be incomplete while `more_may_come`. Once no more bytes
// can come, a non-empty buffer always gives a key: a lone Esc is the Esc key
// and a cut-off sequence is one ignored key.
std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_may_come);

// The ASCII spelling of a Latin letter with accents or marks, so that the
// data files stay plain ASCII: U+00DC (U with diaeresis) gives "U", U+00DF
// (sharp s) gives "ss". Empty for every other character, ASCII included.
std::string_view plain_letters(char32_t code_point);

}  // namespace ffl
