/*
 * Runs the reports against small owner and player files in the fixture's folder and checks how
 * loading looks from outside. Most tests write the files, run each report with scripted keys, and
 * compare the screens sent, the screens waited on and whether anything was printed. One test calls
 * the two load functions directly to check the counts and the table slots. Tables of cases drive
 * the loops, and the trace or message gives the index of the case that failed.
 */
#include "reports/loads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/owner_totals.h"
#include "reports/owners_players.h"
#include "reports/player_names.h"
#include "reports/player_totals.h"
#include "testing/report_fixture.h"

namespace ffl {
namespace {

using testing::at_columns;
using testing::Outcome;
using testing::Script;

using ReportLoads = testing::ReportTest;

// What row 10 says each time the screen is sent ahead of slow work.
TEST_F(ReportLoads, ProgressLinesOfEachReport) {
  // One team and one player are enough to take each report past its empty-file notice and on to
  // its last progress line.
  testing::put_owners(dir, {{1, "ANN", "555", "RAIDERS", 10, 0}});
  testing::put_players(dir, {{1, "QB", "QUARTERBACKS", "N.Y. JETS", 0, 0, 0, 0, 7}});
  // Each case lists the progress texts in the order they are sent, with their starting columns.
  // The space before SORTING is part of the text, so its S stands in column 26.
  const struct {
    Operation report;
    std::vector<std::pair<int, std::string_view>> shown;
  } cases[] = {
      {print_player_totals_screen, {{25, "READING AND SORTING"}}},
      {print_player_totals_printer, {{25, "READING FILES"}, {25, "READING AND SORTING"}, {35, "PRINTING"}}},
      {print_owner_totals_screen, {{25, "READING FILES"}, {25, " SORTING"}}},
      {print_owner_totals_printer, {{25, "READING FILES"}, {25, " SORTING"}, {35, "PRINTING"}}},
      {print_owners_players_screen, {{25, "READING FILES"}, {25, "READING FILES"}}},
      {print_owners_players_printer,
       {{25, "READING FILES AND SORTING"}, {25, "READING FILES AND SORTING"}, {35, "PRINTING"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("case " + std::to_string(&c - cases));
    const Outcome out = run(c.report, Script().key(' ').key(' ').key(' '));
    // Must stop the test on a mismatch, because the loop below indexes out.shown by the expected
    // count.
    ASSERT_EQ(out.shown.size(), c.shown.size());
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      const auto& [col, text] = c.shown[i];
      // The whole 80-column row is compared, so text left over from an earlier progress line would
      // fail too.
      EXPECT_EQ(row_text(out.shown[i], 10), at_columns({{col, text}}, 80)) << i;
      // The screen was cleared before each.
      EXPECT_EQ(row_text(out.shown[i], 1), std::string(80, ' ')) << i;
    }
  }
}

// A file of only its terminator stops the report at its notice, before
// anything is printed; the owners and players lists load the owners first.
TEST_F(ReportLoads, EmptyFilesGiveTheirNoticeAndPrintNothing) {
  // The number of teams decides how far the owners and players lists get: with one team they go on
  // to the player file, with none they stop at the owner file.
  const std::vector<OwnerRecord> one_team = {{1, "ANN", "555", "RAIDERS", 99, 0}};
  const struct {
    Operation report;
    std::vector<OwnerRecord> owners;
    const char* option;
  } cases[] = {
      {print_player_totals_screen, one_team, "PLEASE USE OPTION 3 IN MAIN MENU"},
      {print_player_totals_printer, one_team, "PLEASE USE OPTION 3 IN MAIN MENU"},
      {print_owner_totals_screen, {}, "PLEASE USE OPTION 2 IN MAIN MENU"},
      {print_owner_totals_printer, {}, "PLEASE USE OPTION 2 IN MAIN MENU"},
      {print_owners_players_screen, one_team, "PLEASE USE OPTION 3 IN MAIN MENU"},
      {print_owners_players_printer, one_team, "PLEASE USE OPTION 3 IN MAIN MENU"},
      {print_owners_players_printer, {}, "PLEASE USE OPTION 2 IN MAIN MENU"},
  };
  // The player file is empty in all the cases. The last case therefore has both files empty, and
  // its option 2 notice shows that the owners are looked at first.
  testing::put_players(dir, {});
  for (const auto& c : cases) {
    SCOPED_TRACE("case " + std::to_string(&c - cases) + ", " + std::to_string(c.owners.size()) + " teams");
    // Written anew for each case, replacing the owners of the case before.
    testing::put_owners(dir, c.owners);
    testing::expect_no_records_notice(run(c.report, Script().key(' ')), c.option);
    EXPECT_FALSE(printed());
  }
}

// A full table needs no terminator after it.
TEST_F(ReportLoads, LoadsStopAtTheLastUsableSlot) {
  // Cuts the file at the last record that starts with a zero and an empty string, which is the
  // terminator, so the data ends right after the last real record.
  auto without_terminator = [](std::string bytes) { return bytes.substr(0, bytes.rfind("0,\"\"")); };
  std::vector<PlayerRecord> players;
  // Names run from P1 to P199 in file order, so the name in a slot tells which record was read
  // into it.
  for (int i = 1; i <= 199; ++i) players.push_back({1, "RB", std::string("P").append(std::to_string(i)), "", 0, 0, 0, 0, 0});
  testing::put_players(dir, players);
  dir.put("FBPLAYER", without_terminator(dir.get("FBPLAYER")));
  EXPECT_EQ(load_report_players(session, "READING FILES", ShowScreen::kBeforeDecoding), 199);
  EXPECT_EQ(session.tables.players[199].name, "P199");
  // Slot 200 exists in the table but stays blank: the load ends on reaching slot 199, not on
  // finding a terminator.
  EXPECT_EQ(session.tables.players[200].name, "");

  std::vector<OwnerRecord> owners;
  for (int k = 1; k <= 15; ++k) owners.push_back({static_cast<float>(k), "O", "", "T", 0, 0});
  testing::put_owners(dir, owners);
  dir.put("OWNERFBL", without_terminator(dir.get("OWNERFBL")));
  EXPECT_EQ(load_report_owners(session, "READING FILES", ShowScreen::kBeforeDecoding), 15);
  // Now one team short of full, with the terminator back in place, so the load has to stop at the
  // terminator after 14 teams.
  owners.pop_back();
  testing::put_owners(dir, owners);
  EXPECT_EQ(load_report_owners(session, "READING FILES", ShowScreen::kBeforeDecoding), 14);
  // Slot 15 held team 15 after the load before. A 0 here shows that a shorter file does not leave
  // the old team behind.
  EXPECT_EQ(session.tables.owners[15].team, 0);
}

// A file cut short is the generic message, without the code number.
TEST_F(ReportLoads, AFileCutShortEndsTheReport) {
  // The first player line is whole and the second breaks off after two numbers; the owner record
  // breaks off after its third field. Both files end inside a record, with no terminator.
  dir.put("FBPLAYER", "1,\"QB\",\"QUARTERBACKS\",\"N.Y. JETS\"\r\n1,2");
  dir.put("OWNERFBL", "1,\"ANN\",\"555\"");
  const Operation reports[] = {print_player_totals_screen, print_player_totals_printer, print_owner_totals_screen,
                               print_owner_totals_printer};
  for (std::size_t i = 0; i < std::size(reports); ++i) {
    const Outcome out = run(reports[i], Script().key(' '));
    // A single wait means the report ended at the error screen. The check has to stop the test,
    // since waits[0] is read next.
    ASSERT_EQ(out.waits.size(), 1u) << i;
    testing::expect_screen(out.waits[0], {{10, at_columns({{10, "AN ERROR HAS OCCURED"}})},
                                          {11, "PLEASE CHECK WHAT YOU DID AND TRY NOT TO REPEAT IT"},
                                          {13, at_columns({{10, "PRESS ANY KEY TO CONTINUE"}})}});
    EXPECT_FALSE(printed());
  }
}

// The totals and the names open their file before their progress line, so
// a missing file shows none; the lists in file order put theirs up first.
TEST_F(ReportLoads, AMissingFileEndsTheReportBeforeOrAfterItsProgressLine) {
  // No file is put into the folder in this test, so each report fails on the first one it opens.
  const struct {
    Operation report;
    const char* progress;  // nullptr: none shown
  } cases[] = {{print_player_totals_screen, nullptr},
               {print_player_totals_printer, nullptr},
               {print_owner_totals_screen, nullptr},
               {print_owner_totals_printer, nullptr},
               {print_owners_players_screen, "READING FILES"},
               {print_owners_players_printer, "READING FILES AND SORTING"},
               {print_player_names, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE("case " + std::to_string(&c - cases));
    const Outcome out = run(c.report, Script().key(' '));
    // One key press is awaited either way, whether or not a progress line came first.
    EXPECT_EQ(out.waits.size(), 1u);
    if (c.progress == nullptr) {
      EXPECT_TRUE(out.shown.empty());
    } else {
      // Just the first progress line was sent. The printer list would send a second one and then
      // PRINTING if its files were there.
      ASSERT_EQ(out.shown.size(), 1u);
      EXPECT_EQ(row_text(out.shown[0], 10), at_columns({{25, c.progress}}, 80));
    }
    EXPECT_FALSE(printed());
  }
}

}  // namespace
}  // namespace ffl
