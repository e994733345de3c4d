#include "league/week_credit.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace ffl {
namespace {

using enum StatSlot;

// One selection driven value by value as the entry screens drive it, and
// again whole as an import hands it, from a player holding
// 100, 200, 10, 5 and 500 points, owned by team 2 (season 1000, weekly 40).
// Lines hold the typed values in asking order; every expected number is
// worked out by hand from the weights: yards 1, touchdowns 10, takeaways -3
// for an offensive player and +3 for a defense, field goals 5, extra points 3.
struct Selection {
  const char* position;
  const char* name;
  std::vector<std::vector<float>> lines;
  std::vector<float> line_points;
  StatValues week;
  float season[5];  // the player's five numbers afterwards
  float team_season, team_weekly;
};

TEST(WeekCredit, SelectionsReachSeasonTotalsAndTeam) {
  constexpr float kTiny = 0.000244140625f;  // 2^-12: half a float step at 6000
  const Selection cases[] = {
      // (280 + 25) + 3 x 10 - 2 x 3 = 329
      {"QB", "QUARTERBACKS", {{25, 280, 3, 2}}, {329}, {{25, 280, 3, 2, 329}}, {125, 480, 13, 7, 829}, 1329, 369},
      // 112 + 10 - 3 = 119
      {"WR", "JERRY RICE", {{0, 112, 1, 1}}, {119}, {{0, 112, 1, 1, 119}}, {100, 312, 11, 6, 619}, 1119, 159},
      // takeaways, yards, touchdowns: 35 + 3 + 10 = 48, then 3; slot 2 untouched
      {"DF", "DEFENSE", {{1, 35, 1}, {1, 0, 0}}, {48, 3}, {{35, 0, 1, 2, 51}}, {135, 200, 11, 7, 551}, 1051, 91},
      // field goals, yards, extra points: 42 + 5 = 47, then 3 x 3 = 9; slot 4 untouched
      {"KR", "KICKER", {{1, 42, 0}, {0, 0, 3}}, {47, 9}, {{42, 1, 3, 0, 56}}, {142, 201, 13, 5, 556}, 1056, 96},
      // injured reserve: his own totals only
      {"IR", "BO JACKSON", {{60, 0, 0, 0}}, {60}, {{60, 0, 0, 0, 60}}, {160, 200, 10, 5, 560}, 1000, 40},
      {"RB", "ROGER CRAIG", {{12.5f, 0, 0, 0}}, {12.5f}, {{12.5f, 0, 0, 0, 12.5f}}, {112.5f, 200, 10, 5, 512.5f},
       1012.5f, 52.5f},
      // a DF that is not the defense unit: (10 + 20) + 10 - 3 = 37
      {"DF", "DICK BUTKUS", {{10, 20, 1, 1}}, {37}, {{10, 20, 1, 1, 37}}, {110, 220, 11, 6, 537}, 1037, 77},
      {"QB", "QUARTERBACKS", {{-10, 0, 0, 0}}, {-10}, {{-10, 0, 0, 0, -10}}, {90, 200, 10, 5, 490}, 990, 30},
      {"QB", "QUARTERBACKS", {{0, 0, 0, 0}}, {0}, {{0, 0, 0, 0, 0}}, {100, 200, 10, 5, 500}, 1000, 40},
      // 2^-12 + 600 x 10 - 2000 x 3: summed in floats it would come out 0.
      {"QB",
       "QUARTERBACKS",
       {{kTiny, 0, 600, 2000}},
       {kTiny},
       {{kTiny, 0, 600, 2000, kTiny}},
       {100 + kTiny, 200, 610, 2005, 500 + kTiny},
       1000 + kTiny,
       40 + kTiny},
  };
  for (const Selection& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << " " << c.name << " " << c.line_points.at(0));
    PlayerRecord player{2, c.position, c.name, "DALLAS COWBOYS", 100, 200, 10, 5, 500};
    const auto owners = std::make_unique<OwnerTable>();
    for (long k = 1; k <= 3; ++k) (*owners)[k] = {static_cast<float>(k), "O", "T", "N", 1000, 40};

    const auto fields = stat_form(scoring_family(player.position, player.name)).fields;
    PlayerRecord whole = player;
    const auto whole_owners = std::make_unique<OwnerTable>(*owners);
    SelectionCredit selection = start_selection(player);
    std::vector<StatValues> lines;
    std::vector<float> line_points;
    for (const auto& typed : c.lines) {
      ASSERT_EQ(typed.size(), fields.size());
      StatValues line{};
      for (std::size_t i = 0; i < typed.size(); ++i) {
        ASSERT_TRUE(fields[i].week.holds(typed[i]));
        take_value(player, selection, fields[i], typed[i]);
        line[fields[i].slot] = typed[i];
      }
      lines.push_back(line);
      line_points.push_back(end_line(selection));
    }
    const StatValues& week = selection.week;
    credit_player(player, week[kPoints], *owners, 3);

    EXPECT_EQ(credit_selection(whole, lines, *whole_owners, 3).by_slot, c.week.by_slot);
    EXPECT_EQ(values_of(whole).by_slot, std::to_array(c.season));
    EXPECT_EQ((*whole_owners)[2].season_points, c.team_season);
    EXPECT_EQ(line_points, c.line_points);
    EXPECT_EQ(week.by_slot, c.week.by_slot);
    EXPECT_EQ(values_of(player).by_slot, std::to_array(c.season));
    EXPECT_EQ((*owners)[2].season_points, c.team_season);
    EXPECT_EQ((*owners)[2].weekly_points, c.team_weekly);
    for (long k : {1L, 3L}) {
      EXPECT_EQ((*owners)[k].season_points, 1000) << k;
      EXPECT_EQ((*owners)[k].weekly_points, 40) << k;
    }
  }
}

TEST(WeekCredit, CreditGoesOnlyToALoadedTeam) {
  const struct {
    float owner;
    const char* position;
    long team;  // the slot credited, 0 for none
  } cases[] = {
      {3, "WR", 3},    {4, "QB", 4},  {3, "IR", 0},   {2.5f, "RB", 2}, {3.5f, "RB", 4}, {0.4f, "RB", 0},
      {5, "RB", 0},    {16, "KR", 0}, {17, "WR", 0},  {18, "RB", 0},   {20, "DF", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.owner << " " << c.position);
    const auto owners = std::make_unique<OwnerTable>();
    for (long k = 1; k <= OwnerTable::kSize; ++k) {
      // Slots past the four loaded teams hold leftovers that must stay as they are.
      const float kf = static_cast<float>(k);
      (*owners)[k] = {k <= 4 ? kf : 0, "O", "T", "N", 100 * kf, 10 * kf};
    }
    PlayerRecord player{c.owner, c.position, "NAME", "PRO", 0, 0, 0, 0, 50};
    EXPECT_NO_THROW(credit_player(player, 7.5f, *owners, 4));
    EXPECT_EQ(player.points, 57.5f);
    for (long k = 1; k <= OwnerTable::kSize; ++k) {
      const float kf = static_cast<float>(k);
      const float gain = k == c.team ? 7.5f : 0;
      EXPECT_EQ((*owners)[k].season_points, 100 * kf + gain) << k;
      EXPECT_EQ((*owners)[k].weekly_points, 10 * kf + gain) << k;
    }
  }
}

}  // namespace
}  // namespace ffl
