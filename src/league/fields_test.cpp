/*
 * Checks that reading and writing agree on one comma-separated format. A table of byte strings is
 * read field by field through one FieldReader, whose position carries over from read to read, and
 * each case ends with one read too many, which must fail. The number tests pin the written form of
 * chosen floats, then write and reread thousands more to show that the value survives; the text
 * tests do the same for quoted strings. A reader holds a view, so the bytes it reads must outlive
 * it.
 */
#include "league/fields.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "errors/errors.h"
#include "numbers/number.h"

namespace ffl {
namespace {

// One expected field: a text, or a number when `number` is set.
struct Field {
  // Picks which read function the test calls, since the bytes carry no type: the same empty field
  // is expected as N(0) in one place and T("") in another.
  bool number;
  std::string text;
  float value;
};
// The member that does not apply is left empty or 0 and is not compared.
Field T(std::string text) { return {false, std::move(text), 0}; }
Field N(float value) { return {true, {}, value}; }

// Tries one more text read and gives its failure code, or 0 when the read succeeds. A successful
// read also moves the reader on, so this belongs after the last expected field.
int failure_code(FieldReader& in) {
  try {
    read_text_field(in);
  } catch (const Failure& f) {
    return f.code;
  }
  return 0;
}

// The bytes are a view, not a copy, so they must come from literals or from constants that live as
// long as the table.
struct ReadCase {
  const char* what;
  std::string_view bytes;
  std::vector<Field> fields;
};

// Stored numbers with hundreds of digits: far below and far above what a
// single-precision value holds.
const std::string kLongUnderflow = "0." + std::string(399, '0') + "1,-0." + std::string(399, '0') + "1";
// A 1 and 400 zeros is 1e400, beyond the range of a double (about 1.8e308) as well as a float.
// Both long strings must stay above kReadCases: constants in one source file are initialised in
// order, and the table takes views of them.
const std::string kLongOverflow = "1" + std::string(400, '0') + ",-1" + std::string(400, '0');

// Each case reads exactly its fields; one more read is past the end.
const ReadCase kReadCases[] = {
    {"terminator line", "0,\"\",\"\",\"\",0\r\n", {N(0), T(""), T(""), T(""), N(0)}},
    {"no line end after the last field", "1,\"A\",0", {N(1), T("A"), N(0)}},
    {"LF alone and CR alone end fields", "1\n2\r3", {N(1), N(2), N(3)}},
    {"CR LF is one separator; an empty line is an empty field", "1\r\n\r\n\n2\r\n", {N(1), N(0), T(""), N(2)}},
    {"a comma before a line end leaves an empty last field", "1,\"A\",\r\n2", {N(1), T("A"), N(0), N(2)}},
    {"and so does one before a CR alone or an LF alone", "1,\r2,\n3", {N(1), T(""), N(2), N(0), N(3)}},
    {"a line end at the start of a line is an empty first field", "\r\n5,\"B\"", {N(0), N(5), T("B")}},
    {"blanks before a field are skipped", "   7,   \"X\",  Y", {N(7), T("X"), T("Y")}},
    {"unquoted text runs to a comma, keeping its trailing blanks", "SMITH, JOHN \r\n", {T("SMITH"), T("JOHN ")}},
    {"quoted text keeps commas and blanks", "\" SMITH, JOHN \",5", {T(" SMITH, JOHN "), N(5)}},
    {"quoted text runs over line ends, each byte of them a blank", "\"A\r\nB\",1", {T("A  B"), N(1)}},
    {"a control byte in a text is a blank", std::string_view("\"A\0B\x1b[2J\x7f\",C\tD\x1a,1", 17),
     {T("A B [2J "), T("C D "), N(1)}},
    {"after the closing quote the rest of the field is dropped", "\"AB\"CD EF,5\r\n", {T("AB"), N(5)}},
    {"number runs to a blank; the rest of the field is dropped", "12 34,5", {N(12), N(5)}},
    {"numbers read like typed numbers", "ABC,1.5E2,-7,12ABC,+3,2.5D1\r\n", {N(0), N(150), N(-7), N(12), N(3), N(25)}},
    {"every exponent letter, with and without a sign", "1.5E2,1.5e2,2.5D1,2.5d1,1.5E+2,1.5e+2,2.5D+1,2.5d+1\r\n",
     {N(150), N(150), N(25), N(25), N(150), N(150), N(25), N(25)}},
    {"negative exponents with every letter", "25E-2,5e-1,75D-2,125d-3\r\n", {N(0.25f), N(0.5f), N(0.75f), N(0.125f)}},
    {"negative numbers with every letter", "-1.5E2,-1.5e+2,-25D-2,-2.5d1\r\n", {N(-150), N(-150), N(-0.25f), N(-25)}},
    {"an exponent far below the range reads 0 with every letter and sign",
     "1E-400,1e-400,1D-400,1d-400,-1E-400,-1e-400,-1D-400,-1d-400,1E-50\r\n",
     {N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    {"an exponent far above the range reads the largest value with its sign",
     "1E400,1e+400,1D400,1d+400,-1E400,-1e+400,-1D400,-1d400,1E39,-1d39\r\n",
     {N(FLT_MAX), N(FLT_MAX), N(FLT_MAX), N(FLT_MAX), N(-FLT_MAX), N(-FLT_MAX), N(-FLT_MAX), N(-FLT_MAX),
      N(FLT_MAX), N(-FLT_MAX)}},
    {"hundreds of digits after the point before the first non-zero one read 0", kLongUnderflow, {N(0), N(0)}},
    {"hundreds of digits before the point read the largest value with its sign", kLongOverflow,
     {N(FLT_MAX), N(-FLT_MAX)}},
    {"plain digits read alike up to fifteen of them and beyond", "123456789012345,-1234567890123456,16777217\r\n",
     {N(123456789012345.0f), N(-1234567890123456.0f), N(16777216.0f)}},
    {"a minus or a point alone reads 0; digits then a point and more read as a number", "-,.,7.,-3.5,0012\r\n",
     {N(0), N(0), N(7), N(-3.5f), N(12)}},
    {"a quoted number reads 0", "\"5\",1", {N(0), N(1)}},
    {"empty fields between commas", "1,,,2", {N(1), T(""), N(0), N(2)}},
    {"a field after a comma and a line end is the one after an empty field", "1,\r\n\"A\"",
     {N(1), T(""), T("A")}},
    {"an unclosed quote takes the rest of the data", "1,\"ABC,5\r\n", {N(1), T("ABC,5  ")}},
    {"a trailing comma leaves nothing to read", "1,", {N(1)}},
    {"blanks alone hold no field; before a line end they hold an empty one", "  \r\n  ", {T("")}},
    {"empty data holds no field", "", {}},
};

TEST(FieldReader, ReadsFieldsThenFailsPastTheEnd) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.what);
    FieldReader in{c.bytes};
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const Field& f = c.fields[i];
      if (f.number) {
        // Exact comparison, with no tolerance. Since -0 equals 0, an expected N(0) does not tell
        // the sign of a zero.
        EXPECT_EQ(read_number_field(in), f.value);
      } else {
        EXPECT_EQ(read_text_field(in), f.text);
      }
    }
    // Shows that the listed fields used up the data: a field left over would be read without
    // failing and give 0 here. For "1," the comma ends the 1 and no empty field follows it.
    EXPECT_EQ(failure_code(in), kReadPastEnd);
  }
}

TEST(FieldReader, NumberFieldPastTheEndFailsToo) {
  FieldReader in{"5\r\n"};
  EXPECT_EQ(read_number_field(in), 5);
  try {
    read_number_field(in);
    // Without this, a read that wrongly succeeds would skip the handler and the test would pass.
    ADD_FAILURE() << "read past the end";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code, kReadPastEnd);
  }
}

TEST(Decimal, ShortestFormWithoutBlanks) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {7.0f, "7"},
      {120.0f, "120"},
      {-3.0f, "-3"},
      {1234567.0f, "1234567"},
      {10000000000.0f, "10000000000"},  // whole: plain digits at any size
      {2.5f, "2.5"},
      {-0.25f, "-0.25"},
      {0.1f, "0.1"},
      {1234567.5f, "1234567.5"},
      {0.0001f, "0.0001"},
      {1e-20f, "1.0e-20"},  // too long in fixed form; still shows its point
      {-2.5e-30f, "-2.5e-30"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decimal(c.value), c.text) << c.value;
  }
}

TEST(Decimal, InfinityIsWrittenAsTheLargestValue) {
  // The largest float, a whole number, in plain digits.
  EXPECT_EQ(decimal(INFINITY), "340282346638528859811704183484516925440");
  EXPECT_EQ(decimal(-INFINITY), "-340282346638528859811704183484516925440");
  EXPECT_EQ(parse_number(decimal(INFINITY)), FLT_MAX);
  // Infinity does not survive a round trip: it comes back as the largest finite float, with its
  // sign kept.
  EXPECT_EQ(parse_number(decimal(-INFINITY)), -FLT_MAX);
}

// Any finite value, written and read back as a field, is the same float; a
// non-whole one shows a decimal point.
TEST(Decimal, EveryFiniteValueReadsBackAsItself) {
  // The fixed seed gives the same sequence on each run, so a failing value can be reproduced.
  std::mt19937 rng(20240901);
  // The ends of the range, the smallest subnormal, 8388607.5 (2^23 - 0.5, the largest float with a
  // fraction) and 16777216 (2^24, past which some whole numbers have no float).
  std::vector<float> values = {FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 8388607.5f, 16777216.0f, 0.3f,
                               // Its shortest digits, read through double, give the neighbouring float.
                               7.038531e-26f, -7.038531e-26f};
  for (int i = 0; i < 20000; ++i) {
    // Random bits rather than random values, so that tiny and huge exponents turn up as often as
    // ordinary ones.
    const auto bits = static_cast<std::uint32_t>(rng());
    float v;
    std::memcpy(&v, &bits, sizeof v);
    // Infinities and NaNs are left out because they are written as the largest value and as 0, and
    // so cannot read back as themselves.
    if (std::isfinite(v)) values.push_back(v);
  }
  for (float v : values) {
    const std::string text = decimal(v);
    // A blank, comma, line end or quote in the number would cut the field short or split it in two
    // when read.
    ASSERT_EQ(text.find_first_of(" ,\r\n\""), std::string::npos) << text;
    if (std::trunc(v) != v) {
      ASSERT_NE(text.find('.'), std::string::npos) << text;
    }
    FieldReader in{text};
    // Stops at the first mismatch and prints its text, instead of reporting thousands of values.
    ASSERT_EQ(read_number_field(in), v) << text;
  }
}

TEST(Quoted, WrapsTextAndReplacesDoubleQuotes) {
  EXPECT_EQ(quoted_text(""), "\"\"");
  EXPECT_EQ(quoted_text("SMITH, JOHN"), "\"SMITH, JOHN\"");
  EXPECT_EQ(quoted_text("THE \"FRIDGE\""), "\"THE 'FRIDGE'\"");
}

TEST(Quoted, ReadsBackAsOneField) {
  // None of these holds a double quote or a control byte, which would come back changed, as ' or
  // as a blank.
  for (std::string_view text : {"", " ", "SMITH, JOHN", "A,B,C", "  LEADING", "TRAILING  "}) {
    // The 9 after the text shows where the read stopped: with "A,B,C", ending at an inner comma
    // would leave B as the next field, which reads as 0. The line is a named string because the
    // reader only views it.
    const std::string line = quoted_text(text) + ",9" + std::string(kLineEnd);
    FieldReader in{line};
    EXPECT_EQ(read_text_field(in), text);
    EXPECT_EQ(read_number_field(in), 9);
  }
}

}  // namespace
}  // namespace ffl
