#pragma once
// The ledger of weeks in the data folder, by path. Each week saved is the
// folder "weeks/NN" (NN from 01, three digits past 99), built as
// "weeks/.NN.part", or, when there is no "weeks" yet, inside ".weeks.part",
// which then becomes "weeks" itself. A week taken back is set aside as
// "weeks/NN.undone-YYYY-MM-DD-HHMM" (-2, -3 ... when taken). NEW YEAR moves
// "weeks" into the season's copy.
//
// The journal takes into or out of these folders only the renames these
// saves make, which is_ledger_rename tells; every other rename is left to
// the rules for the league's own files.

#include <ctime>
#include <string>
#include <string_view>

#include "storage/journal.h"

namespace ffl {

constexpr std::string_view kWeeksFolder = "weeks";
constexpr std::string_view kStagedWeeksFolder = ".weeks.part";
constexpr long kLastLedgerWeek = 999;

// The weekly work files an undo moves into the week it sets aside, when that
// week was the one that made them. Named here as the journal must know them.
constexpr std::string_view kMovedWeeklyFiles[] = {"FBSTATS.TMP", "DAYFBTOT.TMP"};

// "01" to "99", then "100" to "999".
std::string week_folder_name(long week);
// The week a folder name in "weeks" stands for, or 0 when it stands for none.
long week_of_folder_name(std::string_view name);
// "weeks/03", and the folder it is built in, "weeks/.03.part".
std::string week_path(long week);
std::string staged_week_path(long week);
// What a save names by the local time: "2026-12-22-0613".
std::string time_stamp(const std::tm& when);
// "weeks/03.undone-2026-12-22-0613", before the -2, -3 ... of a taken name.
std::string undone_week_path(long week, const std::tm& when);

// Whether a rename's path is in the ledger: in "weeks" or its staged
// folder, or the ledger moved into a season's copy.
bool is_in_ledger(std::string_view path);
// Whether a rename is one the ledger's saves make.
bool is_ledger_rename(const Rename& rename);

}  // namespace ffl
