#include "app/stats_modes.h"

#include <sys/stat.h>

#include <memory>

#include "console/screen.h"
#include "league/file_names.h"
#include "league/owner_file.h"
#include "league/player_file.h"
#include "league/weekly_files.h"
#include "league/week_credit.h"
#include "ledger/ledger.h"
#include "ledger/sha256.h"
#include "numbers/number.h"
#include "stat_sheet/stat_sheet.h"
#include "storage/journal.h"
#include "storage/ledger_paths.h"

namespace ffl {
namespace {

ModeReport failed(const std::string& message) { return mode_failure(message); }

// What a failure means, in words for standard error.
std::string failure_words(ErrorCode code) {
  switch (code) {
    case kFileNotFound: return "there is no such file";
    case kFileAlreadyOpen: return "another program holds it busy";
    case kDiskFull: return "the disk is full";
    case kReadPastEnd: return "it ends before its terminator record";
    case kDamagedFile: return "it is damaged: something follows the record where reading stopped";
    case kNotADataFile: return "it is not a plain file, or larger than " + std::to_string(kLargestDataFile >> 20) + " MB";
    case kWriteProtected: return "permission denied, or a read-only disk";
    case kDiskNotReady: return "the disk reports an input/output error, or it has gone";
    default: break;
  }
  return "a system error, code " + std::to_string(code);
}

std::string code_text(const Failure& f) { return failure_words(f.code); }

// Why `path` could not be read, told apart where one code stands for several causes.
std::string read_failure(const std::filesystem::path& path, const Failure& f) {
  struct stat st{};
  if (f.code != kNotADataFile || ::stat(path.c_str(), &st) != 0) return code_text(f);
  if (S_ISDIR(st.st_mode)) return "it is a folder, not a file";
  if (S_ISREG(st.st_mode)) return "it is larger than the limit of " + std::to_string(kLargestDataFile >> 20) + " MB";
  return "it is a device, a pipe or a socket, not a plain file";
}

std::string cannot_read_league_file(const DataDir& data, std::string_view what, std::string_view name,
                                    const Failure& f) {
  return "cannot read the " + std::string(what) + " file " + std::string(name) + " (" +
         read_failure(data.folder / name, f) + ")";
}

// A sheet's folder is not the league's: no journal there is ever completed.
DataDir folder_of(const std::filesystem::path& sheet) {
  const std::filesystem::path parent = sheet.parent_path();
  return DataDir{parent.empty() ? std::filesystem::path(".") : parent};
}

// The week's tables: the league loaded as the game-stats entry loads it,
// every team's weekly points starting at 0.
struct Week {
  std::unique_ptr<LeagueTables> tables = std::make_unique<LeagueTables>();
  long owners = 0;
  long players = 0;
};

// A template named like one of the league's own files would replace it; one
// named like a save's journal, in any folder, would be taken for one.
bool is_league_file(const DataDir& data, const std::filesystem::path& sheet) {
  if (sheet.filename() == kJournalName) return true;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(data.folder, ec);
  if (std::filesystem::weakly_canonical(folder_of(sheet).folder, ec) != folder) return false;
  const std::string name = sheet.filename().string();
  if (name == kPrinterFileName || name == kWeeksFolder) return true;
  for (const std::string_view file : kSavedFileNames) {
    if (name == file) return true;
  }
  return false;
}

}  // namespace

ModeReport write_stats_template(const DataDir& data, const std::filesystem::path& sheet) {
  if (is_league_file(data, sheet)) return failed(sheet.string() + " is a file of the league; choose another name");
  Week week;
  try {
    week.players = load_player_file(data, week.tables->players).count;
  } catch (const Failure& f) {
    return failed("cannot read the player file " + std::string(kPlayerFileName) + " (" + code_text(f) + ")");
  }
  try {
    // Never over a file that is there, in any folder: it may be another league's.
    if (!create_data_file(folder_of(sheet), sheet.filename().string(),
                          stats_template(week.tables->players, week.players))) {
      return failed(sheet.string() + " is there already and is kept as it is; choose another name");
    }
  } catch (const Failure& f) {
    return failed("cannot write " + sheet.string() + " (" + code_text(f) + ")");
  }
  return {};
}

ModeReport import_stats(const DataDir& data, const std::filesystem::path& sheet, std::string_view date,
                        const ImportChoices& choices) {
  std::string bytes;
  try {
    bytes = read_data_file(folder_of(sheet), sheet.filename().string());
  } catch (const Failure& f) {
    return failed("cannot read " + sheet.string() + " (" + read_failure(sheet, f) + ")");
  }
  Week week;
  LeagueTables& t = *week.tables;
  try {
    week.owners = load_owner_file(data, t.owners).count;
  } catch (const Failure& f) {
    return failed(cannot_read_league_file(data, "owner", kOwnerFileName, f));
  }
  try {
    week.players = load_player_file(data, t.players).count;
  } catch (const Failure& f) {
    return failed(cannot_read_league_file(data, "player", kPlayerFileName, f));
  }
  if (week.owners == 0) return failed("there are no teams in the owner file " + std::string(kOwnerFileName));
  if (week.players == 0) return failed("there are no players in the player file " + std::string(kPlayerFileName));

  const StatSheet read = read_stat_sheet(bytes, t.players, week.players);
  // How the sheet was read is told whether or not it is imported.
  std::vector<std::string> told;
  for (const std::string& note : read.notes) told.push_back(printable_text(sheet.string() + ": " + note));
  if (!read.errors.empty()) {
    ModeReport report;
    report.status = 1;
    report.errors = std::move(told);
    for (const std::string& error : read.errors) report.errors.push_back(printable_text(sheet.string() + ": " + error));
    return report;
  }
  // The untouched template would empty last week's report and count nothing.
  if (read.selections.empty()) {
    return failed(sheet.string() + ": the sheet selects no player: no row has a number in its player's columns");
  }
  const std::vector<PlayerRecord> records = credit_week(t.owners, week.owners, t.players, read.selections);
  if (!choices.again) {
    if (const std::string last = same_as_last_week(data, records); !last.empty()) {
      return failed(sheet.string() + ": the same entries as " + last +
                    "; nothing was counted (give --again to count them once more)");
    }
  }
  const std::string day = parse_text(date);
  WeekSource source;
  source.imported = true;
  source.sheet = choices.given.empty() ? sheet.filename().string() : std::string(choices.given);
  source.sheet_sha256 = sha256_hex(bytes);
  // A failure can come only before the commit, and then nothing has changed.
  try {
    Save save = begin_save(data);
    stage_weekly_stats(save, records);
    save_week(save, {day, t.owners, week.owners, t.players, week.players}, records, source, choices.clock());
  } catch (const Failure& f) {
    return failed("cannot save the week (" + code_text(f) + ")");
  }
  ModeReport report;
  report.errors = std::move(told);
  for (long team = 1; team <= week.owners; ++team) {
    const OwnerRecord& owner = t.owners[team];
    report.out += printable_text(std::to_string(team) + " " + owner.team_name + ": " + bare_number(owner.weekly_points) +
                                 " this week, " + bare_number(owner.season_points) + " this season") +
                  "\n";
  }
  return report;
}

}  // namespace ffl
