#include "text/charset.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ffl {
namespace {

struct Byte {
  unsigned char byte;
  char32_t character;
};

// A few bytes of each set, from their code charts; 0 where a byte is no
// character.
TEST(ByteCharset, EachSetAsItsChartHasIt) {
  const struct {
    const char* name;
    std::vector<Byte> bytes;
  } sets[] = {
      {"ISO-8859-1", {{0x41, 'A'}, {0x80, 0}, {0x9f, 0}, {0xa0, 0xa0}, {0xa4, 0xa4}, {0xc0, 0xc0}, {0xe9, 0xe9},
                      {0xff, 0xff}}},
      {"ISO-8859-15", {{0xa4, 0x20ac}, {0xa6, 0x160}, {0xbc, 0x152}, {0xbe, 0x178}, {0xe9, 0xe9}}},
      {"WINDOWS-1252", {{0x80, 0x20ac}, {0x81, 0}, {0x8a, 0x160}, {0x8d, 0}, {0x9c, 0x153}, {0x9f, 0x178},
                        {0xe9, 0xe9}}},
  };
  for (const auto& set : sets) {
    const std::optional<ByteCharset> got = byte_charset(set.name);
    ASSERT_TRUE(got.has_value()) << set.name;
    for (const Byte& b : set.bytes) {
      EXPECT_EQ(byte_character(*got, b.byte), b.character) << set.name << " byte " << std::hex << +b.byte;
    }
  }
  EXPECT_FALSE(byte_charset("NO-SUCH-SET").has_value());
}

// The locale's set as nl_langinfo(CODESET) names it: UTF-8 (or a name iconv
// does not know) is read as UTF-8, the C locale's ASCII as ISO-8859-1.
TEST(KeyboardCharset, TheLocalesSetOrUtf8) {
  const struct {
    const char* codeset;
    char32_t e9;  // what the byte E9 is; 0: read as UTF-8
  } cases[] = {
      {"UTF-8", 0}, {"utf8", 0}, {"NO-SUCH-SET", 0},
      {"ANSI_X3.4-1968", 0xe9}, {"ISO-8859-1", 0xe9}, {"ISO-8859-15", 0xe9},
      {"KOI8-R", 0x0418},  // Cyrillic I: no letter to fold, but read right
  };
  for (const auto& c : cases) {
    const std::optional<ByteCharset> got = keyboard_charset(c.codeset);
    EXPECT_EQ(got.has_value(), c.e9 != 0) << c.codeset;
    if (got) {
      EXPECT_EQ(byte_character(*got, 0xe9), c.e9) << c.codeset;
    }
  }
  // The C locale's set is Latin-1 through and through, the euro sign's byte too.
  const std::optional<ByteCharset> c_locale = keyboard_charset("ANSI_X3.4-1968");
  ASSERT_TRUE(c_locale.has_value());
  EXPECT_EQ(byte_character(*c_locale, 0xa4), 0xa4u);
}

}  // namespace
}  // namespace ffl
