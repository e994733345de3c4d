#pragma once
// Shared by the file-decoder targets: what a second decode of an encoded
// table must give back.

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "league/records.h"
#include "league/tables.h"

namespace ffl::fuzz {

// A text as the writer stores it: a double quote cannot be kept inside the
// quotes, so it becomes a single one.
inline std::string stored(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '"') c = '\'';
  }
  return out;
}

inline void require(bool ok) {
  if (!ok) std::abort();
}

inline void require_same(const OwnerRecord& was, const OwnerRecord& now, bool weekly = false) {
  require(was.team == now.team);
  require(stored(was.owner_name) == now.owner_name);
  require(stored(was.team_name) == now.team_name);
  if (weekly) {
    require(was.weekly_points == now.weekly_points);
  } else {
    require(stored(was.telephone) == now.telephone);
    require(was.season_points == now.season_points);
  }
}

inline void require_same(const PlayerRecord& was, const PlayerRecord& now) {
  require(was.owner == now.owner);
  require(stored(was.position) == now.position);
  require(stored(was.name) == now.name);
  require(stored(was.pro_team) == now.pro_team);
  require(was.rushing_yards == now.rushing_yards);
  require(was.pass_rec_yards == now.pass_rec_yards);
  require(was.touchdowns == now.touchdowns);
  require(was.int_fumbles == now.int_fumbles);
  require(was.points == now.points);
}

// Decode, encode, decode again: the same records, and the same bytes when
// written once more. A file that does not load must fail with one of `codes`.
template <typename Table, typename Decode, typename Encode>
void require_round_trip(std::string_view bytes, Decode decode, Encode encode) {
  auto first = std::make_unique<Table>();
  LoadResult loaded;
  try {
    loaded = decode(bytes, *first);
  } catch (const Failure& f) {
    require(f.code == kReadPastEnd || f.code == kDamagedFile);
    return;
  }
  const std::string written = encode(*first, loaded.count);
  auto second = std::make_unique<Table>();
  const LoadResult again = decode(written, *second);
  require(again.count == loaded.count);
  for (long slot = 1; slot <= loaded.count; ++slot) require_same((*first)[slot], (*second)[slot]);
  require(encode(*second, again.count) == written);
}

}  // namespace ffl::fuzz
