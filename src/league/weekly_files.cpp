#include "league/weekly_files.h"

#include "league/owner_file.h"
#include "league/player_file.h"

namespace ffl {

AppendFile create_weekly_stats_file(const DataDir& dir) {
  replace_data_file(dir, kWeeklyStatsFileName, "");
  return open_append(dir, kWeeklyStatsFileName);
}

void append_weekly_stat_record(const DataDir& dir, AppendFile& file, const PlayerRecord& week) {
  append(dir, file, encode_weekly_stats({&week, 1}));
}

void close_weekly_stats_file(const DataDir& dir, AppendFile& file) {
  flush_append(dir, file);
  close_append(dir, file);
}

void terminate_weekly_stats_file(const DataDir& dir) {
  append_data_file(dir, kWeeklyStatsFileName, kPlayerTerminator);
}

LoadResult decode_weekly_stats(std::string_view bytes, PlayerTable& week) {
  FieldReader in{bytes};
  return load_until_terminator(in, week, read_player);
}

LoadResult read_weekly_stats_file(const DataDir& dir, PlayerTable& week) {
  return decode_weekly_stats(read_data_file(dir, kWeeklyStatsFileName), week);
}

std::string encode_weekly_totals(std::string_view date, const OwnerTable& owners, long n) {
  std::string out = quoted_text(date);
  out += kLineEnd;
  out += encode_records(owners, n, write_weekly_owner, kWeeklyOwnerTerminator);
  return out;
}

WeeklyTotals decode_weekly_totals(std::string_view bytes, OwnerTable& owners) {
  FieldReader in{bytes};
  WeeklyTotals totals;
  totals.date = read_text_field(in);
  totals.loaded = load_until_terminator(in, owners, read_weekly_owner);
  return totals;
}

WeeklyTotals read_weekly_totals_file(const DataDir& dir, OwnerTable& owners) {
  return decode_weekly_totals(read_data_file(dir, kWeeklyTotalsFileName), owners);
}

std::string encode_weekly_stats(std::span<const PlayerRecord> week) {
  std::string bytes;
  for (const PlayerRecord& record : week) write_player(bytes, record);
  return bytes;
}

void save_week(const DataDir& dir, std::string_view date, const OwnerTable& owners, long owner_count,
               const PlayerTable& players, long player_count, std::span<const PlayerRecord> week) {
  const std::string owner_bytes = encode_owner_file(owners, owner_count);
  const std::string player_bytes = encode_player_file(players, player_count);
  const std::string stats_bytes = encode_weekly_stats(week);
  const std::string totals_bytes = encode_weekly_totals(date, owners, owner_count);
  const NewContents files[] = {
      {kOwnerFileName, owner_bytes},
      {kPlayerFileName, player_bytes},
      {kWeeklyStatsFileName, stats_bytes},
      {kWeeklyTotalsFileName, totals_bytes},
  };
  replace_data_files(dir, files);
}

}  // namespace ffl
