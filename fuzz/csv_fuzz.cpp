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

// Rows are the records' places: blank rows inside are kept, so none is skipped.
void require_rows_in_order(const std::vector<CsvRecord>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) fuzz::require(records[i].row == static_cast<long>(i) + 1);
}

void require_rewrite_reads_back(std::string_view bytes) {
  const CsvSheet sheet = read_csv(bytes);
  require_rows_in_order(sheet.records);
  if (sheet.error) {
    // Blank rows just before the fault are dropped with the tail.
    fuzz::require(sheet.error->row > static_cast<long>(sheet.records.size()));
    return;
  }
  fuzz::require(sheet.records.empty() || !is_blank(sheet.records.back()));
  const std::string once = written(sheet.records);
  const CsvSheet again = read_csv(once);
  fuzz::require(!again.error && again.records == sheet.records);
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
  while (!records.empty() && is_blank(records.back())) records.pop_back();
  return records;
}

void require_records_read_back(std::string_view bytes) {
  const std::vector<CsvRecord> records = records_of(bytes);
  const CsvSheet sheet = read_csv(written(records));
  fuzz::require(!sheet.error && sheet.records == records);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  require_rewrite_reads_back(bytes);
  require_records_read_back(bytes);
  return 0;
}
