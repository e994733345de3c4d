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

// The weekly stats file's bytes for these records, in their order: two
// lines each.
std::string encode_weekly_stats(std::span<const PlayerRecord> week);

// The new weekly stats file of `save`, empty and open to append to as the
// entries are made: it replaces last week's only when the week is saved.
AppendFile stage_weekly_stats_file(Save& save);
// One selection's weekly values as one two-line record.
void append_weekly_stat_record(const DataDir& dir, AppendFile& file, const PlayerRecord& week);
// Flushed to the disk itself, then closed.
void close_weekly_stats_file(const DataDir& dir, AppendFile& file);
// The new weekly stats file of `save` with these records, given whole.
void stage_weekly_stats(Save& save, std::span<const PlayerRecord> week);

// Appends the one-line terminator whole and flushed, creating the file when
// it is missing; one that fails leaves the file as it was.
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

// The end of a week's crediting, typed or imported: the owner file (slots 1
// to owner_count), the player file (slots 1 to player_count, in table order)
// and the weekly totals, which are saved with the weekly stats as one (see
// ledger/ledger.h), all new or all as they were.
struct WeekResults {
  std::string_view date;
  const OwnerTable& owners;
  long owner_count;
  const PlayerTable& players;
  long player_count;
};
struct WeekFiles {
  std::string owners, players, totals;
};
WeekFiles encode_week_files(const WeekResults& week);
// Stages the three in `save`.
void stage_week_files(Save& save, const WeekFiles& files);

}  // namespace ffl
