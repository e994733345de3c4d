// The statistics sheet modes on a small league in a scratch folder: what the
// template holds, what an import writes and says, and that a bad sheet
// changes nothing. Every expected file is worked out by hand from the weights:
// yards 1, touchdowns 10, an offensive player's takeaways -3, a defense's +3.

#include "app/stats_modes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testing/calc.h"
#include "testing/file_faults.h"
#include "testing/player_records.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

using testing::player_record;
using testing::TempFolder;
using Files = std::map<std::string, std::string>;

const std::string kHeader =
    "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP\r\n";

// Two teams; players 4 and 5 are one player entered twice.
const Files kLeague = {
    {"OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n2,\"BOB\",\"555-0102\",\"LIONS\",20\r\n0,\"\",\"\",\"\",0\r\n"},
    {"FBPLAYER", player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "10,200,2,1,227") +
                     player_record("2", "WR", "IRVIN", "DALLAS COWBOYS", "0,50,0,0,50") +
                     player_record("1", "DF", "DEFENSE", "N.Y. JETS", "20,0,1,2,36") +
                     player_record("2", "WR", "TWIN", "MIAMI DOLPHINS") +
                     player_record("2", "WR", "TWIN", "MIAMI DOLPHINS") + testing::kPlayerFileEnd},
    {"FBSTATS.TMP", player_record("2", "WR", "IRVIN", "DALLAS COWBOYS", "0,50,0,0,50")},
    {"DAYFBTOT.TMP", "\"OCT 1\"\r\n1,\"ANN\",\"BEARS\",0\r\n2,\"BOB\",\"LIONS\",50\r\n0,\"\",\"\",0\r\n"},
};

// The quarterback's 25 + 280 + 3 x 10 - 2 x 3 = 329 and the defense's
// 1 x 3 + 5 = 8 go to team 1: 337 this week, 437 for the season. IRVIN has no
// numbers and is not selected.
const std::string kWeek = kHeader +
                          "1,QB,QUARTERBACKS,DALLAS COWBOYS,25,280,,3,2,,,,,,\r\n"
                          "2,WR,IRVIN,DALLAS COWBOYS,,,,,,,,,,,\r\n"
                          "1,DF,DEFENSE,N.Y. JETS,,,,,,1,5,,,,\r\n";
const Files kCredited = {
    {"OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",437\r\n2,\"BOB\",\"555-0102\",\"LIONS\",20\r\n0,\"\",\"\",\"\",0\r\n"},
    {"FBPLAYER", player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "35,480,5,3,556") +
                     player_record("2", "WR", "IRVIN", "DALLAS COWBOYS", "0,50,0,0,50") +
                     player_record("1", "DF", "DEFENSE", "N.Y. JETS", "25,0,1,3,44") +
                     player_record("2", "WR", "TWIN", "MIAMI DOLPHINS") +
                     player_record("2", "WR", "TWIN", "MIAMI DOLPHINS") + testing::kPlayerFileEnd},
    {"FBSTATS.TMP", player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "25,280,3,2,329") +
                        player_record("1", "DF", "DEFENSE", "N.Y. JETS", "5,0,0,1,8")},
    {"DAYFBTOT.TMP", "\"OCT 8\"\r\n1,\"ANN\",\"BEARS\",337\r\n2,\"BOB\",\"LIONS\",0\r\n0,\"\",\"\",0\r\n"},
};
const std::string kCreditedOut = "1 BEARS: 337 this week, 437 this season\n2 LIONS: 0 this week, 20 this season\n";

struct League {
  TempFolder folder;
  explicit League(const Files& files = kLeague) {
    for (const auto& [name, bytes] : files) folder.put(name, bytes);
  }
  Files files() const {
    Files now;
    for (const std::string& name : folder.names()) {
      if (name != "week.csv") now[name] = folder.get(name);
    }
    return now;
  }
  ModeReport import(std::string_view sheet, std::string_view date = " OCT 8, 1990", FileFaults* faults = nullptr) {
    folder.put("week.csv", sheet);
    return import_stats(DataDir{folder.path, testing::hook(faults)}, folder / "week.csv", date);
  }
  std::string sheet_path() const { return (folder / "week.csv").string(); }
};

TEST(StatsTemplate, EveryPlayerWithEmptyStatisticsAndNoDataFileChanged) {
  League league;
  const ModeReport r = write_stats_template(DataDir{league.folder.path}, league.folder / "week.csv");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  const std::string empty = ",,,,,,,,,,,\r\n";
  EXPECT_EQ(league.folder.get("week.csv"), kHeader + "1,QB,QUARTERBACKS,DALLAS COWBOYS" + empty +
                                               "2,WR,IRVIN,DALLAS COWBOYS" + empty + "1,DF,DEFENSE,N.Y. JETS" +
                                               empty + "2,WR,TWIN,MIAMI DOLPHINS" + empty +
                                               "2,WR,TWIN,MIAMI DOLPHINS" + empty);
  EXPECT_EQ(league.files(), kLeague);

  const ModeReport over = write_stats_template(DataDir{league.folder.path}, league.folder / "FBSTATS.TMP");
  EXPECT_EQ(over.status, 1);
  EXPECT_EQ(over.errors, std::vector<std::string>{(league.folder / "FBSTATS.TMP").string() +
                                                  " is a file of the league; choose another name"});
  EXPECT_EQ(league.files(), kLeague);
}

// A sheet is written only as a new file: one of that name, in any folder (a
// sheet of last week, another league's owner file), stays as it is.
TEST(StatsTemplate, NeverWritesOverAFileThatIsThere) {
  League league;
  TempFolder other;
  other.put("OWNERFBL", "another league's owners\r\n");
  other.put("week.csv", "last week\r\n");
  for (const char* name : {"OWNERFBL", "week.csv"}) {
    SCOPED_TRACE(name);
    const ModeReport r = write_stats_template(DataDir{league.folder.path}, other / name);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, std::vector<std::string>{(other / name).string() +
                                                 " is there already and is kept as it is; choose another name"});
  }
  EXPECT_EQ(other.get("OWNERFBL"), "another league's owners\r\n");
  EXPECT_EQ(other.get("week.csv"), "last week\r\n");
  EXPECT_EQ(other.names(), (std::set<std::string>{"OWNERFBL", "week.csv"}));
  EXPECT_EQ(league.files(), kLeague);
}

// The season's pro team list is one of the league's files too.
// Nor a name the next save would take for its journal, in whatever folder.
TEST(StatsTemplate, NeverReplacesTheProTeamListNorWritesAJournal) {
  Files with_list = kLeague;
  with_list["PROTEAMS.TXT"] = "DALLAS COWBOYS\r\nMIAMI DOLPHINS\r\nN.Y. JETS\r\n";
  const struct {
    const char* name;
    bool elsewhere;  // in a folder of its own, not the data folder
  } cases[] = {{"PROTEAMS.TXT", false}, {"SAVING.JNL", false}, {"SAVING.JNL", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.elsewhere ? " in another folder" : ""));
    League league(with_list);
    TempFolder other;
    const std::filesystem::path sheet = (c.elsewhere ? other.path : league.folder.path) / c.name;
    const ModeReport r = write_stats_template(DataDir{league.folder.path}, sheet);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, std::vector<std::string>{sheet.string() + " is a file of the league; choose another name"});
    EXPECT_EQ(league.files(), with_list);
    EXPECT_TRUE(other.names().empty());
  }
}

// The date goes through the typed date's rule: leading blanks dropped, cut at the comma.
TEST(ImportStats, CreditsTheWeekAndTellsEachTeam) {
  League league;
  const ModeReport r = league.import(kWeek);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  EXPECT_EQ(r.out, kCreditedOut);
  EXPECT_EQ(league.files(), kCredited);
}

// The week's four files are one save: staged 1-24 (stat, open, attributes,
// write, flush, close each), their stats and the folder's flush 25-29, the
// journal 30-33 and the folder flush that commits it, 34. A failure up to
// there is an error and changes nothing; after it the renames (35-38) are
// tried again and the import has succeeded.
TEST(ImportStats, AFailureBeforeTheCommitChangesNothingAndOneAfterItIsASuccess) {
  const struct {
    int fail_at;
    int err;
    int status;
    std::vector<std::string> errors;
  } cases[] = {
      {4, ENOSPC, 1, {"cannot save the week (error code 61)"}},
      {34, EIO, 1, {"cannot save the week (error code 71)"}},
      {35, EIO, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fail_at);
    League league;
    FileFaults faults{c.fail_at, c.err};
    const ModeReport r = league.import(kWeek, " OCT 8, 1990", &faults);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.errors, c.errors);
    EXPECT_EQ(r.out, c.status == 0 ? kCreditedOut : "");
    EXPECT_EQ(league.files(), c.status == 0 ? kCredited : kLeague);
  }
}

TEST(ImportStats, ABadSheetListsEveryErrorAndChangesNothing) {
  const std::string qb = "1,QB,QUARTERBACKS,DALLAS COWBOYS,";
  const struct {
    const char* what;
    std::string sheet;
    std::vector<std::string> errors;  // after the sheet's path and ": "
  } cases[] = {
      {"a missing column", kHeader.substr(0, kHeader.size() - 5) + "\r\n", {"row 1: no column XP"}},
      {"an unknown column", kHeader.substr(0, kHeader.size() - 2) + ",BONUS\r\n", {"row 1: unknown column \"BONUS\""}},
      {"out of range", kHeader + qb + "2001,,,,,,,,,,\r\n", {"row 2, RUSH_YDS: 2001 is out of range (-200 to 2000)"}},
      {"not a number", kHeader + qb + ",,,,1/2,,,,,,\r\n", {"row 2, INT_FUM: \"1/2\" is not a number"}},
      {"unmatched", kHeader + "2,WR,IRVING,DALLAS COWBOYS,,,,1,,,,,,,\r\n",
       {"row 2: no player WR IRVING (DALLAS COWBOYS) in the player file"}},
      {"two players", kHeader + "2,WR,TWIN,MIAMI DOLPHINS,,,,1,,,,,,,\r\n",
       {"row 2: 2 players of the player file are WR TWIN (MIAMI DOLPHINS)"}},
      {"a duplicate row", kHeader + qb + "1,,,,,,,,,,\r\n" + qb + "2,,,,,,,,,,\r\n", {"row 3: the same player as row 2"}},
      {"every error of a sheet, with control bytes shown as '?'",
       kHeader + qb + "1\x1b,,,,,,,,,,\r\n" + "2,WR,IRVIN,DALLAS COWBOYS,,,,,,,,,,,,9\r\n",
       {"row 2, RUSH_YDS: \"1?\" is not a number", "row 3: text in column 16, which has no name"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    League league;
    const ModeReport r = league.import(c.sheet);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    std::vector<std::string> expected;
    for (const std::string& e : c.errors) expected.push_back(league.sheet_path() + ": " + e);
    EXPECT_EQ(r.errors, expected);
    EXPECT_EQ(league.files(), kLeague);
  }
}

TEST(ImportStats, NothingToImportInto) {
  {
    League league;
    const ModeReport r = import_stats(DataDir{league.folder.path}, league.folder / "none.csv", "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, std::vector<std::string>{"cannot read " + (league.folder / "none.csv").string() +
                                                  " (error code 53)"});
    EXPECT_EQ(league.files(), kLeague);
  }
  Files no_teams = kLeague;
  no_teams["OWNERFBL"] = "0,\"\",\"\",\"\",0\r\n";
  League league(no_teams);
  const ModeReport r = league.import(kWeek);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.errors, std::vector<std::string>{"there are no teams in the owner file OWNERFBL"});
  EXPECT_EQ(league.files(), no_teams);
}

// The same week filled in, then opened and saved again by Calc: the import
// writes the same files.
TEST(ImportStats, ASheetSavedByCalcImportsTheSame) {
  const std::filesystem::path soffice = testing::find_soffice();
  if (soffice.empty()) GTEST_SKIP() << testing::kNoCalc;
  const std::string filled = "\xEF\xBB\xBF" + kHeader +
                             "1,QB,\"QUARTERBACKS\",DALLAS COWBOYS,25,280,,3,2,,,,,,\r\n"
                             "2,WR,IRVIN,DALLAS COWBOYS,,,,,,,,,,,\r\n"
                             "1,DF,DEFENSE,\"N.Y. JETS\",,,,,,1,5,,,,\r\n";
  const std::string saved = testing::calc_resave_csv(soffice, filled);
  ASSERT_NE(saved, filled) << "Calc wrote the bytes it was given: the case shows nothing";
  for (const std::string& sheet : {filled, saved}) {
    League league;
    const ModeReport r = league.import(sheet);
    EXPECT_EQ(r.errors, std::vector<std::string>{}) << sheet;
    EXPECT_EQ(r.out, kCreditedOut);
    EXPECT_EQ(league.files(), kCredited);
  }
}

}  // namespace
}  // namespace ffl
