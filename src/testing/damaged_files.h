#pragma once
// Feeds a file decoder random bytes and damaged copies of a valid file.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "errors/errors.h"
#include "league/owner_file.h"

namespace ffl::testing {

// Every input either loads within `limit` records or fails with code 62 (cut
// short) or 63 (something after where loading stopped);
// the sanitizers catch any read out of bounds. `decode` maps bytes to a
// LoadResult on a fresh table.
template <typename Decode>
void expect_loads_or_fails_as_damaged(std::string_view valid, long limit, unsigned seed, Decode decode) {
  const std::string alphabet = "0123456789,,,,\"\"\"\r\n\r\n  -.EDA";
  std::mt19937 rng(seed);
  auto check = [&](std::string_view bytes) {
    try {
      const LoadResult loaded = decode(bytes);
      ASSERT_GE(loaded.count, 0);
      ASSERT_LE(loaded.count, limit);
      ASSERT_EQ(loaded.hit_limit, loaded.count == limit);
    } catch (const Failure& f) {
      ASSERT_TRUE(f.code == kReadPastEnd || f.code == kDamagedFile) << f.code << ": " << bytes;
    }
  };
  for (std::size_t len = 0; len <= valid.size(); ++len) check(valid.substr(0, len));
  for (int i = 0; i < 3000; ++i) {
    std::string bytes(rng() % (3 * valid.size() + 100), ' ');
    for (char& c : bytes) c = rng() % 8 == 0 ? static_cast<char>(rng()) : alphabet[rng() % alphabet.size()];
    check(bytes);
    std::string damaged(valid.substr(0, rng() % (valid.size() + 1)));
    if (!damaged.empty()) damaged[rng() % damaged.size()] = static_cast<char>(rng());
    check(damaged);
  }
}

}  // namespace ffl::testing
