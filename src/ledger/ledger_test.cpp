// The ledger's entry for each week, saved with the week: what it holds, how
// it is numbered and where, and what it refuses. The weeks' files are worked
// out by hand: yards 1, touchdowns 10, an offensive player's takeaways -3, a
// defense's +3.

#include "ledger/ledger.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/league_folder.h"
#include "ledger/sha256.h"
#include "testing/failure_code.h"
#include "testing/ledger_weeks.h"
#include "testing/player_records.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;
using testing::player_record;
using testing::TempFolder;
using testing::WeekLeft;
using Files = std::map<std::string, std::string>;

// The first line of a player's record; each test adds the line of numbers itself. The first field
// is the number of the owning team, so team 1 has the quarterback and the defense, team 2 has
// IRVIN. The numbers end with the points: 10,200,2,1,227 is 10 + 200 + 2 x 10 - 1 x 3 = 227 for
// the quarterback, and 20,0,1,2,36 is 20 + 10 + 2 x 3 = 36 for the defense.
const std::string kQb = "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n";
const std::string kWr = "2,\"WR\",\"IRVIN\",\"DALLAS COWBOYS\"\r\n";
const std::string kDf = "1,\"DF\",\"DEFENSE\",\"N.Y. JETS\"\r\n";
const std::string kEnd = testing::kPlayerFileEnd;

using testing::two_team_owners;
using testing::two_team_totals;

// Last week's files, before the ledger.
const Files kLeague = {
    {"OWNERFBL", two_team_owners("100", "20")},
    {"FBPLAYER", kQb + "10,200,2,1,227\r\n" + kWr + "0,50,0,0,50\r\n" + kDf + "20,0,1,2,36\r\n" + kEnd},
    {"FBSTATS.TMP", kWr + "0,50,0,0,50\r\n"},
    {"DAYFBTOT.TMP", two_team_totals("OCT 1", "0", "50")},
};

// The quarterback's 25 + 280 + 3 x 10 - 2 x 3 = 329 and the defense's
// 1 x 3 + 5 = 8: team 1 has 337 this week, 437 in all.
const WeekLeft kWeek1 = {
    two_team_owners("437", "20"),
    kQb + "35,480,5,3,556\r\n" + kWr + "0,50,0,0,50\r\n" + kDf + "25,0,1,3,44\r\n" + kEnd,
    "OCT 8",
    {337, 0},
    kQb + "25,280,3,2,329\r\n" + kDf + "5,0,0,1,8\r\n",
};
// IRVIN's 100 + 10 = 110 for team 2: 130 in all.
const WeekLeft kWeek2 = {
    two_team_owners("437", "130"),
    kQb + "35,480,5,3,556\r\n" + kWr + "0,150,1,0,160\r\n" + kDf + "25,0,1,3,44\r\n" + kEnd,
    "OCT 15",
    {0, 110},
    kWr + "0,100,1,0,110\r\n",
};

// A picture of the whole tree, keyed by the path below `folder`. Folders are entries too, so a
// test that compares the maps notices an empty folder or a stray file as well as wrong bytes.
Files files_in(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    files[name] = entry.is_directory() ? "(folder)" : testing::read_file(entry.path());
  }
  return files;
}

// A league in a folder of its own, filled with `files` before the test does anything. Each test,
// and each case in a loop, makes a new one, so no week saved in one case is seen by the next.
struct League {
  TempFolder folder;
  explicit League(const Files& files = kLeague) {
    for (const auto& [name, bytes] : files) folder.put(name, bytes);
  }
  DataDir dir() const { return league_data_dir(folder.path); }
  // Saves the week and gives back its number in the ledger. The clock is fixed at 21:14 on the
  // given day of October, and the default source is a typed week, so the text of WEEK.TXT can be
  // foretold to the byte.
  long save(const WeekLeft& week, const WeekSource& source = {}, int day = 8) const {
    return testing::save_week_left(dir(), week, source, testing::october(day, 21, 14));
  }
};

// The WEEK.TXT expected for a week: `header` brings the lines down to the source or the sheet's
// digest, each with its CR LF, and the rest is worked out here. The digests are those of the
// league files as the week leaves them, not as they were before it.
std::string week_text(const char* header, const WeekLeft& week, int entries) {
  return std::string(header) + "entries: " + std::to_string(entries) + "\r\nowners: " + sha256_hex(week.owners) +
         "\r\nplayers: " + sha256_hex(week.players) + "\r\n";
}

TEST(Ledger, TheFirstWeekMakesTheLedgerWithTheFilesBeforeIt) {
  League league;
  EXPECT_EQ(league.save(kWeek1), 1);
  const Files before = kLeague;
  // All the files and folders expected after the save. The ledger's FBSTATS.TMP has the
  // end-of-file record after the entries, while the one in the league folder has the entries
  // alone. Two entries are counted: the quarterback and the defense.
  Files expected = {{"OWNERFBL", kWeek1.owners},
                    {"FBPLAYER", kWeek1.players},
                    {"FBSTATS.TMP", kWeek1.entries},
                    {"DAYFBTOT.TMP", two_team_totals("OCT 8", "337", "0")},
                    {"weeks", "(folder)"},
                    {"weeks/01", "(folder)"},
                    {"weeks/01/FBSTATS.TMP", kWeek1.entries + kEnd},
                    {"weeks/01/DAYFBTOT.TMP", two_team_totals("OCT 8", "337", "0")},
                    {"weeks/01/WEEK.TXT",
                     week_text("week: 1\r\ndate: OCT 8\r\nsaved: 2026-10-08 21:14\r\nsource: typed\r\n", kWeek1, 2)},
                    {"weeks/01/BEFORE", "(folder)"}};
  // BEFORE holds the four files byte for byte, so its FBSTATS.TMP has no end record either.
  for (const auto& [name, bytes] : before) expected["weeks/01/BEFORE/" + name] = bytes;
  EXPECT_EQ(files_in(league.folder.path), expected);
}

TEST(Ledger, TheNextWeekGoesAfterTheLastInTheLedger) {
  League league;
  league.save(kWeek1);
  // Set aside and half-built entries hold no number; whatever has a week's name does.
  fs::create_directories(league.folder / "weeks/02.undone-2026-10-09-0800");
  // A half-built entry under the very number that the next save will take. It must not stop the
  // save, and the listing below shows that it is gone afterwards.
  fs::create_directories(league.folder / "weeks/.02.part");
  // The sheet's name and digest are given by the caller and only copied into WEEK.TXT: there is no
  // such sheet here, and the 64 e's are the digest of nothing in the test.
  const WeekSource sheet{true, "../w 2.csv", std::string(64, 'e')};
  EXPECT_EQ(league.save(kWeek2, sheet, 15), 2);
  const Files week2 = files_in(league.folder / "weeks/02");
  EXPECT_EQ(week2.at("WEEK.TXT"),
            week_text("week: 2\r\ndate: OCT 15\r\nsaved: 2026-10-15 21:14\r\nsource: imported\r\nsheet: ../w 2.csv\r\n"
                      "sha256: eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee\r\n",
                      kWeek2, 1));
  EXPECT_EQ(week2.at("FBSTATS.TMP"), kWeek2.entries + kEnd);
  // Before week 2: the files week 1 left.
  EXPECT_EQ(week2.at("BEFORE/OWNERFBL"), kWeek1.owners);
  // Week 1's own entries, and not those from before the ledger: BEFORE is taken from the league
  // folder as it stands at the time of the save.
  EXPECT_EQ(week2.at("BEFORE/FBSTATS.TMP"), kWeek1.entries);
  EXPECT_EQ(week2.at("BEFORE/DAYFBTOT.TMP"), two_team_totals("OCT 8", "337", "0"));
  std::set<std::string> in_ledger;
  for (const auto& entry : fs::directory_iterator(league.folder / "weeks")) {
    in_ledger.insert(entry.path().filename().string());
  }
  // The set-aside week stays where it was, beside the new week 2 that now has its number.
  EXPECT_EQ(in_ledger, (std::set<std::string>{"01", "02", "02.undone-2026-10-09-0800"}));
  EXPECT_EQ(ledger_weeks(league.dir()), (std::vector<long>{1, 2}));

  // An empty folder with a week's name is enough to take the number. The next week is one after
  // the highest, 9 + 1 = 10, and not the first gap at 3 or the count of weeks plus one.
  fs::create_directories(league.folder / "weeks/09");
  EXPECT_EQ(league.save(kWeek2), 10);
}

// A new league has no weekly files yet; BEFORE/ has none either.
TEST(Ledger, AFileThatWasNotThereIsNotInBefore) {
  // Only the owner and player files are left, as in a league before its first week.
  Files fresh = kLeague;
  fresh.erase("FBSTATS.TMP");
  fresh.erase("DAYFBTOT.TMP");
  League league(fresh);
  league.save(kWeek1);
  std::set<std::string> before;
  for (const auto& entry : fs::directory_iterator(league.folder / "weeks/01/BEFORE")) {
    before.insert(entry.path().filename().string());
  }
  // The two files the save itself makes are not in BEFORE, not even as empty files: their absence
  // is how an undo knows that they were not there.
  EXPECT_EQ(before, (std::set<std::string>{"FBPLAYER", "OWNERFBL"}));
}

// The two files get different modes, so a save that gave every copy one fixed mode would fail on
// one of them.
TEST(Ledger, CopiesAreAsPrivateAsTheirFiles) {
  League league;
  ::chmod((league.folder / "OWNERFBL").c_str(), 0600);
  ::chmod((league.folder / "DAYFBTOT.TMP").c_str(), 0640);
  league.save(kWeek1);
  // The permission bits alone, without the file type. A file that is not there gives 0, which none
  // of the expected modes is, so a missing copy fails the check.
  const auto mode = [&](const char* name) {
    struct stat st{};
    return ::stat((league.folder / name).c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
  };
  EXPECT_EQ(mode("weeks/01/BEFORE/OWNERFBL"), 0600u);
  EXPECT_EQ(mode("weeks/01/BEFORE/DAYFBTOT.TMP"), 0640u);
  // The week's own copy is a new file and has no earlier mode to keep; it takes that of the
  // league's file of the same name.
  EXPECT_EQ(mode("weeks/01/DAYFBTOT.TMP"), 0640u);
  // The league's file is rewritten by the save and must come out no more open than it was.
  EXPECT_EQ(mode("OWNERFBL"), 0600u);
}

// "weeks" follows the rules of the data files: a link to a folder is used as
// the folder; a name that stands for no folder is refused before anything
// of the week is saved.
TEST(Ledger, WeeksIsAFolderOrALinkToOne) {
  {
    League league;
    TempFolder elsewhere;
    fs::create_directory_symlink(elsewhere.path, league.folder / "weeks");
    league.save(kWeek1);
    // The link itself must still be there: a save that put a real folder in its place would leave
    // the ledger split between two places.
    EXPECT_TRUE(fs::is_symlink(league.folder / "weeks"));
    EXPECT_EQ(elsewhere.names(), std::set<std::string>{"01"});
    EXPECT_EQ(league.folder.get("OWNERFBL"), kWeek1.owners);
  }
  const struct {
    const char* what;
    void (*make)(const fs::path& weeks);
  } cases[] = {
      {"a file", [](const fs::path& w) { testing::write_file(w, "x"); }},
      {"a link to nowhere", [](const fs::path& w) { fs::create_symlink(w.parent_path() / "gone", w); }},
      {"a link to a file", [](const fs::path& w) {
         testing::write_file(w.parent_path() / "f", "x");
         fs::create_symlink(w.parent_path() / "f", w);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    League league;
    c.make(league.folder / "weeks");
    // Taken after `make`, so it includes "weeks" itself and the file a link points to. Equal names
    // afterwards mean that the refused save left nothing behind.
    const std::set<std::string> names = league.folder.names();
    EXPECT_EQ(testing::code_of([&] { league.save(kWeek1); }), kNotADataFile);
    EXPECT_EQ(league.folder.names(), names);
    // The bytes are compared too, since a half-done save could change a file without changing any
    // name.
    for (const auto& [name, bytes] : kLeague) EXPECT_EQ(league.folder.get(name), bytes) << name;
  }
}

// What `same_as_last_week` calls the same: equal records in whatever order, each counted as often
// as it occurs. A second copy of the defense therefore makes another week, and so does 9 points in
// place of 8.
TEST(Ledger, TheSameEntriesAsTheLastWeek) {
  const std::string qb = kQb + "25,280,3,2,329\r\n";
  const std::string df = kDf + "5,0,0,1,8\r\n";
  const struct {
    const char* what;
    bool ledger;             // week 1 saved with the ledger
    std::string last_stats;  // FBSTATS.TMP as it stands
    std::string entries;
    const char* same;
  } cases[] = {
      {"no ledger: named by its date", false, qb + df, qb + df, "the last week saved, of OCT 1"},
      {"in the ledger", true, qb + df, qb + df, "week 1 of OCT 8"},
      {"in another order", true, qb + df, df + qb, "week 1 of OCT 8"},
      {"after the weekly report ended the file", true, qb + df + kEnd + kEnd, qb + df, "week 1 of OCT 8"},
      {"a value apart", true, qb + df, qb + kDf + "5,0,0,1,9\r\n", ""},
      {"one entry fewer", true, qb + df, qb, ""},
      {"one entry more", true, qb + df, qb + df + df, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    League league;
    if (c.ledger) league.save(kWeek1);
    // Put in after the save, so that this text and not the saved one is compared. Without the
    // ledger the week can only be named by the date in DAYFBTOT.TMP, OCT 1.
    league.folder.put("FBSTATS.TMP", c.last_stats);
    const auto table = std::make_unique<PlayerTable>();
    // The entries go through the decoder, which wants the end record after them, and are then
    // taken from slots 1 to n, as slot 0 holds no entry.
    const long n = decode_weekly_stats(c.entries + kEnd, *table).count;
    std::vector<PlayerRecord> entries;
    for (long slot = 1; slot <= n; ++slot) entries.push_back((*table)[slot]);
    EXPECT_EQ(same_as_last_week(league.dir(), entries), c.same);
  }
  League none(Files{{"OWNERFBL", two_team_owners("0", "0")}});
  // No entries against no FBSTATS.TMP is not a match: without a last week there is nothing to be
  // the same as.
  EXPECT_EQ(same_as_last_week(none.dir(), {}), "");
  // A last week that cannot be read is another week.
  League unread;
  // A folder in the file's place makes the read fail. The answer is still the empty text and not a
  // failure.
  fs::remove(unread.folder / "FBSTATS.TMP");
  fs::create_directory(unread.folder / "FBSTATS.TMP");
  EXPECT_EQ(same_as_last_week(unread.dir(), {}), "");
}

// One team with points other than 0 is enough, and they need not be positive: a team at -3 has
// played.
TEST(Ledger, SeasonPointsBeforeTheLedger) {
  EXPECT_TRUE(has_season_points(two_team_owners("100", "0")));
  EXPECT_TRUE(has_season_points(two_team_owners("0", "-3")));
  EXPECT_FALSE(has_season_points(two_team_owners("0", "0")));
  EXPECT_FALSE(has_season_points("0,\"\",\"\",\"\",0\r\n"));
  EXPECT_FALSE(has_season_points("1,\"ANN\",\"555-0101\""));  // damaged: nothing can be told
}

// An empty answer means that the week is held; otherwise it is the whole sentence for the user.
// The weeks held are told as first to last, as a single week, or as none.
TEST(Ledger, WeeksThatAreNotHeld) {
  const std::vector<long> three = {1, 2, 3};
  EXPECT_EQ(week_not_held(three, 2), "");
  EXPECT_EQ(week_not_held(three, 7), "there is no week 7 in the ledger, which holds weeks 1 to 3");
  EXPECT_EQ(week_not_held(std::vector<long>{4}, 1), "there is no week 1 in the ledger, which holds week 4");
  EXPECT_EQ(week_not_held({}, 1), "there is no week 1 in the ledger, which holds no week");
  League league;
  testing::write_file(league.folder / "weeks", "x");
  // Reading the ledger refuses a "weeks" that is no folder with the same code as saving does, and
  // does not take it for an empty ledger.
  EXPECT_EQ(testing::code_of([&] { ledger_weeks(league.dir()); }), kNotADataFile);
}

}  // namespace
}  // namespace ffl
