#pragma once
// A sheet file's bytes as UTF-8 text, in whatever encoding a spreadsheet
// saved them: UTF-8 with or without a byte-order mark, UTF-16 (little or big
// endian) after its byte-order mark, and any other bytes that are not UTF-8
// as Windows-1252 (a superset of ISO-8859-1 for letters). Files that are no
// text at all, such as a workbook saved in the spreadsheet's own format, are
// told apart so that a message can say what they are. Pure: bytes in, text
// out (the character sets are glibc's iconv).

#include <optional>
#include <string>
#include <string_view>

namespace ffl {

enum class SheetEncoding { kUtf8, kUtf16, kWindows1252 };

enum class NotText {
  kOpenDocument,  // a zip whose first entry names an OpenDocument spreadsheet (.ods)
  kExcelWorkbook,  // a zip with the parts of an Excel workbook (.xlsx)
  kOldExcelWorkbook,  // a compound document, as Excel 97-2003 saves (.xls)
  kZipArchive,  // any other zip
  kBinary,  // a NUL byte outside UTF-16: a picture, a program
  kBadUtf16,  // a UTF-16 byte-order mark, then no UTF-16
  kNoConverter,  // this system's iconv lacks the character set
};

struct SheetText {
  std::string utf8;  // without a byte-order mark
  SheetEncoding encoding = SheetEncoding::kUtf8;
  std::optional<NotText> refused;  // then no text
};

SheetText decode_sheet(std::string_view bytes);

// What the file is, in a few words for a message ("an Excel workbook (.xlsx)").
std::string_view describe(NotText what);

// True when the bytes are UTF-8 throughout: no overlong form, no surrogate,
// nothing beyond U+10FFFF.
bool is_utf8(std::string_view bytes);

}  // namespace ffl
