#include "text/fold.h"

#include <optional>

#include "text/utf8.h"

namespace ffl {
namespace {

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

// Each printable ASCII character, so that one can be given as a view.
constexpr std::string_view kPrintable =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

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

std::string_view folded_char(char32_t code_point) {
  if (code_point >= 0x20 && code_point < 0x7f) return kPrintable.substr(code_point - 0x20, 1);
  return plain_letters(code_point);
}

std::string typed_text(std::string_view bytes, const ByteCharset* eight_bit) {
  std::string text;
  while (!bytes.empty()) {
    if (eight_bit != nullptr) {
      text += folded_char(byte_character(*eight_bit, static_cast<unsigned char>(bytes[0])));
      bytes.remove_prefix(1);
    } else {
      const std::optional<Utf8Char> c = utf8_char(bytes, false);
      if (c->valid) text += folded_char(c->code_point);
      bytes.remove_prefix(c->length);
    }
  }
  return text;
}

}  // namespace ffl
