#include "league/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "league/tables.h"

namespace ffl {
namespace {

// The callers' two kinds of test.
bool points_highest_first(const PlayerRecord& a, const PlayerRecord& b) { return b.points > a.points; }
bool by_pro_team(const PlayerRecord& a, const PlayerRecord& b) { return text_greater(a.pro_team, b.pro_team); }
bool by_name(const PlayerRecord& a, const PlayerRecord& b) { return text_greater(a.name, b.name); }

struct Row {
  std::string name;
  float points;
};

// Slots 1.. hold the rows; the player name tells the records apart.
PlayerTable table_of(const std::vector<Row>& rows) {
  PlayerTable t;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    PlayerRecord& r = t[static_cast<long>(i) + 1];
    r.name = rows[i].name;
    r.points = rows[i].points;
  }
  return t;
}

std::vector<std::string> names(const PlayerTable& t, long n) {
  std::vector<std::string> out;
  for (long slot = 1; slot <= n; ++slot) out.push_back(t[slot].name);
  return out;
}

using Names = std::vector<std::string>;

TEST(GapSort, NoRecordOrOneRecordIsNeverCompared) {
  for (long n : {0L, 1L}) {
    PlayerTable t = table_of({{"B", 1}, {"A", 2}});
    int compared = 0;
    gap_sort(t, n, [&](const PlayerRecord&, const PlayerRecord&) {
      ++compared;
      return true;
    });
    EXPECT_EQ(compared, 0);
    EXPECT_EQ(names(t, 2), (Names{"B", "A"}));
  }
}

TEST(GapSort, HighestPointsFirst) {
  PlayerTable t = table_of({{"ONE", 1}, {"TWO", 2}, {"THREE", 3}});
  gap_sort(t, 3, points_highest_first);
  EXPECT_EQ(names(t, 3), (Names{"THREE", "TWO", "ONE"}));
}

TEST(GapSort, ProTeamsAscending) {
  PlayerTable t;
  t[1].pro_team = "T.B. BUCCANEERS";
  t[2].pro_team = "ATLANTA FALCONS";
  t[3].pro_team = "G.B.PACKERS";
  t[4].pro_team = "";  // an empty slot inside the range
  gap_sort(t, 4, by_pro_team);
  EXPECT_EQ(t[1].pro_team, "");
  EXPECT_EQ(t[2].pro_team, "ATLANTA FALCONS");
  EXPECT_EQ(t[3].pro_team, "G.B.PACKERS");
  EXPECT_EQ(t[4].pro_team, "T.B. BUCCANEERS");
}

// Text keys go by character code; a text that begins another is smaller.
TEST(GapSort, TextKeysByCharacterCode) {
  const struct {
    Names in;
    Names out;
  } cases[] = {
      {{"ADAMSON", "ADAMS"}, {"ADAMS", "ADAMSON"}},
      {{"Zeller", "ZELLER"}, {"ZELLER", "Zeller"}},
      {{"X", " X"}, {" X", "X"}},
      {{"B", "", "A"}, {"", "A", "B"}},
      {{"2ND", "A", "1ST"}, {"1ST", "2ND", "A"}},
  };
  for (const auto& c : cases) {
    std::vector<Row> rows;
    for (const std::string& name : c.in) rows.push_back({name, 0});
    PlayerTable t = table_of(rows);
    const long n = static_cast<long>(c.in.size());
    gap_sort(t, n, by_name);
    EXPECT_EQ(names(t, n), c.out);
  }
}

// Tied records end where this exact order of gaps, chains and passes puts
// them; users see that order in the reports. Each case is worked by hand.
TEST(GapSort, TiesEndWhereTheGapsPutThem) {
  const struct {
    const char* what;
    std::vector<Row> in;
    Names out;
  } cases[] = {
      // gap 2: A/C exchanged; gap 1: no exchange.
      {"two fives change places", {{"A", 5}, {"B", 5}, {"C", 9}, {"D", 1}}, {"C", "B", "A", "D"}},
      // gap 2, chain 1: A/C then A/E, repeated: C/E; gap 1: nothing.
      {"a wide chain repeats its pass", {{"A", 1}, {"B", 3}, {"C", 3}, {"D", 2}, {"E", 5}}, {"E", "B", "C", "D", "A"}},
      // gap 2: chain 1 A/C, chain 2 B/D; gap 1: C/D, A/B.
      {"the second chain and the last round", {{"A", 1}, {"B", 4}, {"C", 4}, {"D", 9}, {"E", 0}},
       {"D", "C", "B", "A", "E"}},
      // gap 2: chain 1 C/E, repeated: A/E; chain 2 B/D; gap 1: nothing.
      {"the wide gap reverses a tie", {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 1}, {"E", 1}}, {"E", "D", "A", "B", "C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerTable t = table_of(c.in);
    const long n = static_cast<long>(c.in.size());
    gap_sort(t, n, points_highest_first);
    EXPECT_EQ(names(t, n), c.out);
  }
}

TEST(GapSort, ExchangesWholeRecords) {
  PlayerTable t;
  t[1] = {7, "WR", "SECOND", "N.Y. JETS", 1, 2, 3, 4, 5};
  t[2] = {3, "QB", "FIRST", "BUFFALO BILLS", 6, 7, 8, 9, 10};
  gap_sort(t, 2, by_pro_team);
  EXPECT_EQ(t[1].owner, 3);
  EXPECT_EQ(t[1].position, "QB");
  EXPECT_EQ(t[1].name, "FIRST");
  EXPECT_EQ(t[1].rushing_yards, 6);
  EXPECT_EQ(t[1].int_fumbles, 9);
  EXPECT_EQ(t[1].points, 10);
  EXPECT_EQ(t[2].owner, 7);
  EXPECT_EQ(t[2].name, "SECOND");
  EXPECT_EQ(t[2].touchdowns, 3);
}

TEST(GapSort, OrderedRecordsAreNotMoved) {
  PlayerTable t = table_of({{"A", 9}, {"B", 5}, {"C", 5}, {"D", 5}, {"E", 5}, {"F", 1}, {"G", 1}});
  gap_sort(t, 7, points_highest_first);
  EXPECT_EQ(names(t, 7), (Names{"A", "B", "C", "D", "E", "F", "G"}));
}

TEST(GapSort, OwnerTableByPoints) {
  OwnerTable t;
  for (long k = 1; k <= 4; ++k) {
    t[k].team = static_cast<float>(k);
    t[k].season_points = static_cast<float>(k % 3);  // 1 2 0 1
  }
  gap_sort(t, 4, [](const OwnerRecord& a, const OwnerRecord& b) { return b.season_points > a.season_points; });
  // gap 2: nothing; gap 1: 1/2, then 3/4.
  std::vector<float> teams;
  for (long k = 1; k <= 4; ++k) teams.push_back(t[k].team);
  EXPECT_EQ(teams, (std::vector<float>{2, 1, 4, 3}));
}

// Every size up to the whole table ends ordered, with the same records.
TEST(GapSort, AnySizeEndsOrdered) {
  std::mt19937 rng(5);
  for (long n = 0; n <= kPlayerTableSize; ++n) {
    std::vector<Row> rows;
    for (long i = 0; i < n; ++i) rows.push_back({std::to_string(i), static_cast<float>(rng() % 7)});
    PlayerTable t = table_of(rows);
    gap_sort(t, n, points_highest_first);
    for (long slot = 1; slot < n; ++slot) ASSERT_GE(t[slot].points, t[slot + 1].points) << n << " " << slot;
    Names before;
    for (const Row& r : rows) before.push_back(r.name);
    Names after = names(t, n);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    ASSERT_EQ(after, before) << n;
  }
}

}  // namespace
}  // namespace ffl
