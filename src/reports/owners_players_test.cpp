#include "reports/owners_players.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/report_fixture.h"

namespace ffl {
namespace {

using testing::at_columns;
using testing::Outcome;
using testing::Script;
using testing::text_lines;

OwnerRecord team(float number, const char* owner, const char* name) { return {number, owner, "555", name, 99, 0}; }

PlayerRecord player(float owner, const char* pos, const std::string& name, const char* team) {
  return {owner, pos, name, team, 1, 2, 3, 4, 5};
}

const std::string kOwnerHeading = at_columns({{3, "#"}, {6, "OWNER NAME"}, {26, "FANTASY TEAM NAME"}}, 42);
const std::string kPlayerHeading = at_columns({{2, "#"}, {4, "CD"}, {7, "PLAYER NAME"}, {26, "TEAM NAME"}}, 45);
const std::string kRule55(55, '-');
const std::string kRule45(45, '-');

using OwnersPlayers = testing::ReportTest;

// Players in file order under their team; owner number 3 names no team.
TEST_F(OwnersPlayers, ScreenShowsOneTeamAtATime) {
  testing::put_owners(dir, {team(1, "ANN", "RAIDERS"), team(2, "BOB", "BEARS")});
  testing::put_players(dir, {player(1, "QB", "QUARTERBACKS", "ATLANTA FALCONS"), player(3, "WR", "STRAY", "N.Y. JETS"),
                             player(1, "WR", "A PLAYER NAME LONGER", "S.F. 49ERS")});
  const Outcome out = run(print_owners_players_screen, Script().key(' ').key(' '));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 2u);
  testing::expect_screen(out.waits[0],
                         {{2, at_columns({{31, "OWNERS AND PLAYERS"}})},
                          {3, "OWNR"},
                          {4, kOwnerHeading},
                          {5, kRule55},
                          {6, at_columns({{3, "1"}, {6, "ANN"}, {26, "RAIDERS"}})},
                          {8, "OWNR"},
                          {9, kPlayerHeading},
                          {10, kRule45},
                          {11, at_columns({{2, "1"}, {4, "QB"}, {7, "QUARTERBACKS"}, {26, "ATLANTA FALCONS"}})},
                          {12, at_columns({{2, "1"}, {4, "WR"}, {7, "A PLAYER NAME LONG"}, {26, "S.F. 49ERS"}})},
                          {14, at_columns({{10, "PRESS ANY KEY TO CONTINUE"}})}});
  // A team without players: the pause follows its block directly.
  EXPECT_EQ(text_at(out.waits[1], 6, 1, 46), at_columns({{3, "2"}, {6, "BOB"}, {26, "BEARS"}}, 46));
  EXPECT_EQ(row_text(out.waits[1], 11), std::string(80, ' '));
  EXPECT_EQ(text_at(out.waits[1], 12, 10, 25), "PRESS ANY KEY TO CONTINUE");
}

// Three teams; team k's players are "PLAYER k-1", "PLAYER k-2", ...,
// spread through the file.
void three_teams(const testing::TempFolder& dir, const int (&sizes)[3]) {
  testing::put_owners(dir, {team(1, "OWNER 1", "TEAM 1"), team(2, "OWNER 2", "TEAM 2"), team(3, "OWNER 3", "TEAM 3")});
  std::vector<PlayerRecord> players;
  for (int j = 1; j <= 20; ++j) {
    for (int k = 1; k <= 3; ++k) {
      if (j > sizes[k - 1]) continue;
      players.push_back(player(static_cast<float>(k), "RB", "PLAYER " + std::to_string(k) + "-" + std::to_string(j),
                               "N.Y. GIANTS"));
    }
  }
  testing::put_players(dir, players);
}

// Fifteen players end on row 25; the three line ends after them scroll the
// title and the first "OWNR" out of view.
TEST_F(OwnersPlayers, ALongRosterScrollsTheScreen) {
  three_teams(dir, {15, 15, 15});
  const Outcome out = run(print_owners_players_screen, Script().key(' ').key(' ').key(' '));
  ASSERT_EQ(out.waits.size(), 3u);
  EXPECT_EQ(text_at(out.waits[0], 1, 1, 42), kOwnerHeading);
  EXPECT_EQ(text_at(out.waits[0], 22, 7, 11), "PLAYER 1-15");
  EXPECT_EQ(row_text(out.waits[0], 23), std::string(80, ' '));
  EXPECT_EQ(text_at(out.waits[0], 24, 10, 25), "PRESS ANY KEY TO CONTINUE");
}

// A team counts 13 and one per player; a team that brings the count to 44
// or more is followed by the rest of the page and one more empty line.
TEST_F(OwnersPlayers, PrinterFeedsAPageAfterATeamThatEndsLow) {
  auto block = [](int k, int size) {
    const std::string n = std::to_string(k);
    std::string out = text_lines({"", "", "OWNR", kOwnerHeading, kRule55,
                                  at_columns({{3, n}, {6, "OWNER " + n}, {26, "TEAM " + n}}, 46), "", "OWNR",
                                  kPlayerHeading, kRule45});
    for (int j = 1; j <= size; ++j) {
      out += text_lines(
          {at_columns({{2, n}, {4, "RB"}, {7, "PLAYER " + n + "-" + std::to_string(j)}, {26, "N.Y. GIANTS"}}, 46)});
    }
    return out + "\n\n";
  };
  const struct {
    int sizes[3];
    int feeds[3];  // empty lines fed after each team, -1 for none
  } cases[] = {
      {{15, 15, 15}, {-1, 11, -1}},  // 28, then 56
      {{9, 9, 9}, {-1, 23, -1}},     // 22, then exactly 44
      {{8, 9, 20}, {-1, -1, 0}},     // 21, 43, then 76: past the page already
  };
  for (const auto& c : cases) {
    for (const testing::Paper paper : testing::kPapers) {
      SCOPED_TRACE(std::to_string(c.sizes[0]) + "," + std::to_string(c.sizes[1]) + "," +
                   std::to_string(c.sizes[2]) + " on " + testing::paper_name(paper));
      print_on(paper);
      three_teams(dir, c.sizes);
      const Outcome out = run(print_owners_players_printer);
      EXPECT_TRUE(out.waits.empty());
      std::string want = "\n\n" + std::string(30, ' ') + "OWNERS AND PLAYERS\n";
      for (int k = 1; k <= 3; ++k) {
        want += block(k, c.sizes[k - 1]);
        // On sheets the one empty line after a feed at the end would be a
        // blank sheet of its own: the job ends at the feed.
        const bool last = k == 3 && paper == testing::Paper::kSheets;
        if (c.feeds[k - 1] >= 0) want += testing::page_end(paper, c.feeds[k - 1]) + (last ? "" : "\n");
      }
      if (!(paper == testing::Paper::kSheets && c.feeds[2] >= 0)) want += testing::printout_end(paper);
      EXPECT_EQ(printout(paper), testing::on_paper(paper, want));
      EXPECT_EQ(text_at(out.last, 10, 35, 8), "PRINTING");
    }
  }
}

}  // namespace
}  // namespace ffl
