#include "print/template.h"

#include <charconv>
#include <cmath>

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

// The digits of a whole magnitude, grouped by threes with commas if asked.
std::string digits(double magnitude, bool commas) {
  // As "%.0f" writes it: through the integer digits where the magnitude fits
  // one (it is whole), else every digit of the largest float.
  char buf[64];
  char* end = magnitude < 1.0e18
                        ? std::to_chars(buf, buf + sizeof buf, static_cast<unsigned long long>(magnitude)).ptr
                        : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, 0).ptr;
  const std::string plain(buf, static_cast<std::size_t>(end - buf));
  if (!commas) return plain;
  std::string grouped;
  for (std::size_t k = 0; k < plain.size(); ++k) {
    if (k > 0 && (plain.size() - k) % 3 == 0) grouped += ',';
    grouped += plain[k];
  }
  return grouped;
}

std::string format_number(float value, const Field& f) {
  std::string body;
  bool negative = false;
  if (std::isfinite(value)) {
    const double whole = std::fabs(value) < kAllWhole ? static_cast<double>(round_half_even(value)) : value;
    negative = whole < 0;
    body = digits(std::fabs(whole), f.commas);
  } else {
    negative = value < 0;
    body = std::isnan(value) ? "NAN" : "INF";
  }
  if (negative && !f.trailing_sign) body.insert(0, 1, '-');
  // An infinity fits no field; its mark still takes the field's width at least.
  if (body.size() > f.positions || !std::isfinite(value)) body.insert(0, 1, '%');
  if (body.size() < f.positions) body.insert(0, f.positions - body.size(), ' ');
  if (f.trailing_sign) body += negative ? '-' : ' ';
  return body;
}

std::string format_text(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace

std::string format_line(std::string_view tmpl, std::span<const PrintValue> values) {
  std::string line;
  std::size_t next = 0;
  for (std::size_t i = 0; i < tmpl.size();) {
    const Field f = field_at(tmpl, i);
    if (f.kind == FieldKind::kLiteral) {
      line += tmpl[i++];
      continue;
    }
    const PrintValue* v = next < values.size() ? &values[next] : nullptr;
    ++next;
    if (f.kind == FieldKind::kNumber && v != nullptr && !v->is_text) {
      line += format_number(v->number, f);
    } else if (f.kind == FieldKind::kText && v != nullptr && v->is_text) {
      line += format_text(v->text, f.positions);
    } else {
      line.append(f.length, ' ');
    }
    i += f.length;
  }
  return line;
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
