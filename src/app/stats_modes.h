#pragma once
// The two command-line modes for a week's statistics in a spreadsheet: the
// template written from the player file, and a filled sheet credited as the
// game-stats entry credits typed statistics. Neither draws a screen; what
// they say is returned for the caller to put on standard output and error.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "storage/files.h"

namespace ffl {

struct ModeReport {
  int status = 0;                   // 0 done, 1 nothing written
  std::string out;                  // for standard output
  std::vector<std::string> errors;  // each one line for standard error, printable
};

// Writes the template for the players on file as the new file `sheet`,
// never over a file of that name. No data file changes.
ModeReport write_stats_template(const DataDir& data, const std::filesystem::path& sheet);

// Credits the filled `sheet` as one game-stats run with `date` (read as the
// typed date is) and saves the week as one save: on any error nothing is
// written, and once the save's commit is made it is a success. The caller
// has taken the folder (open_league_folder) before any file is read.
ModeReport import_stats(const DataDir& data, const std::filesystem::path& sheet, std::string_view date);

}  // namespace ffl
