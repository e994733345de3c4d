/*
 * Decodes one character from the front of a byte view and keeps no state, so callers step through
 * text by dropping `length` bytes.
 */
#include "text/utf8.h"

namespace ffl {
namespace {

bool is_continuation(unsigned char c) { return c >= 0x80 && c <= 0xbf; }

}  // namespace

std::optional<Utf8Char> utf8_char(std::string_view b, bool more_may_come) {
  const auto byte_at = [b](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  const unsigned char lead = byte_at(0);
  if (lead < 0x80) return Utf8Char{lead, 1, true};
  // Stays 1 for bytes that cannot lead (80 to C1, F5 up), each taken alone as invalid.
  std::size_t want = 1;
  char32_t lowest = 0;  // below it the form is overlong
  if (lead >= 0xc2 && lead <= 0xdf) {
    want = 2;
    lowest = 0x80;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    want = 3;
    lowest = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    want = 4;
    lowest = 0x10000;
  }
  // The lead byte's bits after its length marker.
  char32_t code = lead & (0x7fu >> want);
  std::size_t i = 1;
  while (i < want && i < b.size() && is_continuation(byte_at(i))) {
    // For C3 A9, 3 shifted is C0, and 29 makes it E9.
    code = code << 6 | (byte_at(i) & 0x3fu);
    ++i;
  }
  if (i < want && i == b.size() && more_may_come) return std::nullopt;
  const bool whole = want > 1 && i == want;
  const bool valid = whole && code >= lowest && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
  // `i` leaves out a byte that broke the sequence, so it is read next as a lead.
  return Utf8Char{valid ? code : 0, i, valid};
}

}  // namespace ffl
