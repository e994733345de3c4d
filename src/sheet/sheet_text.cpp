/*
 * Decides what a sheet file's bytes are and gives them as UTF-8, or says why they are no text.
 * decode_sheet tries the cases in a fixed order: UTF-16 by its mark, then known binary formats,
 * then strict UTF-8, and Windows-1252 for what remains. Both conversions go through convert, which
 * differs between them only in what its callback does with bytes iconv rejects. A refusal is a
 * fresh SheetText, so half-converted text does not leak out.
 */
#include "sheet/sheet_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace ffl {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::string_view kZip = "PK\x03\x04";
constexpr std::string_view kCompoundDocument = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
// An OpenDocument file's first entry, stored uncompressed, is its media type.
constexpr std::string_view kOdsType = "application/vnd.oasis.opendocument.spreadsheet";
// Every .xlsx holds this part; its name stands in the zip's directory.
constexpr std::string_view kXlsxPart = "xl/workbook.xml";

// Plain char may be signed, and then a byte such as 0xC3 would compare as negative; the range
// checks need 0 to 255.
unsigned char byte_at(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

// The length of the UTF-8 character at `i`, or 0 when none starts there.
std::size_t utf8_length(std::string_view bytes, std::size_t i) {
  const unsigned char lead = byte_at(bytes, i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t code = 0;
  // C0 and C1 are left out because they could only start overlong forms of characters below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // A character cut off by the end of the bytes is refused before its missing bytes are read.
  if (i + length > bytes.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte_at(bytes, i + k);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length: the smallest code that needs that many bytes. E0 80 AF decodes to 0x2F,
  // below the 0x800 for three bytes, so it is refused as overlong.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Writes at most three bytes, so the code must not exceed 0xFFFF. The caller here passes a single
// byte: 0x81 becomes C2 81.
void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Owns one iconv descriptor and closes it on every way out of convert. Copying is deleted because
// two owners would close the same descriptor twice.
struct Converter {
  iconv_t cd;
  explicit Converter(const char* from) : cd(iconv_open("UTF-8", from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

enum class Stop { kDone, kBadInput, kNoConverter };

// Converts `bytes` from `from` into `out`. A byte the character set does not
// define is handed to `undefined` (which may append text for it) and passed
// over; without one, it ends the conversion.
template <typename Undefined>
Stop convert(std::string_view bytes, const char* from, std::string& out, Undefined undefined) {
  Converter converter(from);
  if (!converter.ok()) return Stop::kNoConverter;
  // iconv takes a non-const input pointer but does not write through it.
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  char buffer[4096];
  while (in_left > 0) {
    char* to = buffer;
    std::size_t to_left = sizeof buffer;
    const std::size_t done = iconv(converter.cd, &in, &in_left, &to, &to_left);
    // iconv may have produced text before it stopped, so the output is kept whatever the result
    // was.
    out.append(buffer, sizeof buffer - to_left);
    // E2BIG only means the buffer is full: iconv has moved the input pointer on, and the next
    // round carries on from there with an empty buffer. After a success no input is left and the
    // loop ends.
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // iconv leaves the input pointer at the sequence it could not convert, including one cut short
    // at the end. Passing over exactly one byte guarantees progress.
    if (!undefined(out, static_cast<unsigned char>(*in))) return Stop::kBadInput;
    ++in;
    --in_left;
  }
  return Stop::kDone;
}

SheetText refused(NotText what) {
  SheetText text;
  text.refused = what;
  return text;
}

std::optional<NotText> not_text(std::string_view bytes) {
  // Must come before the NUL test, since zip files usually hold NUL bytes and would be reported as
  // merely binary. The OpenDocument type is sought only near the start, where the first entry
  // lies; the workbook part's name may stand anywhere.
  if (bytes.starts_with(kZip)) {
    if (bytes.substr(0, 128).find(kOdsType) != std::string_view::npos) return NotText::kOpenDocument;
    if (bytes.find(kXlsxPart) != std::string_view::npos) return NotText::kExcelWorkbook;
    return NotText::kZipArchive;
  }
  if (bytes.starts_with(kCompoundDocument)) return NotText::kOldExcelWorkbook;
  if (bytes.find('\0') != std::string_view::npos) return NotText::kBinary;
  return std::nullopt;
}

SheetText from_utf16(std::string_view bytes, const char* from) {
  SheetText text;
  text.encoding = SheetEncoding::kUtf16;
  switch (convert(bytes, from, text.utf8, [](std::string&, unsigned char) { return false; })) {
    case Stop::kDone: return text;
    case Stop::kBadInput: return refused(NotText::kBadUtf16);
    case Stop::kNoConverter: break;
  }
  return refused(NotText::kNoConverter);
}

}  // namespace

bool is_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8_length(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

SheetText decode_sheet(std::string_view bytes) {
  // UTF-16 has to be settled before not_text, because its plain letters carry a NUL byte each and
  // would pass for a binary file.
  if (bytes.starts_with(kUtf16LeMark)) return from_utf16(bytes.substr(kUtf16LeMark.size()), "UTF-16LE");
  if (bytes.starts_with(kUtf16BeMark)) return from_utf16(bytes.substr(kUtf16BeMark.size()), "UTF-16BE");
  if (const std::optional<NotText> what = not_text(bytes)) return refused(*what);
  // Removed before the UTF-8 test, so the mark is also gone when the rest turns out to be
  // Windows-1252.
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  SheetText text;
  if (is_utf8(bytes)) {
    text.utf8 = std::string(bytes);
    return text;
  }
  text.encoding = SheetEncoding::kWindows1252;
  // The five bytes Windows-1252 leaves undefined are read as ISO-8859-1
  // reads them: control characters, which no name keeps.
  const auto as_latin1 = [](std::string& out, unsigned char byte) {
    append_utf8(out, byte);
    return true;
  };
  // as_latin1 accepts every byte, so a missing converter is the one way this can fail.
  if (convert(bytes, "WINDOWS-1252", text.utf8, as_latin1) != Stop::kDone) return refused(NotText::kNoConverter);
  return text;
}

std::string_view describe(NotText what) {
  switch (what) {
    case NotText::kOpenDocument: return "an OpenDocument spreadsheet (.ods)";
    case NotText::kExcelWorkbook: return "an Excel workbook (.xlsx)";
    case NotText::kOldExcelWorkbook: return "an Excel 97-2003 workbook (.xls)";
    case NotText::kZipArchive: return "a zip archive";
    case NotText::kBinary: return "a binary file (a picture or a program, say)";
    case NotText::kBadUtf16: return "a file that starts as UTF-16 text but is not";
    case NotText::kNoConverter: break;
  }
  return "a file in a character set this system cannot convert";
}

}  // namespace ffl
