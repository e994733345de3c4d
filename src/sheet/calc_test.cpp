// The reader against what LibreOffice Calc really writes: a CSV opened and
// saved again, and a spreadsheet document saved as CSV.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/csv.h"
#include "testing/calc.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

using testing::TempFolder;

using CalcCsv = testing::CalcTest;

// Calc saves with LF and no byte-order mark, quoting only where it must; the
// records come through as they went in.
TEST_F(CalcCsv, ReadsACsvThatCalcSavedAgain) {
  // Each row carries its own case: a comma inside quotes, a doubled quote, a line break inside
  // quotes before an empty last field, and a two-byte UTF-8 letter beside quotes that "7" does not
  // need.
  const std::string_view sent =
      "\xEF\xBB\xBF" "OWNER,POS,NAME,TEAM,RUSH_YDS\r\n"
      "1,RB,\"SMITH, JOHN\",DAL,12.5\r\n"
      "2,WR,\"O\"\"NEIL\",NYG,-3\r\n"
      "3,QB,\"TWO\nLINES\",ATL,\r\n"
      "4,WR,M\xC3\x9CLLER,\"7\",0\r\n";
  const std::string saved = testing::calc_resave_csv(soffice, sent);
  // read_csv skips a leading mark, so the records would match with or without one; only this check
  // shows that the reader started at the first byte.
  ASSERT_FALSE(saved.starts_with("\xEF\xBB\xBF")) << "the case is an export without a byte-order mark";

  // Rows are numbered by record, not by line of text: "TWO\nLINES" stays inside record 4, so the
  // M\xC3\x9CLLER row is 5 although it starts on the sixth line. The comma after ATL makes
  // read_record take one more field, which is empty, so that record still has five.
  const CsvSheet sheet = read_csv(saved);
  EXPECT_FALSE(sheet.error);
  const std::vector<CsvRecord> expected = {
      {1, {"OWNER", "POS", "NAME", "TEAM", "RUSH_YDS"}},
      {2, {"1", "RB", "SMITH, JOHN", "DAL", "12.5"}},
      {3, {"2", "WR", "O\"NEIL", "NYG", "-3"}},
      {4, {"3", "QB", "TWO\nLINES", "ATL", ""}},
      {5, {"4", "WR", "M\xC3\x9CLLER", "7", "0"}},
  };
  EXPECT_EQ(sheet.records, expected);
}

// A sheet whose last rows hold formulas that give nothing: Calc exports them
// as rows of empty fields, which the reader drops.
constexpr std::string_view kFlatSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Week">
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>NAME</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>TD</text:p></table:table-cell>
</table:table-row>
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>SMITH, "JR"</text:p></table:table-cell>
 <table:table-cell office:value-type="float" office:value="12.5"><text:p>12.5</text:p></table:table-cell>
</table:table-row>
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>TWO</text:p><text:p>LINES</text:p></table:table-cell>
 <table:table-cell table:formula="of:=3-10" office:value-type="float" office:value="-7"><text:p>-7</text:p></table:table-cell>
</table:table-row>
<table:table-row>
 <table:table-cell table:formula="of:=&quot;&quot;" office:value-type="string" office:string-value=""><text:p/></table:table-cell>
 <table:table-cell/>
</table:table-row>
<table:table-row>
 <table:table-cell/>
 <table:table-cell table:formula="of:=&quot;&quot;" office:value-type="string" office:string-value=""><text:p/></table:table-cell>
</table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
)";

TEST_F(CalcCsv, ReadsASpreadsheetSavedAsCsv) {
  const TempFolder folder;
  folder.put("week.fods", kFlatSheet);
  // The flat XML becomes an .ods document first, and the CSV is then exported from that.
  const auto ods = testing::calc_convert(soffice, folder / "week.fods", "ods", folder.path);
  const std::string saved = testing::calc_sheet_to_csv(soffice, ods);
  // The first line feed ends the row with -7; each "," after it is a row of two empty fields.
  // Without those rows the test would pass without ever dropping a blank one.
  ASSERT_TRUE(saved.ends_with("\n,\n,\n")) << "the case has blank rows below the last one with text:\n" << saved;

  const CsvSheet sheet = read_csv(saved);
  EXPECT_FALSE(sheet.error);
  // Rows 4 and 5 hold only empty fields, so is_blank keeps them out and three records remain. The
  // formula 3-10 arrives as its result, -7, and the two paragraphs of one cell as a single field
  // with a line break between them.
  const std::vector<CsvRecord> expected = {
      {1, {"NAME", "TD"}},
      {2, {"SMITH, \"JR\"", "12.5"}},
      {3, {"TWO\nLINES", "-7"}},
  };
  EXPECT_EQ(sheet.records, expected);
}

}  // namespace
}  // namespace ffl
