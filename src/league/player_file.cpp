#include "league/player_file.h"

#include "league/sort_orders.h"

namespace ffl {

LoadResult decode_player_file(std::string_view bytes, PlayerTable& players) {
  return load_whole_file(bytes, players, read_player);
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
  sort_by_pro_team(players, n);
  write_player_file(dir, players, n);
}

}  // namespace ffl
