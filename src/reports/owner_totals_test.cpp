/*
 * Runs the owner totals report to the screen and to the printer file and compares the output line
 * by line. Teams are put in the owner file out of points order, so the expected rows show the sort
 * as well as the columns. A screen run needs one key for its closing pause; a printer run must not
 * pause at all.
 */
#include "reports/owner_totals.h"

#include <gtest/gtest.h>

#include <string>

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
  // The points print with a trailing sign, so -15 comes out as 15 in column 52 and - in column 54.
  // Owner names are cut to 19 characters and team names to 20; both long names here have 21.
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
  // The second run reads the same owner file, which the sort has left alone: it orders only the
  // table in memory.
  run(print_owner_totals_printer);
  EXPECT_EQ(printout(), "EARLIER\n" + page + page);
}

}  // namespace
}  // namespace ffl
