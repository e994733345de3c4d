/*
 * Pins down read_csv and the two CSV writers with tables of small inputs. Well-formed inputs must
 * give no error and exactly the expected records; faulty ones must give the error's row and kind
 * together with the records read before it. Records are compared whole, so the right text on the
 * wrong row still fails. The writer tests compare exact bytes and do not go back through the
 * reader.
 */
#include "sheet/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ffl {
namespace {

using Records = std::vector<CsvRecord>;

// One well-formed input and all it should give. Rows are spelled out because they can skip: with
// two blank rows between A and B, the records stand on rows 1 and 4.
struct ReadCase {
  const char* what;
  // Made from a plain literal, so the view ends at the first NUL; an input that holds one would
  // need an explicit length.
  std::string_view bytes;
  Records records;
};

const ReadCase kReadCases[] = {
    {"nothing at all", "", {}},
    {"CR LF line ends", "A,B\r\n1,2\r\n", {{1, {"A", "B"}}, {2, {"1", "2"}}}},
    {"LF line ends", "A,B\n1,2\n", {{1, {"A", "B"}}, {2, {"1", "2"}}}},
    {"a lone CR ends a record too", "A\r1\r", {{1, {"A"}}, {2, {"1"}}}},
    {"no line end after the last record", "A,B\r\n1,2", {{1, {"A", "B"}}, {2, {"1", "2"}}}},
    {"a byte-order mark is not part of the first field", "\xEF\xBB\xBF" "A,B\r\n", {{1, {"A", "B"}}}},
    {"only at the start", "A\r\n\xEF\xBB\xBF" "B\r\n", {{1, {"A"}}, {2, {"\xEF\xBB\xBF" "B"}}}},
    {"empty fields, at the ends too", ",A,,\r\n", {{1, {"", "A", "", ""}}}},
    {"blanks are kept as typed", " A , B\r\n", {{1, {" A ", " B"}}}},
    {"UTF-8 passes as it is", "M\xC3\x9CLLER,1\n", {{1, {"M\xC3\x9CLLER", "1"}}}},
    {"a quoted comma", "\"SMITH, JOHN\",DAL\r\n", {{1, {"SMITH, JOHN", "DAL"}}}},
    {"doubled quotes are one", "\"O\"\"NEIL\",\"\"\"\"\r\n", {{1, {"O\"NEIL", "\""}}}},
    {"a quoted empty field", "\"\",A\r\n", {{1, {"", "A"}}}},
    {"a quoted field as the last of the bytes", "A,\"B\"", {{1, {"A", "B"}}}},
    // A cell with a line break is one row of the sheet: the next record is row 2.
    {"line breaks inside quotes are kept", "\"TWO\nLINES\",\"CR\r\nLF\"\r\nB\r\n",
     {{1, {"TWO\nLINES", "CR\r\nLF"}}, {2, {"B"}}}},
    {"blank rows at the end are dropped", "A,B\r\n,\r\n\r\n,\n", {{1, {"A", "B"}}}},
    {"blank rows inside are counted, not kept", "A\r\n\r\n,\r\nB\r\n", {{1, {"A"}}, {4, {"B"}}}},
    {"a blank first row", ",,\r\nA\r\n", {{2, {"A"}}}},
    {"records need not be of one length", "A,B,C\nD\n", {{1, {"A", "B", "C"}}, {2, {"D"}}}},
};

TEST(ReadCsv, ReadsWhatSpreadsheetsExport) {
  for (const ReadCase& c : kReadCases) {
    const CsvSheet sheet = read_csv(c.bytes);
    EXPECT_FALSE(sheet.error) << c.what;
    EXPECT_EQ(sheet.records, c.records) << c.what;
  }
}

// What a semicolon or a tab separates, a comma does not, and the other way round.
TEST(ReadCsv, ReadsOtherSeparators) {
  const struct {
    char separator;
    std::string_view bytes;
    Records records;
  } cases[] = {
      {';', "A;B,C;\"D;E\"\r\n1,5;;2\r\n", {{1, {"A", "B,C", "D;E"}}, {2, {"1,5", "", "2"}}}},
      {'\t', "A\tB,C\t\"D\tE\"\n;\t\t\n", {{1, {"A", "B,C", "D\tE"}}, {2, {";", "", ""}}}},
      {';', "A,B\r\n", {{1, {"A,B"}}}},
  };
  for (const auto& c : cases) {
    const CsvSheet sheet = read_csv(c.bytes, c.separator);
    EXPECT_FALSE(sheet.error) << c.bytes;
    EXPECT_EQ(sheet.records, c.records) << c.bytes;
  }
  // With ';' as the separator, the comma after the closing quote is ordinary text, and text after
  // a closing quote is a fault. With ',' the field would simply end there.
  const CsvSheet stray = read_csv("\"A\",B;C\r\n", ';');
  ASSERT_TRUE(stray.error);
  EXPECT_EQ(*stray.error, (CsvError{1, CsvFault::kStrayQuote}));
}

// Blank rows are counted, never held: a million of them leave no record.
TEST(ReadCsv, HoldsNothingOfBlankRows) {
  std::string bytes;
  // Alternates two shapes of blank row, an empty line and a line of commas only, 500,000 of each.
  // The record after them must therefore stand on row 1,000,001.
  for (int i = 0; i < 1000000; ++i) bytes += i % 2 == 0 ? "\n" : ",,,,,,,,,,,,,,\r\n";
  bytes += "A\r\n";
  const CsvSheet sheet = read_csv(bytes);
  EXPECT_FALSE(sheet.error);
  EXPECT_EQ(sheet.records, (Records{{1000001, {"A"}}}));
}

struct FaultCase {
  const char* what;
  std::string_view bytes;
  Records before;  // what was read up to the fault
  CsvError error;
};

// In the first case the quote opens on row 2 and swallows the line with D as well, yet the error
// names row 2: the row where the record began, not where the bytes ran out.
const FaultCase kFaultCases[] = {
    {"a quote never closed", "A\r\n\"B,C\r\nD\r\n", {{1, {"A"}}}, {2, CsvFault::kUnclosedQuote}},
    {"a lone quote at the end", "A,\"", {}, {1, CsvFault::kUnclosedQuote}},
    {"a quote inside an unquoted field", "A\r\nB\r\nO\"NEIL,1\r\n", {{1, {"A"}}, {2, {"B"}}},
     {3, CsvFault::kStrayQuote}},
    {"text after a closing quote", "\"AB\"C,1\r\n", {}, {1, CsvFault::kStrayQuote}},
    {"a blank before the opening quote", "A, \"B\"\r\n", {}, {1, CsvFault::kStrayQuote}},
    // The row counts the sheet's rows, not the lines of the file.
    {"after a cell of two lines", "\"X\nY\"\r\nA\"\r\n", {{1, {"X\nY"}}}, {2, CsvFault::kStrayQuote}},
};

TEST(ReadCsv, NamesTheRowOfAFault) {
  for (const FaultCase& c : kFaultCases) {
    const CsvSheet sheet = read_csv(c.bytes);
    // ASSERT and not EXPECT, because the next line dereferences the optional. A failure here
    // leaves the whole test, so the cases after it do not run.
    ASSERT_TRUE(sheet.error) << c.what;
    EXPECT_EQ(*sheet.error, c.error) << c.what;
    EXPECT_EQ(sheet.records, c.before) << c.what;
  }
}

// Blanks, a minus sign and a decimal point call for no quotes. A field that is one quote character
// is written as four: the quote doubled, inside the enclosing pair.
TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  const struct {
    std::string_view text, written;
  } cases[] = {
      {"", ""},
      {"SMITH", "SMITH"},
      {" A B ", " A B "},
      {"-12.5", "-12.5"},
      {"SMITH, JOHN", "\"SMITH, JOHN\""},
      {"O\"NEIL", "\"O\"\"NEIL\""},
      {"\"", "\"\"\"\""},
      {"A\rB", "\"A\rB\""},
      {"A\nB", "\"A\nB\""},
      {"\xEF\xBB\xBF" "A", "\"\xEF\xBB\xBF" "A\""},
  };
  for (const auto& c : cases) EXPECT_EQ(csv_field(c.text), c.written) << c.text;
}

TEST(CsvRecord, JoinsByCommasAndEndsWithCrLf) {
  const std::vector<std::string> fields = {"1", "RB", "SMITH, JOHN", "", "O\"NEIL"};
  EXPECT_EQ(csv_record(fields), "1,RB,\"SMITH, JOHN\",,\"O\"\"NEIL\"\r\n");
  // One empty field is written as a bare line end, which read_csv counts as a blank row, so such a
  // record does not survive a round trip.
  EXPECT_EQ(csv_record(std::vector<std::string>{""}), "\r\n");
}

}  // namespace
}  // namespace ffl
