#pragma once
// Text folded to what the data files keep: printable ASCII, a Latin letter
// with accents or marks as its plain letters, nothing else. The keyboard
// types so, and a name read from elsewhere (a sheet) is folded the same way
// so that it compares with one typed here. Pure.

#include <string>
#include <string_view>

#include "text/charset.h"

namespace ffl {

// The ASCII spelling of a Latin letter with accents or marks: U+00DC (U with
// diaeresis) gives "U", U+00DF (sharp s) gives "ss". Empty for every other
// character, ASCII included.
std::string_view plain_letters(char32_t code_point);

// What typing one character puts into a line: a printable ASCII character
// itself, a Latin letter with marks its plain spelling, anything else nothing.
std::string_view folded_char(char32_t code_point);

// What typing these bytes would put into a line: the folding of each
// character, read as UTF-8, or in `eight_bit` where one is given (Windows-1252
// text, for example).
std::string typed_text(std::string_view bytes, const ByteCharset* eight_bit = nullptr);

}  // namespace ffl
