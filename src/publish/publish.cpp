/*
 * Turns the league's data folder into static pages and puts them in place of a chosen folder in
 * one swap. publish_site first asks site_refusal whether the target may be written, then has
 * read_site_league gather owners, players and weeks, renders the pages in memory, and last hands
 * the bytes to replace_folder. A problem at one stage ends the run with its message, so a reading
 * failure comes up before a page is written. Paths are compared in the resolved form site_folder
 * gives, while messages name the target as the user gave it.
 */
#include "publish/publish.h"

#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "league/file_names.h"
#include "league/owner_file.h"
#include "league/player_file.h"
#include "league/weekly_files.h"
#include "ledger/ledger.h"
#include "storage/folder_swap.h"
#include "storage/journal.h"
#include "storage/ledger_paths.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;

std::string code_text(const Failure& f) { return "error code " + std::to_string(f.code); }

// A missing file gets its own sentence without a code; other failures keep the code, as in "cannot
// read the player file FBPLAYER (error code 62)".
std::string cannot_read(std::string_view what, std::string_view name, const Failure& f) {
  if (f.code == kFileNotFound) return "there is no " + std::string(what) + " " + std::string(name) + " in the data folder";
  return "cannot read the " + std::string(what) + " " + std::string(name) + " (" + code_text(f) + ")";
}

// The folder the pages go into: `site` made plain, a link followed.
fs::path site_folder(const fs::path& site, std::error_code& ec) {
  fs::path p = site.lexically_normal();
  // A trailing slash leaves an empty last component: "league/../league/" becomes "league/", and
  // its parent is "league". Later steps need a real last name to build from.
  if (p.filename().empty()) p = p.parent_path();
  // The weak form accepts a path whose end does not exist yet, which a first publish needs.
  return fs::weakly_canonical(p, ec);
}

// Whether `inner` is `outer` or inside it.
bool within(const fs::path& inner, const fs::path& outer) {
  // Compares whole components, so "/a/league2" is not inside "/a/league" as a text prefix would
  // have it. Equal paths count as within.
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

// A name the league keeps, or may keep, in its data folder: its files, the
// ledger, and every hidden name, which its saves build under.
bool is_league_name(const std::string& name) {
  if (name.empty() || name[0] == '.') return true;
  if (name == kPrinterFileName || name == kWeeksFolder || name == kJournalName) return true;
  for (const std::string_view file : kSavedFileNames) {
    if (name == file) return true;
  }
  return false;
}

// Whether a folder left under this name by an earlier run could not be
// cleared away: anything but a folder of plain files.
bool in_the_way(const fs::path& leftover) {
  std::error_code ec;
  // Looks at the entry itself, not through a link, so a link counts as in the way even when it
  // points at nothing.
  const fs::file_status st = fs::symlink_status(leftover, ec);
  if (!fs::exists(st)) return false;
  if (!fs::is_directory(st)) return true;
  for (const fs::directory_entry& e : fs::directory_iterator(leftover, ec)) {
    // is_regular_file follows links, so a link to a plain file is caught only by the is_symlink
    // test.
    if (!e.is_regular_file(ec) || e.is_symlink(ec)) return true;
  }
  // A folder that cannot be opened gives no entries; the error left in ec then makes it count as
  // in the way.
  return static_cast<bool>(ec);
}

// Builds one week from its totals and stats files. A Failure from either goes up to
// read_site_league, which adds the week's number to the message.
SiteWeek read_week(const DataDir& data, long number) {
  SiteWeek week;
  week.number = number;
  const auto teams = std::make_unique<OwnerTable>();
  const WeeklyTotals totals =
      decode_weekly_totals(read_data_file(data, week_file(number, kWeeklyTotalsFileName)), *teams);
  week.date = totals.date;
  // The tables count from slot 1 and the vectors from 0, so team 1 in slot 1 becomes teams[0].
  for (long t = 1; t <= totals.loaded.count; ++t) week.teams.push_back((*teams)[t]);
  const auto entries = std::make_unique<PlayerTable>();
  const LoadResult loaded =
      decode_weekly_stats(read_data_file(data, week_file(number, kWeeklyStatsFileName)), *entries);
  for (long e = 1; e <= loaded.count; ++e) week.entries.push_back((*entries)[e]);
  return week;
}

}  // namespace

// Stops at the first problem. The league then holds just what was read up to there, so a caller
// must look at problem before using it.
SiteRead read_site_league(const DataDir& data) {
  SiteRead read;
  const auto tables = std::make_unique<LeagueTables>();
  long owners = 0;
  long players = 0;
  try {
    owners = load_owner_file(data, tables->owners).count;
  } catch (const Failure& f) {
    read.problem = cannot_read("owner file", kOwnerFileName, f);
    return read;
  }
  try {
    players = load_player_file(data, tables->players).count;
  } catch (const Failure& f) {
    read.problem = cannot_read("player file", kPlayerFileName, f);
    return read;
  }
  for (long t = 1; t <= owners; ++t) read.league.owners.push_back(tables->owners[t]);
  for (long p = 1; p <= players; ++p) read.league.players.push_back(tables->players[p]);
  std::vector<long> weeks;
  try {
    weeks = ledger_weeks(data);
  } catch (const Failure& f) {
    read.problem = "cannot read the ledger of weeks (" + code_text(f) + ")";
    return read;
  }
  for (const long number : weeks) {
    try {
      SiteWeek week = read_week(data, number);
      const WeekTextRead text = read_week_text(data, number);
      if (!text.problem.empty()) {
        read.problem = week_file(number, kWeekTextName) + ": " + text.problem;
        return read;
      }
      // Only the time of saving is taken from the text record; date, teams and entries come from
      // the week's two data files.
      week.saved = text.week.saved;
      read.league.weeks.push_back(std::move(week));
    } catch (const Failure& f) {
      read.problem = "cannot read week " + std::to_string(number) + " of the ledger (" + code_text(f) + ")";
      return read;
    }
  }
  return read;
}

// Goes from where the target lies to what it holds, and returns the first reason found. It changes
// nothing on disk.
std::string site_refusal(const DataDir& data, const fs::path& site) {
  std::error_code ec;
  const fs::path target = site_folder(site, ec);
  const std::string shown = site.string();
  if (ec) return shown + " cannot be looked at (" + ec.message() + ")";
  // The root of a file system has no last name, and the swap needs one.
  if (target.filename().empty()) return shown + " cannot hold the pages; name a folder in it";
  const fs::path home = fs::canonical(data.folder, ec);
  if (ec) return "the data folder cannot be looked at (" + ec.message() + ")";
  const std::string another = "; name another folder for the pages";
  // Equality is tested first because within also says yes to equal paths, which would give the
  // "holds the data folder" message instead.
  if (target == home) return shown + " is the data folder" + another;
  if (within(home, target)) return shown + " holds the data folder" + another;
  // Takes the first component below the data folder: "league/weeks/01" gives "weeks" and is
  // refused, "league/pages" gives "pages" and is allowed. Folders deeper under a reserved name are
  // thus refused too.
  if (within(target, home) && is_league_name(target.lexically_relative(home).begin()->string())) {
    return shown + " is a name for the league's own files in the data folder" + another;
  }
  // Only the last folder of the path may be missing: "missing/pages" is refused when "missing" is
  // not there.
  if (!fs::is_directory(target.parent_path(), ec)) {
    return "the folder " + target.parent_path().string() + " is not there; make it first, or name another";
  }
  const fs::file_status st = fs::symlink_status(target, ec);
  if (fs::exists(st)) {
    if (!fs::is_directory(st)) return shown + " is there and is not a folder" + another;
    const bool empty = fs::is_empty(target, ec);
    if (ec) return shown + " cannot be looked at (" + ec.message() + ")";
    // An empty folder needs no marker. Where one is needed it must be a plain file itself, as a
    // link in its place does not count.
    if (!empty && !fs::is_regular_file(fs::symlink_status(target / kSiteMarker, ec))) {
      return shown + " holds files that ffleague did not write (there is no " + kSiteMarker + " in it)" + another +
             ", or an empty one";
    }
    // The pages are plain files: a folder or a link among them is someone else's.
    for (const fs::directory_entry& e : fs::directory_iterator(target, ec)) {
      if (e.is_symlink(ec) || !e.is_regular_file(ec)) {
        return shown + " holds " + e.path().filename().string() + ", which ffleague did not write" + another;
      }
    }
  }
  // The pages are built beside the target, under a name made from its own: "pages" gives
  // ".pages.part" in the same parent.
  const fs::path leftover = target.parent_path() / building_name(target.filename().string());
  if (in_the_way(leftover)) {
    return leftover.string() + " is in the way, left by an earlier run or not; look at it and remove it first";
  }
  return {};
}

ModeReport publish_site(const DataDir& data, const fs::path& site, bool with_phones) {
  // Asked before the league is read, so a bad target is reported even when the data files have
  // problems too.
  if (const std::string why = site_refusal(data, site); !why.empty()) return mode_failure(why);
  SiteRead read = read_site_league(data);
  if (!read.problem.empty()) return mode_failure(read.problem + "; nothing was written");
  read.league.with_phones = with_phones;
  const std::vector<SiteFile> files = league_site(read.league);
  std::vector<SwapFile> swapped;
  for (const SiteFile& f : files) swapped.push_back({f.name, f.bytes});
  std::error_code ec;
  // Resolving the target again means that a link given as the site stays, and the folder it points
  // to is replaced.
  const fs::path target = site_folder(site, ec);
  try {
    // The parent stands in as the folder to work in, with the steps carried over from data, so a
    // test's fault hook counts the page writes along with the reads.
    replace_folder(DataDir{target.parent_path(), data.steps}, target.filename().string(), swapped);
  } catch (const Failure& f) {
    return mode_failure("cannot write the pages into " + site.string() + " (" + code_text(f) +
                        "); what was there is as it was");
  }
  // Only 1 goes without the "s": "1 week", but "0 weeks" and "2 weeks".
  const auto count = [](std::size_t n, std::string_view what) {
    return std::to_string(n) + " " + std::string(what) + (n == 1 ? "" : "s");
  };
  ModeReport report;
  report.out = printable_text("wrote the league's pages into " + site.string() + ": " +
                              count(read.league.owners.size(), "team") + ", " +
                              count(read.league.weeks.size(), "week") + ", telephone numbers " +
                              (with_phones ? "shown" : "left out") + "; open " +
                              (site / "index.html").lexically_normal().string()) +
               "\n";
  return report;
}

}  // namespace ffl
