#pragma once
// The two command-line modes for a week's statistics in a spreadsheet: the
// template written from the player file, and a filled sheet credited as the
// game-stats entry credits typed statistics. Neither draws a screen; what
// they say is returned for the caller to put on standard output and error.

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

}  // namespace ffl
