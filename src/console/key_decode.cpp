#include "console/key_decode.h"

#include <charconv>
#include <cstring>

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
  // A mouse report of the oldest kind: ESC [ M and three bytes of any value.
  if (b[1] == '[' && b.size() > 2 && b[2] == 'M') {
    if (b.size() < 6) return unfinished(b, more_may_come);
    return DecodedKey{kOtherKey, 6};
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

// One UTF-8 character is the key of its code point; a stray byte, a cut-off
// or an overlong form is one key to ignore.
Result utf8_character(std::string_view b, bool more_may_come) {
  const unsigned char lead = byte_at(b, 0);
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
  while (i < want && i < b.size() && is_continuation(byte_at(b, i))) {
    code = code << 6 | (byte_at(b, i) & 0x3fu);
    ++i;
  }
  if (i < want && i == b.size() && more_may_come) return std::nullopt;
  const bool whole = want > 1 && i == want;
  const bool valid = code >= lowest && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
  return DecodedKey{whole && valid ? character_key(code) : kOtherKey, i};
}


// Plain spellings of the Latin letters with accents, strokes, hooks and other
// marks: one letter per code point, '.' for a character that is not such a
// letter, '*' for one spelled with two letters (kTwoLetters).
constexpr char32_t kLatinFirst = 0x00c0;
constexpr std::string_view kLatin =
    "AAAAAA*CEEEEIIII"  // U+00C0
    "DNOOOOO.OUUUUY**"  // U+00D0
    "aaaaaa*ceeeeiiii"  // U+00E0
    "dnooooo.ouuuuy*y"  // U+00F0
    "AaAaAaCcCcCcCcDd"  // U+0100
    "DdEeEeEeEeEeGgGg"  // U+0110
    "GgGgHhHhIiIiIiIi"  // U+0120
    "Ii**JjKkkLlLlLlL"  // U+0130
    "lLlNnNnNnnNnOoOo"  // U+0140
    "Oo**RrRrRrSsSsSs"  // U+0150
    "SsTtTtTtUuUuUuUu"  // U+0160
    "UuUuWwYyYZzZzZzs"  // U+0170
    "bBBb...CcDDDd..."  // U+0180
    ".FfG.*.IKkl..NnO"  // U+0190
    "Oo..Pp.....tTtTU"  // U+01A0
    "u.VYyZz........."  // U+01B0
    "....*********AaI"  // U+01C0
    "iOoUuUuUuUuUu.Aa"  // U+01D0
    "Aa**GgGgKkOoOo.."  // U+01E0
    "j***Gg..NnAa**Oo"  // U+01F0
    "AaAaEeEeIiIiOoOo"  // U+0200
    "RrRrUuUuSsTt..Hh"  // U+0210
    "Nd..ZzAaEeOoOoOo"  // U+0220
    "OoYylntj..ACcLTs"  // U+0230
    "z..BU.EeJjQqRrYy";  // U+0240

// Vietnamese, Welsh and other letters with marks.
constexpr char32_t kLatinAdditionalFirst = 0x1e00;
constexpr std::string_view kLatinAdditional =
    "AaBbBbBbCcDdDdDd"  // U+1E00
    "DdDdEeEeEeEeEeFf"  // U+1E10
    "GgHhHhHhHhHhIiIi"  // U+1E20
    "KkKkKkLlLlLlLlMm"  // U+1E30
    "MmMmNnNnNnNnOoOo"  // U+1E40
    "OoOoPpPpRrRrRrRr"  // U+1E50
    "SsSsSsSsSsTtTtTt"  // U+1E60
    "TtUuUuUuUuUuVvVv"  // U+1E70
    "WwWwWwWwWwXxXxYy"  // U+1E80
    "ZzZzZzhtwyasss*."  // U+1E90
    "AaAaAaAaAaAaAaAa"  // U+1EA0
    "AaAaAaAaEeEeEeEe"  // U+1EB0
    "EeEeEeEeIiIiOoOo"  // U+1EC0
    "OoOoOoOoOoOoOoOo"  // U+1ED0
    "OoOoUuUuUuUuUuUu"  // U+1EE0
    "UuYyYyYyYy....Yy";  // U+1EF0

struct TwoLetters {
  char32_t code_point;
  std::string_view letters;
};
constexpr TwoLetters kTwoLetters[] = {
    {0x00c6, "AE"}, {0x00de, "TH"}, {0x00df, "ss"}, {0x00e6, "ae"}, {0x00fe, "th"},
    {0x0132, "IJ"}, {0x0133, "ij"}, {0x0152, "OE"}, {0x0153, "oe"}, {0x0195, "hv"},
    {0x01c4, "DZ"}, {0x01c5, "Dz"}, {0x01c6, "dz"}, {0x01c7, "LJ"}, {0x01c8, "Lj"},
    {0x01c9, "lj"}, {0x01ca, "NJ"}, {0x01cb, "Nj"}, {0x01cc, "nj"}, {0x01e2, "AE"},
    {0x01e3, "ae"}, {0x01f1, "DZ"}, {0x01f2, "Dz"}, {0x01f3, "dz"}, {0x01fc, "AE"},
    {0x01fd, "ae"}, {0x1e9e, "SS"},
};

// The entry of `code_point` in a block of one letter per code point.
std::string_view block_letter(std::string_view block, char32_t first, char32_t code_point) {
  if (code_point < first || code_point - first >= block.size()) return {};
  const std::size_t at = code_point - first;
  if (block[at] == '.') return {};
  if (block[at] != '*') return block.substr(at, 1);
  for (const TwoLetters& t : kTwoLetters) {
    if (t.code_point == code_point) return t.letters;
  }
  return {};
}

}  // namespace

std::string_view plain_letters(char32_t code_point) {
  const std::string_view letter = block_letter(kLatin, kLatinFirst, code_point);
  if (!letter.empty()) return letter;
  return block_letter(kLatinAdditional, kLatinAdditionalFirst, code_point);
}

std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_may_come) {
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
  if (c >= 0x80) return utf8_character(bytes, more_may_come);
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
  const std::string_view rest = std::string_view(in.bytes).substr(in.taken);
  if (rest.empty()) return std::nullopt;
  std::optional<DecodedKey> key;
  if (in.esc_alone && rest[0] == '\x1b') {
    key = DecodedKey{kEscape, 1};
  } else {
    const bool more_may_come = !in.ended && !(in.deadline && now >= *in.deadline);
    key = decode_key(rest, more_may_come);
  }
  if (!key) {
    if (!in.deadline) in.deadline = now + wait;
    return std::nullopt;
  }
  in.esc_alone = false;
  in.taken += key->length;
  in.deadline.reset();
  return key->key;
}

void drop_bytes(KeyInput& in) {
  in.bytes.clear();
  in.taken = 0;
  in.esc_alone = false;
  in.deadline.reset();
}

std::string key_text(int key) {
  if (is_printable_key(key)) return std::string(1, static_cast<char>(key));
  if (is_character_key(key)) return std::string(plain_letters(key_code_point(key)));
  return {};
}

std::string typed_text(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const std::optional<DecodedKey> key = decode_key(bytes, false);
    text += key_text(key->key);
    bytes.remove_prefix(key->length);
  }
  return text;
}

}  // namespace ffl
