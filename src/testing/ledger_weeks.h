#pragma once
// Weeks saved into a scratch league as the game-stats entry and the import
// save them, given by the files each week leaves, for the tests of the
// ledger and of what reads it.

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "league/owner_file.h"
#include "league/player_file.h"
#include "league/weekly_files.h"
#include "ledger/ledger.h"
#include "testing/local_time.h"

namespace ffl::testing {

// What a week leaves: the owner and player files, the date, every team's
// weekly points in the order of the owner file, the week's entries.
struct WeekLeft {
  std::string owners;
  std::string players;
  std::string date;
  std::vector<float> weekly;
  std::string entries;  // the weekly stats file's records, without a terminator
};

// The local time 2026-10-`day` `hour`:`minute`.
inline std::tm october(int day, int hour, int minute) {
  return local_time(2026, 10, day, hour, minute);
}

// Saves the week in `dir` as one save with its entry in the ledger; returns
// the week's number there.
inline long save_week_left(const DataDir& dir, const WeekLeft& week, const WeekSource& source, const std::tm& when) {
  const auto tables = std::make_unique<LeagueTables>();
  const long owners = decode_owner_file(week.owners, tables->owners).count;
  for (long team = 1; team <= owners && team <= static_cast<long>(week.weekly.size()); ++team) {
    tables->owners[team].weekly_points = week.weekly[static_cast<std::size_t>(team - 1)];
  }
  const long players = decode_player_file(week.players, tables->players).count;
  const auto entries = std::make_unique<PlayerTable>();
  const long n = decode_weekly_stats(week.entries + std::string(kPlayerTerminator), *entries).count;
  std::vector<PlayerRecord> records;
  for (long slot = 1; slot <= n; ++slot) records.push_back((*entries)[slot]);
  Save save = begin_save(dir);
  stage_weekly_stats(save, records);
  return save_week(save, {week.date, tables->owners, owners, tables->players, players}, records, source, when);
}

// The two teams of the ledger's tests as the owner file and the weekly
// totals file hold them, with these points. Appended piece by piece: g++
// 12's optimiser misreads the same concatenations as overlapping copies.
inline std::string two_team_owners(const char* bears, const char* lions) {
  std::string out = "1,\"ANN\",\"555-0101\",\"BEARS\",";
  out.append(bears).append("\r\n2,\"BOB\",\"555-0102\",\"LIONS\",").append(lions);
  return out.append("\r\n0,\"\",\"\",\"\",0\r\n");
}
inline std::string two_team_totals(const char* date, const char* bears, const char* lions) {
  std::string out = "\"";
  out.append(date).append("\"\r\n1,\"ANN\",\"BEARS\",").append(bears).append("\r\n2,\"BOB\",\"LIONS\",");
  return out.append(lions).append("\r\n0,\"\",\"\",0\r\n");
}

}  // namespace ffl::testing
