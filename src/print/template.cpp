#include "print/template.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "numbers/number.h"

namespace ffl {
namespace {

enum class FieldKind { kLiteral, kNumber, kText };

// One field of a template, found where it starts.
struct Field {
  FieldKind kind = FieldKind::kLiteral;
  std::size_t length = 1;     // template characters it takes
  std::size_t positions = 0;  // number positions, or the width of a text field
  bool commas = false;
  bool trailing_sign = false;
};

Field number_field(std::string_view t, std::size_t i) {
  Field f{FieldKind::kNumber};
  std::size_t j = i;
  // A comma belongs to the run only when a "#" follows it.
  while (j < t.size() && (t[j] == '#' || (t[j] == ',' && j + 1 < t.size() && t[j + 1] == '#'))) {
    if (t[j] == ',') f.commas = true;
    ++j;
  }
  f.positions = j - i;
  if (j < t.size() && t[j] == '-') {
    f.trailing_sign = true;
    ++j;
  }
  f.length = j - i;
  return f;
}

Field field_at(std::string_view t, std::size_t i) {
  if (t[i] == '#') return number_field(t, i);
  if (t[i] == '\\') {
    std::size_t j = i + 1;
    while (j < t.size() && t[j] == ' ') ++j;
    if (j < t.size() && t[j] == '\\') {
      const std::size_t width = j - i + 1;
      return Field{FieldKind::kText, width, width};
    }
  }
  return Field{};
}

// Floats this large have no fraction; below it round_half_even is exact.
constexpr float kAllWhole = 8388608.0f;  // 2^23

// The digits of a whole magnitude, grouped by threes with commas if asked,
// written backwards from `end`; returns where they start.
char* digits_before(char* end, double magnitude, bool commas) {
  // As "%.0f" writes it: through the integer digits where the magnitude fits
  // one (it is whole), else every digit of the largest float.
  char plain[64];
  char* plain_end = magnitude < 1.0e18
                        ? std::to_chars(plain, plain + sizeof plain, static_cast<unsigned long long>(magnitude)).ptr
                        : std::to_chars(plain, plain + sizeof plain, magnitude, std::chars_format::fixed, 0).ptr;
  const std::size_t n = static_cast<std::size_t>(plain_end - plain);
  char* at = end;
  for (std::size_t k = 0; k < n; ++k) {
    if (commas && k > 0 && k % 3 == 0) *--at = ',';
    *--at = plain[n - 1 - k];
  }
  return at;
}

void append_number(std::string& line, float value, const Field& f) {
  // Room for every digit of the largest float, its commas, the marks and
  // the sign.
  char buf[96];
  char* const end = buf + sizeof buf;
  char* at = end;
  bool negative = false;
  if (std::isfinite(value)) {
    const double whole = std::fabs(value) < kAllWhole ? static_cast<double>(round_half_even(value)) : value;
    negative = whole < 0;
    at = digits_before(end, std::fabs(whole), f.commas);
  } else {
    negative = value < 0;
    at -= 3;
    std::memcpy(at, std::isnan(value) ? "NAN" : "INF", 3);
  }
  if (negative && !f.trailing_sign) *--at = '-';
  // An infinity fits no field; its mark still takes the field's width at least.
  const auto size = static_cast<std::size_t>(end - at);
  if (size > f.positions || !std::isfinite(value)) *--at = '%';
  const auto body = static_cast<std::size_t>(end - at);
  if (body < f.positions) line.append(f.positions - body, ' ');
  line.append(at, body);
  if (f.trailing_sign) line += negative ? '-' : ' ';
}

void append_text(std::string& line, std::string_view text, std::size_t width) {
  const std::string_view shown = text.substr(0, width);
  line += shown;
  line.append(width - shown.size(), ' ');
}

}  // namespace

std::string format_line(std::string_view tmpl, std::span<const PrintValue> values) {
  std::string line;
  line.reserve(tmpl.size() + 16);
  append_line(line, tmpl, values);
  return line;
}

void append_line(std::string& line, std::string_view tmpl, std::span<const PrintValue> values) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < tmpl.size();) {
    // Everything up to the next field mark as it stands, in one piece.
    std::size_t mark = i;
    while (mark < tmpl.size() && tmpl[mark] != '#' && tmpl[mark] != '\\') ++mark;
    line.append(tmpl, i, mark - i);
    i = mark;
    if (i == tmpl.size()) break;
    const Field f = field_at(tmpl, i);
    if (f.kind == FieldKind::kLiteral) {
      line += tmpl[i++];
      continue;
    }
    const PrintValue* v = next < values.size() ? &values[next] : nullptr;
    ++next;
    if (f.kind == FieldKind::kNumber && v != nullptr && !v->is_text) {
      append_number(line, v->number, f);
    } else if (f.kind == FieldKind::kText && v != nullptr && v->is_text) {
      append_text(line, v->text, f.positions);
    } else {
      line.append(f.length, ' ');
    }
    i += f.length;
  }
}

std::string format_line(std::string_view tmpl, std::initializer_list<PrintValue> values) {
  return format_line(tmpl, std::span<const PrintValue>(values.begin(), values.size()));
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
