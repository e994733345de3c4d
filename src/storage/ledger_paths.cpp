/*
 * Builds the ledger's paths and tells, from the text of a rename's two paths alone, whether the
 * ledger makes it; nothing here looks at the disk. The parsing helpers eat a path from the front,
 * each shortening the view only when its piece is there, so a recogniser ends by checking that
 * exactly the right remainder is left. Week 0 means "no week" throughout.
 */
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
  // Three digits go first, so "100.undone-" gives 100. For "07.part" the first three characters
  // are no week, and two give 7. "1000" fails at both widths and leaves `s` whole.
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
  // "-2" and "-99" pass; "-02" and "-100" do not. all_digits() refuses an empty rest, so it must
  // run before rest[0] is read.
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
  // At most three digits get here, so std::stol cannot throw; "00" becomes 0 and fails the range
  // below.
  const long week = std::stol(std::string(name));
  return week >= 1 && week <= kLastLedgerWeek ? week : 0;
}

std::string week_path(long week) { return std::string(kWeeksFolder) + "/" + week_folder_name(week); }

std::string staged_week_path(long week) {
  return std::string(kWeeksFolder) + "/." + week_folder_name(week) + ".part";
}

std::string time_stamp(const std::tm& when) {
  char text[32];
  // The text stops at the minute, so two calls within one minute give the same stamp.
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M", &when);
  return text;
}

std::string undone_week_path(long week, const std::tm& when) { return week_path(week) + ".undone-" + time_stamp(when); }

bool is_staged_week(const Rename& rename) {
  std::string_view rest = rename.from;
  if (!take(rest, "weeks/.")) return false;
  const long week = take_week(rest);
  // The target is rebuilt from the week read, so "weeks/.07.part" matches "weeks/07" alone.
  return week != 0 && rest == ".part" && rename.to == week_path(week);
}

bool is_staged_ledger(const Rename& rename) {
  return rename.from == kStagedWeeksFolder && rename.to == kWeeksFolder;
}

bool is_undone_week(const Rename& rename) {
  std::string_view rest = rename.from;
  if (!take(rest, "weeks/")) return false;
  const long week = take_week(rest);
  return week != 0 && rest.empty() && undone_week(rename.to) == week;
}

bool is_moved_weekly_file(const Rename& rename) {
  const std::string_view to = rename.to;
  for (const std::string_view file : kMovedWeeklyFiles) {
    if (rename.from != file) continue;
    const std::size_t slash = to.rfind('/');
    // The source names no week, so a set-aside folder of any valid week will do.
    return slash != std::string_view::npos && to.substr(slash + 1) == file && undone_week(to.substr(0, slash)) != 0;
  }
  return false;
}

bool is_ledger_to_season(const Rename& rename) {
  constexpr std::string_view kSeason = "season-";
  const std::string_view to = rename.to;
  const std::size_t slash = to.find('/');
  // The prefix holds no slash, so once it matches, a slash found lies at 7 or later and the length
  // below cannot wrap.
  return rename.from == kWeeksFolder && starts_with(to, kSeason) && slash != std::string_view::npos &&
         is_stamp(to.substr(kSeason.size(), slash - kSeason.size())) && to.substr(slash) == "/weeks";
}

}  // namespace ffl
