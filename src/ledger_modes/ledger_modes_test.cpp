// The ledger's modes on a small league in a scratch folder: the weeks
// listed, one week shown, the last week taken back byte for byte, or refused
// with nothing changed, and every step of the taking back failed and killed.
// Every expected text and file is worked out by hand.

#include "ledger_modes/ledger_modes.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/league_folder.h"
#include "testing/file_faults.h"
#include "testing/ledger_weeks.h"
#include "testing/player_records.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WeekLeft;
using Files = std::map<std::string, std::string>;

const std::string kQb = "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n";
const std::string kWr = "2,\"WR\",\"IRVIN\",\"DALLAS COWBOYS\"\r\n";
const std::string kEnd = testing::kPlayerFileEnd;

using testing::two_team_owners;
using testing::two_team_totals;

// A new season: two teams, a quarterback unit and a receiver.
const Files kNewSeason = {
    {"OWNERFBL", two_team_owners("0", "0")},
    {"FBPLAYER", kQb + "0,0,0,0,0\r\n" + kWr + "0,0,0,0,0\r\n" + kEnd},
};
// Week 1: the quarterbacks' 25 + 280 + 3 x 10 - 2 x 3 = 329 for team 1.
const WeekLeft kWeek1 = {
    two_team_owners("329", "0"), kQb + "25,280,3,2,329\r\n" + kWr + "0,0,0,0,0\r\n" + kEnd, "OCT 8", {329, 0},
    kQb + "25,280,3,2,329\r\n"};
// Week 2: IRVIN's 100 + 10 = 110 for team 2, imported.
const WeekLeft kWeek2 = {
    two_team_owners("329", "110"), kQb + "25,280,3,2,329\r\n" + kWr + "0,100,1,0,110\r\n" + kEnd, "OCT 15", {0, 110},
    kWr + "0,100,1,0,110\r\n"};
const Files kAfterWeek1 = {{"OWNERFBL", kWeek1.owners},
                           {"FBPLAYER", kWeek1.players},
                           {"FBSTATS.TMP", kWeek1.entries},
                           {"DAYFBTOT.TMP", two_team_totals("OCT 8", "329", "0")}};
const Files kAfterWeek2 = {{"OWNERFBL", kWeek2.owners},
                           {"FBPLAYER", kWeek2.players},
                           {"FBSTATS.TMP", kWeek2.entries},
                           {"DAYFBTOT.TMP", two_team_totals("OCT 15", "0", "110")}};

std::tm undo_time() { return testing::october(16, 9, 5); }

Files files_in(const fs::path& folder) {
  Files files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files[fs::relative(entry.path(), folder).string()] =
        entry.is_directory() ? "(folder)" : testing::read_file(entry.path());
  }
  return files;
}

// The league's data files, and its ledger apart.
struct League {
  TempFolder folder;
  explicit League(const Files& files = kNewSeason) {
    for (const auto& [name, bytes] : files) folder.put(name, bytes);
  }
  DataDir dir(FileFaults* faults = nullptr) const { return league_data_dir(folder.path, testing::hook(faults)); }
  // Week 1 typed on the 8th, week 2 imported on the 15th.
  void two_weeks() const {
    testing::save_week_left(dir(), kWeek1, {}, testing::october(8, 21, 14));
    testing::save_week_left(dir(), kWeek2, {true, "../w 2.csv", std::string(64, 'e')}, testing::october(15, 20, 2));
  }
  Files data_files() const {
    Files files;
    for (const std::string& name : folder.names()) {
      if (name != "weeks") files[name] = folder.get(name);
    }
    return files;
  }
  Files ledger() const { return files_in(folder / "weeks"); }
};

TEST(WeeksListing, WeeksThenEachTeamsPoints) {
  const auto team = [](long n, const char* name, float points) { return TeamPoints{n, "", name, points}; };
  WeekRow w1{{1, "10/08/89", "2026-10-08 21:14", false, "", "", 3, "", ""},
             {team(1, "BEARS FANS OF CHICAGO", 12.5f), team(2, "LIONS", 0)}};
  WeekRow w2{{2, "10/15/89, RAINED OUT IN PART", "2026-10-15 20:02", true, "sheets/a very long name.csv", "", 2, "", ""},
             {team(1, "BEARS", -3), team(2, "LIONS", 110)}};
  WeekRow w3{{3, "10/22/89", "2026-10-22 19:40", false, "", "", 0, "", ""},
             {team(1, "BEARS", 0), team(2, "LIONS", 7), team(3, "RAMS", 1234.5f)}};
  const WeekRow weeks[] = {w1, w2, w3};
  // Dates, sources and team names cut to their columns; a team named as in
  // its last week; "-" for a week it was not in.
  EXPECT_EQ(weeks_listing(weeks, false),
            "WEEK  DATE OF GAMES         SAVED             SOURCE                 ENTRIES\n"
            "   1  10/08/89              2026-10-08 21:14  typed                        3\n"
            "   2  10/15/89, RAINED OUT  2026-10-15 20:02  imported a very long n       2\n"
            "   3  10/22/89              2026-10-22 19:40  typed                        0\n"
            "\n"
            "TEAM                  1      2      3\n"
            " 1 BEARS           12.5     -3      0\n"
            " 2 LIONS              0    110      7\n"
            " 3 RAMS               -      - 1234.5\n");
  EXPECT_EQ(weeks_listing({}, false), "The ledger holds no week yet.\n");
  EXPECT_EQ(weeks_listing({}, true),
            "Weeks saved before the ledger was kept are in the season totals only; the\n"
            "ledger numbers its weeks from the first week saved since.\n"
            "\n"
            "The ledger holds no week yet.\n");
}

// A full league's season: 15 teams, 17 weeks, a week's points as wide as a
// week's points get; every line in 80 columns, nine weeks to a block.
TEST(WeeksListing, FifteenTeamsAndSeventeenWeeksFitEightyColumns) {
  std::vector<WeekRow> weeks;
  for (long w = 1; w <= 17; ++w) {
    WeekRow row{{w, std::string(30, 'D'), "2026-10-08 21:14", true, std::string(40, 'S') + ".csv", "", 199, "", ""}, {}};
    for (long t = 1; t <= 15; ++t) row.teams.push_back({t, "", std::string(20, 'N'), -1234.5f});
    weeks.push_back(row);
  }
  const std::string text = weeks_listing(weeks, true);
  std::vector<std::string> lines;
  for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) {
    lines.push_back(text.substr(at, nl - at));
  }
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  // The note (2) and its blank, the weeks' heading and 17 weeks, then two
  // blocks of a blank, a heading and 15 teams.
  ASSERT_EQ(lines.size(), 3u + 18u + 2u * 17u);
  EXPECT_EQ(lines[21], "");
  EXPECT_EQ(lines[22], "TEAM                  1      2      3      4      5      6      7      8      9");
  EXPECT_EQ(lines[23], " 1 NNNNNNNNNNNNN-1234.5-1234.5-1234.5-1234.5-1234.5-1234.5-1234.5-1234.5-1234.5");
  EXPECT_EQ(lines[39], "TEAM                 10     11     12     13     14     15     16     17");
  EXPECT_EQ(lines[54], "15 NNNNNNNNNNNNN-1234.5-1234.5-1234.5-1234.5-1234.5-1234.5-1234.5-1234.5");
}

TEST(WeekListing, TheWeeksTeamsAndEntries) {
  const WeekRow week{{2, "OCT 15", "2026-10-15 20:02", true, "../w 2.csv", std::string(64, 'e'), 2, "", ""},
                     {{1, "ANN", "BEARS", -3}, {2, "BOB\x1b", "LIONS", 110}}};
  PlayerRecord wr{2, "WR", "IRVIN", "DALLAS COWBOYS", 0, 100, 1, 0, 110};
  PlayerRecord df{1, "DF", "DEFENSE", "N.Y. JETS", 5, 0, 0, -1, -3};
  const PlayerRecord entries[] = {wr, df};
  EXPECT_EQ(week_listing(week, entries),
            "Week 2 of OCT 15\n"
            "saved 2026-10-15 20:02, imported from ../w 2.csv, 2 entries\n"
            "sheet sha256 eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee\n"
            "\n"
            "OWN  OWNER NAME            FANTASY TEAM NAME     WEEKLY POINTS\n"
            "  1  ANN                   BEARS                            -3\n"
            "  2  BOB?                  LIONS                           110\n"
            "\n"
            "OWN  POS  NAME                  PRO TEAM                   POINTS\n"
            "  2  WR   IRVIN                 DALLAS COWBOYS                110\n"
            "  1  DF   DEFENSE               N.Y. JETS                      -3\n");
}

// The weeks as the files hold them. Team 1 had season points before the
// ledger's first week: weeks before it were saved without the ledger.
TEST(ListWeeks, TheLedgerAsSaved) {
  Files earlier = kNewSeason;
  earlier["OWNERFBL"] = two_team_owners("12", "0");
  League league(earlier);
  league.two_weeks();
  const ModeReport r = list_weeks(league.dir());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  EXPECT_EQ(r.out,
            "Weeks saved before the ledger was kept are in the season totals only; the\n"
            "ledger numbers its weeks from the first week saved since.\n"
            "\n"
            "WEEK  DATE OF GAMES         SAVED             SOURCE                 ENTRIES\n"
            "   1  OCT 8                 2026-10-08 21:14  typed                        1\n"
            "   2  OCT 15                2026-10-15 20:02  imported w 2.csv             1\n"
            "\n"
            "TEAM                  1      2\n"
            " 1 BEARS            329      0\n"
            " 2 LIONS              0    110\n");

  // A week whose record does not read is named; the others are listed.
  league.folder.put("weeks/01/WEEK.TXT", "week: 1\r\n");
  const ModeReport damaged = list_weeks(league.dir());
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.errors, std::vector<std::string>{"weeks/01/WEEK.TXT: line 2: 'date:' is missing"});
  EXPECT_NE(damaged.out.find("   2  OCT 15 "), std::string::npos);
  EXPECT_EQ(damaged.out.find("   1  OCT 8 "), std::string::npos);
  fs::remove(league.folder / "weeks/02/DAYFBTOT.TMP");
  EXPECT_EQ(list_weeks(league.dir()).errors,
            (std::vector<std::string>{"weeks/01/WEEK.TXT: line 2: 'date:' is missing",
                                      "cannot read week 2 of the ledger (error code 53)"}));

  EXPECT_EQ(list_weeks(League().dir()).out, "The ledger holds no week yet.\n");
}

TEST(ShowWeek, OneWeekOrWhyNot) {
  League league;
  league.two_weeks();
  const ModeReport r = show_week(league.dir(), 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "Week 1 of OCT 8\n"
            "saved 2026-10-08 21:14, typed, 1 entry\n"
            "\n"
            "OWN  OWNER NAME            FANTASY TEAM NAME     WEEKLY POINTS\n"
            "  1  ANN                   BEARS                           329\n"
            "  2  BOB                   LIONS                             0\n"
            "\n"
            "OWN  POS  NAME                  PRO TEAM                   POINTS\n"
            "  1  QB   QUARTERBACKS          DALLAS COWBOYS                329\n");
  const ModeReport none = show_week(league.dir(), 3);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.errors, std::vector<std::string>{"there is no week 3 in the ledger, which holds weeks 1 to 2"});
  EXPECT_EQ(none.out, "");
}

TEST(UndoWeek, TheLastWeekTakenBackByteForByte) {
  League league;
  league.two_weeks();
  const Files ledger = league.ledger();
  const ModeReport r = undo_last_week(league.dir(), undo_time);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  EXPECT_EQ(r.out,
            "took back week 2 of OCT 15 (imported from ../w 2.csv, 1 entry, saved 2026-10-15 20:02)\n"
            "the four data files are as they were before it; the week is kept as weeks/02.undone-2026-10-16-0905\n"
            "the weekly report prints the week of OCT 8 again\n");
  EXPECT_EQ(league.data_files(), kAfterWeek1);
  // Nothing of the ledger is lost: the week is kept aside, whole.
  Files set_aside;
  for (const auto& [name, bytes] : ledger) {
    set_aside[name.rfind("02", 0) == 0 ? "02.undone-2026-10-16-0905" + name.substr(2) : name] = bytes;
  }
  EXPECT_EQ(league.ledger(), set_aside);

  // Week 1 made the weekly files: taking it back takes them along.
  const ModeReport first = undo_last_week(league.dir(), undo_time);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.out,
            "took back week 1 of OCT 8 (typed, 1 entry, saved 2026-10-08 21:14)\n"
            "the four data files are as they were before it; the week is kept as weeks/01.undone-2026-10-16-0905\n"
            "the weekly report has no week to print\n");
  EXPECT_EQ(league.data_files(), kNewSeason);
  EXPECT_EQ(league.folder.get("weeks/01.undone-2026-10-16-0905/FBSTATS.TMP"), kWeek1.entries);
  EXPECT_EQ(league.folder.get("weeks/01.undone-2026-10-16-0905/DAYFBTOT.TMP"), two_team_totals("OCT 8", "329", "0"));

  // Entered again, the week takes the number it had and a set-aside name of its own.
  testing::save_week_left(league.dir(), kWeek1, {}, testing::october(8, 21, 14));
  EXPECT_EQ(league.data_files(), kAfterWeek1);
  EXPECT_EQ(undo_last_week(league.dir(), undo_time).status, 0);
  EXPECT_TRUE(fs::is_directory(league.folder / "weeks/01.undone-2026-10-16-0905-2"));
}

TEST(UndoWeek, RefusedWithNothingChanged) {
  const struct {
    const char* what;
    void (*change)(const TempFolder& folder);
    std::string error;
  } cases[] = {
      {"an owner's telephone changed",
       [](const TempFolder& f) {
         f.put("OWNERFBL",
               "1,\"ANN\",\"555-9999\",\"BEARS\",329\r\n2,\"BOB\",\"555-0102\",\"LIONS\",110\r\n0,\"\",\"\",\"\",0\r\n");
       },
       "the owner file OWNERFBL has changed since week 2 was saved; taking the week back would lose that change, "
       "so nothing was changed"},
      {"a player added",
       [](const TempFolder& f) { f.put("FBPLAYER", kWr + "0,0,0,0,0\r\n" + kWeek2.players); },
       "the player file FBPLAYER has changed since week 2 was saved; taking the week back would lose that change, "
       "so nothing was changed"},
      {"both",
       [](const TempFolder& f) {
         f.put("OWNERFBL", two_team_owners("329", "111"));
         f.put("FBPLAYER", kEnd);
       },
       "the owner file OWNERFBL and the player file FBPLAYER have changed since week 2 was saved; taking the week "
       "back would lose that change, so nothing was changed"},
      {"a damaged record of the week",
       [](const TempFolder& f) { f.put("weeks/02/WEEK.TXT", "week: 2\r\ndate: OCT 15\r\n"); },
       "weeks/02/WEEK.TXT: line 3: 'saved:' is missing; nothing was changed"},
      {"the owner file before it gone", [](const TempFolder& f) { fs::remove(f / "weeks/02/BEFORE/OWNERFBL"); },
       "weeks/02/BEFORE/OWNERFBL is missing; nothing was changed"},
      {"no ledger", [](const TempFolder& f) { fs::remove_all(f / "weeks"); }, "the ledger holds no week to take back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    League league;
    league.two_weeks();
    c.change(league.folder);
    const Files data = league.data_files();
    const Files ledger = league.ledger();
    const ModeReport r = undo_last_week(league.dir(), undo_time);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.errors, std::vector<std::string>{c.error});
    EXPECT_EQ(league.data_files(), data);
    EXPECT_EQ(league.ledger(), ledger);
  }
}

// The undo of week 2 first looks at the ledger (1) and at each file as it
// was before the week (2-5). Its save: the four files staged (6-29: stat,
// open, attributes, write, flush, close each), a look for the name to set
// the week aside as (30), the four staged files' and the week's stats
// (31-35), the data folder flushed (36), the journal (37-40) and the
// commit's folder flush (41); then four renames and the week set aside
// (42-46), the data folder and weeks flushed (47-48), the journal removed
// (49) and a last flush (50).
//
// Week 1 made the weekly files, which are not before it: the same looks
// (1-5), the owner and player files staged (6-17), the look for the name
// (18), a look at each weekly file, found there and moved with the week
// (19-20), the two staged files', the week's and the two moved files'
// stats (21-25), the data folder flushed (26), the journal (27-30) and the
// commit (31); then two renames, the week set aside and the two files
// moved into it (32-36), the data folder, weeks and the set-aside week
// flushed (37-39), the journal removed (40) and a last flush (41).
struct Undo {
  const char* what;
  long weeks;            // saved before the undo: week 2 is taken back, or week 1
  const Files& left;     // the data files as the undo finds them
  const Files& back;     // and as it leaves them
  int looks, steps, commit, journal_written;
};
const Undo kUndos[] = {
    {"week 2", 2, kAfterWeek2, kAfterWeek1, 5, 50, 41, 38},
    {"week 1, which made the weekly files", 1, kAfterWeek1, kNewSeason, 5, 41, 31, 28},
};

void save_weeks(const League& league, const Undo& undo) {
  if (undo.weeks == 2) {
    league.two_weeks();
  } else {
    testing::save_week_left(league.dir(), kWeek1, {}, testing::october(8, 21, 14));
  }
}

// Taken back whole or not at all: the files as before the week and the week
// set aside, the weekly files it made with it; or all as the undo found them
// and the ledger as it was.
bool taken_back(const League& league, const Files& ledger, const Undo& undo) {
  const Files data = league.data_files();
  if (data == undo.left) {
    EXPECT_EQ(league.ledger(), ledger);
    return false;
  }
  EXPECT_EQ(data, undo.back);
  const Files now = league.ledger();
  const std::string week = std::string("0").append(std::to_string(undo.weeks));
  const std::string aside = week + ".undone-2026-10-16-0905";
  EXPECT_EQ(now.count(week), 0u);
  EXPECT_EQ(now.count(aside), 1u);
  EXPECT_EQ(now.count("01"), undo.weeks == 2 ? 1u : 0u);
  if (undo.weeks == 1) {
    EXPECT_EQ(now.at(aside + "/FBSTATS.TMP"), kAfterWeek1.at("FBSTATS.TMP"));
    EXPECT_EQ(now.at(aside + "/DAYFBTOT.TMP"), kAfterWeek1.at("DAYFBTOT.TMP"));
  }
  return true;
}

TEST(UndoWeek, EveryStepFailedThenDoneAgainTakesTheWeekBackOnce) {
  for (const Undo& undo : kUndos) {
    for (const int err : {EIO, ENOSPC, EROFS}) {
      for (int at = 1; at <= undo.steps; ++at) {
        SCOPED_TRACE(std::string(undo.what) + ", step " + std::to_string(at) + ", errno " + std::to_string(err));
        League league;
        save_weeks(league, undo);
        const Files ledger = league.ledger();
        FileFaults faults{at, err};
        const ModeReport r = undo_last_week(league.dir(&faults), undo_time);
        if (at <= undo.commit) {
          const std::string code = std::to_string(err == EIO ? 71 : err == ENOSPC ? 61 : 70);
          EXPECT_EQ(r.status, 1);
          EXPECT_EQ(r.errors,
                    std::vector<std::string>{at <= undo.looks ? "cannot read the ledger (error code " + code + ")"
                                                              : "cannot take back week " + std::to_string(undo.weeks) +
                                                                    " (error code " + code + "); nothing was changed"});
          EXPECT_FALSE(taken_back(league, ledger, undo));
          EXPECT_EQ(league.folder.names().count("SAVING.JNL"), 0u);
          EXPECT_EQ(undo_last_week(league.dir(), undo_time).status, 0);
        } else {
          EXPECT_EQ(r.status, 0);
          EXPECT_EQ(r.errors, std::vector<std::string>{});
        }
        EXPECT_TRUE(taken_back(league, ledger, undo));
      }
    }
  }
}

// A kill after the renames leaves the set-aside week holding the files moved
// into it: the next start still finds each item as it was saved.
TEST(UndoWeek, AKillAtAnyStepThenAStartLeavesAllOldOrAllNew) {
  for (const Undo& undo : kUndos) {
    {
      SCOPED_TRACE(undo.what);
      League whole;
      save_weeks(whole, undo);
      FileFaults counted;
      ASSERT_EQ(undo_last_week(whole.dir(&counted), undo_time).status, 0);
      EXPECT_EQ(counted.steps, undo.steps);
    }
    for (int at = 1; at <= undo.steps; ++at) {
      SCOPED_TRACE(std::string(undo.what) + ", killed at step " + std::to_string(at));
      League league;
      save_weeks(league, undo);
      const Files ledger = league.ledger();
      const pid_t pid = fork();
      if (pid == 0) {
        FileFaults faults{.fail_at = at, .kill = true};
        undo_last_week(league.dir(&faults), undo_time);
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      ASSERT_TRUE(WIFSIGNALED(status));
      Recovery found = Recovery::kNotCompleted;
      ::close(open_league_folder(league.dir(), &found));
      EXPECT_EQ(found, Recovery::kDone);
      EXPECT_EQ(taken_back(league, ledger, undo), at > undo.journal_written);
      // Nothing of the cut-off save is left beside the files.
      for (const std::string& name : league.folder.names()) EXPECT_EQ(name.find(".NEW"), std::string::npos) << name;
      EXPECT_EQ(league.folder.names().count("SAVING.JNL"), 0u);
    }
  }
}

}  // namespace
}  // namespace ffl
