#include "numbers/number.h"

#include <algorithm>
#include <climits>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

namespace ffl {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Each exact in a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

std::size_t skip_blanks(std::string_view s, std::size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

std::size_t skip_digits(std::string_view s, std::size_t i) {
  while (i < s.size() && is_digit(s[i])) ++i;
  return i;
}

// The same, the digits going on `whole` as they are passed: exact while
// there are at most 15 of them in all (beyond, it wraps and is not used).
std::size_t take_digits(std::string_view s, std::size_t i, std::uint64_t& whole) {
  for (; i < s.size() && is_digit(s[i]); ++i) whole = whole * 10 + static_cast<std::uint64_t>(s[i] - '0');
  return i;
}

// For a number too far from 1 for a double: whether it is too small rather
// than too large, judged by the power of ten of its first non-zero digit
// moved by its exponent. `number` is an optional "-", digits with an optional
// point and fraction, and an optional "e" exponent.
bool below_smallest(std::string_view number) {
  if (number[0] == '-') number.remove_prefix(1);
  const std::size_t e = std::min(number.find('e'), number.size());
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction = mantissa.substr(std::min(point + 1, mantissa.size()));

  long place = 0;
  if (const std::size_t first = whole.find_first_not_of('0'); first != std::string_view::npos) {
    place = static_cast<long>(whole.size() - first) - 1;
  } else if (const std::size_t first_frac = fraction.find_first_not_of('0'); first_frac != std::string_view::npos) {
    place = -static_cast<long>(first_frac) - 1;
  } else {
    return true;  // all zeros: nothing is nearer to 0
  }
  // The exponent may have any number of digits; far beyond a double it saturates.
  long exponent = 0;
  std::string_view digits = number.substr(std::min(e + 1, number.size()));
  const bool exp_negative = !digits.empty() && digits[0] == '-';
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
  for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
  if (exp_negative) exponent = -exponent;
  return place + exponent < 0;
}

}  // namespace

float parse_number(std::string_view line) { return read_number(line).value; }

NumberRead read_number(std::string_view line) {
  std::size_t i = skip_blanks(line, 0);
  const std::size_t start = i;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  const std::size_t int_begin = i;
  std::uint64_t whole = 0;
  i = take_digits(line, i, whole);
  std::size_t mantissa_digits = i - int_begin;
  std::size_t fraction_digits = 0;
  if (i < line.size() && line[i] == '.') {
    const std::size_t frac_begin = i + 1;
    const std::size_t frac_end = take_digits(line, frac_begin, whole);
    fraction_digits = frac_end - frac_begin;
    mantissa_digits += fraction_digits;
    i = frac_end;
  }
  if (mantissa_digits == 0) return {};
  std::size_t end = i;
  // An exponent counts only when digits follow it; "12E" is just 12.
  if (i < line.size() && (line[i] == 'E' || line[i] == 'e' || line[i] == 'D' || line[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) ++j;
    const std::size_t exp_end = skip_digits(line, j);
    if (exp_end > j) end = exp_end;
  }

  // Few digits and no exponent, as nearly every number in the files is: the
  // digits as a whole number below 10^15 are exact in a double, and so is a
  // power of ten up to 10^15, so their quotient is correctly rounded, the
  // same double from_chars finds.
  if (end == i && mantissa_digits <= 15) {
    double value = static_cast<double>(whole);
    if (fraction_digits > 0) value /= kPowersOfTen[fraction_digits];
    return {static_cast<float>(line[start] == '-' ? -value : value), end};
  }

  // from_chars knows neither a leading "+" nor the exponent letter D.
  std::string number(line.substr(start, end - start));
  if (number[0] == '+') number.erase(0, 1);
  for (char& c : number) {
    if (c == 'D' || c == 'd' || c == 'E') c = 'e';
  }
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)ptr;
  const bool negative = number[0] == '-';
  if (ec == std::errc::result_out_of_range) {
    if (below_smallest(number)) return {negative ? -0.0f : 0.0f, end};
    return {negative ? -FLT_MAX : FLT_MAX, end};
  }
  if (value > FLT_MAX) return {FLT_MAX, end};
  if (value < -FLT_MAX) return {-FLT_MAX, end};
  return {static_cast<float>(value), end};
}

std::string parse_text(std::string_view line) {
  const std::size_t i = skip_blanks(line, 0);
  if (i < line.size() && line[i] == '"') {
    const std::size_t close = line.find('"', i + 1);
    if (close == std::string_view::npos) return std::string(line.substr(i + 1));
    return std::string(line.substr(i + 1, close - i - 1));
  }
  const std::size_t comma = line.find(',', i);
  return std::string(line.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
}

long round_half_even(float value) {
  const double v = value;
  if (!(std::fabs(v) < 9.0e18)) return v < 0 ? LONG_MIN : LONG_MAX;
  const double whole = std::floor(v);
  const double diff = v - whole;
  // Whole and below 9e18, it is exact as a long.
  const long rounded = static_cast<long>(whole);
  return diff > 0.5 || (diff == 0.5 && (rounded & 1) != 0) ? rounded + 1 : rounded;
}

long exact_choice(float value, long last) {
  for (long n = 1; n <= last; ++n) {
    if (value == static_cast<float>(n)) return n;
  }
  return 0;
}

std::string standard_number(float value) {
  // to_chars writes what "%.0f" and "%.7G" wrote, without a format string to
  // read for each number; only its letters are lower case.
  char buf[32];
  buf[0] = value < 0 ? '-' : ' ';
  const double magnitude = std::fabs(static_cast<double>(value));
  char* end = buf + 1;
  if (magnitude == std::floor(magnitude) && magnitude < 1.0e7) {
    end = std::to_chars(end, std::end(buf) - 1, static_cast<long>(magnitude)).ptr;
  } else {
    end = std::to_chars(end, std::end(buf) - 1, magnitude, std::chars_format::general, 7).ptr;
    for (char* c = buf + 1; c != end; ++c) {
      if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
    }
  }
  *end++ = ' ';
  return std::string(buf, end);
}

std::string bare_number(float value) {
  std::string text = standard_number(value);
  text.pop_back();
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

}  // namespace ffl
