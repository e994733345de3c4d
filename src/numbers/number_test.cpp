#include "numbers/number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace ffl {
namespace {

// A sign or an exponent letter needs digits behind it: "12E+" falls back to 12 and "- 5" reads 0.
// INF and NAN contain no digits and read 0 before std::from_chars could accept them.
TEST(ParseNumber, ReadsTheLongestNumberAtTheStart) {
  const struct {
    const char* line;
    float value;
  } cases[] = {
      {"42", 42},        {"  42", 42},      {"\t 7", 7},       {"12ABC", 12},   {"ABC", 0},
      {"", 0},           {"-7", -7},        {"+5", 5},         {"1.5E2", 150},  {"1.5e2", 150},
      {"2D3", 2000},     {"2d-1", 0.2f},    {".5", 0.5f},      {"5.", 5},       {"3X", 3},
      {"X3", 0},         {"9.4", 9.4f},     {"8.6", 8.6f},     {"12E", 12},     {"12E+", 12},
      {"1,5", 1},        {"- 5", 0},        {"-", 0},          {".", 0},        {"-.25", -0.25f},
      {"INF", 0},        {"NAN", 0},        {"0X10", 0},       {"1 2", 1},      {"007", 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_number(c.line), c.value) << '"' << c.line << '"';
  }
}

// Where the number read ends: after its exponent only when digits follow,
// after leading blanks too; nothing read where no digit starts it.
TEST(ReadNumber, EndsAfterTheLongestNumber) {
  const struct {
    const char* line;
    std::size_t end;
  } cases[] = {
      {"42,", 2}, {"  42", 4}, {"-7.5\r\n", 4}, {"1.5E2X", 5}, {"12E", 2}, {"12E+", 2},
      {"5.", 2},  {".5", 2},   {"ABC", 0},      {"-", 0},      {".", 0},  {"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_number(c.line).end, c.end) << '"' << c.line << '"';
    EXPECT_EQ(read_number(c.line).value, parse_number(c.line)) << '"' << c.line << '"';
  }
}

// Beyond single precision: too small reads 0, too large the largest value
// with its sign, whatever the exponent letter and however the digits go.
TEST(ParseNumber, HoldsValuesBeyondSinglePrecisionAtItsLimits) {
  // 400 zeros reach past the range of a double, not just a float. With that many after the point,
  // the 1 stands at place -401: E401 brings it back to 1, and E800 lifts it to 1E399, which is
  // held at FLT_MAX.
  const std::string zeros(400, '0');
  const struct {
    std::string line;
    float value;
  } cases[] = {
      {"1E99", FLT_MAX},      {"-1E99", -FLT_MAX},     {"1E-99", 0},          {"-1e-99", 0},
      {"1E-400", 0},          {"1e-400", 0},           {"1D-400", 0},         {"1d-400", 0},
      {"-1E-400", 0},         {"1E400", FLT_MAX},      {"1e+400", FLT_MAX},   {"-1D400", -FLT_MAX},
      {"+1d400", FLT_MAX},    {"2.5E-400X", 0},        {"0E999999999999", 0}, {"1E-99999999999999999999", 0},
      {"1" + zeros, FLT_MAX}, {"-1" + zeros, -FLT_MAX}, {"0." + zeros + "1", 0}, {"-0." + zeros + "1", 0},
      {zeros + "1", 1},       {"0." + zeros + "1E401", 1},  // the exponent moves the digit back
      {"0." + zeros + "1E800", FLT_MAX},                    {"0.0001" + zeros + "E400", FLT_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_number(c.line), c.value) << '"' << c.line.substr(0, 30) << '"';
  }
}

// Every decimal is the float nearest the double the C library reads for it,
// however many digits it has and wherever its point stands; a zero keeps its
// sign.
TEST(ParseNumber, ReadsEveryDecimalAsTheCLibraryDoes) {
  const char* const fixed[] = {"0.1", "-0", "-0.0", "123456789012345", "1234567890123456", "999999999999999.9",
                               "0.000000000000001", "16777217", "3.4028235E38", "0.30000001192092896"};
  for (const char* line : fixed) {
    const float want = static_cast<float>(std::strtod(line, nullptr));
    EXPECT_EQ(parse_number(line), want) << line;
    EXPECT_EQ(std::signbit(parse_number(line)), std::signbit(want)) << line;
  }
  std::uint32_t bits = 777;
  for (int i = 0; i < 20000; ++i) {
    std::string line = i % 2 == 0 ? "" : "-";
    const int digits = 1 + i % 18;
    const int point = (i / 18) % (digits + 1);
    for (int d = 0; d < digits; ++d) {
      if (d == point) line += '.';
      bits = bits * 1664525u + 1013904223u;
      line += static_cast<char>('0' + (bits >> 24) % 10);
    }
    ASSERT_EQ(parse_number(line), static_cast<float>(std::strtod(line.c_str(), nullptr))) << line;
  }
}

// A quote matters only as the first character after the blanks, so O"BRIEN keeps its own; trailing
// blanks stay.
TEST(ParseText, FollowsTheTypedTextRules) {
  const struct {
    const char* line;
    const char* text;
  } cases[] = {
      {"SMITH, JOHN", "SMITH"},
      {"\"SMITH, JOHN\"", "SMITH, JOHN"},
      {"  \"SMITH, JOHN\" AND MORE", "SMITH, JOHN"},
      {"\"OPEN QUOTE", "OPEN QUOTE"},
      {"   ", ""},
      {"", ""},
      {"  QB", "QB"},
      {"QB ", "QB "},
      {"QB,WR", "QB"},
      {"O\"BRIEN", "O\"BRIEN"},
      {"\t\tTAB", "TAB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_text(c.line), c.text) << '"' << c.line << '"';
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    float value;
    long rounded;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {1.4f, 1}, {8.5f, 8}, {8.6f, 9}, {28.4f, 28},
               {-0.5f, 0}, {-1.5f, -2}, {-2.6f, -3}, {0.3f, 0}, {3.0f, 3}, {-2.5f, -2}, {-3.5f, -4},
               {4.5f, 4},  {-7.0f, -7}, {1.0e18f, 999999984306749440L}};
  for (const auto& c : cases) {
    EXPECT_EQ(round_half_even(c.value), c.rounded) << c.value;
  }
}

// Choices 1 to 5: only those exact values choose; the largest float below
// 2 (1.9999999) and the smallest above it must not round into a choice.
TEST(ExactChoice, OnlyTheWholeNumbersInRangeChoose) {
  const struct {
    float value;
    long choice;
  } cases[] = {{1, 1}, {2, 2}, {5, 5}, {0, 0}, {6, 0}, {-1, 0}, {1.5f, 0},
               {1.9999999f, 0}, {2.0000002f, 0}, {4.9999995f, 0}, {1e30f, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(exact_choice(c.value, 5), c.choice) << c.value;
  }
  EXPECT_EQ(exact_choice(1, 0), 0);  // a menu without choices
}

// Whole numbers below 1E7 print in full, as 1234567 does; 12345678 is past that and falls to 7
// significant digits with an exponent.
TEST(StandardNumber, SignOrBlankThenDigitsThenBlank) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {12, " 12 "},     {-3, "-3 "},        {7, " 7 "},          {0, " 0 "},
      {1.5f, " 1.5 "},  {-0.25f, "-0.25 "}, {1234567, " 1234567 "}, {0.1f, " 0.1 "},
      {2.0f / 3.0f, " 0.6666667 "}, {12345678, " 1.234568E+07 "}, {150, " 150 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(standard_number(c.value), c.text) << c.value;
  }
}

// The letters of the large, the tiny and the non-numbers are upper case.
TEST(StandardNumber, ExponentsAndNonNumbersInCapitals) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1.0e7f, " 1E+07 "},
      {-2.5e-8f, "-2.5E-08 "},
      {FLT_MAX, " 3.402823E+38 "},
      {std::numeric_limits<float>::infinity(), " INF "},
      {-std::numeric_limits<float>::infinity(), "-INF "},
      {std::nanf(""), " NAN "},
      {-0.0f, " 0 "},
      {9999999.0f, " 9999999 "},
      {0.5f, " 0.5 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(standard_number(c.value), c.text) << c.value;
  }
}

// What the C library's "%.0f" and "%.7G" wrote, the format the screens and
// files have always had, for floats spread over the whole range.
TEST(StandardNumber, WritesWhatPrintfWrote) {
  std::uint32_t bits = 12345;
  for (int i = 0; i < 60000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    // Every third one a whole number, as most of a season's are.
    const float value = i % 3 == 0 ? static_cast<float>(static_cast<std::int32_t>(bits) >> (i % 31))
                                   : std::bit_cast<float>(bits);
    const double magnitude = std::fabs(static_cast<double>(value));
    char printed[64];
    if (magnitude == std::floor(magnitude) && magnitude < 1.0e7) {
      std::snprintf(printed, sizeof printed, "%.0f", magnitude);
    } else {
      std::snprintf(printed, sizeof printed, "%.7G", magnitude);
    }
    ASSERT_EQ(standard_number(value), std::string(value < 0 ? "-" : " ").append(printed).append(" ")) << bits;
  }
}

}  // namespace
}  // namespace ffl
