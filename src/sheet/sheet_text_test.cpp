/*
 * Checks decode_sheet in both directions, bytes that give text and bytes that are refused, and
 * tests is_utf8 separately at the edges of what UTF-8 allows. Text cases compare the encoding as
 * well as the text, since the same letters can come from several encodings. Refused cases also
 * require the text to be empty.
 */
#include "sheet/sheet_text.h"

#include <gtest/gtest.h>

#include <string>

namespace ffl {
namespace {

using namespace std::string_literals;
using enum SheetEncoding;

struct TextCase {
  const char* what;
  // A string rather than a view or pointer, because UTF-16 input holds NUL bytes; those literals
  // carry the s suffix, without which they would end at the first NUL.
  std::string bytes;
  std::string utf8;
  SheetEncoding encoding;
};

// U with diaeresis is C3 9C in UTF-8, DC in Windows-1252 and ISO-8859-1, 00DC in UTF-16.
const TextCase kTextCases[] = {
    {"UTF-8", "A,M\xC3\x9CLLER\r\n", "A,M\xC3\x9CLLER\r\n", kUtf8},
    {"UTF-8 after its byte-order mark", "\xEF\xBB\xBF" "A\r\n", "A\r\n", kUtf8},
    {"nothing", "", "", kUtf8},
    {"UTF-16 LE", "\xFF\xFE" "M\0\xDC\0\t\0" "1\0\r\0\n\0"s, "M\xC3\x9C\t1\r\n", kUtf16},
    {"UTF-16 BE", "\xFE\xFF" "\0M\0\xDC"s, "M\xC3\x9C", kUtf16},
    {"UTF-16 beyond the first 65536: a surrogate pair", "\xFF\xFE" "\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80", kUtf16},
    {"Windows-1252 letters", "M\xDCLLER,\xE9", "M\xC3\x9CLLER,\xC3\xA9", kWindows1252},
    {"Windows-1252's own: euro sign, Y with diaeresis", "\x80\x9F", "\xE2\x82\xAC\xC5\xB8", kWindows1252},
    {"a byte Windows-1252 leaves undefined is ISO-8859-1's control", "A\x81" "B", "A\xC2\x81" "B", kWindows1252},
    {"one byte that is not UTF-8 makes all of it Windows-1252", "\xC3\x9C\xDC", "\xC3\x83\xC5\x93\xC3\x9C",
     kWindows1252},
    {"a UTF-8 byte-order mark before bytes that are not UTF-8", "\xEF\xBB\xBF\xDC", "\xC3\x9C", kWindows1252},
};

TEST(DecodeSheet, GivesUtf8FromEachEncoding) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.what);
    const SheetText text = decode_sheet(c.bytes);
    EXPECT_FALSE(text.refused);
    EXPECT_EQ(text.utf8, c.utf8);
    EXPECT_EQ(text.encoding, c.encoding);
  }
}

// The first bytes of each kind of file, as the kind writes them.
const std::string kZipHeader = "PK\x03\x04\x14\0\0\0\0\0"s + std::string(16, '\x01') + "\x08\0\0\0"s;
// kZipHeader is 30 bytes, so in the first case the media type ends at byte 84, inside the 128 that
// are searched. The two UTF-16 cases fail differently: one has an odd byte left over, the other a
// high surrogate followed by a letter.
const struct {
  std::string bytes;
  NotText what;
} kRefusals[] = {
    {kZipHeader + "mimetypeapplication/vnd.oasis.opendocument.spreadsheetPK\x03\x04", NotText::kOpenDocument},
    {kZipHeader + "[Content_Types].xml<Types/>PK\x03\x04" + kZipHeader + "xl/workbook.xml", NotText::kExcelWorkbook},
    {kZipHeader + "week.csvOWNER,POS", NotText::kZipArchive},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", NotText::kOldExcelWorkbook},
    {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, NotText::kBinary},
    {"OWNER,POS\r\n1,\0"s, NotText::kBinary},
    {"\xFF\xFE" "A\0B"s, NotText::kBadUtf16},
    {"\xFF\xFE" "\x00\xD8" "A\0"s, NotText::kBadUtf16},
};

TEST(DecodeSheet, TellsWhatIsNoText) {
  for (const auto& c : kRefusals) {
    SCOPED_TRACE(describe(c.what));
    const SheetText text = decode_sheet(c.bytes);
    // Compares the optional with a value, so a case that was not refused at all fails here too.
    EXPECT_EQ(text.refused, c.what);
    EXPECT_EQ(text.utf8, "");
  }
}

// The false cases cover overlong forms of 0x2F in two, three and four bytes, the surrogate D800
// (ED A0 80), 0x110000 just past the last code (F4 90 80 80), and characters cut short or lacking
// a lead byte.
TEST(IsUtf8, TakesOnlyWellFormedCharacters) {
  const struct {
    std::string_view bytes;
    bool utf8;
  } cases[] = {
      {"", true},
      {"plain", true},
      {"\xC3\x9C", true},
      {"\xEF\xBF\xBF", true},
      {"\xF4\x8F\xBF\xBF", true},
      {"\xC0\xAF", false},
      {"\xE0\x80\xAF", false},
      {"\xF0\x80\x80\xAF", false},
      {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false},
      {"\xC3", false},
      {"A\xC3" "A", false},
      {"\x80", false},
      {"\xDC", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_utf8(c.bytes), c.utf8) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace ffl
