/*
 * Checks the slot rules of the league tables: slots start empty, a number outside the range fails
 * with code 9, and writing one slot changes no other. Reads through const and non-const tables
 * take different paths, so both are used.
 */
#include "league/tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "testing/failure_code.h"

namespace ffl {
namespace {

using testing::code_of;

TEST(LeagueTables, EverySlotStartsEmpty) {
  const auto tables = std::make_unique<LeagueTables>();
  for (long slot = 1; slot <= kOwnerTableSize; ++slot) {
    // The tables are not const here, so this access makes the rows on the first pass; the values
    // checked are those of real rows, not of the shared empty_slot().
    const OwnerRecord& o = tables->owners[slot];
    EXPECT_EQ(o.team, 0);
    EXPECT_EQ(o.season_points, 0);
    EXPECT_EQ(o.weekly_points, 0);
    EXPECT_TRUE(o.owner_name.empty() && o.telephone.empty() && o.team_name.empty());
  }
  for (long slot = 1; slot <= kPlayerTableSize; ++slot) {
    const PlayerRecord& p = tables->players[slot];
    EXPECT_EQ(p.owner, 0);
    EXPECT_TRUE(p.position.empty() && p.name.empty() && p.pro_team.empty());
    EXPECT_EQ(p.rushing_yards + p.pass_rec_yards + p.touchdowns + p.int_fumbles + p.points, 0);
  }
  // Stops at 28 because `count` starts there; slot 29 would fail although the array has room for
  // 32 names.
  for (long slot = 1; slot <= kClassicNflTeams; ++slot) EXPECT_TRUE(tables->nfl_teams[slot].empty());
}

TEST(LeagueTables, ASlotOutsideTheTableIsCode9) {
  const auto tables = std::make_unique<LeagueTables>();
  const struct {
    long slot;
    int owners, players, teams;  // the code for each table, 0 when the slot exists
  } cases[] = {
      {0, 9, 9, 9},   {-1, 9, 9, 9}, {1, 0, 0, 0},    {16, 0, 0, 0},
      {17, 9, 0, 0},  {28, 9, 0, 0}, {29, 9, 0, 9},   {200, 9, 0, 9}, {201, 9, 9, 9},
  };
  // Slot 29, for example, is past the 16 owners and the team count of 28 but within the 200
  // players, hence 9, 0, 9.
  for (const auto& c : cases) {
    EXPECT_EQ(code_of([&] { (void)tables->owners[c.slot]; }), c.owners) << c.slot;
    EXPECT_EQ(code_of([&] { (void)tables->players[c.slot]; }), c.players) << c.slot;
    EXPECT_EQ(code_of([&] { (void)tables->nfl_teams[c.slot]; }), c.teams) << c.slot;
  }
}

// A table takes its room at the first slot written; before and after, every
// other slot reads as empty, and a copy keeps what was written.
TEST(LeagueTables, AWrittenSlotLeavesTheOthersEmpty) {
  // Being const, this table never makes its rows: each read gives empty_slot(), yet index() still
  // runs first, so slot 201 fails.
  const auto fresh = std::make_unique<const PlayerTable>();
  EXPECT_TRUE((*fresh)[1].name.empty());
  EXPECT_EQ((*fresh)[kPlayerTableSize].owner, 0);
  EXPECT_EQ(code_of([&] { (void)(*fresh)[kPlayerTableSize + 1]; }), 9);

  auto table = std::make_unique<PlayerTable>();
  (*table)[5].name = "SMITH";
  (*table)[5].owner = 3;
  const PlayerTable& written = *table;
  EXPECT_EQ(written[5].name, "SMITH");
  EXPECT_EQ(written[5].owner, 3);
  for (const long slot : {1L, 4L, 6L, kPlayerTableSize}) {
    EXPECT_TRUE(written[slot].name.empty()) << slot;
    EXPECT_EQ(written[slot].owner, 0) << slot;
  }
  const auto copy = std::make_unique<const PlayerTable>(written);
  EXPECT_EQ((*copy)[5].name, "SMITH");
  EXPECT_TRUE((*copy)[6].name.empty());
}

}  // namespace
}  // namespace ffl
