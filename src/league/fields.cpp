#include "league/fields.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "errors/errors.h"
#include "numbers/number.h"

namespace ffl {
namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool ends_text(char c) { return c == ',' || is_line_end(c); }
bool ends_number(char c) { return ends_text(c) || c == ' '; }

// Blanks before a field are skipped, but not line ends: a line end ends a
// field as a comma does, so a comma right before one leaves an empty field.
// When nothing is left the field would be read past the end of the file.
void start_field(FieldReader& in) {
  while (in.pos < in.data.size() && in.data[in.pos] == ' ') ++in.pos;
  if (in.pos >= in.data.size()) fail(kReadPastEnd);
}

// Drops whatever is left of a field, then its separator: a comma or one line
// end, CR LF counting as one.
void skip_to_separator(FieldReader& in) {
  const std::string_view d = in.data;
  while (in.pos < d.size() && !ends_text(d[in.pos])) ++in.pos;
  if (in.pos >= d.size()) return;
  const bool cr = d[in.pos] == '\r';
  ++in.pos;
  if (cr && in.pos < d.size() && d[in.pos] == '\n') ++in.pos;
}

// Fixed notation when it is short, otherwise scientific; a non-whole value
// always shows a decimal point so that it reads as what it is.
template <typename T>
std::string shortest(T value) {
  constexpr std::size_t kLongestFixed = 16;
  char buf[512];
  auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed).ptr;
  std::string out(buf, end);
  if (std::trunc(value) == value || out.size() <= kLongestFixed) return out;
  end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
  out.assign(buf, end);
  if (out.find('.') == std::string::npos) out.insert(out.find('e'), ".0");
  return out;
}

// A control byte in a file (a NUL, a tab, a line end inside quotes) is kept
// as a blank, so that a save writes the file back as plain ASCII. The text
// takes the place of what `text` held, in its room where that is enough.
void take_text(std::string_view bytes, std::string& text) {
  text.resize(bytes.size());
  std::transform(bytes.begin(), bytes.end(), text.begin(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f ? ' ' : c;
  });
}

}  // namespace

void read_text_field(FieldReader& in, std::string& text) {
  start_field(in);
  const std::string_view d = in.data;
  if (d[in.pos] == '"') {
    const std::size_t close = d.find('"', in.pos + 1);
    if (close == std::string_view::npos) {
      // An unclosed quote takes the rest of the file; the next read fails.
      take_text(d.substr(in.pos + 1), text);
      in.pos = d.size();
      return;
    }
    take_text(d.substr(in.pos + 1, close - in.pos - 1), text);
    in.pos = close + 1;
    skip_to_separator(in);
    return;
  }
  const std::size_t begin = in.pos;
  while (in.pos < d.size() && !ends_text(d[in.pos])) ++in.pos;
  take_text(d.substr(begin, in.pos - begin), text);
  skip_to_separator(in);
}

std::string read_text_field(FieldReader& in) {
  std::string text;
  read_text_field(in, text);
  return text;
}

float read_number_field(FieldReader& in) {
  start_field(in);
  const std::string_view d = in.data;
  // Nearly every number ends where its field does: read in one pass. Else
  // the field is what comes before its end, as always.
  const NumberRead n = read_number(d.substr(in.pos));
  float value = n.value;
  if (const std::size_t end = in.pos + n.end; n.end > 0 && (end == d.size() || ends_number(d[end]))) {
    in.pos = end;
  } else {
    const std::size_t begin = in.pos;
    while (in.pos < d.size() && !ends_number(d[in.pos])) ++in.pos;
    value = parse_number(d.substr(begin, in.pos - begin));
  }
  skip_to_separator(in);
  return value;
}

char* put_decimal(char* out, float value) {
  // Below 2^24 every whole float is itself, in as many digits as it has, and
  // reads back exactly. (The range is looked at first: a NaN converts to no
  // whole number.)
  if (std::fabs(value) < 16777216.0f) {
    const long whole = static_cast<long>(value);
    if (static_cast<float>(whole) == value) return std::to_chars(out, out + kLongestDecimal, whole).ptr;
  }
  // Neither can be read back; a sum that overflowed keeps the largest value.
  if (std::isnan(value)) {
    *out = '0';
    return out + 1;
  }
  if (std::isinf(value)) value = value < 0 ? -FLT_MAX : FLT_MAX;
  std::string text = shortest(value);
  // The reader goes through double; in the rare case that rounds differently,
  // the double's own digits, which it reads exactly, are written instead.
  if (parse_number(text) != value) text = shortest(static_cast<double>(value));
  return std::copy(text.begin(), text.end(), out);
}

void append_decimal(std::string& out, float value) {
  const std::size_t from = out.size();
  out.resize(from + kLongestDecimal);
  out.resize(static_cast<std::size_t>(put_decimal(out.data() + from, value) - out.data()));
}

std::string decimal(float value) {
  std::string out;
  append_decimal(out, value);
  return out;
}

char* put_quoted(char* out, std::string_view text) {
  *out++ = '"';
  out = std::transform(text.begin(), text.end(), out, [](char c) { return c == '"' ? '\'' : c; });
  *out++ = '"';
  return out;
}

void append_quoted(std::string& out, std::string_view text) {
  const std::size_t from = out.size();
  out.resize(from + text.size() + 2);
  put_quoted(out.data() + from, text);
}

std::string quoted_text(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  append_quoted(out, text);
  return out;
}

}  // namespace ffl
