#pragma once
// The league tables: fixed-size, allocated once, slots numbered from 1.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "errors/errors.h"

namespace ffl {

struct OwnerRecord {
  float team = 0;  // equals the slot number; 0 marks an empty slot or the terminator
  std::string owner_name;
  std::string telephone;
  std::string team_name;
  float season_points = 0;
  float weekly_points = 0;  // never stored in the owner file
};

struct PlayerRecord {
  float owner = 0;  // the owning team's number; 0 marks an empty slot or the terminator
  std::string position;
  std::string name;
  std::string pro_team;
  // Season-to-date statistics; what each holds depends on the position.
  float rushing_yards = 0;
  float pass_rec_yards = 0;
  float touchdowns = 0;
  float int_fumbles = 0;
  float points = 0;
};

// A table of `Size` slots numbered 1 to Size. A slot number outside that range
// is failure code 9, as on any table. Its room is taken when a slot is first
// written, all of it at once; until then every slot reads as empty, so that a
// table not yet filled (the session's, before the first operation) costs the
// start-up no memory it must touch.
template <typename Record, std::size_t Size>
struct Table {
  static constexpr long kSize = static_cast<long>(Size);
  std::vector<Record> rows;  // none, or all the slots

  Record& operator[](long slot) {
    const std::size_t i = index(slot);
    if (rows.empty()) rows.resize(Size);
    return rows[i];
  }
  const Record& operator[](long slot) const {
    const std::size_t i = index(slot);
    return rows.empty() ? empty_slot() : rows[i];
  }
  // Made when first asked for, not before main in every file that reads a table.
  static const Record& empty_slot() {
    static const Record empty{};
    return empty;
  }

  static std::size_t index(long slot) {
    if (slot < 1 || slot > kSize) fail(kSlotOutOfRange);
    return static_cast<std::size_t>(slot - 1);
  }
};

constexpr long kOwnerTableSize = 16;
constexpr long kPlayerTableSize = 200;
// Room for the longest pro team list a season may choose; the built-in one
// has 28 names.
constexpr long kNflTeamTableSize = 32;
constexpr long kClassicNflTeams = 28;
// Loading and entry stop one short of the table size.
constexpr long kMaxOwners = kOwnerTableSize - 1;
constexpr long kMaxPlayers = kPlayerTableSize - 1;

// The highest owner or team number each dialogue takes; none is checked
// against the teams on file, and each screen keeps its own.
constexpr float kHighestEnteredOwner = 20;  // typed for a new player
constexpr float kHighestChangedOwner = 15;  // a correction; 0 there removes the player
constexpr float kHighestSearchedTeam = 20;  // the owner update's search, after the count

using OwnerTable = Table<OwnerRecord, kOwnerTableSize>;
using PlayerTable = Table<PlayerRecord, kPlayerTableSize>;

// The NFL team table: the season's pro team names in slots 1 to `count`. A
// slot past the count is code 9 as on any table; until filled, it has the 28
// empty slots of the built-in list.
struct NflTeamTable {
  std::array<std::string, kNflTeamTableSize> names{};
  long count = kClassicNflTeams;

  std::string& operator[](long slot) { return names[index(slot)]; }
  const std::string& operator[](long slot) const { return names[index(slot)]; }

  std::size_t index(long slot) const {
    if (slot < 1 || slot > count) fail(kSlotOutOfRange);
    return static_cast<std::size_t>(slot - 1);
  }
};

struct LeagueTables {
  OwnerTable owners;
  PlayerTable players;
  NflTeamTable nfl_teams;
};

}  // namespace ffl
