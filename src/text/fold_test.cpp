#include "text/fold.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace ffl {
namespace {

struct Spelling {
  char32_t code_point;
  const char* letters;
};

TEST(PlainLetters, LatinLettersWithMarksGiveTheirPlainLetters) {
  const Spelling cases[] = {
      {0x00dc, "U"},   // U with diaeresis, as in MULLER
      {0x00fc, "u"},   // its small letter keeps its case
      {0x00e9, "e"},   // e acute
      {0x00c0, "A"},   // A grave, the first letter of the block
      {0x00ff, "y"},   // y with diaeresis, the last of Latin-1
      {0x00d8, "O"},   // O with stroke
      {0x00f1, "n"},   // n tilde
      {0x00c7, "C"},   // C cedilla
      {0x00df, "ss"},  // sharp s
      {0x1e9e, "SS"},  // capital sharp s
      {0x00c6, "AE"},  // AE
      {0x0153, "oe"},  // oe
      {0x00de, "TH"},  // thorn
      {0x00f0, "d"},   // eth
      {0x0141, "L"},   // L with stroke
      {0x0131, "i"},   // dotless i
      {0x017e, "z"},   // z caron
      {0x017f, "s"},   // long s, the last of Latin Extended-A
      {0x0219, "s"},   // s with comma below
      {0x01ce, "a"},   // a caron
      {0x1ea1, "a"},   // a with dot below
      {0x1ef9, "y"},   // y tilde
      {0x00d7, ""},    // multiplication sign, among the letters
      {0x00f7, ""},    // division sign
      {0x00bf, ""},    // inverted question mark, just before the letters
      {0x0250, ""},    // turned a, just after Latin Extended-B
      {0x1eff, "y"},   // y with loop, the last of its block
      {0x1f00, ""},    // Greek alpha with psili, just after it
      {0x20ac, ""},    // euro sign
      {0x0308, ""},    // a combining mark on its own
      {0x0416, ""},    // Cyrillic Zhe
      {'A', ""},       // ASCII needs no spelling
  };
  for (const Spelling& c : cases) {
    EXPECT_EQ(plain_letters(c.code_point), c.letters)
        << "U+" << std::hex << static_cast<unsigned>(c.code_point);
  }
}

// Text from elsewhere as the keyboard would have typed it.
TEST(TypedText, PlainLettersKeptAndEverythingElseDropped) {
  const struct {
    std::string_view bytes, typed;
  } cases[] = {
      {"SMITH", "SMITH"},
      {"M\xc3\xbcLLER", "MuLLER"},         // u with diaeresis
      {"\xc3\x9f", "ss"},                 // sharp s
      {"A\tB\rC\x7f", "ABC"},            // controls type nothing
      {"\xe2\x82\xac" "5", "5"},         // a euro sign has no spelling
      {"O'NEIL, JR.", "O'NEIL, JR."},
      {"\xc3", ""},                        // a cut-off character
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(typed_text(c.bytes), c.typed) << c.bytes;
}

TEST(FoldedChar, PrintableAsciiItselfLettersWithMarksPlainTheRestNothing) {
  const struct {
    char32_t code_point;
    const char* typed;
  } cases[] = {
      {' ', " "}, {'A', "A"}, {'~', "~"}, {'"', "\""},
      {0x00e9, "e"}, {0x00c6, "AE"},
      {0x1f, ""}, {0x7f, ""}, {0x9b, ""}, {0x00a0, ""}, {0x20ac, ""}, {0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(folded_char(c.code_point), c.typed) << "U+" << std::hex << static_cast<unsigned>(c.code_point);
  }
}

// A sheet saved in Windows-1252 folds as the same names typed would.
TEST(TypedText, OneByteCharsetTextFoldsAsUtf8Does) {
  const std::optional<ByteCharset> cp1252 = byte_charset("WINDOWS-1252");
  ASSERT_TRUE(cp1252.has_value());
  const struct {
    std::string_view bytes, typed;
  } cases[] = {
      {"M\xfcLLER", "MuLLER"},
      {"Jos\xe9 M\xfcller \xdfx", "Jose Muller ssx"},
      {"\x8a\x9c\x9f", "SoeY"},      // S caron, oe, Y with diaeresis: only in Windows-1252
      {"\x80" "5\x81", "5"},           // the euro sign, a byte the set leaves out
      {"A\tB\r\n", "AB"},
      {"\xc3\xa9", "A"},               // UTF-8 bytes are two Windows-1252 characters: A tilde, copyright
  };
  for (const auto& c : cases) EXPECT_EQ(typed_text(c.bytes, &*cp1252), c.typed) << c.bytes;
}

}  // namespace
}  // namespace ffl
