#pragma once
// Character sets of one byte a character, as a terminal sends them in a
// locale that is not UTF-8 (é is the byte E9 in ISO-8859-1), read through
// glibc's iconv.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ffl {

// What each byte from 0x80 up stands for; 0 where it stands for no
// character: a byte the set leaves out, or a control.
struct ByteCharset {
  std::array<char32_t, 128> upper{};
};

// The set iconv knows by `name` (ISO-8859-1, ISO-8859-15, WINDOWS-1252, ...);
// nothing when iconv does not know it.
std::optional<ByteCharset> byte_charset(const char* name);

// How keys are read in a locale whose character set is `codeset`, as
// nl_langinfo(CODESET) names it: nothing for UTF-8, and for an empty name or
// one iconv does not know, which are read as UTF-8; ISO-8859-1 for the C and
// POSIX locales' ASCII, which is what terminals send there; otherwise the
// set itself.
std::optional<ByteCharset> keyboard_charset(std::string_view codeset);

// The character set of the locale the environment names (LC_ALL, LC_CTYPE,
// LANG), without making it the program's; "" when that locale is not
// installed.
std::string locale_codeset();

// The character `byte` stands for in `set`: ASCII as itself, 0 for none.
inline char32_t byte_character(const ByteCharset& set, unsigned char byte) {
  return byte < 0x80 ? byte : set.upper[byte - 0x80u];
}

}  // namespace ffl
