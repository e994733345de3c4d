#include "league/points.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace ffl {
namespace {

using enum StatSlot;
using F = ScoringFamily;

// The game-stats screen's ranges, and the re-entry's wider ones for a season.
TEST(Points, RangesIncludeTheirBounds) {
  const struct {
    F family;
    std::size_t order;  // position in the asking order
    StatSlot slot;
    float low, high;                // in the week's entry
    float season_low, season_high;  // in the re-entry
  } cases[] = {
      {F::kQuarterback, 0, kRushingYards, -200, 2000, -200, 4000},
      {F::kQuarterback, 1, kPassRecYards, -500, 2000, -500, 4000},
      {F::kQuarterback, 2, kTouchdowns, -50, 2000, -50, 2000},
      {F::kQuarterback, 3, kIntFumbles, -50, 2000, -50, 2000},
      {F::kRushingReceiving, 0, kRushingYards, -200, 2000, -2000, 2000},
      {F::kRushingReceiving, 1, kPassRecYards, -500, 2000, -2000, 2000},
      {F::kRushingReceiving, 2, kTouchdowns, -50, 2000, -50, 1000},
      {F::kRushingReceiving, 3, kIntFumbles, -50, 2000, -50, 1000},
      {F::kDefense, 0, kIntFumbles, -50, 1000, -50, 2000},
      {F::kDefense, 1, kRushingYards, -500, 2000, -500, 2000},
      {F::kDefense, 2, kTouchdowns, -50, 1000, -50, 2000},
      {F::kKicking, 0, kPassRecYards, -100, 1000, -500, 2000},
      {F::kKicking, 1, kRushingYards, -500, 2000, -500, 2000},
      {F::kKicking, 2, kTouchdowns, -50, 1000, -150, 2000},
  };
  EXPECT_EQ(stat_form(F::kQuarterback).fields.size(), 4u);
  EXPECT_EQ(stat_form(F::kRushingReceiving).fields.size(), 4u);
  EXPECT_EQ(stat_form(F::kDefense).fields.size(), 3u);
  EXPECT_EQ(stat_form(F::kKicking).fields.size(), 3u);
  for (const auto& c : cases) {
    const auto fields = stat_form(c.family).fields;
    ASSERT_LT(c.order, fields.size());
    const StatField& f = fields[c.order];
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.family) << " #" << c.order);
    EXPECT_EQ(f.slot, c.slot);
    for (const auto& [range, low, high] :
         {std::tuple{f.week, c.low, c.high}, std::tuple{f.season, c.season_low, c.season_high}}) {
      EXPECT_TRUE(range.holds(low));
      EXPECT_TRUE(range.holds(high));
      EXPECT_TRUE(range.holds(0));
      EXPECT_FALSE(range.holds(low - 1));
      EXPECT_FALSE(range.holds(high + 1));
      EXPECT_FALSE(range.holds(high + 0.5f));  // compared before any rounding
    }
  }
}

TEST(Points, FamilyByCodeThenName) {
  const struct {
    const char* position;
    const char* name;
    F family;
  } cases[] = {
      {"DF", "DEFENSE", F::kDefense},
      {"DF", "DICK BUTKUS", F::kRushingReceiving},
      {"DF", "defense", F::kRushingReceiving},
      {"df", "DEFENSE", F::kRushingReceiving},
      {"KR", "KICKER", F::kKicking},
      {"KR", "DEFENSE", F::kKicking},
      {"QB", "QUARTERBACKS", F::kQuarterback},
      {"qb", "QUARTERBACKS", F::kRushingReceiving},
      {"WR", "JERRY RICE", F::kRushingReceiving},
      {"RB", "ROGER CRAIG", F::kRushingReceiving},
      {"IR", "BO JACKSON", F::kRushingReceiving},
      {"", "", F::kRushingReceiving},
  };
  for (const auto& c : cases) EXPECT_EQ(scoring_family(c.position, c.name), c.family) << c.position << " " << c.name;
}

// A week's statistics read without a screen are found by name and stored by
// slot: within a family both must be unique, and no field may fill the points.
TEST(Points, EachFamilyAsksDistinctSlotsUnderDistinctNames) {
  for (F family : {F::kDefense, F::kKicking, F::kQuarterback, F::kRushingReceiving}) {
    const auto fields = stat_form(family).fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(family) << " " << fields[i].statistic);
      EXPECT_FALSE(fields[i].statistic.empty());
      EXPECT_NE(fields[i].slot, kPoints);
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_NE(fields[i].slot, fields[j].slot);
        EXPECT_NE(fields[i].statistic, fields[j].statistic);
      }
    }
  }
}

// Slots 1 to 4 by family: yards 1 each, touchdowns 10 (a kicker's extra points
// 3), a kicker's field goals 5, takeaways 3 for the defense and -3 against an
// offensive player; a defense's slot 2 and a kicker's slot 4 count nothing.
// Slot 5, the points a record already holds, never counts.
TEST(Points, EachSlotsWeightByFamily) {
  const struct {
    F family;
    float weights[4];
  } cases[] = {
      {F::kQuarterback, {1, 1, 10, -3}},
      {F::kRushingReceiving, {1, 1, 10, -3}},
      {F::kDefense, {1, 0, 10, 3}},
      {F::kKicking, {1, 5, 3, 0}},
  };
  for (const auto& c : cases) {
    for (std::size_t slot = 0; slot < 4; ++slot) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(c.family) << " slot " << slot + 1);
      StatValues one{};
      one.by_slot[slot] = 1;
      one.by_slot[4] = 100;
      EXPECT_EQ(entry_points(c.family, one), c.weights[slot]);
    }
  }
}

TEST(Points, WholeLines) {
  const struct {
    F family;
    StatValues line;
    float points;
  } cases[] = {
      {F::kQuarterback, {{25, 280, 3, 2, 0}}, 329},
      {F::kRushingReceiving, {{0, 112, 1, 1, 0}}, 119},
      {F::kDefense, {{35, 0, 1, 1, 0}}, 48},
      {F::kKicking, {{42, 1, 0, 0, 0}}, 47},
      // A whole season's values, as the statistics re-entry scores them.
      {F::kQuarterback, {{300, 3000, 20, 10, 2679}}, 3470},
      {F::kDefense, {{150, 0, 3, 10, 7}}, 210},
      {F::kKicking, {{800, 20, 30, 0, 560.5f}}, 990},
      {F::kRushingReceiving, {{-12.5f, 0, 0, 0.5f, 0}}, -14},
  };
  for (const auto& c : cases) EXPECT_EQ(entry_points(c.family, c.line), c.points) << c.points;
}

// A sheet's columns: the offensive ones by slot (passing before receiving),
// then the defense's and the kicking's as they are asked; each once.
TEST(Points, SheetColumnsOfEveryFamily) {
  const std::vector<std::string_view> columns(stat_columns().begin(), stat_columns().end());
  EXPECT_EQ(columns, (std::vector<std::string_view>{"RUSH_YDS", "PASS_YDS", "REC_YDS", "TD", "INT_FUM", "DEF_INT_FUM",
                                                     "DEF_YDS", "DEF_TD", "FG", "FG_YDS", "XP"}));
}

}  // namespace
}  // namespace ffl
