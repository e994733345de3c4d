/*
 * Lists the ledger's weeks, shows one of them, and takes the last one back. The two listings share
 * `read_week`, which joins a week's record with its teams' points, and the text is laid out by
 * functions that touch no files. A Failure from the files does not leave the three modes: it
 * becomes an error in the report. The undo reads and checks all it needs first, then stages every
 * change in one save and commits it at the end.
 */
#include "ledger_modes/ledger_modes.h"

#include <algorithm>
#include <map>
#include <memory>

#include "league/file_names.h"
#include "league/tables.h"
#include "league/weekly_files.h"
#include "ledger/ledger.h"
#include "ledger/sha256.h"
#include "numbers/number.h"
#include "storage/ledger_paths.h"

namespace ffl {
namespace {

// Cut to `width`, then blanks after it to that width.
std::string left(std::string_view text, std::size_t width) {
  std::string out = printable_text(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// Blanks before it to `width`; never cut.
std::string right(std::string_view text, std::size_t width) {
  const std::string out = printable_text(text);
  return out.size() >= width ? out : std::string(width - out.size(), ' ') + out;
}

// Only 1 takes the singular, so no entries are "0 entries".
std::string count_of(long n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// The column is narrow, so the folders are cut from the sheet's name: "../w 2.csv" is listed as
// "imported w 2.csv". `week_listing` gives the name in full.
std::string source_of(const WeekText& w) {
  if (!w.imported) return "typed";
  const std::size_t slash = w.sheet.rfind('/');
  return "imported " + (slash == std::string::npos ? w.sheet : w.sheet.substr(slash + 1));
}

// Nine weeks of 7 columns after the team's 16 fill 79.
constexpr std::size_t kWeeksPerBlock = 9;
constexpr std::size_t kTeamWidth = 16;
constexpr std::size_t kPointsWidth = 7;

// A table of teams by weeks, split into blocks that fit the screen: 20 weeks make blocks of 9, 9
// and 2. Each block lists all the teams again, so a row can be read without looking back.
std::string points_blocks(std::span<const WeekRow> weeks) {
  // Every team of any week, by number, named as in the latest week it is in.
  std::map<long, std::string> teams;
  for (const WeekRow& w : weeks) {
    // The weeks come in rising order, so the last name stored for a number is the latest one. The
    // map also puts the teams in order of number.
    for (const TeamPoints& t : w.teams) teams[t.team] = t.team_name;
  }
  std::string out;
  for (std::size_t from = 0; from < weeks.size(); from += kWeeksPerBlock) {
    const std::size_t to = std::min(weeks.size(), from + kWeeksPerBlock);
    out += '\n';
    out += left("TEAM", kTeamWidth);
    for (std::size_t i = from; i < to; ++i) out += right(std::to_string(weeks[i].text.week), kPointsWidth);
    out += "\n";
    for (const auto& [team, name] : teams) {
      // Two for the number, one blank and 13 for the name make the 16 of the team column.
      out += right(std::to_string(team), 2) + " " + left(name, kTeamWidth - 3);
      for (std::size_t i = from; i < to; ++i) {
        const auto& in = weeks[i].teams;
        const auto found = std::find_if(in.begin(), in.end(), [&](const TeamPoints& t) { return t.team == team; });
        // A team that is not in the week gets a dash, so it is not taken for one that scored 0.
        out += right(found == in.end() ? "-" : bare_number(found->points), kPointsWidth);
      }
      out += "\n";
    }
  }
  return out;
}

constexpr std::string_view kBeforeLedger =
    "Weeks saved before the ledger was kept are in the season totals only; the\n"
    "ledger numbers its weeks from the first week saved since.\n";

// One week of the ledger read: its record and its teams' points.
struct ReadWeek {
  // The row counts only when `problem` is empty.
  WeekRow row;
  std::string problem;
};

// A WEEK.TXT that does not decode comes back as `problem`, with the file's name before it; a
// Failure goes on to the caller, which decides whether one week or the whole mode is lost.
// `owners` is only working space that the caller lends and may use again for the next week.
ReadWeek read_week(const DataDir& data, long week, OwnerTable& owners) {
  ReadWeek read;
  const WeekTextRead text = read_week_text(data, week);
  if (!text.problem.empty()) {
    read.problem = week_file(week, kWeekTextName) + ": " + text.problem;
    return read;
  }
  read.row.text = text.week;
  const WeeklyTotals totals =
      decode_weekly_totals(read_data_file(data, week_file(week, kWeeklyTotalsFileName)), owners);
  // Slots are counted from 1. Stopping at the count of this load keeps out whatever an earlier
  // week left in the table.
  for (long slot = 1; slot <= totals.loaded.count; ++slot) {
    const OwnerRecord& o = owners[slot];
    read.row.teams.push_back({static_cast<long>(o.team), o.owner_name, o.team_name, o.weekly_points});
  }
  return read;
}

std::string cannot_read(const Failure& f) { return "cannot read the ledger (error code " + std::to_string(f.code) + ")"; }

}  // namespace

// The note on earlier weeks comes first and is printed even when the ledger is empty, since that
// is when the season totals most need explaining.
std::string weeks_listing(std::span<const WeekRow> weeks, bool before_ledger) {
  std::string out = before_ledger ? std::string(kBeforeLedger) + "\n" : "";
  if (weeks.empty()) return out + "The ledger holds no week yet.\n";
  // The widths here must stay the same as those of the rows below, or the columns no longer line
  // up.
  out += right("WEEK", 4) + "  " + left("DATE OF GAMES", 20) + "  " + left("SAVED", 16) + "  " + left("SOURCE", 22) +
         right("ENTRIES", 8) + "\n";
  for (const WeekRow& w : weeks) {
    const WeekText& t = w.text;
    out += right(std::to_string(t.week), 4) + "  " + left(t.date, 20) + "  " + left(t.saved, 16) + "  " +
           left(source_of(t), 22) + right(std::to_string(t.entries), 8) + "\n";
  }
  return out + points_blocks(weeks);
}

// The record in full, then the points by team, then the entries in the order given. The texts from
// the files pass through printable_text, here or in `left` and `right`, so a stray control byte in
// a name cannot disturb the screen.
std::string week_listing(const WeekRow& week, std::span<const PlayerRecord> entries) {
  const WeekText& t = week.text;
  std::string out = printable_text("Week " + std::to_string(t.week) + " of " + t.date) + "\n";
  out += printable_text("saved " + t.saved + ", " + (t.imported ? "imported from " + t.sheet : "typed") + ", " +
                        count_of(t.entries, "entry", "entries")) +
         "\n";
  if (t.imported) out += "sheet sha256 " + t.sheet_sha256 + "\n";
  out += '\n';
  out += right("OWN", 3) + "  " + left("OWNER NAME", 20) + "  " + left("FANTASY TEAM NAME", 20) +
         right("WEEKLY POINTS", 15) + "\n";
  for (const TeamPoints& team : week.teams) {
    out += right(std::to_string(team.team), 3) + "  " + left(team.owner_name, 20) + "  " + left(team.team_name, 20) +
           right(bare_number(team.points), 15) + "\n";
  }
  out += '\n';
  out += right("OWN", 3) + "  " + left("POS", 3) + "  " + left("NAME", 20) + "  " + left("PRO TEAM", 20) +
         right("POINTS", 13) + "\n";
  for (const PlayerRecord& e : entries) {
    out += right(bare_number(e.owner), 3) + "  " + left(e.position, 3) + "  " + left(e.name, 20) + "  " +
           left(e.pro_team, 20) + right(bare_number(e.points), 13) + "\n";
  }
  return out;
}

// One bad week does not hide the others: it becomes an error line and sets the status to 1, while
// the weeks that can be read are still listed. Only a failure outside the single weeks, such as in
// finding which weeks there are, gives up the whole listing.
ModeReport list_weeks(const DataDir& data) {
  ModeReport report;
  std::vector<WeekRow> rows;
  bool before_ledger = false;
  try {
    const std::vector<long> weeks = ledger_weeks(data);
    OwnerTable owners;
    for (const long week : weeks) {
      ReadWeek read;
      // A try of its own for each week; without it the outer one would end the loop at the first
      // Failure and drop the rows already read.
      try {
        read = read_week(data, week, owners);
      } catch (const Failure& f) {
        read.problem = "cannot read week " + std::to_string(week) + " of the ledger (error code " +
                       std::to_string(f.code) + ")";
      }
      if (read.problem.empty()) {
        rows.push_back(std::move(read.row));
      } else {
        report.status = 1;
        report.errors.push_back(printable_text(read.problem));
      }
    }
    // A team with season points before the ledger's first week had weeks before it.
    const std::string first_owners =
        weeks.empty() ? std::string(kOwnerFileName) : before_file(weeks.front(), kOwnerFileName);
    // With weeks in the ledger, the owner file kept from before the first of them is asked; with
    // none, the league's present one. If there is no such file, the note is left out.
    if (entry_kind(data, first_owners) == Entry::kFile) before_ledger = has_season_points(read_data_file(data, first_owners));
  } catch (const Failure& f) {
    return mode_failure(cannot_read(f));
  }
  report.out = weeks_listing(rows, before_ledger);
  return report;
}

ModeReport show_week(const DataDir& data, long week) {
  const auto entries = std::make_unique<PlayerTable>();
  OwnerTable owners;
  ReadWeek read;
  long n = 0;
  try {
    // Asked before any file of the week is opened, so a wrong number is answered with the weeks
    // there are and not with an error code.
    if (const std::string why = week_not_held(ledger_weeks(data), week); !why.empty()) return mode_failure(why);
    read = read_week(data, week, owners);
    if (!read.problem.empty()) return mode_failure(read.problem);
    // The entries come from the copy kept with the week, not from the league's FBSTATS.TMP, which
    // holds only the last week.
    n = decode_weekly_stats(read_data_file(data, week_file(week, kWeeklyStatsFileName)), *entries).count;
  } catch (const Failure& f) {
    return mode_failure(cannot_read(f));
  }
  std::vector<PlayerRecord> listed;
  for (long slot = 1; slot <= n; ++slot) listed.push_back((*entries)[slot]);
  ModeReport report;
  report.out = week_listing(read.row, listed);
  return report;
}

namespace {

// What an undo puts back: each file as it was before the week, or nothing
// where there was none.
struct Before {
  // `there` is kept apart from `bytes` because an empty file and no file are put back differently:
  // one is written, the other means that the present file is moved away.
  std::string_view name;
  std::string bytes{};
  bool there = false;
};

// The files the week left that have changed since, which an undo would lose.
std::string changed_since(const DataDir& data, const WeekText& week) {
  // Compares the league's files as they are now with the digests taken when the week was saved.
  // Only the owner and player files have a digest in WEEK.TXT, so only these two are looked at. An
  // empty answer means that neither has changed.
  std::string changed;
  const struct {
    std::string_view what, name, digest;
  } kept[] = {{"the owner file", kOwnerFileName, week.owners}, {"the player file", kPlayerFileName, week.players}};
  for (const auto& k : kept) {
    if (sha256_hex(read_data_file(data, k.name)) == k.digest) continue;
    // The caller looks for " and " in this text to choose between "has" and "have", so the joining
    // word must not change here alone.
    changed += (changed.empty() ? "" : " and ") + std::string(k.what) + " " + std::string(k.name);
  }
  return changed;
}

// What the weekly report prints once the week is taken back.
std::string weekly_report_now(std::span<const Before> before) {
  // Reads the totals file that has just been put back, from memory, since its folder has been
  // moved by then.
  const auto totals = std::find_if(before.begin(), before.end(), [](const Before& b) {
    return b.name == kWeeklyTotalsFileName;
  });
  if (totals == before.end() || !totals->there) return "the weekly report has no week to print";
  OwnerTable owners;
  try {
    return "the weekly report prints the week of " + decode_weekly_totals(totals->bytes, owners).date + " again";
  } catch (const Failure&) {
    // The undo is already done when this runs. Totals that cannot be decoded cost only the date in
    // the sentence and must not make the undo look failed.
    return "the weekly report prints the week before again";
  }
}

}  // namespace

// Takes back the last week in two parts. The first only reads: it refuses when the record is bad,
// when the league has changed since, or when a file to put back is missing. The second stages the
// old files and the moves in one save. `clock` is asked once, for the name of the set-aside
// folder.
ModeReport undo_last_week(const DataDir& data, LocalClock clock) {
  long week = 0;
  WeekText text;
  std::vector<Before> before;
  try {
    const std::vector<long> weeks = ledger_weeks(data);
    if (weeks.empty()) return mode_failure("the ledger holds no week to take back");
    // Only the last week can be taken back: the files from before an earlier one would wipe out
    // the weeks after it as well.
    week = weeks.back();
    const WeekTextRead read = read_week_text(data, week);
    if (!read.problem.empty()) {
      return mode_failure(week_file(week, kWeekTextName) + ": " + read.problem + "; nothing was changed");
    }
    text = read.week;
    if (const std::string changed = changed_since(data, text); !changed.empty()) {
      return mode_failure(changed + (changed.find(" and ") == std::string::npos ? " has" : " have") +
                          " changed since week " + std::to_string(week) +
                          " was saved; taking the week back would lose that change, so nothing was changed");
    }
    for (const std::string_view name : kWeekFileNames) {
      Before b{name};
      const std::string path = before_file(week, name);
      // Anything that is not missing counts as there, so a folder with the file's name goes on to
      // the read and is not treated as a file the week made.
      b.there = entry_kind(data, path) != Entry::kMissing;
      if (b.there) b.bytes = read_data_file(data, path);
      before.push_back(std::move(b));
    }
    // The league files were there for the week to be credited at all.
    for (const Before& b : before) {
      // Without this stop, a missing copy would look like a file the week had made, and the loop
      // below would move the league's own owner or player file away with the week.
      if (!b.there && (b.name == kOwnerFileName || b.name == kPlayerFileName)) {
        return mode_failure(before_file(week, b.name) + " is missing; nothing was changed");
      }
    }
  } catch (const Failure& f) {
    return mode_failure(cannot_read(f));
  }

  std::string set_aside;
  try {
    Save save = begin_save(data);
    for (const Before& b : before) {
      if (b.there) stage_file(save, b.name, b.bytes);
    }
    // The name has the week's number and the time in it, and is one not yet in use, so a week
    // saved and taken back twice leaves both copies. A set-aside name holds no number in the
    // ledger: with week 2 taken back, the next week saved is 2 again.
    set_aside = unused_name(data, undone_week_path(week, clock()));
    // Staged before the moves below, because they go into `set_aside`, a folder that exists only
    // once the week's own folder has that name.
    stage_move(save, week_path(week), set_aside);
    // A file the week made goes with it.
    for (const Before& b : before) {
      // The file may have been removed since the week was saved; then there is nothing to move.
      if (!b.there && entry_kind(data, b.name) != Entry::kMissing) {
        stage_move(save, b.name, set_aside + "/" + std::string(b.name));
      }
    }
    // Everything is staged by now. The old files, the move of the week and the moves of the files
    // it made belong together: any one of them without the others would leave the ledger and the
    // league files telling different seasons.
    commit_save(save);
  } catch (const Failure& f) {
    return mode_failure("cannot take back week " + std::to_string(week) + " (error code " + std::to_string(f.code) +
                        "); nothing was changed");
  }

  ModeReport report;
  // Told from the values read at the start, as the week is no longer under its old path.
  report.out = printable_text("took back week " + std::to_string(week) + " of " + text.date + " (" +
                              (text.imported ? "imported from " + text.sheet : std::string("typed")) + ", " +
                              count_of(text.entries, "entry", "entries") + ", saved " + text.saved + ")") +
               "\n";
  report.out += printable_text("the four data files are as they were before it; the week is kept as " + set_aside) + "\n";
  report.out += printable_text(weekly_report_now(before)) + "\n";
  return report;
}

}  // namespace ffl
