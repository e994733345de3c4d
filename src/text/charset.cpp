#include "text/charset.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <string>

namespace ffl {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

// The one character `byte` converts to, or 0: a byte that is no whole
// character (the lead of a longer one), or one that is not in the set.
char32_t convert(iconv_t cd, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[4] = {};
  char* from = in;
  char* to = reinterpret_cast<char*>(out);
  std::size_t in_left = 1;
  std::size_t out_left = sizeof out;
  // Back to the initial state: each byte is read on its own.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &from, &in_left, &to, &out_left) == static_cast<std::size_t>(-1) || out_left != 0) return 0;
  const char32_t c = out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
  return is_control(c) ? 0 : c;
}

}  // namespace

std::optional<ByteCharset> byte_charset(const char* name) {
  const iconv_t cd = iconv_open("UTF-32LE", name);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  ByteCharset set;
  for (unsigned byte = 0x80; byte <= 0xff; ++byte) set.upper[byte - 0x80] = convert(cd, static_cast<unsigned char>(byte));
  iconv_close(cd);
  return set;
}

std::optional<ByteCharset> keyboard_charset(std::string_view codeset) {
  // iconv would take "" for the program's own locale, which is never set.
  if (codeset.empty()) return std::nullopt;
  for (std::string_view utf8 : {"UTF-8", "UTF8"}) {
    if (same_name(codeset, utf8)) return std::nullopt;
  }
  for (std::string_view ascii : {"ANSI_X3.4-1968", "ASCII", "US-ASCII"}) {
    if (same_name(codeset, ascii)) return byte_charset("ISO-8859-1");
  }
  return byte_charset(std::string(codeset).c_str());
}

std::string locale_codeset() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return "";
  std::string codeset = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  return codeset;
}

}  // namespace ffl
