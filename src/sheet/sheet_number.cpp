/*
 * Turns a number as typed in a sheet into a plain decimal with a point and no grouping, working on
 * text alone so that no digit is rounded. plain_decimal splits off the sign and the fraction and
 * leaves the whole part to whole_digits; only_mark runs it once with each mark and compares the
 * outcomes.
 */
#include "sheet/sheet_number.h"

#include <cstddef>

namespace ffl {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// True for empty text too, so callers that need a digit must check for emptiness themselves.
bool all_digits(std::string_view text) {
  for (const char c : text) {
    if (!is_digit(c)) return false;
  }
  return true;
}

// The digits of a whole part, its groups (if any) joined; nothing when the
// grouping is not one of threes.
std::optional<std::string> whole_digits(std::string_view whole, char grouping) {
  const std::size_t first = whole.find(grouping);
  if (first == std::string_view::npos) {
    if (!all_digits(whole)) return std::nullopt;
    return std::string(whole);
  }
  // "0,500" is no grouping: a first group never starts with 0.
  const std::string_view lead = whole.substr(0, first);
  if (lead.empty() || lead.size() > 3 || lead[0] == '0' || !all_digits(lead)) return std::nullopt;
  std::string digits(lead);
  // Each step covers one mark and three digits: in "1,234,567" the marks stand at 1 and 5. A
  // trailing mark, as in "1,234,", leaves an empty group and is refused.
  for (std::size_t at = first; at < whole.size(); at += 4) {
    const std::string_view group = whole.substr(at + 1, 3);
    if (whole[at] != grouping || group.size() != 3 || !all_digits(group)) return std::nullopt;
    digits += group;
  }
  return digits;
}

}  // namespace

std::optional<std::string> plain_decimal(std::string_view text, DecimalMark mark) {
  const char decimal = mark == DecimalMark::kPoint ? '.' : ',';
  const char grouping = mark == DecimalMark::kPoint ? ',' : '.';
  std::string out;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    out += text[0];
    text.remove_prefix(1);
  }
  const std::size_t at = text.find(decimal);
  const std::string_view whole = text.substr(0, at);
  const std::string_view fraction = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
  // A second decimal mark or a grouping mark after the first lands in the fraction and fails here,
  // as in "1.2.3".
  if (!all_digits(fraction) || (whole.empty() && fraction.empty())) return std::nullopt;
  const std::optional<std::string> digits = whole_digits(whole, grouping);
  if (!digits) return std::nullopt;
  out += *digits;
  if (at != std::string_view::npos) {
    out += '.';
    out += fraction;
  }
  return out;
}

std::optional<DecimalMark> only_mark(std::string_view text) {
  const bool point = plain_decimal(text, DecimalMark::kPoint).has_value();
  const bool comma = plain_decimal(text, DecimalMark::kComma).has_value();
  if (point == comma) return std::nullopt;
  return point ? DecimalMark::kPoint : DecimalMark::kComma;
}

}  // namespace ffl
