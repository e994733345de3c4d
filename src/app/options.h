#pragma once
// The command line, read without touching anything: what to do, and in which
// folder the data files are. Every option is a row of one table, which the
// reading and --help both use.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/sheets.h"
#include "print/target.h"

namespace ffl {

enum class Action {
  kRun,
  kHelp,
  kVersion,
  kUsageError,
  kWriteProTeams,
  kStatsTemplate,
  kImportStats,
  kWeeks,
  kUndoWeek,
  kWeeklyReport,
  kImportNflverse,
  kPublish,
};

// The pro team lists --pro-teams can write into the data folder.
enum class ProTeamList { kCurrent, kClassic };

struct Options {
  Action action = Action::kRun;
  std::string folder;  // the data folder; empty: the current directory
  std::string error;   // what was wrong, for kUsageError
  ProTeamList pro_teams = ProTeamList::kCurrent;  // for kWriteProTeams
  std::string sheet;  // the statistics sheet of kStatsTemplate and kImportStats, the file of kImportNflverse
  std::string date;   // the week's date for kImportStats and kImportNflverse, as typed
  std::string print_command;  // --print-command; empty: none given
  long week = 0;      // the week of kWeeklyReport, of kWeeks (0: every week), of the file for kImportNflverse
  bool again = false;  // --again: kImportStats and kImportNflverse count the last week's entries again
  long season = 0;    // the file's season for kImportNflverse; 0: its one season of that week
  bool dry_run = false;  // kImportNflverse tells what it would enter and saves nothing
  std::string site;   // the folder of kPublish's pages, as given
  bool with_phones = false;  // kPublish shows the telephone numbers
  std::string pdf_folder;     // --pdf, as typed; empty: none given
  std::optional<SheetSize> paper;  // --paper
  std::optional<bool> pdf_jobs;    // --print-format: pdf or text
};

// Where the printer reports go, or what is wrong with the options for it.
struct PrinterChoice {
  PrintTarget target;
  std::string error;  // empty: none
};
// The options' choice, where a command is the option's, else the
// environment's FFLEAGUE_PRINT_COMMAND (`from_environment`, may be null),
// which --pdf sets aside. `locale_sheet` gives the PDFs' sheet size when
// --paper does not; it is asked only when PDFs are made.
PrinterChoice choose_printer(const Options& options, const char* from_environment, SheetSize (*locale_sheet)());

// Reads the arguments after the program name. --help and --version end the
// reading where they stand; so does the first mistake.
Options parse_options(const std::vector<std::string_view>& args);

// The usage shown by --help and, on standard error, after a mistake.
std::string usage_text();
// The program's name and version, for --version.
std::string version_text();

}  // namespace ffl
