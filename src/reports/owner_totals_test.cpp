#include "reports/owner_totals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/report_fixture.h"

namespace ffl {
namespace {

using testing::at_columns;
using testing::Outcome;
using testing::Script;
using testing::text_lines;

OwnerRecord team(float number, const char* owner, const char* name, float points) {
  return {number, owner, "555-0100", name, points, 0};
}

const std::string kRule(78, '-');

using OwnerTotals = testing::ReportTest;

// A gap of 1 over three slots: 300 moves up, the two 120s keep file order.
TEST_F(OwnerTotals, ScreenShowsTheMostPointsFirst) {
  testing::put_owners(dir, {team(1, "ANN", "AAA", 120), team(2, "BOB", "BBB", 300), team(3, "CY", "CCC", 120)});
  const Outcome out = run(print_owner_totals_screen, Script().key(' '));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 1u);
  testing::expect_screen(
      out.waits[0],
      {{2, at_columns({{34, "OWNER TOTALS"}})},
       {4, "OWNR"},
       {5, at_columns({{2, "#"}, {6, "OWNER NAME"}, {26, "FANTASY TEAM NAME"}, {46, "TEAM TOTALS"}})},
       {6, kRule},
       {7, at_columns({{3, "2"}, {6, "BOB"}, {26, "BBB"}, {51, "300"}})},
       {8, at_columns({{3, "1"}, {6, "ANN"}, {26, "AAA"}, {51, "120"}})},
       {9, at_columns({{3, "3"}, {6, "CY"}, {26, "CCC"}, {51, "120"}})},
       {11, at_columns({{10, "PRESS ANY KEY TO CONTINUE"}})}});
}

// Appended after what the printer file already holds, and again on a second run.
TEST_F(OwnerTotals, PrinterLinesWithCommasSignsAndCutNames) {
  testing::put_owners(dir, {team(1, "B", "B TEAM", -15),
                            team(2, "OWNER NAME OF TWENTY1", "TEAM NAME TWENTY-ONE!", 1234)});
  dir.put("PRINTER.TXT", "EARLIER\n");
  const std::string page = text_lines({
      "",
      std::string(33, ' ') + "OWNER TOTALS",
      "",
      "OWN",
      at_columns({{3, "#"}, {6, "OWNER NAME"}, {26, "FANTASY TEAM NAME"}, {46, "TEAM TOTALS"}}, 56),
      kRule,
      at_columns({{3, "2"}, {6, "OWNER NAME OF TWENT"}, {26, "TEAM NAME TWENTY-ONE"}, {49, "1,234"}}, 54),
      at_columns({{3, "1"}, {6, "B"}, {26, "B TEAM"}, {52, "15"}, {54, "-"}}, 54),
      "",
  });
  EXPECT_TRUE(run(print_owner_totals_printer).waits.empty());
  EXPECT_EQ(printout(), "EARLIER\n" + page);
  run(print_owner_totals_printer);
  EXPECT_EQ(printout(), "EARLIER\n" + page + page);

  // Through a print command each printout is a job of its own, on a new sheet.
  print_on(testing::Paper::kSheets);
  run(print_owner_totals_printer);
  run(print_owner_totals_printer);
  EXPECT_EQ(printout(testing::Paper::kSheets), testing::on_paper(testing::Paper::kSheets, page + "\f" + page + "\f"));
}

// A print command that fails, is missing or is killed is a printer error
// under the print menu's handler; PRINTER.TXT is never touched.
TEST_F(OwnerTotals, APrintCommandThatFailsShowsThePrinterError) {
  const struct {
    const char* command;
    std::vector<TextAt> lines;  // the message
  } cases[] = {
      {"cat > /dev/null; exit 1",
       {{10, 10, "CHECK TO SEE IF THE "},
        {11, 10, "PRINTER IS OFF OR OUT OF PAPER"},
        {12, 1, "OR CHECK TO SEE IF THE PRINTERCABLE IS OK"}}},
      {"no-such-spooler-here -d Office",
       {{10, 10, "THERE IS NO PRINTER "}, {11, 10, "YOU EITHER NEED TO HOOK "}}},
      {"kill -KILL $$",
       {{10, 10, "CHECK TO SEE IF THE "},
        {11, 10, "PRINTER IS OFF OR OUT OF PAPER"},
        {12, 1, "OR CHECK TO SEE IF THE PRINTERCABLE IS OK"}}},
  };
  testing::put_owners(dir, {team(1, "ANN", "AAA", 120)});
  dir.put("PRINTER.TXT", "EARLIER\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    session.printer.command = c.command;
    const Outcome out = run(print_owner_totals_printer, Script().key('x'));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 1u);
    for (const TextAt& line : c.lines) {
      EXPECT_EQ(text_at(out.waits[0], line.row, line.col, static_cast<int>(line.text.size())), line.text) << line.row;
    }
    EXPECT_EQ(printout(), "EARLIER\n");
  }
}

}  // namespace
}  // namespace ffl
