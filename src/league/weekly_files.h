#pragma once
// The week's work files, from the game-stats entry to the weekly report:
// "FBSTATS.TMP", one record per completed entry in the player layout, with a
// terminator added by each printing of the report; and "DAYFBTOT.TMP", the
// game-stats date and every team's weekly points.

#include <span>
#include <string>

#include "league/file_names.h"
#include "league/records.h"
#include "league/tables.h"
#include "storage/files.h"

namespace ffl {

// Creates the weekly stats file, or empties it, and keeps it open to append to.
AppendFile create_weekly_stats_file(const DataDir& dir);
// One selection's weekly values as one two-line record, handed to the system
// at once so that a crash of the program loses no completed entry.
void append_weekly_stat_record(const DataDir& dir, AppendFile& file, const PlayerRecord& week);
// Flushed to the disk itself, then closed.
void close_weekly_stats_file(const DataDir& dir, AppendFile& file);

// Appends the one-line terminator, creating the file when it is missing.
void terminate_weekly_stats_file(const DataDir& dir);
// Records into slots 1 to 199 at most, up to the first terminator.
LoadResult read_weekly_stats_file(const DataDir& dir, PlayerTable& week);
LoadResult decode_weekly_stats(std::string_view bytes, PlayerTable& week);

// The date line, the teams of slots 1 to n with a team number, the terminator.
std::string encode_weekly_totals(std::string_view date, const OwnerTable& owners, long n);

struct WeeklyTotals {
  std::string date;
  LoadResult loaded;
};
// The date, then teams into slots 1 to 15 at most, up to the terminator.
WeeklyTotals decode_weekly_totals(std::string_view bytes, OwnerTable& owners);
WeeklyTotals read_weekly_totals_file(const DataDir& dir, OwnerTable& owners);

// The weekly stats file's bytes for these records, in their order.
std::string encode_weekly_stats(std::span<const PlayerRecord> week);

// The end of a week's crediting, typed or imported: the owner file (slots 1
// to owner_count), the player file (slots 1 to player_count, in table order),
// the weekly stats file (`week`, one record per selection) and the weekly
// totals file, each written whole and flushed before any of them replaces its
// old file, so that a failure up to then leaves all four as they were. The
// weekly files go last: if only their replacement fails, the season totals of
// teams and players still agree.
void save_week(const DataDir& dir, std::string_view date, const OwnerTable& owners, long owner_count,
               const PlayerTable& players, long player_count, std::span<const PlayerRecord> week);

}  // namespace ffl
