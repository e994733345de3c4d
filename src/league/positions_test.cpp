/*
 * Pins which typed position codes position_code accepts, and the unit names unit_name gives for
 * some of them.
 */
#include "league/positions.h"

#include <gtest/gtest.h>

#include <utility>

namespace ffl {
namespace {

TEST(PositionCode, OnlyTheSixCodesInOneCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"QB", "QB"}, {"qb", "QB"}, {"WR", "WR"}, {"rb", "RB"}, {"IR", "IR"}, {"df", "DF"}, {"KR", "KR"},
      {"Qb", ""},   {"qB", ""},   {"QB ", ""},  {" QB", ""}, {"Q", ""},    {"", ""},     {"TE", ""},
  };
  for (const auto& [typed, code] : cases) EXPECT_EQ(position_code(typed), code) << typed;
  EXPECT_EQ(unit_name("QB"), "QUARTERBACKS");
  EXPECT_EQ(unit_name("DF"), "DEFENSE");
  EXPECT_EQ(unit_name("KR"), "KICKER");
  // WR is an accepted code above, yet it has no unit name and gives an empty text.
  EXPECT_EQ(unit_name("WR"), "");
}

}  // namespace
}  // namespace ffl
