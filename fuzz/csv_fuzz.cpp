// Comma-separated sheets: whatever reads without a fault is written and read
// back to the same records, and any records written read back as they were.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/records_check.h"
#include "sheet/csv.h"

namespace {

using namespace ffl;

std::string written(const std::vector<CsvRecord>& records) {
  std::string out;
  for (const CsvRecord& r : records) out += csv_record(r.fields);
  return out;
}

// Rows are the records' places in the sheet: in order, the blank rows
// between them counted but not kept.
void require_rows_in_order(const std::vector<CsvRecord>& records) {
  long last = 0;
  for (const CsvRecord& r : records) {
    fuzz::require(r.row > last && !is_blank(r));
    last = r.row;
  }
}

std::vector<std::vector<std::string>> fields_of(const std::vector<CsvRecord>& records) {
  std::vector<std::vector<std::string>> fields;
  for (const CsvRecord& r : records) fields.push_back(r.fields);
  return fields;
}

void require_rewrite_reads_back(std::string_view bytes) {
  const CsvSheet sheet = read_csv(bytes);
  require_rows_in_order(sheet.records);
  if (sheet.error) {
    fuzz::require(sheet.records.empty() || sheet.error->row > sheet.records.back().row);
    return;
  }
  // Written again without the blank rows: the same records, one a row.
  const std::string once = written(sheet.records);
  const CsvSheet again = read_csv(once);
  fuzz::require(!again.error && fields_of(again.records) == fields_of(sheet.records));
  for (std::size_t i = 0; i < again.records.size(); ++i) fuzz::require(again.records[i].row == static_cast<long>(i) + 1);
  fuzz::require(written(again.records) == once);
}

// Records made from the bytes: 0x01 ends a record, NUL ends a field.
std::vector<CsvRecord> records_of(std::string_view bytes) {
  std::vector<CsvRecord> records(1);
  records.back().fields.emplace_back();
  for (const char c : bytes) {
    if (c == '\x01') {
      records.emplace_back().fields.emplace_back();
    } else if (c == '\0') {
      records.back().fields.emplace_back();
    } else {
      records.back().fields.back() += c;
    }
  }
  for (std::size_t i = 0; i < records.size(); ++i) records[i].row = static_cast<long>(i) + 1;
  return records;
}

// Written, then read: the records with text, at their rows.
void require_records_read_back(std::string_view bytes) {
  const std::vector<CsvRecord> records = records_of(bytes);
  std::vector<CsvRecord> with_text;
  for (const CsvRecord& r : records) {
    if (!is_blank(r)) with_text.push_back(r);
  }
  const CsvSheet sheet = read_csv(written(records));
  fuzz::require(!sheet.error && sheet.records == with_text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  require_rewrite_reads_back(bytes);
  require_records_read_back(bytes);
  return 0;
}
