#pragma once
// The command-line modes for a week's statistics from a file: the template
// written from the player file, a filled sheet credited as the game-stats
// entry credits typed statistics, and a week of the public weekly player
// statistics file credited the same way. None draws a screen; what they say
// is returned for the caller to put on standard output and error.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "session/clock.h"
#include "session/mode_report.h"
#include "storage/files.h"

namespace ffl {

// Writes the template for the players on file as the new file `sheet`,
// never over a file of that name. No data file changes.
ModeReport write_stats_template(const DataDir& data, const std::filesystem::path& sheet);

struct ImportChoices {
  bool again = false;          // entries the same as the last week's count again
  std::string_view given{};    // the sheet as named on the command line; empty: its file name
  LocalClock clock = local_now;  // the time the ledger records
};

// Credits the filled `sheet` as one game-stats run with `date` (read as the
// typed date is) and saves the week, with its entry in the ledger, as one
// save: on any error nothing is written, and once the save's commit is made
// it is a success. A sheet that selects no player is refused, and so is one
// whose entries are those of the last week saved, unless `again`. The
// caller has taken the folder (open_league_folder) before any file is read.
ModeReport import_stats(const DataDir& data, const std::filesystem::path& sheet, std::string_view date,
                        const ImportChoices& choices = {});

struct FileWeekChoices {
  long week = 0;         // as the file numbers its weeks
  long season = 0;       // 0: the one season the file holds that week of
  bool dry_run = false;  // tell what would be credited, save nothing
};

// Credits a week of the public weekly player statistics file (nflverse's)
// as import_stats credits a sheet, through the same save and refusals, with
// the league's pro team list naming the file's teams; then names the
// league's players the file does not. A dry run does all but the save.
ModeReport import_nflverse(const DataDir& data, const std::filesystem::path& file, std::string_view date,
                           const FileWeekChoices& file_week, const ImportChoices& choices = {});

}  // namespace ffl
