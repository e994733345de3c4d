/*
 * Checks the weekly scoring path from range check to team credit, using plain values in place of
 * the entry screens. The first test pins the asking order and limits of each family's statistics.
 * The second replays whole selections: every typed value goes through accept_value into the player
 * and the week, every line is scored by entry_points, and credit_player runs once at the end. The
 * third varies the owner number and position to show which team slot, if any, receives the points.
 */
#include "weekly/scoring.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ffl {
namespace {

using enum StatSlot;
using F = ScoringFamily;

TEST(Scoring, RangesIncludeTheirBounds) {
  const struct {
    F family;
    std::size_t order;  // position in the asking order
    StatSlot slot;
    float low, high;
  } cases[] = {
      {F::kQuarterback, 0, kRushingYards, -200, 2000},
      {F::kQuarterback, 1, kPassRecYards, -500, 2000},
      {F::kQuarterback, 2, kTouchdowns, -50, 2000},
      {F::kQuarterback, 3, kIntFumbles, -50, 2000},
      {F::kRushingReceiving, 0, kRushingYards, -200, 2000},
      {F::kRushingReceiving, 1, kPassRecYards, -500, 2000},
      {F::kRushingReceiving, 2, kTouchdowns, -50, 2000},
      {F::kRushingReceiving, 3, kIntFumbles, -50, 2000},
      {F::kDefense, 0, kIntFumbles, -50, 1000},
      {F::kDefense, 1, kRushingYards, -500, 2000},
      {F::kDefense, 2, kTouchdowns, -50, 1000},
      {F::kKicking, 0, kPassRecYards, -100, 1000},
      {F::kKicking, 1, kRushingYards, -500, 2000},
      {F::kKicking, 2, kTouchdowns, -50, 1000},
  };
  // The sizes match the 14 rows above (4 + 4 + 3 + 3), so a statistic added to a family fails here
  // until it gets a row.
  EXPECT_EQ(family_statistics(F::kQuarterback).size(), 4u);
  EXPECT_EQ(family_statistics(F::kRushingReceiving).size(), 4u);
  EXPECT_EQ(family_statistics(F::kDefense).size(), 3u);
  EXPECT_EQ(family_statistics(F::kKicking).size(), 3u);
  for (const auto& c : cases) {
    const auto stats = family_statistics(c.family);
    ASSERT_LT(c.order, stats.size());
    const Statistic& s = stats[c.order];
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.family) << " #" << c.order);
    EXPECT_EQ(s.slot, c.slot);
    EXPECT_TRUE(in_range(s, c.low));
    EXPECT_TRUE(in_range(s, c.high));
    EXPECT_TRUE(in_range(s, 0));
    EXPECT_FALSE(in_range(s, c.low - 1));
    EXPECT_FALSE(in_range(s, c.high + 1));
    // Half-to-even rounding would turn 2000.5 into 2000 and let it pass.
    EXPECT_FALSE(in_range(s, c.high + 0.5f));  // compared before any rounding
  }
}

// One selection driven as the entry screens drive it. Lines hold the typed
// values in asking order.
struct Selection {
  // Position and name together choose the family: "DF" with "DEFENSE" takes three values a line,
  // "DF" with "DICK BUTKUS" takes four.
  const char* position;
  const char* name;
  std::vector<std::vector<float>> lines;
  std::vector<float> line_points;
  // Listed by slot, not in asking order: the defense lines {1, 35, 1} and {1, 0, 0} give {35, 0,
  // 1, 2, 51}, the last being 48 + 3.
  StatValues week;
  bool team_credited;
};

TEST(Scoring, SelectionsReachSeasonTotalsAndTeam) {
  // Floats between 4096 and 8192 step by 2^-11, so 6000 + 2^-12 is a tie that rounds back to 6000.
  // At 500 and 1000 the steps are fine enough to add it exactly, which lets the checks below use
  // EXPECT_EQ.
  constexpr float kTiny = 0.000244140625f;  // 2^-12: half a float step at 6000
  const Selection cases[] = {
      {"QB", "QUARTERBACKS", {{25, 280, 3, 2}}, {329}, {{25, 280, 3, 2, 329}}, true},
      {"WR", "JERRY RICE", {{0, 112, 1, 1}}, {119}, {{0, 112, 1, 1, 119}}, true},
      {"DF", "DEFENSE", {{1, 35, 1}, {1, 0, 0}}, {48, 3}, {{35, 0, 1, 2, 51}}, true},
      {"KR", "KICKER", {{1, 42, 0}, {0, 0, 3}}, {47, 9}, {{42, 1, 3, 0, 56}}, true},
      {"IR", "BO JACKSON", {{60, 0, 0, 0}}, {60}, {{60, 0, 0, 0, 60}}, false},
      {"RB", "ROGER CRAIG", {{12.5f, 0, 0, 0}}, {12.5f}, {{12.5f, 0, 0, 0, 12.5f}}, true},
      {"DF", "DICK BUTKUS", {{10, 20, 1, 1}}, {37}, {{10, 20, 1, 1, 37}}, true},
      {"QB", "QUARTERBACKS", {{-10, 0, 0, 0}}, {-10}, {{-10, 0, 0, 0, -10}}, true},
      {"QB", "QUARTERBACKS", {{0, 0, 0, 0}}, {0}, {{0, 0, 0, 0, 0}}, true},
      // Summed in floats, 6000 + 2^-12 - 6000 would come out 0.
      {"QB", "QUARTERBACKS", {{kTiny, 0, 600, 2000}}, {kTiny}, {{kTiny, 0, 600, 2000, kTiny}}, true},
  };
  for (const Selection& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << " " << c.name << " " << c.line_points.at(0));
    // Owner 2 sits between two other loaded teams, and the nonzero totals tell adding from
    // overwriting.
    const PlayerRecord start{2, c.position, c.name, "DALLAS COWBOYS", 100, 200, 10, 5, 500};
    PlayerRecord player = start;
    const auto owners = std::make_unique<OwnerTable>();
    for (long k = 1; k <= 3; ++k) (*owners)[k] = {static_cast<float>(k), "O", "T", "N", 1000, 40};

    const F family = scoring_family(player.position, player.name);
    StatValues week{};
    std::vector<float> line_points;
    for (const auto& typed : c.lines) {
      const auto stats = family_statistics(family);
      ASSERT_EQ(typed.size(), stats.size());
      // Fresh for each line, while week keeps accumulating. Scoring from week instead would count
      // the first defense line's points again in the second.
      StatValues line{};
      for (std::size_t i = 0; i < typed.size(); ++i) {
        ASSERT_TRUE(in_range(stats[i], typed[i]));
        accept_value(player, week, stats[i].slot, typed[i]);
        line[stats[i].slot] = typed[i];
      }
      line_points.push_back(entry_points(family, line));
      week[kPoints] += line_points.back();
    }
    // Called once, after the last line, because it adds the whole week: calling it per line would
    // credit the defense 48 and then 51.
    credit_player(player, week[kPoints], *owners, 3);

    EXPECT_EQ(line_points, c.line_points);
    EXPECT_EQ(week.by_slot, c.week.by_slot);
    EXPECT_EQ(player.rushing_yards, start.rushing_yards + c.week[kRushingYards]);
    EXPECT_EQ(player.pass_rec_yards, start.pass_rec_yards + c.week[kPassRecYards]);
    EXPECT_EQ(player.touchdowns, start.touchdowns + c.week[kTouchdowns]);
    EXPECT_EQ(player.int_fumbles, start.int_fumbles + c.week[kIntFumbles]);
    EXPECT_EQ(player.points, start.points + c.week[kPoints]);
    // An "IR" player still gains his own points; only the team's gain is zero.
    const float gain = c.team_credited ? c.week[kPoints] : 0;
    EXPECT_EQ((*owners)[2].season_points, 1000 + gain);
    EXPECT_EQ((*owners)[2].weekly_points, 40 + gain);
    for (long k : {1L, 3L}) {
      EXPECT_EQ((*owners)[k].season_points, 1000) << k;
      EXPECT_EQ((*owners)[k].weekly_points, 40) << k;
    }
  }
}

// The owner number is rounded half to even before the lookup, so 2.5 credits team 2, 3.5 credits
// team 4, and 0.4 becomes 0 and credits none. With four teams loaded, 5 and above are refused.
TEST(Scoring, CreditGoesOnlyToALoadedTeam) {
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
    // Holds for every row, since the player is credited before the "IR" and owner checks can
    // return.
    EXPECT_EQ(player.points, 57.5f);
    // Scans the whole table, so a credit landing in a wrong slot shows up too. For owner 3, slot 3
    // goes from 300 to 307.5 and from 30 to 37.5.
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
