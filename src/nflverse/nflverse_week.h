#pragma once
// A week of the public weekly player statistics file (one row per player and
// week, its columns named in the header) turned into the week's selections,
// as if each league player's numbers had been typed into the game-stats
// screens. Pure: bytes and tables in, selections and messages out.
//
// A WR, RB or IR player (any rushing/receiving player) is found by name and
// pro team; the quarterback, defense and kicker units by pro team, from the
// sums of that team's quarterbacks, defensive players and kickers. A unit
// whose team has rows that week is selected, with zeros where none of its
// players has a row; a team without rows (a bye) selects none of its units.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/tables.h"
#include "league/week_credit.h"

namespace ffl {

// A season's file of every player's weeks is some 10 MB.
constexpr long kLargestWeeklyFile = 64L << 20;

struct WeekWanted {
  long week = 0;
  std::optional<long> season;  // any, when the file holds one season's week
};

// A league player the file does not name that week: not selected.
struct Unmentioned {
  long player = 0;           // slot in the player table
  bool team_played = false;  // his pro team has rows that week, none of his name
};

struct FileWeek {
  std::vector<Selection> selections;     // in player file order, one entry line each
  std::vector<Unmentioned> unmentioned;  // in player file order
  std::vector<std::string> errors;       // any one means nothing is to be credited
};

// Reads the rows of the wanted week for players 1 to count, whose pro teams
// are named from `league`, the season's pro team list.
FileWeek read_file_week(std::string_view bytes, const WeekWanted& wanted, const PlayerTable& players, long count,
                        std::span<const std::string> league);

// A name compared letters and digits only, in capitals, accents folded as the
// keyboard folds them: "Ja'Marr Chase" and "JAMARR CHASE" are one name.
std::string name_key(std::string_view name);

// "WR JAMARR CHASE (CINCINNATI BENGALS)": a player as messages name him.
std::string player_text(const PlayerRecord& player);

}  // namespace ffl
