/*
 * Checks plain_decimal and only_mark against one table, where each text is read with both marks. A
 * row's last column follows from the two before it: a mark is told only when exactly one reading
 * succeeds.
 */
#include "sheet/sheet_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ffl {
namespace {

using enum DecimalMark;

// Each text as it reads with a decimal point and with a decimal comma
// ("-" where it does not), and the one mark it tells.
struct Case {
  // "1,234" shows why both readings are kept: it is 1234 with a point and 1.234 with a comma, so
  // it tells no mark.
  std::string_view text;
  const char* with_point;
  const char* with_comma;
  std::optional<DecimalMark> only;
};

const Case kCases[] = {
    {"12", "12", "12", std::nullopt},
    {"-3", "-3", "-3", std::nullopt},
    {"+7", "+7", "+7", std::nullopt},
    {"12.5", "12.5", "-", kPoint},
    {"12,5", "-", "12.5", kComma},
    {"1,234", "1234", "1.234", std::nullopt},
    {"1.234", "1.234", "1234", std::nullopt},
    {"1,234.50", "1234.50", "-", kPoint},
    {"1.234,50", "-", "1234.50", kComma},
    {"-1,234,567.5", "-1234567.5", "-", kPoint},
    {"1,234,567", "1234567", "-", kPoint},
    {"1234,567", "-", "1234.567", kComma},
    {"12,34", "-", "12.34", kComma},
    {"0,500", "-", "0.500", kComma},
    {",5", "-", ".5", kComma},
    {".5", ".5", "-", kPoint},
    {"12.", "12.", "-", kPoint},
    {"1,23,456", "-", "-", std::nullopt},
    {"1,234,", "-", "-", std::nullopt},
    {"1.2.3", "-", "-", std::nullopt},
    {"1 234", "-", "-", std::nullopt},
    {"", "-", "-", std::nullopt},
    {"-", "-", "-", std::nullopt},
    {".", "-", "-", std::nullopt},
    {"1e3", "-", "-", std::nullopt},
    {"--1", "-", "-", std::nullopt},
};

// Maps a failed reading to "-", which cannot be mistaken for a result, since plain_decimal refuses
// a sign without digits.
std::string shown(const std::optional<std::string>& plain) { return plain ? *plain : "-"; }

TEST(SheetNumber, ReadsWithEitherMarkAndTellsTheOnlyOne) {
  for (const Case& c : kCases) {
    // Adds the text to any failure message below, as the loop runs every row through the same
    // lines.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shown(plain_decimal(c.text, kPoint)), c.with_point);
    EXPECT_EQ(shown(plain_decimal(c.text, kComma)), c.with_comma);
    EXPECT_EQ(only_mark(c.text), c.only);
  }
}

}  // namespace
}  // namespace ffl
