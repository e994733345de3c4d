#include "console/key_decode.h"

#include <charconv>
#include <cstring>

#include "console/keys.h"
#include "text/utf8.h"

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
  // A mouse report of the oldest kind: ESC [ M and three bytes of any value.
  if (b[1] == '[' && b.size() > 2 && b[2] == 'M') {
    if (b.size() < 6) return unfinished(b, more_may_come);
    return DecodedKey{kMouseReport, 6};
  }
  std::size_t i = 2;
  while (i < b.size() && is_parameter(byte_at(b, i))) ++i;
  while (i < b.size() && is_intermediate(byte_at(b, i))) ++i;
  if (i == b.size()) return unfinished(b, more_may_come);
  // A sequence broken off by some other byte: drop what came of it.
  if (!is_final(byte_at(b, i))) return DecodedKey{kOtherKey, i};
  // The later mouse reports: ESC [ < ... M or m, and ESC [ ... M. No key
  // ends so; the keypad's Enter, ESC O M, is no control sequence.
  const bool csi = b[1] == '[';
  if (csi && (b[i] == 'M' || (b[i] == 'm' && b[2] == '<'))) return DecodedKey{kMouseReport, i + 1};
  const bool left = i == 2 && b[i] == 'D';
  return DecodedKey{left ? kLeftArrow : kOtherKey, i + 1};
}

// One UTF-8 character is the key of its code point; a stray byte, a cut-off
// or an overlong form is one key to ignore.
Result utf8_character(std::string_view b, bool more_may_come) {
  const std::optional<Utf8Char> c = utf8_char(b, more_may_come);
  if (!c) return std::nullopt;
  return DecodedKey{c->valid ? character_key(c->code_point) : kOtherKey, c->length};
}

// A byte of a set of one byte a character is the key of its character.
DecodedKey eight_bit_character(const ByteCharset& set, unsigned char c) {
  const char32_t ch = byte_character(set, c);
  return DecodedKey{ch != 0 ? character_key(ch) : kOtherKey, 1};
}

}  // namespace

std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_may_come, const ByteCharset* eight_bit) {
  if (bytes.empty()) return std::nullopt;
  const unsigned char c = byte_at(bytes, 0);
  if (is_printable_key(c)) return DecodedKey{c, 1};
  if (c == 0x7f || c == 0x08) return DecodedKey{kBackspace, 1};
  if (c == '\n') return DecodedKey{kEnter, 1};
  if (c == '\r') return DecodedKey{kEnter, bytes.size() > 1 && bytes[1] == '\n' ? 2u : 1u};
  if (c == 0x1b) {
    if (bytes.size() == 1) {
      if (more_may_come) return std::nullopt;
      return DecodedKey{kEscape, 1};
    }
    if (bytes[1] == '[' || bytes[1] == 'O') return control_sequence(bytes, more_may_come);
    // Terminals send Alt and a key as Esc and the key at once.
    if (is_printable_key(byte_at(bytes, 1))) return DecodedKey{kOtherKey, 2};
    // Esc followed by a control: the Esc key, then that key.
    return DecodedKey{kEscape, 1};
  }
  if (c >= 0x80) return eight_bit != nullptr ? eight_bit_character(*eight_bit, c) : utf8_character(bytes, more_may_come);
  return DecodedKey{kOtherKey, 1};
}

std::chrono::milliseconds esc_wait(const char* escdelay) {
  if (escdelay == nullptr) return kEscWait;
  const char* end = escdelay + std::strlen(escdelay);
  long ms = 0;
  const auto [at, ec] = std::from_chars(escdelay, end, ms);
  // More than a minute would look like a hung keyboard.
  if (ec != std::errc{} || at != end || at == escdelay || ms < 0 || ms > 60000) return kEscWait;
  return std::chrono::milliseconds(ms);
}

void add_read(KeyInput& in, std::string_view read) {
  if (read.empty()) return;
  const bool lone_esc = in.bytes.size() - in.taken == 1 && in.bytes.back() == '\x1b';
  if (lone_esc && read[0] != '[' && read[0] != 'O') in.esc_alone = true;
  // Taken bytes go once they are most of the buffer.
  if (in.taken == in.bytes.size()) {
    in.bytes.clear();
    in.taken = 0;
  } else if (in.taken >= 4096 && in.taken * 2 >= in.bytes.size()) {
    in.bytes.erase(0, in.taken);
    in.taken = 0;
  }
  in.bytes.append(read);
}

std::optional<int> take_key(KeyInput& in, KeyInput::Clock::time_point now, std::chrono::milliseconds wait) {
  for (;;) {
    const std::string_view rest = std::string_view(in.bytes).substr(in.taken);
    if (rest.empty()) return std::nullopt;
    std::optional<DecodedKey> key;
    if (in.esc_alone && rest[0] == '\x1b') {
      key = DecodedKey{kEscape, 1};
    } else {
      const bool more_may_come = !in.ended && !(in.deadline && now >= *in.deadline);
      key = decode_key(rest, more_may_come, in.charset ? &*in.charset : nullptr);
    }
    if (!key) {
      if (!in.deadline) in.deadline = now + wait;
      return std::nullopt;
    }
    in.esc_alone = false;
    in.taken += key->length;
    in.deadline.reset();
    // A mouse report is no key press, not even at a key wait.
    if (key->key != kMouseReport) return key->key;
  }
}

void drop_bytes(KeyInput& in) {
  in.bytes.clear();
  in.taken = 0;
  in.esc_alone = false;
  in.deadline.reset();
}

}  // namespace ffl
