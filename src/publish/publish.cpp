#include "publish/publish.h"

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <string>

#include "league/file_names.h"
#include "league/owner_file.h"
#include "league/player_file.h"
#include "league/weekly_files.h"
#include "ledger/ledger.h"
#include "storage/folder_swap.h"

namespace ffl {
namespace {

std::string code_text(const Failure& f) { return "error code " + std::to_string(f.code); }

// Whether two paths name one folder.
bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat sa{};
  struct stat sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Why the program must not replace `site`, or empty when it may: missing, an
// empty folder, or one it wrote itself.
std::string refusal(const DataDir& data, const std::filesystem::path& site) {
  struct stat st{};
  if (::lstat(site.c_str(), &st) != 0) {
    return errno == ENOENT ? "" : site.string() + " cannot be looked at (" + std::strerror(errno) + ")";
  }
  if (!S_ISDIR(st.st_mode)) return site.string() + " is not a folder; name a new or empty folder for the pages";
  if (same_folder(site, data.folder)) return site.string() + " is the data folder; name another folder for the pages";
  std::error_code ec;
  if (std::filesystem::is_empty(site, ec) && !ec) return "";
  if (std::filesystem::exists(site / kSiteMarker, ec)) return "";
  return site.string() + " holds files that ffleague did not write (it has no " + kSiteMarker +
         "); name a new or empty folder for the pages";
}

SiteWeek load_week(const DataDir& data, long number) {
  SiteWeek week;
  week.number = number;
  auto teams = std::make_unique<OwnerTable>();
  const WeeklyTotals totals = decode_weekly_totals(read_data_file(data, week_file(number, kWeeklyTotalsFileName)), *teams);
  week.date = totals.date;
  for (long t = 1; t <= totals.loaded.count; ++t) week.teams.push_back((*teams)[t]);
  auto entries = std::make_unique<PlayerTable>();
  const LoadResult loaded = decode_weekly_stats(read_data_file(data, week_file(number, kWeeklyStatsFileName)), *entries);
  for (long e = 1; e <= loaded.count; ++e) week.entries.push_back((*entries)[e]);
  const WeekTextRead text = read_week_text(data, number);
  week.saved = text.problem.empty() ? text.week.saved : "";
  return week;
}

}  // namespace

SiteLeague load_site_league(const DataDir& data) {
  SiteLeague league;
  auto tables = std::make_unique<LeagueTables>();
  const long owners = load_owner_file(data, tables->owners).count;
  const long players = load_player_file(data, tables->players).count;
  for (long t = 1; t <= owners; ++t) league.owners.push_back(tables->owners[t]);
  for (long p = 1; p <= players; ++p) league.players.push_back(tables->players[p]);
  for (const long number : ledger_weeks(data)) league.weeks.push_back(load_week(data, number));
  return league;
}

ModeReport publish_site(const DataDir& data, const std::filesystem::path& site, bool with_phones) {
  if (const std::string why = refusal(data, site); !why.empty()) return mode_failure(why);
  SiteLeague league;
  try {
    league = load_site_league(data);
  } catch (const Failure& f) {
    return mode_failure("cannot read the league files (" + code_text(f) + ")");
  }
  league.with_phones = with_phones;
  const std::vector<SiteFile> files = league_site(league);
  std::vector<FolderFile> folder;
  for (const SiteFile& f : files) folder.push_back({f.name, f.bytes});
  const std::filesystem::path parent = site.parent_path().empty() ? std::filesystem::path(".") : site.parent_path();
  try {
    replace_folder(DataDir{parent, data.steps}, site.filename().string(), folder);
  } catch (const Failure& f) {
    return mode_failure("cannot write the pages into " + site.string() + " (" + code_text(f) + "); the folder is as it was");
  }
  ModeReport report;
  report.out = printable_text("wrote " + std::to_string(files.size() - 1) + " files of the league's pages into " +
                              site.string() + " (" + std::to_string(league.weeks.size()) + " weeks)") +
               "\n";
  return report;
}

}  // namespace ffl
