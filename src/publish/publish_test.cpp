// --publish on a small league in a scratch folder: what it reads, where it
// refuses to write, and that a failure at any step of writing leaves the
// old pages byte for byte. Every expected text is worked out by hand.

#include "publish/publish.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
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
using Tree = std::map<std::string, std::string>;

const std::string kQb = "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n";
const std::string kWr = "2,\"WR\",\"IRVIN\",\"DALLAS COWBOYS\"\r\n";
const std::string kEnd = testing::kPlayerFileEnd;

using testing::two_team_owners;

// Week 1: the quarterbacks' 25 + 280 + 3 x 10 - 2 x 3 = 329 for team 1.
const WeekLeft kWeek1 = {two_team_owners("329", "0"), kQb + "25,280,3,2,329\r\n" + kWr + "0,0,0,0,0\r\n" + kEnd, "OCT 8",
                         {329, 0}, kQb + "25,280,3,2,329\r\n"};
// Week 2: IRVIN's 100 + 10 = 110 for team 2.
const WeekLeft kWeek2 = {two_team_owners("329", "110"), kQb + "25,280,3,2,329\r\n" + kWr + "0,100,1,0,110\r\n" + kEnd,
                         "OCT 15", {0, 110}, kWr + "0,100,1,0,110\r\n"};

// Every entry under `folder` by path, a file with its bytes, a folder "/",
// a link where it points.
Tree tree_of(const fs::path& folder) {
  Tree tree;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string path = fs::relative(e.path(), folder).string();
    if (e.is_symlink()) {
      tree[path] = "-> " + fs::read_symlink(e.path()).string();
    } else {
      tree[path] = e.is_directory() ? "/" : testing::read_file(e.path());
    }
  }
  return tree;
}

// A scratch folder holding the league's data folder "league"; the pages go beside it.
struct Scratch {
  TempFolder temp;
  fs::path root = fs::canonical(temp.path);
  fs::path league = root / "league";
  Scratch() {
    fs::create_directory(league);
    testing::write_file(league / "OWNERFBL", two_team_owners("0", "0"));
    testing::write_file(league / "FBPLAYER", kQb + "0,0,0,0,0\r\n" + kWr + "0,0,0,0,0\r\n" + kEnd);
  }
  DataDir data(FileFaults* faults = nullptr) const { return league_data_dir(league, testing::hook(faults)); }
  void week(const WeekLeft& w, int day) const { testing::save_week_left(data(), w, {}, testing::october(day, 21, 14)); }
};

TEST(ReadSiteLeague, TheFilesAndEveryWeekOfTheLedger) {
  Scratch s;
  s.week(kWeek1, 8);
  s.week(kWeek2, 15);
  const SiteRead read = read_site_league(s.data());
  ASSERT_EQ(read.problem, "");
  const SiteLeague& l = read.league;
  ASSERT_EQ(l.owners.size(), 2u);
  EXPECT_EQ(l.owners[1].telephone, "555-0102");
  EXPECT_EQ(l.owners[1].season_points, 110);
  ASSERT_EQ(l.players.size(), 2u);
  EXPECT_EQ(l.players[0].points, 329);
  ASSERT_EQ(l.weeks.size(), 2u);
  const struct {
    long number;
    const char* date;
    const char* saved;
    float bears, lions;
    const char* entry;
    float points;
  } weeks[] = {{1, "OCT 8", "2026-10-08 21:14", 329, 0, "QUARTERBACKS", 329},
               {2, "OCT 15", "2026-10-15 21:14", 0, 110, "IRVIN", 110}};
  for (std::size_t i = 0; i < 2; ++i) {
    const SiteWeek& w = l.weeks[i];
    EXPECT_EQ(w.number, weeks[i].number);
    EXPECT_EQ(w.date, weeks[i].date);
    EXPECT_EQ(w.saved, weeks[i].saved);
    ASSERT_EQ(w.teams.size(), 2u);
    EXPECT_EQ(w.teams[0].team_name, "BEARS");
    EXPECT_EQ(w.teams[0].weekly_points, weeks[i].bears);
    EXPECT_EQ(w.teams[1].weekly_points, weeks[i].lions);
    ASSERT_EQ(w.entries.size(), 1u);
    EXPECT_EQ(w.entries[0].name, weeks[i].entry);
    EXPECT_EQ(w.entries[0].points, weeks[i].points);
  }
}

TEST(ReadSiteLeague, WhatIsMissingOrBroken) {
  const struct {
    const char* what;
    void (*spoil)(const Scratch&);
    std::string problem;
  } cases[] = {
      {"no owner file", [](const Scratch& s) { fs::remove(s.league / "OWNERFBL"); },
       "there is no owner file OWNERFBL in the data folder"},
      {"no player file", [](const Scratch& s) { fs::remove(s.league / "FBPLAYER"); },
       "there is no player file FBPLAYER in the data folder"},
      {"a player file cut short", [](const Scratch& s) { testing::write_file(s.league / "FBPLAYER", kQb); },
       "cannot read the player file FBPLAYER (error code 62)"},
      {"a week's record spoilt", [](const Scratch& s) { testing::write_file(s.league / "weeks/01/WEEK.TXT", "week: 1\r\n"); },
       "weeks/01/WEEK.TXT: line 2: 'date:' is missing"},
      {"a week's entries gone", [](const Scratch& s) { fs::remove(s.league / "weeks/01/FBSTATS.TMP"); },
       "cannot read week 1 of the ledger (error code 53)"},
  };
  for (const auto& c : cases) {
    Scratch s;
    s.week(kWeek1, 8);
    c.spoil(s);
    EXPECT_EQ(read_site_league(s.data()).problem, c.problem) << c.what;
  }
}

// The site's files, as the pages' own tests check them, written as they are.
Tree site_tree(const Scratch& s, bool with_phones) {
  SiteLeague league = read_site_league(s.data()).league;
  league.with_phones = with_phones;
  Tree tree;
  for (const SiteFile& f : league_site(league)) tree[f.name] = f.bytes;
  return tree;
}

TEST(PublishSite, WritesTheSiteAndReplacesItWhole) {
  Scratch s;
  s.week(kWeek1, 8);
  const fs::path pages = s.root / "pages";
  ModeReport r = publish_site(s.data(), pages, false);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  EXPECT_EQ(r.out, "wrote the league's pages into " + pages.string() +
                       ": 2 teams, 1 week, telephone numbers left out; open " + pages.string() + "/index.html\n");
  EXPECT_EQ(tree_of(pages), site_tree(s, false));
  EXPECT_EQ(tree_of(pages).count("week-01.html"), 1u);

  // A week later, with the telephones, through a link to the folder and a
  // trailing slash: the link stays, its folder holds the new site alone.
  s.week(kWeek2, 15);
  fs::create_directory_symlink("pages", s.root / "link");
  r = publish_site(s.data(), s.root / "link/", true);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "wrote the league's pages into " + (s.root / "link/").string() +
                       ": 2 teams, 2 weeks, telephone numbers shown; open " + (s.root / "link/index.html").string() +
                       "\n");
  EXPECT_EQ(tree_of(pages), site_tree(s, true));
  EXPECT_EQ(fs::read_symlink(s.root / "link"), "pages");
  // Nothing else in the scratch folder: no building folder left.
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(s.root)) names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"league", "link", "pages"}));

  // An empty folder is taken, and so is a new folder inside the data folder.
  fs::create_directory(s.root / "empty");
  EXPECT_EQ(publish_site(s.data(), s.root / "empty", false).status, 0);
  EXPECT_EQ(publish_site(s.data(), s.league / "pages", false).status, 0);
  EXPECT_EQ(tree_of(s.league / "pages"), site_tree(s, false));
}

TEST(PublishSite, RefusesWhatItDidNotWrite) {
  const struct {
    const char* what;
    void (*set_up)(const Scratch&);
    const char* site;  // under the scratch folder; empty: the scratch folder itself
    std::string message;  // after the site's path; "@" stands for the scratch folder
  } cases[] = {
      {"the data folder", nullptr, "league", " is the data folder; name another folder for the pages"},
      {"the data folder again", nullptr, "league/../league/", " is the data folder; name another folder for the pages"},
      {"a folder holding it", nullptr, "", " holds the data folder; name another folder for the pages"},
      {"the ledger's name", nullptr, "league/weeks",
       " is a name for the league's own files in the data folder; name another folder for the pages"},
      {"a hidden name there", nullptr, "league/.pages",
       " is a name for the league's own files in the data folder; name another folder for the pages"},
      {"someone else's files",
       [](const Scratch& s) {
         fs::create_directory(s.root / "notes");
         testing::write_file(s.root / "notes/todo.txt", "call BOB");
       },
       "notes",
       " holds files that ffleague did not write (there is no .ffleague-site in it); name another folder for the "
       "pages, or an empty one"},
      {"a folder among the pages",
       [](const Scratch& s) {
         fs::create_directories(s.root / "pages/.git");
         testing::write_file(s.root / "pages/.ffleague-site", "");
       },
       "pages", " holds .git, which ffleague did not write; name another folder for the pages"},
      {"a file in the way", [](const Scratch& s) { testing::write_file(s.root / "pages", "a file"); }, "pages",
       " is there and is not a folder; name another folder for the pages"},
      {"a link to nothing", [](const Scratch& s) { fs::create_symlink("gone", s.root / "pages"); }, "pages",
       " is there and is not a folder; name another folder for the pages"},
      {"no folder to make it in", nullptr, "missing/pages",
       "@the folder @/missing is not there; make it first, or name another"},
      {"a leftover holding a folder", [](const Scratch& s) { fs::create_directories(s.root / ".pages.part/mine"); },
       "pages", "@@/.pages.part is in the way, left by an earlier run or not; look at it and remove it first"},
  };
  for (const auto& c : cases) {
    Scratch s;
    s.week(kWeek1, 8);
    if (c.set_up != nullptr) c.set_up(s);
    const Tree before = tree_of(s.root);
    const fs::path site = std::string(c.site).empty() ? s.root : s.root / c.site;
    std::string message = c.message;
    const bool path_first = message[0] != '@';
    if (!path_first) message.erase(0, 1);
    for (std::size_t at; (at = message.find('@')) != std::string::npos;) message.replace(at, 1, s.root.string());
    const ModeReport r = publish_site(s.data(), site, false);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_EQ(r.errors, std::vector<std::string>{(path_first ? site.string() : "") + message}) << c.what;
    EXPECT_EQ(tree_of(s.root), before) << c.what;
  }
}

// The pages of week 1 in place, then week 2 published with each step failed
// in turn: a step of reading the league, or of writing the pages up to the
// swap, leaves the old pages byte for byte and nothing beside them; only
// the flush of the folder around them comes after the swap, which has then
// happened.
TEST(PublishSite, AFailureAtEachStepLeavesTheOldSiteByteForByte) {
  const auto old_site = [](Scratch& s) {
    s.week(kWeek1, 8);
    EXPECT_EQ(publish_site(s.data(), s.root / "pages", false).status, 0);
    s.week(kWeek2, 15);
  };
  FileFaults count;
  {
    Scratch s;
    old_site(s);
    ASSERT_EQ(publish_site(s.data(&count), s.root / "pages", false).status, 0);
  }
  // The steps that read the league look into its folder.
  const auto reading = [&](int k) {
    return count.seen[static_cast<std::size_t>(k - 1)].path.find("/league/") != std::string::npos;
  };
  int reads = 0;
  for (int k = 1; k <= count.steps; ++k) reads += reading(k) ? 1 : 0;
  // Then the old folder looked at, a folder made, each of 17 files opened,
  // written, flushed and closed, the old folder's permissions given, the
  // folder flushed, swapped, its parent flushed.
  ASSERT_EQ(count.steps, reads + 1 + 1 + 17 * 4 + 1 + 1 + 1 + 1);
  for (int k = 1; k <= count.steps; ++k) {
    SCOPED_TRACE("step " + std::to_string(k));
    Scratch s;
    old_site(s);
    const Tree before = tree_of(s.root);
    FileFaults faults{.fail_at = k, .error = ENOSPC};
    const ModeReport r = publish_site(s.data(&faults), s.root / "pages", false);
    if (k < count.steps) {
      EXPECT_EQ(r.status, 1);
      ASSERT_EQ(r.errors.size(), 1u);
      if (reading(k)) {
        EXPECT_TRUE(r.errors[0].ends_with("(error code 61); nothing was written")) << r.errors[0];
      } else {
        EXPECT_EQ(r.errors[0], "cannot write the pages into " + (s.root / "pages").string() +
                                   " (error code 61); what was there is as it was");
      }
      EXPECT_EQ(tree_of(s.root), before);
    } else {
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(tree_of(s.root / "pages"), site_tree(s, false));
    }
  }
}

}  // namespace
}  // namespace ffl
