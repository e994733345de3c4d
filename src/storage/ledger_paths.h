#pragma once
// The ledger of weeks in the data folder, by path. Each week saved is the
// folder "weeks/NN" (NN from 01, three digits past 99), built as
// "weeks/.NN.part", or, when there is no "weeks" yet, inside ".weeks.part",
// which then becomes "weeks" itself. A week taken back is set aside as
// "weeks/NN.undone-YYYY-MM-DD-HHMM" (-2, -3 ... when taken). NEW YEAR moves
// "weeks" into the season's copy.
//
// The journal completes of these only the renames the ledger's saves make,
// each in its one exact form, which the recognisers below tell.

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

// The renames the ledger's saves make. A week staged, put in place:
// "weeks/.03.part" to "weeks/03".
bool is_staged_week(const Rename& rename);
// The first week, with the folder of weeks around it: ".weeks.part" to "weeks".
bool is_staged_ledger(const Rename& rename);
// A week taken back, set aside: "weeks/03" to "weeks/03.undone-STAMP".
bool is_undone_week(const Rename& rename);
// A weekly work file the week taken back had made, moved with it:
// "FBSTATS.TMP" to "weeks/03.undone-STAMP/FBSTATS.TMP".
bool is_moved_weekly_file(const Rename& rename);
// NEW YEAR: the season's weeks go with its copy, "weeks" to "season-STAMP/weeks".
bool is_ledger_to_season(const Rename& rename);

}  // namespace ffl
