/*
 * Turns the week's entries and team points into file bytes and back, and passes those bytes to
 * storage. Encoding builds a whole file as one string; staging puts it into a Save, whose files
 * replace the old ones at commit_save. Reading goes the other way: a read function fetches the
 * bytes and hands them to a decode function, which needs no folder.
 */
#include "league/weekly_files.h"

#include "league/owner_file.h"
#include "league/player_file.h"

namespace ffl {

std::string encode_weekly_stats(std::span<const PlayerRecord> week) {
  std::string bytes;
  for (const PlayerRecord& record : week) write_player(bytes, record);
  return bytes;
}

AppendFile stage_weekly_stats_file(Save& save) { return stage_appending(save, kWeeklyStatsFileName); }

void append_weekly_stat_record(const DataDir& dir, AppendFile& file, const PlayerRecord& week) {
  // A span of one over the caller's record goes through the encoder of the whole list, so a file
  // appended entry by entry has the same bytes as one staged at once.
  append(dir, file, encode_weekly_stats({&week, 1}));
}

void close_weekly_stats_file(const DataDir& dir, AppendFile& file) {
  flush_append(dir, file);
  close_append(dir, file);
}

void stage_weekly_stats(Save& save, std::span<const PlayerRecord> week) {
  stage_file(save, kWeeklyStatsFileName, encode_weekly_stats(week));
}

void terminate_weekly_stats_file(const DataDir& dir) {
  // Goes straight to the file under its own name, outside any Save, so it needs no commit.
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
  // The reader moves through the bytes, so the date line has to be taken before the teams.
  totals.date = read_text_field(in);
  totals.loaded = load_until_terminator(in, owners, read_weekly_owner);
  return totals;
}

WeeklyTotals read_weekly_totals_file(const DataDir& dir, OwnerTable& owners) {
  return decode_weekly_totals(read_data_file(dir, kWeeklyTotalsFileName), owners);
}

WeekFiles encode_week_files(const WeekResults& week) {
  return {encode_owner_file(week.owners, week.owner_count), encode_player_file(week.players, week.player_count),
          encode_weekly_totals(week.date, week.owners, week.owner_count)};
}

void stage_week_files(Save& save, const WeekFiles& files) {
  stage_owner_file(save, files.owners);
  stage_file(save, kPlayerFileName, files.players);
  stage_file(save, kWeeklyTotalsFileName, files.totals);
}

}  // namespace ffl
