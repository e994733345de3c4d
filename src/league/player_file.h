#pragma once
// "FBPLAYER": each player record as two lines, then a one-line terminator.

#include "league/file_names.h"
#include "league/records.h"
#include "league/tables.h"
#include "storage/files.h"

namespace ffl {

// Loads slots 1 to 199 at most, stopping after the terminator record.
// `once_read` runs when the bytes are in, before they are decoded.
LoadResult load_player_file(const DataDir& dir, PlayerTable& players, const OnceRead& once_read = {});
// Writes slots 1 to n (those with an owner number) and the terminator.
void write_player_file(const DataDir& dir, const PlayerTable& players, long n);

// Sorts slots 1 to n by pro team name, then writes them: the order that the
// browse lines' "team next" key relies on.
void write_sorted_player_file(const DataDir& dir, PlayerTable& players, long n);

std::string encode_player_file(const PlayerTable& players, long n);
LoadResult decode_player_file(std::string_view bytes, PlayerTable& players);

}  // namespace ffl
