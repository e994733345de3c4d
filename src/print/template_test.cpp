#include "print/template.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace ffl {
namespace {

struct Case {
  std::string_view tmpl;
  // A text value is only a view. The cases use string literals, which last as long as the program,
  // so the vector may keep them.
  std::vector<PrintValue> values;
  std::string_view line;
};

void expect_lines(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The vector goes to the span overload, while the report-line tests below call the one for an
    // initializer list. All cases fail at this one line, so the message names the template.
    EXPECT_EQ(format_line(c.tmpl, c.values), c.line) << "template \"" << c.tmpl << '"';
  }
}

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(FormatLine, NumberFields) {
  // Commas in the template count as positions: "#,###,###" has nine, so "-1,000" gets three blanks
  // before it. A trailing "-" is a tenth kind of column apart from the run: it stays blank for
  // 1234 and 0, so the digits line up whatever the sign.
  expect_lines({
      {"###", {7}, "  7"},
      {"###", {-12}, "-12"},
      {"#,###", {1234}, "1,234"},
      {"#,###", {12}, "   12"},
      {"##,###", {999}, "   999"},
      {"#,###,###", {1234567}, "1,234,567"},
      {"#,###,###", {-1000}, "   -1,000"},
      {"###,###-", {-1234}, "  1,234-"},
      {"###,###-", {1234}, "  1,234 "},
      {"###,###-", {0}, "      0 "},
  });
}

// Halves go to the even neighbour; nothing that rounds to 0 shows a minus.
TEST(FormatLine, NumbersAreRoundedToWholeOnes) {
  // Rounding comes before grouping: 999.5 goes to the even 1000, which then needs the comma and
  // fills all five positions. The sign is taken from the rounded value, so -0.4 shows none in
  // either place.
  expect_lines({
      {"###", {2.5f}, "  2"},
      {"###", {3.5f}, "  4"},
      {"###", {-2.5f}, " -2"},
      {"###", {2.6f}, "  3"},
      {"#,###", {999.5f}, "1,000"},
      {"###", {-0.4f}, "  0"},
      {"##-", {-0.4f}, " 0 "},
  });
}

TEST(FormatLine, AnOverflowingNumberPushesTheRestRight) {
  // The width is tested with the leading minus and the commas included: "-12" is three characters
  // in two positions, so it gets the mark. A trailing sign is left out of that test and added
  // last, after any padding. 2^34 is beyond the range where floats have fractions and skips the
  // rounding.
  expect_lines({
      {"###", {5000}, "%5000"},
      {"## X", {123}, "%123 X"},
      {"##", {-12}, "%-12"},
      {"##,###", {123456}, "%123,456"},
      {"###,###-", {-1234567}, "%1,234,567-"},
      {"##", {17179869184.0f}, "%17179869184"},  // 2^34
      {"###", {kInf}, "%INF"},
      {"###,###-", {-kInf}, "   %INF-"},  // the mark is right-aligned in a wider field
      {"######", {std::nanf("")}, "  %NAN"},
  });
}

// Whole numbers of any size a float reaches, every digit as "%.0f" wrote it.
TEST(FormatLine, WholeNumbersAsPrintfWroteThem) {
  const std::string tmpl(40, '#');
  std::uint32_t bits = 777;
  for (int i = 0; i < 20000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    float value = std::bit_cast<float>(bits);
    if (!std::isfinite(value)) continue;
    // Below 2^23 a float may have a fraction; a whole one is taken as it is.
    if (std::fabs(value) < 8388608.0f) value = std::trunc(value);
    char printed[64];
    std::snprintf(printed, sizeof printed, "%40.0f", static_cast<double>(value) == 0 ? 0.0 : static_cast<double>(value));
    ASSERT_EQ(format_line(tmpl, {value}), printed) << bits;
  }
}

TEST(FormatLine, TextFields) {
  // The width includes both backslashes: 14 blanks between them make 16 columns, which cuts the
  // alphabet after "P". In the last case the first two backslashes close a field, so the third
  // opens a new one, three wide.
  expect_lines({
      {R"(\  \)", {"AB"}, "AB  "},
      {R"(\ \)", {""}, "   "},
      {R"(\              \)", {"ABCDEFGHIJKLMNOPQRST"}, "ABCDEFGHIJKLMNOP"},
      {R"(\\)", {"DF"}, "DF"},
      {R"(\\)", {"Q"}, "Q "},
      {R"(\\)", {"ABC"}, "AB"},
      {R"(\\\ \)", {"QB", "X"}, "QBX  "},
  });
}

// Everything that is not a field is written as it stands.
TEST(FormatLine, OtherCharactersStandAsTheyAre) {
  // A backslash opens a field only if nothing but blanks stands before the next backslash;
  // otherwise it is printed. A comma needs a "#" on both sides, and a "-" ahead of a run is plain
  // text.
  expect_lines({
      {"OWNR  ", {}, "OWNR  "},
      {"## X  ", {5}, " 5 X  "},
      {"A##", {5}, "A 5"},
      {R"(PASS\REC ##)", {7}, R"(PASS\REC  7)"},
      {R"(\  ##)", {7}, R"(\   7)"},
      {"-## ,", {5}, "- 5 ,"},
      {"##,", {5}, " 5,"},
      {"100% ##", {5}, "100%  5"},
  });
}

// A field without a value of its kind stays blank; spare values are unused.
TEST(FormatLine, MismatchedValuesLeaveFieldsBlank) {
  // A value of the wrong kind is still used up by its field: "X" blanks the first number, and 5
  // goes to the second rather than moving forward.
  expect_lines({
      {R"(## \  \ ##)", {7}, " 7        "},
      {"## ##", {"X", 5}, "    5"},
      {R"(\ \.)", {5}, "   ."},
      {"##", {1, 2}, " 1"},
  });
}

// The screen defense line of the player totals report, by its columns.
TEST(FormatLine, DefenseLineOfThePlayerTotals) {
  const std::string line =
      format_line(R"(## \\   \              \ \                 \ ###   #,### ###          ###,###- )",
                  {3, "DF", "DEFENSE", "CHICAGO BEARS", 4, 112, 1, 134});
  const std::string expected = std::string(" 3 DF   ")  // columns 1-8
                               + "DEFENSE         "      // 9-24
                               + " CHICAGO BEARS      "  // 25-44
                               + "   4"                  // 45-48
                               + "     112"              // 49-56
                               + "   1"                  // 57-60
                               + "              134 "    // 61-78
                               + " ";
  EXPECT_EQ(line, expected);
  // The template's closing blank is plain text and is kept, so the line is 79 long: the sign
  // column 78, blank for 134, and one more.
  EXPECT_EQ(line.size(), 79u);
}

// A text field followed directly by a number field, and a long name cut.
TEST(FormatLine, QuarterbackLineOfThePrinter) {
  // The second text field ends in column 44 and the number field starts in 45 with nothing
  // between; the gap before 35 is the padding of its six positions.
  const std::string line =
      format_line(R"(## \\ \                \ \                 \##,### ##,###   ### ###   ###,###- )",
                  {12, "QB", "QUARTERBACKS OF THE NORTH", "DALLAS COWBOYS", 35, 2456, 18, 9, -310});
  const std::string expected = std::string("12 QB ")   // columns 1-6
                               + "QUARTERBACKS OF TH"     // 7-24
                               + " DALLAS COWBOYS     "   // 25-44
                               + "    35"                 // 45-50
                               + "  2,456"                // 51-57
                               + "    18"                 // 58-63
                               + "   9"                   // 64-67
                               + "       310-"            // 68-78
                               + " ";
  EXPECT_EQ(line, expected);
}

// Season points of the owner totals: 1,234 in columns 49-53 and the sign in
// 54; -15 as 15 in 52-53 and "-" in 54. Names cut to 19 and 20.
TEST(FormatLine, OwnerTotalsLine) {
  constexpr std::string_view kTeamLine = R"( ##  \                 \ \                  \ ###,###-)";
  EXPECT_EQ(format_line(kTeamLine, {3, "ABCDEFGHIJKLMNOPQRSTUV", "SAINTS", 1234}),
            "  3  ABCDEFGHIJKLMNOPQRS SAINTS" + std::string(17, ' ') + "1,234 ");
  // The cut name ends in column 45. One literal blank and five of padding put 15 in columns 52-53.
  EXPECT_EQ(format_line(kTeamLine, {15, "JONES", "THE VERY LONG TEAM NAME", -15}),
            " 15  JONES" + std::string(15, ' ') + "THE VERY LONG TEAM N" + std::string(6, ' ') + "15-");
}

// A text goes into the line printable, whatever the template.
TEST(FormatLine, TextsArePrintable) {
  expect_lines({
      {R"(\   \)", {"A\tB\x7f\xe9"}, "A?B??"},
      {R"(\\)", {"\x1b"}, "? "},
  });
}

// Compiled templates: the pieces found once give the lines the template
// gives, a run of blanks and a field left without its value included.
constexpr LineTemplate kPointsLine = R"( ##  \     \ ###,###-)";
constexpr LineTemplate kTwoNumbers = "A# ##,### B";
constexpr LineTemplate kTextOnly = R"(\\ \  \.)";

TEST(LineTemplate, FillsTheLinesItsTemplateGives) {
  const struct {
    const LineTemplate* tmpl;
    std::vector<PrintValue> values;
    std::string line;
  } cases[] = {
      {&kPointsLine, {3, "SMITHSON", -1234}, "  3  SMITHSO   1,234-"},
      {&kPointsLine, {12, "AB", 7}, " 12  AB            7 "},
      {&kPointsLine, {}, std::string(21, ' ')},
      {&kPointsLine, {1, 5}, "  1" + std::string(18, ' ')},
      {&kTwoNumbers, {7, 12345}, "A7 12,345 B"},
      {&kTwoNumbers, {123, -5}, "A%123     -5 B"},
      {&kTwoNumbers, {0.5f, 2.5f}, "A0      2 B"},
      {&kTextOnly, {"QB", "X\f"}, "QB X?  ."},
  };
  for (const auto& c : cases) {
    std::string line = "> ";
    append_line(line, *c.tmpl, c.values);
    EXPECT_EQ(line, "> " + c.line);
  }
}

// The longest number a float gives, with its commas, fits the room kept.
TEST(LineTemplate, AFloatAtItsLargestFitsItsRoom) {
  std::string line;
  const PrintValue largest[] = {0, -3.4028235e38f};
  append_line(line, kTwoNumbers, largest);
  EXPECT_EQ(line, "A0 %-340,282,346,638,528,859,811,704,183,484,516,925,440 B");
}

TEST(TabLine, TextsStartAtTheirColumns) {
  // A column counts from 1, so the line is padded to one less: "OWN" ends at length 4, and 44
  // blanks bring it to 48. "CD" wants column 2, already taken, so it is joined on without
  // overwriting.
  EXPECT_EQ(tab_line({{2, "OWN"}, {49, "WEEKLY"}}), " OWN" + std::string(44, ' ') + "WEEKLY");
  EXPECT_EQ(tab_line({{1, "AB"}, {2, "CD"}}), "ABCD");
  EXPECT_EQ(tab_line({{25, "DATE OF GAME STATS:  "}, {1, "9/14"}}), std::string(24, ' ') + "DATE OF GAME STATS:  9/14");
}

}  // namespace
}  // namespace ffl
