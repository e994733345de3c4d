#pragma once
// One codec for the records of every data file: a reader and a writer per
// record layout, and one load that fills table slots until the terminator.

#include <functional>
#include <string>

#include "league/fields.h"
#include "league/tables.h"

namespace ffl {

// How far a load got. When the terminator was read it sits in slot count + 1;
// when the last usable slot was filled with a record, hit_limit is set and
// nothing after it was read.
struct LoadResult {
  long count = 0;
  bool hit_limit = false;
};

// Run by a load between reading a file and decoding it: a report puts its
// progress line up there.
using OnceRead = std::function<void()>;

// Owner file: team, owner name, telephone, team name, season points on one
// line. Loading zeroes the weekly points, which the file does not hold.
void read_owner(FieldReader& in, OwnerRecord& r);
void write_owner(std::string& out, const OwnerRecord& r);

// Player file and weekly stats file: the four texts on one line, the five
// numbers on the next.
void read_player(FieldReader& in, PlayerRecord& r);
void write_player(std::string& out, const PlayerRecord& r);

// Weekly totals file: team, owner name, team name, weekly points on one line.
// Reading leaves the slot's telephone and season points as they were.
void read_weekly_owner(FieldReader& in, OwnerRecord& r);
void write_weekly_owner(std::string& out, const OwnerRecord& r);

// The record that ends a file, as each layout writes it.
constexpr std::string_view kOwnerTerminator = "0,\"\",\"\",\"\",0\r\n";
constexpr std::string_view kPlayerTerminator = "0,\"\",\"\",\"\",0,0,0,0,0\r\n";
constexpr std::string_view kWeeklyOwnerTerminator = "0,\"\",\"\",0\r\n";

inline bool is_terminator(const OwnerRecord& r) { return r.team == 0; }
inline bool is_terminator(const PlayerRecord& r) { return r.owner == 0; }

// Reads records into slots 1, 2, ... up to one short of the table size,
// stopping after the terminator, which stays in its slot uncounted.
template <typename Record, std::size_t Size>
LoadResult load_until_terminator(FieldReader& in, Table<Record, Size>& table,
                                 void (*read)(FieldReader&, Record&)) {
  constexpr long kLimit = Table<Record, Size>::kSize - 1;
  for (long slot = 1; slot <= kLimit; ++slot) {
    read(in, table[slot]);
    if (is_terminator(table[slot])) return {slot - 1, false};
  }
  return {kLimit, true};
}

// The owner and player files end with the terminator, and at most blanks,
// line ends and a DOS end-of-file byte after it; a byte-order mark may stand
// before the first record. Anything else after the record where loading
// stopped (after the last usable slot: after a terminator there) means the
// file is damaged, code 63: saving what was loaded would cut the rest off.
std::string_view without_byte_order_mark(std::string_view bytes);
bool only_trailing_filler(std::string_view rest);

template <typename Record, std::size_t Size>
LoadResult load_whole_file(std::string_view bytes, Table<Record, Size>& table,
                           void (*read)(FieldReader&, Record&)) {
  FieldReader in{without_byte_order_mark(bytes)};
  const LoadResult loaded = load_until_terminator(in, table, read);
  if (loaded.hit_limit && !only_trailing_filler(in.data.substr(in.pos))) {
    Record after{};
    try {
      read(in, after);
    } catch (const Failure&) {
      fail(kDamagedFile);
    }
    if (!is_terminator(after)) fail(kDamagedFile);
  }
  if (!only_trailing_filler(in.data.substr(in.pos))) fail(kDamagedFile);
  return loaded;
}

// Slots 1 to n whose record is not a terminator, then the terminator line.
template <typename Record, std::size_t Size>
std::string encode_records(const Table<Record, Size>& table, long n, void (*write)(std::string&, const Record&),
                           std::string_view terminator) {
  std::string out;
  for (long slot = 1; slot <= n; ++slot) {
    if (!is_terminator(table[slot])) write(out, table[slot]);
  }
  out += terminator;
  return out;
}

}  // namespace ffl
