#include "league/player_file.h"

#include "league/fields.h"

namespace ffl {
namespace {

constexpr std::string_view kTerminator = "0,\"\",\"\",\"\",0,0,0,0,0\r\n";

}  // namespace

LoadResult decode_player_file(std::string_view bytes, PlayerTable& players) {
  FieldReader in{bytes};
  for (long slot = 1; slot <= kMaxPlayers; ++slot) {
    PlayerRecord& r = players[slot];
    r.owner = read_number_field(in);
    r.position = read_text_field(in);
    r.name = read_text_field(in);
    r.pro_team = read_text_field(in);
    r.rushing_yards = read_number_field(in);
    r.pass_rec_yards = read_number_field(in);
    r.touchdowns = read_number_field(in);
    r.int_fumbles = read_number_field(in);
    r.points = read_number_field(in);
    if (r.owner == 0) return {slot - 1, false};
  }
  return {kMaxPlayers, true};
}

LoadResult load_player_file(const DataDir& dir, PlayerTable& players) {
  return decode_player_file(read_data_file(dir, kPlayerFileName), players);
}

std::string encode_player_file(const PlayerTable& players, long n) {
  std::string out;
  for (long slot = 1; slot <= n; ++slot) {
    const PlayerRecord& r = players[slot];
    if (r.owner == 0) continue;
    out += decimal(r.owner);
    out += ',';
    out += quoted_text(r.position);
    out += ',';
    out += quoted_text(r.name);
    out += ',';
    out += quoted_text(r.pro_team);
    out += kLineEnd;
    for (float value : {r.rushing_yards, r.pass_rec_yards, r.touchdowns, r.int_fumbles}) {
      out += decimal(value);
      out += ',';
    }
    out += decimal(r.points);
    out += kLineEnd;
  }
  out += kTerminator;
  return out;
}

void write_player_file(const DataDir& dir, const PlayerTable& players, long n) {
  replace_data_file(dir, kPlayerFileName, encode_player_file(players, n));
}

void create_empty_player_file(const DataDir& dir) {
  replace_data_file(dir, kPlayerFileName, kTerminator);
}

}  // namespace ffl
