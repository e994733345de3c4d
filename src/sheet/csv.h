#pragma once
// Comma-separated sheets as spreadsheets write and read them: records of
// text fields, a field quoted when it holds a comma, a double quote or a line
// break. Pure: bytes in, records out, and back.
//
// Reading takes what any spreadsheet's export gives: fields separated by a
// comma or by another character (a semicolon, a tab), CR LF, LF or a lone CR
// ending a record, a UTF-8 byte-order mark, line breaks inside quoted
// fields, blank rows (those below the last with text, cells that hold a
// formula giving nothing, for one), and no line end after the last record.
// Each record keeps its row in the sheet for messages.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ffl {

struct CsvRecord {
  // 1-based, as the spreadsheet numbers its rows: a record whose quoted
  // field holds a line break is still one row, and blank rows are counted.
  long row = 0;
  std::vector<std::string> fields;

  bool operator==(const CsvRecord&) const = default;
};

enum class CsvFault {
  kUnclosedQuote,  // a quoted field runs to the end of the bytes
  kStrayQuote,     // a quote inside an unquoted field, or text after a closing one
};

struct CsvError {
  long row = 0;  // the row of the record that holds the faulty field
  CsvFault fault = CsvFault::kStrayQuote;

  bool operator==(const CsvError&) const = default;
};

struct CsvSheet {
  // Every record with text, up to the error if there is one; blank rows
  // are only counted.
  std::vector<CsvRecord> records;
  std::optional<CsvError> error;
};

CsvSheet read_csv(std::string_view bytes, char separator = ',');

// True when no field of the record holds any text: a blank row.
bool is_blank(const CsvRecord& record);

// What the fault is, in a few words for a message.
std::string_view describe(CsvFault fault);

// The field as written: as it stands, or between double quotes with each
// quote doubled when it holds a comma, a quote, a CR or an LF (or starts
// with the bytes of a byte-order mark).
std::string csv_field(std::string_view text);

// One record: its fields joined by commas, ended by CR LF.
std::string csv_record(std::span<const std::string> fields);

}  // namespace ffl
