/*
 * Saves a credited week together with its ledger folder, and answers questions about the weeks
 * held there. save_week stages the week's files and the ledger entry in the caller's Save and
 * commits last, so both appear together; it numbers the week from what ledger_weeks finds.
 * same_as_last_week compares new entries with the stats file now in place, and has_season_points
 * looks for earlier crediting in an owner file's bytes.
 */
#include "ledger/ledger.h"

#include <algorithm>
#include <memory>

#include "league/owner_file.h"
#include "ledger/sha256.h"
#include "storage/ledger_paths.h"

namespace ffl {
namespace {

// The journal's own list of the files an undo moves must be the league's.
static_assert(kMovedWeeklyFiles[0] == kWeeklyStatsFileName && kMovedWeeklyFiles[1] == kWeeklyTotalsFileName);

// A data file as it is, or nothing when it is not there.
struct Kept {
  std::string bytes;
  // Tells a missing file from an empty one, which the bytes alone could not.
  bool there = false;
};

Kept read_if_there(const DataDir& dir, std::string_view name) {
  Kept kept;
  if (std::optional<std::string> bytes = read_data_file_if_there(dir, name)) {
    kept.bytes = std::move(*bytes);
    kept.there = true;
  }
  return kept;
}

std::string saved_time(const std::tm& when) {
  char text[32];
  // A four-digit year gives 16 characters, as in "1989-10-22 19:05", which fits the buffer with
  // its ending null.
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &when);
  return text;
}

// One record's bytes each, in order of the bytes: a week's entries compared
// in any order.
std::vector<std::string> sorted_records(std::span<const PlayerRecord> records) {
  std::vector<std::string> out;
  // Encoding gives each record a plain text to sort and compare by. Duplicates are kept, so an
  // entry made twice matches only a week that also has it twice.
  for (const PlayerRecord& r : records) out.push_back(encode_weekly_stats({&r, 1}));
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::string week_file(long week, std::string_view name) { return week_path(week) + "/" + std::string(name); }

std::string before_file(long week, std::string_view name) { return week_file(week, "BEFORE/" + std::string(name)); }

long save_week(Save& save, const WeekResults& week, std::span<const PlayerRecord> entries, const WeekSource& source,
               const std::tm& saved) {
  const DataDir& dir = save.dir;
  const WeekFiles files = encode_week_files(week);
  // Staging leaves the files in place untouched, which the reading of the earlier files further
  // down depends on.
  stage_week_files(save, files);

  // The first week of a ledger is built with the folder of weeks around it.
  const Entry weeks_folder = entry_kind(dir, kWeeksFolder);
  if (weeks_folder != Entry::kMissing && weeks_folder != Entry::kFolder) fail(kNotADataFile);
  const bool first = weeks_folder == Entry::kMissing;
  const std::vector<long> held = first ? std::vector<long>{} : ledger_weeks(dir);
  // One past the highest number, so a gap is not filled: weeks 1, 2 and 4 are followed by 5.
  const long number = held.empty() ? 1 : held.back() + 1;
  if (number > kLastLedgerWeek) fail(kOtherFileError);
  // For a first week the staged folder is the weeks folder itself, so each path needs the week's
  // own folder in front; later the staged folder is the week's, and the prefix is empty.
  const std::string inside = first ? week_folder_name(number) + "/" : "";

  std::vector<Kept> before;
  // These reads must come before the commit, after which the same names give the new week.
  for (const std::string_view name : kWeekFileNames) before.push_back(read_if_there(dir, name));
  // The ledger's copy is ended here, while the working FBSTATS.TMP gets its terminator only when
  // the report is printed.
  const std::string stats = encode_weekly_stats(entries) + std::string(kPlayerTerminator);
  OwnerTable read_back;
  WeekText text;
  text.week = number;
  // Taken from the encoded totals and not from the week, so WEEK.TXT states the date just as a
  // reader of the totals file gets it.
  text.date = decode_weekly_totals(files.totals, read_back).date;
  text.saved = saved_time(saved);
  text.imported = source.imported;
  text.sheet = source.sheet;
  text.sheet_sha256 = source.sheet_sha256;
  text.entries = static_cast<long>(entries.size());
  // Hashes of the very bytes staged above, so they match the owner and player files once the save
  // is committed.
  text.owners = sha256_hex(files.owners);
  text.players = sha256_hex(files.players);
  const std::string record = encode_week_text(text);

  std::vector<FolderFile> entry = {
      {inside + std::string(kWeeklyStatsFileName), stats, kWeeklyStatsFileName},
      {inside + std::string(kWeeklyTotalsFileName), files.totals, kWeeklyTotalsFileName},
  };
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::string_view name = kWeekFileNames[i];
    // A file that was not there gets no entry at all, so its absence is recorded too and not
    // turned into an empty file.
    if (before[i].there) entry.push_back({inside + "BEFORE/" + std::string(name), before[i].bytes, name});
  }
  entry.push_back({inside + std::string(kWeekTextName), record, {}});
  if (first) {
    stage_folder(save, kStagedWeeksFolder, kWeeksFolder, entry);
  } else {
    stage_folder(save, staged_week_path(number), week_path(number), entry);
  }
  // Nothing that can refuse the week may come after this: the number is returned only for a week
  // already saved.
  commit_save(save);
  return number;
}

std::vector<long> ledger_weeks(const DataDir& dir) {
  const Entry kind = entry_kind(dir, kWeeksFolder);
  if (kind == Entry::kMissing) return {};
  if (kind != Entry::kFolder) fail(kNotADataFile);
  // Whatever stands under a week's name holds its number, so that no save
  // puts a week there.
  std::vector<long> weeks;
  for (const std::string& name : folder_names(dir, kWeeksFolder)) {
    // A result of 0 means that the name is not a week's, and such names are passed over.
    if (const long week = week_of_folder_name(name); week != 0) weeks.push_back(week);
  }
  // Callers rely on this order: save_week takes the last as the highest, and week_not_held takes
  // the first and last as the range.
  std::sort(weeks.begin(), weeks.end());
  return weeks;
}

// The weeks must be in ascending order. With only week 1 held, asking for 7 ends in "which holds
// week 1"; with none, in "which holds no week".
std::string week_not_held(std::span<const long> weeks, long week) {
  if (std::find(weeks.begin(), weeks.end(), week) != weeks.end()) return {};
  std::string held = "no week";
  if (weeks.size() == 1) held = "week " + std::to_string(weeks.front());
  if (weeks.size() > 1) held = "weeks " + std::to_string(weeks.front()) + " to " + std::to_string(weeks.back());
  return "there is no week " + std::to_string(week) + " in the ledger, which holds " + held;
}

WeekTextRead read_week_text(const DataDir& dir, long week) {
  return decode_week_text(read_data_file(dir, week_file(week, kWeekTextName)));
}

bool has_season_points(std::string_view owner_file) {
  OwnerTable owners;
  try {
    const long n = decode_owner_file(owner_file, owners).count;
    for (long team = 1; team <= n; ++team) {
      // Any value but zero counts, so a team at -5 also shows that weeks were credited. A file
      // that fails to decode answers false.
      if (owners[team].season_points != 0) return true;
    }
  } catch (const Failure&) {
  }
  return false;
}

// Has to be asked before the new week is committed; afterwards FBSTATS.TMP holds these same
// entries and the week would match itself.
std::string same_as_last_week(const DataDir& dir, std::span<const PlayerRecord> entries) {
  try {
    const Kept last = read_if_there(dir, kWeeklyStatsFileName);
    if (!last.there) return {};
    const auto week = std::make_unique<PlayerTable>();
    // The weekly report ends the file only when it prints.
    const long n = decode_weekly_stats(last.bytes + std::string(kPlayerTerminator), *week).count;
    std::vector<PlayerRecord> records;
    for (long slot = 1; slot <= n; ++slot) records.push_back((*week)[slot]);
    // Both sides are encoded and sorted alike, so the same two entries typed in the opposite order
    // still match.
    if (sorted_records(records) != sorted_records(entries)) return {};
    OwnerTable owners;
    const std::string date = read_weekly_totals_file(dir, owners).date;
    const std::vector<long> weeks = ledger_weeks(dir);
    if (weeks.empty()) return "the last week saved, of " + date;
    // The highest week in the ledger is taken as the one whose files are in place; the date comes
    // from the totals file, not from the ledger.
    return "week " + std::to_string(weeks.back()) + " of " + date;
  } catch (const Failure&) {
    // Also reached when the entries matched but the totals or the ledger could not be read: no
    // match is reported then.
    return {};
  }
}

}  // namespace ffl
