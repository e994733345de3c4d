/*
 * Runs the telephone list with scripted keys and checks the screen held at its single key wait.
 * Each case first sets up the owners or leaves their file out, then runs the list. Fifteen teams,
 * a missing file and an empty owner list are covered.
 */
#include "reports/telephone_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/report_fixture.h"

namespace ffl {
namespace {

using testing::at_columns;
using testing::Outcome;
using testing::Script;

// Main-menu choice 8, under its own handler.
struct TelephoneList : testing::ReportTest {
  Outcome run(const Script& script) { return testing::run_operation(session, owner_telephone_list, script, telephone_list_error_handler); }
};

// Fifteen teams fill rows 4 to 18 in team order, though the points run the
// other way; a 19-character owner name still leaves column 25 blank.
TEST_F(TelephoneList, FifteenTeamsInTeamOrder) {
  std::vector<OwnerRecord> owners;
  // The name fills columns 6 to 24 exactly; the telephone number has 22 characters, of which the
  // template prints 20.
  owners.push_back({1, "NINETEEN CHARACTERS", "(555) 010-4477 EXT. 12", "T1", 1, 0});
  for (int k = 2; k <= 15; ++k) {
    const std::string n = std::to_string(k);
    // The fifth value rises to 150 for team 15, so a list ranked by it, highest first, would start
    // with that team.
    owners.push_back({static_cast<float>(k), "OWNER " + n, "555-01" + n, "T" + n, static_cast<float>(10 * k), 0});
  }
  testing::put_owners(dir, owners);
  const Outcome out = run(Script().key(' '));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 1u);

  const Screen& s = out.waits[0];
  EXPECT_EQ(row_text(s, 1), at_columns({{1, "OWNR"}}, 80));
  EXPECT_EQ(row_text(s, 2), at_columns({{2, "#"}, {6, "OWNER NAME"}, {26, "TELEPHONE NUMBER"}}, 80));
  EXPECT_EQ(row_text(s, 3), std::string(78, '-') + "  ");
  EXPECT_EQ(row_text(s, 4), at_columns({{3, "1"}, {6, "NINETEEN CHARACTERS"}, {26, "(555) 010-4477 EXT. "}}, 80));
  for (int k = 2; k <= 15; ++k) {
    const std::string n = std::to_string(k);
    // Numbers are right-aligned in columns 2 and 3: team 9 has its digit in column 3 of row 12,
    // team 10 starts in column 2 of row 13.
    EXPECT_EQ(row_text(s, 3 + k), at_columns({{k < 10 ? 3 : 2, n}, {6, "OWNER " + n}, {26, "555-01" + n}}, 80));
  }
  EXPECT_EQ(row_text(s, 19), std::string(80, ' '));
  EXPECT_EQ(row_text(s, 20), at_columns({{10, "PRESS ANY KEY TO CONTINUE"}}, 80));
  ASSERT_EQ(out.shown.size(), 1u);
  // The text's own leading blank takes column 25, so the words start at 26.
  EXPECT_EQ(row_text(out.shown[0], 10), at_columns({{25, " READING FILES"}}, 80));
}

TEST_F(TelephoneList, MissingFileUnderItsOwnHandler) {
  // No owner file is written, so the load fails and the handler's message uses up the key.
  const Outcome out = run(Script().key(' '));
  ASSERT_EQ(out.waits.size(), 1u);
  testing::expect_screen(out.waits[0], {{10, at_columns({{10, "THERE ARE NO FILES"}})},
                                        {11, at_columns({{10, "PLEASE USE OPTION 1 IN MAIN MENU"}})},
                                        {12, at_columns({{10, "PRESS ANY KEY TO CONTINUE"}})}});
}

TEST_F(TelephoneList, NoOwnersShowsTheNotice) {
  // An empty list, unlike a missing file, brings the no-records notice, which names option 2
  // instead of option 1.
  testing::put_owners(dir, {});
  testing::expect_no_records_notice(run(Script().key(' ')), "PLEASE USE OPTION 2 IN MAIN MENU");
}

}  // namespace
}  // namespace ffl
