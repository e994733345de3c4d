#include "sheet/csv.h"

#include <algorithm>

namespace ffl {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Cursor {
  std::string_view bytes;
  char separator = ',';
  // What ends an unquoted field; a quote there is a fault.
  std::string plain_stops = std::string(1, separator) + "\r\n\"";
  std::size_t pos = 0;

  bool done() const { return pos >= bytes.size(); }
  char next() const { return bytes[pos]; }
};

bool ends_field(const Cursor& in) {
  return in.done() || in.next() == in.separator || in.next() == '\r' || in.next() == '\n';
}

// A quoted field, its opening quote already taken; a doubled quote is one.
std::optional<CsvFault> read_quoted(Cursor& in, std::string& field) {
  for (;;) {
    const std::size_t quote = in.bytes.find('"', in.pos);
    if (quote == std::string_view::npos) return CsvFault::kUnclosedQuote;
    field.append(in.bytes.substr(in.pos, quote - in.pos));
    in.pos = quote + 1;
    if (in.done() || in.next() != '"') break;
    field += '"';
    ++in.pos;
  }
  if (!ends_field(in)) return CsvFault::kStrayQuote;
  return std::nullopt;
}

std::optional<CsvFault> read_plain(Cursor& in, std::string& field) {
  const std::size_t stop = std::min(in.bytes.find_first_of(in.plain_stops, in.pos), in.bytes.size());
  field.assign(in.bytes.substr(in.pos, stop - in.pos));
  in.pos = stop;
  if (!in.done() && in.next() == '"') return CsvFault::kStrayQuote;
  return std::nullopt;
}

std::optional<CsvFault> read_field(Cursor& in, std::string& field) {
  if (!in.done() && in.next() == '"') {
    ++in.pos;
    return read_quoted(in, field);
  }
  return read_plain(in, field);
}

// CR LF, LF or CR.
void skip_line_end(Cursor& in) {
  if (in.next() == '\r' && in.pos + 1 < in.bytes.size() && in.bytes[in.pos + 1] == '\n') ++in.pos;
  ++in.pos;
}

// The fields of one record, up to and over its line end.
std::optional<CsvFault> read_record(Cursor& in, CsvRecord& record) {
  for (;;) {
    std::string field;
    if (const auto fault = read_field(in, field)) return fault;
    record.fields.push_back(std::move(field));
    if (in.done()) return std::nullopt;
    if (in.next() != in.separator) break;
    ++in.pos;
  }
  skip_line_end(in);
  return std::nullopt;
}

}  // namespace

CsvSheet read_csv(std::string_view bytes, char separator) {
  CsvSheet sheet;
  Cursor in{bytes, separator};
  if (bytes.starts_with(kByteOrderMark)) in.pos = kByteOrderMark.size();
  for (long row = 1; !in.done(); ++row) {
    CsvRecord record{row, {}};
    if (const auto fault = read_record(in, record)) {
      sheet.error = CsvError{row, *fault};
      break;
    }
    // A blank row carries nothing but its place, which the rows' numbers keep:
    // a sheet of blank rows is held in no more than its own size.
    if (!is_blank(record)) sheet.records.push_back(std::move(record));
  }
  return sheet;
}

bool is_blank(const CsvRecord& record) {
  return std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& f) { return f.empty(); });
}

std::string_view describe(CsvFault fault) {
  switch (fault) {
    case CsvFault::kUnclosedQuote: return "a quoted field is not closed";
    case CsvFault::kStrayQuote: break;
  }
  return "a quote stands inside a field";
}

std::string csv_field(std::string_view text) {
  // Unquoted, a first field that starts like a byte-order mark would lose it when read.
  const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos && !text.starts_with(kByteOrderMark);
  if (plain) return std::string(text);
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string csv_record(std::span<const std::string> fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += csv_field(fields[i]);
  }
  out += "\r\n";
  return out;
}

}  // namespace ffl
