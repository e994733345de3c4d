#include "league/player_file.h"

#include <string>
#include <vector>

#include "league/sort_orders.h"

namespace ffl {
namespace {

// The bytes last decoded and the slots they filled. Every report reads the
// player file again, most often just as the last one left it: its records
// are then copied, not parsed. A decode that fails is never kept.
struct LastDecoded {
  std::string bytes;
  LoadResult result;
  std::vector<PlayerRecord> filled;  // slots 1, 2, ...
};

LastDecoded& last_decoded() {
  static LastDecoded last;
  return last;
}

}  // namespace

LoadResult decode_player_file(std::string_view bytes, PlayerTable& players) {
  LastDecoded& last = last_decoded();
  if (!last.filled.empty() && bytes == last.bytes) {
    for (std::size_t i = 0; i < last.filled.size(); ++i) players[static_cast<long>(i) + 1] = last.filled[i];
    return last.result;
  }
  last.filled.clear();
  const LoadResult result = load_whole_file(bytes, players, read_player);
  // The terminator's slot is filled too, unless the table was full first.
  const long filled = result.hit_limit ? result.count : result.count + 1;
  last.bytes.assign(bytes);
  last.result = result;
  last.filled.assign(players.rows.begin(), players.rows.begin() + filled);
  return result;
}

LoadResult load_player_file(const DataDir& dir, PlayerTable& players, const OnceRead& once_read) {
  const std::string bytes = read_data_file(dir, kPlayerFileName);
  if (once_read) once_read();
  return decode_player_file(bytes, players);
}

std::string encode_player_file(const PlayerTable& players, long n) {
  return encode_records(players, n, write_player, kPlayerTerminator);
}

void write_player_file(const DataDir& dir, const PlayerTable& players, long n) {
  replace_data_file(dir, kPlayerFileName, encode_player_file(players, n));
}

void write_sorted_player_file(const DataDir& dir, PlayerTable& players, long n) {
  // The caller's own table is reordered, so slot numbers held from before may now name other
  // players.
  sort_by_pro_team(players, n);
  write_player_file(dir, players, n);
}

}  // namespace ffl
