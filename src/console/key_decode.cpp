#include "console/key_decode.h"

#include "console/keys.h"

namespace ffl {
namespace {

using Result = std::optional<DecodedKey>;

// Longer than any key a terminal sends: past this a "sequence" is noise.
constexpr std::size_t kMaxSequence = 32;

unsigned char byte_at(std::string_view b, std::size_t i) {
  return static_cast<unsigned char>(b[i]);
}

bool is_parameter(unsigned char c) { return c >= 0x30 && c <= 0x3f; }
bool is_intermediate(unsigned char c) { return c >= 0x20 && c <= 0x2f; }
bool is_final(unsigned char c) { return c >= 0x40 && c <= 0x7e; }
bool is_continuation(unsigned char c) { return c >= 0x80 && c <= 0xbf; }

// All of `b` is the start of one sequence that has not ended yet.
Result unfinished(std::string_view b, bool more_may_come) {
  if (more_may_come && b.size() < kMaxSequence) return std::nullopt;
  return DecodedKey{kOtherKey, b.size()};
}

// ESC [ ... or ESC O ...: parameters, intermediates, one final byte.
Result control_sequence(std::string_view b, bool more_may_come) {
  // The Linux console's F1 to F5 are ESC [ [ and one letter.
  if (b[1] == '[' && b.size() > 2 && b[2] == '[') {
    if (b.size() < 4) return unfinished(b, more_may_come);
    return DecodedKey{kOtherKey, 4};
  }
  std::size_t i = 2;
  while (i < b.size() && is_parameter(byte_at(b, i))) ++i;
  while (i < b.size() && is_intermediate(byte_at(b, i))) ++i;
  if (i == b.size()) return unfinished(b, more_may_come);
  // A sequence broken off by some other byte: drop what came of it.
  if (!is_final(byte_at(b, i))) return DecodedKey{kOtherKey, i};
  const bool left = i == 2 && b[i] == 'D';
  return DecodedKey{left ? kLeftArrow : kOtherKey, i + 1};
}

// One UTF-8 character (or one stray byte of one) is one key to ignore.
Result utf8_character(std::string_view b, bool more_may_come) {
  const unsigned char lead = byte_at(b, 0);
  std::size_t want = 1;
  if (lead >= 0xc2 && lead <= 0xdf) want = 2;
  if (lead >= 0xe0 && lead <= 0xef) want = 3;
  if (lead >= 0xf0 && lead <= 0xf4) want = 4;
  std::size_t i = 1;
  while (i < want && i < b.size() && is_continuation(byte_at(b, i))) ++i;
  if (i < want && i == b.size() && more_may_come) return std::nullopt;
  return DecodedKey{kOtherKey, i};
}

}  // namespace

std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_may_come) {
  if (bytes.empty()) return std::nullopt;
  const unsigned char c = byte_at(bytes, 0);
  if (c >= 0x20 && c < 0x7f) return DecodedKey{c, 1};
  if (c == 0x7f || c == 0x08) return DecodedKey{kBackspace, 1};
  if (c == '\n') return DecodedKey{kEnter, 1};
  if (c == '\r') return DecodedKey{kEnter, bytes.size() > 1 && bytes[1] == '\n' ? 2u : 1u};
  if (c == 0x1b) {
    if (bytes.size() == 1) {
      if (more_may_come) return std::nullopt;
      return DecodedKey{kEscape, 1};
    }
    if (bytes[1] == '[' || bytes[1] == 'O') return control_sequence(bytes, more_may_come);
    // Esc followed by anything else: the Esc key, then that key.
    return DecodedKey{kEscape, 1};
  }
  if (c >= 0x80) return utf8_character(bytes, more_may_come);
  return DecodedKey{kOtherKey, 1};
}

}  // namespace ffl
