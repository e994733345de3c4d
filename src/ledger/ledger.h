#pragma once
// The ledger of weeks: every save that credits a week, typed or imported,
// also adds the week's folder "weeks/NN" (storage/ledger_paths.h) in the
// same save. It holds the week's FBSTATS.TMP, ended with its terminator, and
// DAYFBTOT.TMP as saved; BEFORE/ with OWNERFBL, FBPLAYER, FBSTATS.TMP and
// DAYFBTOT.TMP as they were just before the week (a file that was not there
// is not there either); and WEEK.TXT (ledger/week_text.h). The week and its
// entry are saved together or not at all.

#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/records.h"
#include "league/weekly_files.h"
#include "ledger/week_text.h"
#include "storage/files.h"

namespace ffl {

constexpr std::string_view kWeekTextName = "WEEK.TXT";
// The files BEFORE/ keeps, and an undo puts back.
constexpr std::string_view kWeekFileNames[] = {kOwnerFileName, kPlayerFileName, kWeeklyStatsFileName,
                                               kWeeklyTotalsFileName};

struct WeekSource {
  bool imported = false;
  std::string sheet;  // the sheet as named on the command line
  std::string sheet_sha256;
};

// Saves the week credited in `week` with its entries, whose weekly stats
// file `save` holds already (staged whole or appended, flushed and closed):
// the owner, player and weekly totals files staged, the ledger's entry for
// the week built, the whole committed. A failure is thrown only before the
// commit. Returns the week's number in the ledger.
long save_week(Save& save, const WeekResults& week, std::span<const PlayerRecord> entries, const WeekSource& source,
               const std::tm& saved);

// The weeks in the ledger, in order; none without a weeks folder. One
// whose name is not a folder is code 64.
std::vector<long> ledger_weeks(const DataDir& dir);
// A file of week `week`'s entry: "weeks/03/WEEK.TXT"; of its BEFORE/.
std::string week_file(long week, std::string_view name);
std::string before_file(long week, std::string_view name);
// Empty when `weeks` hold `week`; else why not: "there is no week 7 in the
// ledger, which holds weeks 1 to 3".
std::string week_not_held(std::span<const long> weeks, long week);
// Its WEEK.TXT read; the problem tells what is wrong with it.
WeekTextRead read_week_text(const DataDir& dir, long week);

// Whether a team had season points already: weeks were credited before.
bool has_season_points(std::string_view owner_file);

// When `entries` are the entries of the last week saved, in any order,
// that week as "week 3 of 10/22/89" ("the last week saved, of ..." when the
// ledger does not hold it); else empty. A week that cannot be read is
// taken for another.
std::string same_as_last_week(const DataDir& dir, std::span<const PlayerRecord> entries);

}  // namespace ffl
