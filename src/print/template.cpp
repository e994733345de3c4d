#include "print/template.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "numbers/number.h"

namespace ffl {
namespace {

// Floats this large have no fraction; below it a float rounds to a long.
constexpr float kAllWhole = 8388608.0f;  // 2^23

// The digits of a whole magnitude, grouped by threes with commas if asked,
// written backwards from `end`; returns where they start.
char* digits_before(char* end, unsigned long long magnitude, bool commas) {
  char* at = end;
  for (int k = 0;; ++k) {
    if (commas && k > 0 && k % 3 == 0) *--at = ',';
    *--at = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    if (magnitude == 0) return at;
  }
}

// The same for a float of 2^23 and more, which is whole: as "%.0f" writes
// it, every digit of the largest float too.
char* digits_before(char* end, double magnitude, bool commas) {
  if (magnitude < 1.0e18) return digits_before(end, static_cast<unsigned long long>(magnitude), commas);
  char plain[64];
  const char* plain_end = std::to_chars(plain, plain + sizeof plain, magnitude, std::chars_format::fixed, 0).ptr;
  const auto n = static_cast<std::size_t>(plain_end - plain);
  char* at = end;
  for (std::size_t k = 0; k < n; ++k) {
    if (commas && k > 0 && k % 3 == 0) *--at = ',';
    *--at = plain[n - 1 - k];
  }
  return at;
}

// A float below 2^23 as a whole number: itself, as nearly every value is
// whole already, or rounded.
long whole_of(float value) {
  const long whole = static_cast<long>(value);
  return static_cast<float>(whole) == value ? whole : round_half_even(value);
}

// The number at `out`, in room of blanks: right-aligned in the field's
// positions, or in full after "%" where it needs more.
char* put_number(char* out, float value, const TemplatePiece& f) {
  // Room for every digit of the largest float, its commas, the marks and
  // the sign.
  char buf[kLongestNumber + 8];
  char* const end = buf + sizeof buf;
  char* at = end;
  bool negative = false;
  const bool finite = std::isfinite(value);
  if (std::fabs(value) < kAllWhole) {
    const long whole = whole_of(value);
    negative = whole < 0;
    at = digits_before(end, static_cast<unsigned long long>(negative ? -whole : whole), f.commas);
  } else if (finite) {
    negative = value < 0;
    at = digits_before(end, std::fabs(static_cast<double>(value)), f.commas);
  } else {
    negative = value < 0;
    at -= 3;
    std::memcpy(at, std::isnan(value) ? "NAN" : "INF", 3);
  }
  if (negative && !f.trailing_sign) *--at = '-';
  // An infinity fits no field; its mark still takes the field's width at least.
  const auto size = static_cast<std::size_t>(end - at);
  if (size > f.width || !finite) *--at = '%';
  const auto body = static_cast<std::size_t>(end - at);
  if (body < f.width) out += f.width - body;
  while (at != end) *out++ = *at++;
  if (f.trailing_sign) {
    if (negative) *out = '-';
    ++out;
  }
  return out;
}

// Piece `p` at `out`, in room of piece_room(p) blanks; a field takes
// values[next], which it uses up. Returns the end of the piece.
char* put_piece(char* out, const TemplatePiece& p, std::span<const PrintValue> values, std::size_t& next) {
  if (p.kind == PieceKind::kAsItStands) {
    if (!p.blanks) std::memcpy(out, p.text.data(), p.text.size());
    return out + p.text.size();
  }
  const PrintValue* v = next < values.size() ? &values[next] : nullptr;
  ++next;
  if (p.kind == PieceKind::kNumber && v != nullptr && !v->is_text) return put_number(out, v->number, p);
  if (p.kind == PieceKind::kText && v != nullptr && v->is_text) {
    const std::string_view text = v->text.substr(0, p.width);
    std::transform(text.begin(), text.end(), out, printable);
  }
  // A field without its value stays blank.
  return out + p.text.size();
}

}  // namespace

std::string format_line(std::string_view tmpl, std::span<const PrintValue> values) {
  std::string line;
  std::size_t next = 0;
  for (std::size_t at = 0; at < tmpl.size();) {
    const TemplatePiece p = piece_at(tmpl, at);
    at += p.text.size();
    const std::size_t from = line.size();
    line.resize(from + piece_room(p), ' ');
    line.resize(static_cast<std::size_t>(put_piece(line.data() + from, p, values, next) - line.data()));
  }
  return line;
}

std::string format_line(std::string_view tmpl, std::initializer_list<PrintValue> values) {
  return format_line(tmpl, std::span<const PrintValue>(values.begin(), values.size()));
}

void append_line(std::string& line, const LineTemplate& tmpl, std::span<const PrintValue> values) {
  // The line is written into blanks enough for its longest form, then cut
  // to its length: blanks, the most part of a line, are then not written.
  const std::size_t from = line.size();
  line.resize(from + tmpl.room, ' ');
  char* out = line.data() + from;
  std::size_t next = 0;
  for (const TemplatePiece& p : tmpl.filled()) out = put_piece(out, p, values, next);
  line.resize(static_cast<std::size_t>(out - line.data()));
}

std::string tab_line(std::initializer_list<AtColumn> items) {
  std::string line;
  for (const AtColumn& item : items) {
    if (item.col > 1 && line.size() < static_cast<std::size_t>(item.col - 1)) {
      line.resize(static_cast<std::size_t>(item.col - 1), ' ');
    }
    line += item.text;
  }
  return line;
}

}  // namespace ffl
