#include "nflverse/nflverse_week.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/pro_teams.h"
#include "testing/weekly_file.h"

namespace ffl {
namespace {

using enum StatSlot;
using testing::Cells;
using testing::weekly_file;

constexpr char kBengals[] = "CINCINNATI BENGALS";
constexpr char kSeahawks[] = "SEATTLE SEAHAWKS";

// The league of the worked week: a receiver written with an apostrophe and
// one with initials in the file, Cincinnati's quarterbacks and kicker, and
// Seattle's defense; the last player is in no row.
std::unique_ptr<PlayerTable> league() {
  auto players = std::make_unique<PlayerTable>();
  const PlayerRecord roster[] = {
      {1, "WR", "JAMARR CHASE", kBengals}, {2, "WR", "DK METCALF", kSeahawks}, {1, "QB", "QUARTERBACKS", kBengals},
      {2, "DF", "DEFENSE", kSeahawks},     {1, "KR", "KICKER", kBengals},      {2, "RB", "NOBODY HERE", kSeahawks},
  };
  long slot = 0;
  for (const PlayerRecord& p : roster) (*players)[++slot] = p;
  return players;
}
constexpr long kCount = 6;

Cells player(std::string name, std::string position, std::string team, std::string week, Cells stats) {
  stats["player_display_name"] = name;
  stats["player_name"] = name.substr(0, 1) + "." + name.substr(name.rfind(' ') + 1);
  stats["position"] = position;
  stats["team"] = team;
  stats["season"] = "2026";
  stats["week"] = week;
  stats["season_type"] = "REG";
  return stats;
}

// Two weeks of three teams; Kansas City has no player in the league.
std::vector<Cells> two_weeks() {
  return {
      player("Ja'Marr Chase", "WR", "CIN", "1",
             {{"rushing_yards", "5"}, {"receiving_yards", "93"}, {"receiving_tds", "1"}, {"receiving_fumbles_lost", "1"}}),
      player("D.K. Metcalf", "WR", "SEA", "1", {{"receiving_yards", "60"}, {"special_teams_tds", "NA"}}),
      player("Joe Burrow", "QB", "CIN", "1",
             {{"passing_yards", "250"}, {"passing_tds", "2"}, {"passing_interceptions", "1"},
              {"sack_fumbles_lost", "1"}, {"rushing_yards", "12"}}),
      player("Jake Browning", "QB", "CIN", "1", {{"passing_yards", "30"}, {"rushing_yards", "3"}, {"rushing_tds", "1"}}),
      player("Riq Woolen", "CB", "SEA", "1",
             {{"def_interceptions", "1"}, {"def_interception_yards", "40"}, {"def_tds", "1"}}),
      player("Ernest Jones", "LB", "SEA", "1", {{"fumble_recovery_opp", "1"}, {"fumble_recovery_yards_opp", "5"}}),
      player("Evan McPherson", "K", "CIN", "1", {{"fg_made", "2"}, {"fg_made_distance", "85"}, {"pat_made", "3"}}),
      player("Patrick Mahomes", "QB", "KC", "1", {{"passing_yards", "320"}}),
      player("Ja'Marr Chase", "WR", "CIN", "2", {{"receiving_yards", "140"}}),
      player("Joe Burrow", "QB", "CIN", "2", {{"passing_yards", "199"}}),
  };
}

FileWeek read(const std::string& file, WeekWanted wanted = {1, {}}) {
  const auto players = league();
  return read_file_week(file, wanted, *players, kCount, current_pro_teams());
}

StatValues line(float s1, float s2, float s3, float s4) { return StatValues{{s1, s2, s3, s4, 0}}; }

// Worked by hand from two_weeks(): week 1 only, each unit the sum of its rows.
void expect_week_one(const FileWeek& got) {
  ASSERT_EQ(got.errors, std::vector<std::string>{});
  const struct {
    long slot;
    StatValues line;
  } expected[] = {
      {1, line(5, 93, 1, 1)},    // Chase: 5 rushing, 93 receiving, 1 TD, a lost fumble
      {2, line(0, 60, 0, 0)},    // Metcalf
      {3, line(15, 280, 3, 2)},  // Burrow + Browning: 2 + 1 TD, an interception and a sack fumble
      {4, line(45, 0, 1, 2)},    // defense: yards in slot 1, 1 TD, interception + recovery in slot 4
      {5, line(85, 2, 3, 0)},    // kicker: yards, field goals, extra points
  };
  ASSERT_EQ(got.selections.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(got.selections[i].player, expected[i].slot);
    ASSERT_EQ(got.selections[i].lines.size(), 1u);
    EXPECT_EQ(got.selections[i].lines[0].by_slot, expected[i].line.by_slot) << "player " << expected[i].slot;
  }
  EXPECT_EQ(got.unmentioned, std::vector<long>{6});
}

TEST(FileWeek, CreditsTheWorkedWeek) { expect_week_one(read(weekly_file(two_weeks()))); }

TEST(FileWeek, TheSeasonChoosesAmongSeasons) {
  std::vector<Cells> rows = two_weeks();
  Cells other = player("Ja'Marr Chase", "WR", "CIN", "1", {{"receiving_yards", "7"}});
  other["season"] = "2025";
  rows.push_back(other);
  EXPECT_EQ(read(weekly_file(rows)).errors,
            std::vector<std::string>{"the file holds week 1 of more than one season; choose one with --season"});
  expect_week_one(read(weekly_file(rows), {1, 2026}));
}

TEST(FileWeek, OlderSpellingsReadAsTheNewer) {
  expect_week_one(read(weekly_file(two_weeks(), {{"team", "recent_team"}, {"passing_interceptions", "interceptions"}})));
}

TEST(FileWeek, Refusals) {
  std::vector<Cells> unknown = two_weeks();
  unknown.push_back(player("Someone Else", "WR", "XYZ", "1", {}));
  std::vector<Cells> twins = two_weeks();
  twins.push_back(player("JaMarr Chase", "WR", "CIN", "1", {}));
  std::vector<Cells> too_far = two_weeks();
  too_far[0]["receiving_yards"] = "2001";
  std::vector<Cells> not_a_number = two_weeks();
  not_a_number[6]["pat_made"] = "three";
  const struct {
    std::string file;
    WeekWanted wanted;
    std::string error;
  } cases[] = {
      {weekly_file(unknown), {1, {}}, "row 12: the team \"XYZ\" is no team abbreviation known here"},
      {weekly_file(two_weeks(), {{"fg_made", ""}}), {1, {}}, "the file has no column fg_made"},
      {weekly_file(two_weeks()), {5, {}}, "the file has no rows of week 5 for the league's teams"},
      {weekly_file(two_weeks()), {1, 2024}, "the file has no rows of week 1 of 2024 for the league's teams"},
      {weekly_file(twins), {1, {}},
       "WR JAMARR CHASE (CINCINNATI BENGALS) matches rows 2 (Ja'Marr Chase) and 12 (JaMarr Chase) of the file"},
      {weekly_file(too_far), {1, {}}, "WR JAMARR CHASE (CINCINNATI BENGALS): 2001 receiving yards, outside -500 to 2000"},
      {weekly_file(not_a_number), {1, {}}, "row 8, pat_made: \"three\" is not a number"},
  };
  for (const auto& c : cases) {
    const FileWeek got = read(c.file, c.wanted);
    ASSERT_FALSE(got.errors.empty()) << c.error;
    EXPECT_EQ(got.errors[0], c.error);
  }
}

// A league of its own team names cannot be told from the abbreviations; the
// 1989 list takes the franchises' names of then and leaves out the others.
TEST(FileWeek, TeamsOfTheLeaguesList) {
  auto players = league();
  const FileWeek own = read_file_week(weekly_file(two_weeks()), {1, {}}, *players, kCount, {"BENGALS", "SEAHAWKS"});
  ASSERT_FALSE(own.errors.empty());
  EXPECT_EQ(own.errors[0],
            "row 2: the team CIN has no name in the league's pro team list (PROTEAMS.TXT), which names teams the "
            "abbreviations do not stand for");
  std::vector<Cells> rows = two_weeks();
  rows.push_back(player("Ryan Tannehill", "QB", "TEN", "1", {{"passing_yards", "100"}}));
  rows.push_back(player("Trevor Lawrence", "QB", "JAX", "1", {{"passing_yards", "100"}}));
  (*players)[7] = {1, "QB", "QUARTERBACKS", "HOUSTON OILERS"};
  const FileWeek classic = read_file_week(weekly_file(rows), {1, {}}, *players, 7, classic_pro_teams());
  ASSERT_EQ(classic.errors, std::vector<std::string>{});
  ASSERT_EQ(classic.selections.size(), 6u);  // Bengals and Seahawks as today, the Oilers from Tennessee's row
  EXPECT_EQ(classic.selections.back().player, 7);
  EXPECT_EQ(classic.selections.back().lines[0][kPassRecYards], 100);
}

TEST(NameKey, LettersAndDigitsInCapitals) {
  const struct {
    std::string_view name;
    std::string_view key;
  } cases[] = {
      {"Ja'Marr Chase", "JAMARRCHASE"}, {"D.K. Metcalf", "DKMETCALF"}, {"Amon-Ra St. Brown", "AMONRASTBROWN"},
      {"José Müller", "JOSEMULLER"},    {"Odell Beckham Jr.", "ODELLBECKHAMJR"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(name_key(c.name), c.key) << c.name;
}

}  // namespace
}  // namespace ffl
