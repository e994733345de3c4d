#include "storage/ledger_paths.h"

#include <algorithm>

namespace ffl {
namespace {

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Takes `prefix` off the front of `s`; false, leaving it, when it is not there.
bool take(std::string_view& s, std::string_view prefix) {
  if (!starts_with(s, prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// Takes a week's folder name off the front of `s`; the week, or 0.
long take_week(std::string_view& s) {
  for (const std::size_t width : {std::size_t{3}, std::size_t{2}}) {
    if (s.size() < width) continue;
    const long week = week_of_folder_name(s.substr(0, width));
    if (week == 0) continue;
    // "100" must not be read as "10" with a "0" left over.
    if (s.size() > width && s[width] >= '0' && s[width] <= '9') continue;
    s.remove_prefix(width);
    return week;
  }
  return 0;
}

// Whether `s` is a stamp of time_stamp(), with the -2 to -99 of a taken name.
bool is_stamp(std::string_view s) {
  constexpr std::string_view kShape = "0000-00-00-0000";
  if (s.size() < kShape.size()) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = s[i] >= '0' && s[i] <= '9';
    if (kShape[i] == '-' ? s[i] != '-' : !digit) return false;
  }
  std::string_view rest = s.substr(kShape.size());
  if (rest.empty()) return true;
  if (!take(rest, "-") || !all_digits(rest) || rest.size() > 2 || rest[0] == '0') return false;
  return !(rest.size() == 1 && rest[0] == '1');
}

// "weeks/NN.undone-STAMP": the week, or 0.
long undone_week(std::string_view s) {
  if (!take(s, "weeks/")) return 0;
  const long week = take_week(s);
  return week != 0 && take(s, ".undone-") && is_stamp(s) ? week : 0;
}

}  // namespace

std::string week_folder_name(long week) {
  std::string digits = std::to_string(week);
  return digits.size() < 2 ? "0" + digits : digits;
}

long week_of_folder_name(std::string_view name) {
  if ((name.size() != 2 && name.size() != 3) || !all_digits(name)) return 0;
  // Three digits only past 99, so that one week has one name.
  if (name.size() == 3 && name[0] == '0') return 0;
  const long week = std::stol(std::string(name));
  return week >= 1 && week <= kLastLedgerWeek ? week : 0;
}

std::string week_path(long week) { return std::string(kWeeksFolder) + "/" + week_folder_name(week); }

std::string staged_week_path(long week) {
  return std::string(kWeeksFolder) + "/." + week_folder_name(week) + ".part";
}

std::string time_stamp(const std::tm& when) {
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M", &when);
  return text;
}

std::string undone_week_path(long week, const std::tm& when) { return week_path(week) + ".undone-" + time_stamp(when); }

bool is_in_ledger(std::string_view path) {
  for (const std::string_view folder : {kWeeksFolder, kStagedWeeksFolder}) {
    if (path == folder || (starts_with(path, folder) && path.size() > folder.size() && path[folder.size()] == '/')) {
      return true;
    }
  }
  const std::size_t slash = path.find('/');
  return starts_with(path, "season-") && slash != std::string_view::npos && is_in_ledger(path.substr(slash + 1));
}

bool is_ledger_rename(const Rename& rename) {
  const std::string_view from = rename.from;
  const std::string_view to = rename.to;
  // The first week: the whole folder of weeks, staged.
  if (from == kStagedWeeksFolder) return to == kWeeksFolder;
  // NEW YEAR: the season's weeks go with its copy.
  if (from == kWeeksFolder) {
    constexpr std::string_view kSeason = "season-";
    const std::size_t slash = to.find('/');
    return starts_with(to, kSeason) && slash != std::string_view::npos &&
           is_stamp(to.substr(kSeason.size(), slash - kSeason.size())) && to.substr(slash) == "/weeks";
  }
  // A weekly work file that the week taken back had made.
  for (const std::string_view file : kMovedWeeklyFiles) {
    if (from != file) continue;
    const std::size_t slash = to.rfind('/');
    return slash != std::string_view::npos && to.substr(slash + 1) == file && undone_week(to.substr(0, slash)) != 0;
  }
  std::string_view rest = from;
  if (!take(rest, "weeks/")) return false;
  // A week staged, put in place.
  if (take(rest, ".")) {
    const long week = take_week(rest);
    return week != 0 && rest == ".part" && to == week_path(week);
  }
  // A week taken back, set aside.
  const long week = take_week(rest);
  return week != 0 && rest.empty() && undone_week(to) == week;
}

}  // namespace ffl
