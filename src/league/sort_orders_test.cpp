/*
 * Checks the key and direction of three of the sorts on small tables, including where ties end up.
 */
#include "league/sort_orders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ffl {
namespace {

std::vector<std::string> names(const PlayerTable& t, long n) {
  std::vector<std::string> out;
  for (long i = 1; i <= n; ++i) out.push_back(t[i].name);
  return out;
}

TEST(SortOrders, KeysAndDirections) {
  auto players = std::make_unique<PlayerTable>();
  const std::pair<const char*, float> by_points[] = {{"A", 5}, {"B", 5}, {"C", 9}, {"D", 1}};
  for (long i = 1; i <= 4; ++i) {
    (*players)[i].name = by_points[i - 1].first;
    (*players)[i].points = by_points[i - 1].second;
  }
  sort_by_points(*players, 4);
  // With gap 2, A (5) and C (9) change places, giving C B A D; gap 1 changes nothing. B thus ends
  // ahead of A, though both have 5 points.
  EXPECT_EQ(names(*players, 4), (std::vector<std::string>{"C", "B", "A", "D"}));

  const char* by_name[] = {"ADAMSON", "Zeller", " ADAMS", "ZELLER", "ADAMS"};
  for (long i = 1; i <= 5; ++i) (*players)[i].name = by_name[i - 1];
  sort_by_name(*players, 5);
  // A blank sorts before letters, and upper case E before lower case e.
  EXPECT_EQ(names(*players, 5), (std::vector<std::string>{" ADAMS", "ADAMS", "ADAMSON", "ZELLER", "Zeller"}));

  auto owners = std::make_unique<OwnerTable>();
  for (long i = 1; i <= 3; ++i) (*owners)[i].season_points = static_cast<float>(i);
  (*owners)[4].season_points = 100;  // past the count: never looked at
  sort_by_season_points(*owners, 3);
  EXPECT_EQ((*owners)[1].season_points, 3);
  EXPECT_EQ((*owners)[3].season_points, 1);
  // Slot 4 holds the highest points, so a sort that ran past n would bring it forward.
  EXPECT_EQ((*owners)[4].season_points, 100);
}

}  // namespace
}  // namespace ffl
