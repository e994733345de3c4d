// The statistics sheet modes on a small league in a scratch folder: what the
// template holds, what an import writes and says, and that a bad sheet
// changes nothing. Every expected file is worked out by hand from the weights:
// yards 1, touchdowns 10, an offensive player's takeaways -3, a defense's +3.

#include "app/stats_modes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/menus.h"
#include "league/league_folder.h"
#include "league/player_file.h"
#include "stat_sheet/stat_sheet.h"
#include "ledger/sha256.h"
#include "testing/calc.h"
#include "testing/file_faults.h"
#include "testing/harness.h"
#include "testing/ledger_weeks.h"
#include "testing/local_time.h"
#include "testing/player_records.h"
#include "testing/sheet_bytes.h"
#include "testing/temp_folder.h"
#include "testing/weekly_file.h"

namespace ffl {
namespace {

using testing::player_record;
using testing::separated;
using testing::utf16le;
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
      // The ledger of weeks has tests of its own.
      if (name != "week.csv" && name != "weeks") now[name] = folder.get(name);
    }
    return now;
  }
  ModeReport import(std::string_view sheet, std::string_view date = " OCT 8, 1990", FileFaults* faults = nullptr,
                    const ImportChoices& choices = {}) {
    folder.put("week.csv", sheet);
    return import_stats(league_data_dir(folder.path, testing::hook(faults)), folder / "week.csv", date, choices);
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
  } cases[] = {{"PROTEAMS.TXT", false}, {"SAVING.JNL", false}, {"SAVING.JNL", true}, {"weeks", false}};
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

// The week's four files are one save with its entry in the ledger: staged
// 1-24 (stat, open, attributes, write, flush, close each); the ledger's
// first week 25-71 (the stat of "weeks", its two folders, the week's two
// files, BEFORE, the four files as they were, each of these six with the
// stat of the data file whose mode it keeps, WEEK.TXT, three folder
// flushes); the staged files' and the hidden folder's stats and the data
// folder's flush 72-77, the journal 78-81 and the folder flush that commits
// it, 82. A failure up to there is an error and changes nothing; after it
// the renames (83-87) are tried again and the import has succeeded.
TEST(ImportStats, AFailureBeforeTheCommitChangesNothingAndOneAfterItIsASuccess) {
  const struct {
    int fail_at;
    int err;
    int status;
    std::vector<std::string> errors;
  } cases[] = {
      {4, ENOSPC, 1, {"cannot save the week (the disk is full)"}},
      {25, EIO, 1, {"cannot save the week (the disk reports an input/output error, or it has gone)"}},
      {44, ENOSPC, 1, {"cannot save the week (the disk is full)"}},
      {76, EIO, 1, {"cannot save the week (the disk reports an input/output error, or it has gone)"}},
      {82, EIO, 1, {"cannot save the week (the disk reports an input/output error, or it has gone)"}},
      {83, EIO, 0, {}},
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
    EXPECT_EQ(league.folder.names().count("weeks"), c.status == 0 ? 1u : 0u);
  }
}

// A week is never counted twice by mistake: the same entries as the last
// week saved are refused, naming that week, unless asked for again; a sheet
// that selects nobody, as the untouched template, is refused always.
TEST(ImportStats, TheSameWeekTwiceOnlyWhenAskedAndNeverAnEmptySheet) {
  League league;
  ASSERT_EQ(league.import(kWeek).status, 0);
  const std::string sheet = league.sheet_path();
  // The same rows in another order are the same entries.
  const std::string reordered = kHeader + "1,DF,DEFENSE,N.Y. JETS,,,,,,1,5,,,,\r\n"
                                          "1,QB,QUARTERBACKS,DALLAS COWBOYS,25,280,,3,2,,,,,,\r\n";
  for (const std::string& again : {kWeek, reordered}) {
    const ModeReport twice = league.import(again, "OCT 15");
    EXPECT_EQ(twice.status, 1);
    EXPECT_EQ(twice.out, "");
    EXPECT_EQ(twice.errors, std::vector<std::string>{sheet + ": the same entries as week 1 of OCT 8; nothing was "
                                                             "counted (give --again to count them once more)"});
    EXPECT_EQ(league.files(), kCredited);
  }
  EXPECT_EQ(league.folder.get("weeks/01/FBSTATS.TMP"), kCredited.at("FBSTATS.TMP") + testing::kPlayerFileEnd);
  EXPECT_FALSE(std::filesystem::exists(league.folder / "weeks/02"));

  const std::string untouched = kHeader + "1,QB,QUARTERBACKS,DALLAS COWBOYS,,,,,,,,,,,\r\n";
  for (const bool again : {false, true}) {
    const ModeReport empty = league.import(untouched, "OCT 15", nullptr, {.again = again});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.errors, std::vector<std::string>{sheet + ": the sheet selects no player: no row has a number "
                                                             "in its player's columns"});
    EXPECT_EQ(league.files(), kCredited);
  }

  // Asked for, the week counts again: 437 + 337 for team 1.
  const ModeReport counted = league.import(kWeek, "OCT 15", nullptr, {.again = true});
  EXPECT_EQ(counted.status, 0);
  EXPECT_EQ(counted.out, "1 BEARS: 337 this week, 774 this season\n2 LIONS: 0 this week, 20 this season\n");
  EXPECT_TRUE(std::filesystem::exists(league.folder / "weeks/02/WEEK.TXT"));
}

// The ledger names the sheet as it was given and keeps its SHA-256.
TEST(ImportStats, TheLedgerRecordsTheSheet) {
  League league;
  const auto at_nine = [] {
    return testing::local_time(2026, 10, 8, 9, 0);
  };
  const ModeReport r = league.import(kWeek, " OCT 8, 1990", nullptr, {.given = "../sheets/week\t1.csv", .clock = at_nine});
  EXPECT_EQ(r.status, 0);
  const std::string text = league.folder.get("weeks/01/WEEK.TXT");
  EXPECT_EQ(text.substr(0, text.find("entries:")),
            "week: 1\r\ndate: OCT 8\r\nsaved: 2026-10-08 09:00\r\nsource: imported\r\nsheet: ../sheets/week?1.csv\r\n"
            "sha256: " + sha256_hex(kWeek) + "\r\n");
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
       {"row 2: 2 players of the player file are WR TWIN (MIAMI DOLPHINS), and OWNER does not tell them apart"}},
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

// A league that cannot take the week: each refusal in words, nothing changed.
TEST(ImportStats, NothingToImportInto) {
  Files no_teams = kLeague;
  no_teams["OWNERFBL"] = "0,\"\",\"\",\"\",0\r\n";
  Files no_players = kLeague;
  no_players["FBPLAYER"] = testing::kPlayerFileEnd;
  Files no_owner_file = kLeague;
  no_owner_file.erase("OWNERFBL");
  Files cut_short = kLeague;
  cut_short["FBPLAYER"] = player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS");
  Files damaged = kLeague;
  damaged["OWNERFBL"] += "3,\"CAL\",\"\",\"RAMS\",0\r\n";
  const struct {
    const char* what;
    Files league;
    std::string error;
  } cases[] = {
      {"no teams", no_teams, "there are no teams in the owner file OWNERFBL"},
      {"no players", no_players, "there are no players in the player file FBPLAYER"},
      {"no owner file", no_owner_file, "cannot read the owner file OWNERFBL (there is no such file)"},
      {"a player file cut short", cut_short, "cannot read the player file FBPLAYER (it ends before its terminator record)"},
      {"an owner file with text after its end", damaged,
       "cannot read the owner file OWNERFBL (it is damaged: something follows the record where reading stopped)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    League league(c.league);
    const ModeReport r = league.import(kWeek);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.errors, std::vector<std::string>{c.error});
    EXPECT_EQ(league.files(), c.league);
  }
}

// What is no sheet to read: each refused in one line that says why, with
// status 1 and every file as it was.
TEST(ImportStats, RefusesWhatIsNoSheetInOneLine) {
  using namespace std::string_literals;
  const std::string zip = "PK\x03\x04\x14\0\0\0\0\0"s + std::string(16, '\x01') + "\x08\0\0\0"s;
  const std::string save_as =
      ", not a CSV file; save the sheet as CSV (in Calc: File > Save As, file type Text CSV; in Excel: CSV UTF-8)";
  const struct {
    const char* name;
    std::string bytes;  // a folder of that name when empty
    std::string error;  // after the sheet's path
  } cases[] = {
      {"week.ods", zip + "mimetypeapplication/vnd.oasis.opendocument.spreadsheet", ": an OpenDocument spreadsheet (.ods)" + save_as},
      {"week.xlsx", zip + "[Content_Types].xmlPK\x03\x04" + zip + "xl/workbook.xml", ": an Excel workbook (.xlsx)" + save_as},
      {"week.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10"s, ": a binary file (a picture or a program, say)" + save_as},
      {"week.csv", std::string(5 << 20, 'A'), " (it is larger than the limit of 4 MB)"},
      {"folder.csv", "", " (it is a folder, not a file)"},
      {"missing.csv", "", " (there is no such file)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    League league;
    const TempFolder sheets;
    if (!c.bytes.empty()) sheets.put(c.name, c.bytes);
    if (std::string_view(c.name) == "folder.csv") std::filesystem::create_directory(sheets / c.name);
    const std::filesystem::path sheet = sheets / c.name;
    const ModeReport r = import_stats(league_data_dir(league.folder.path), sheet, "OCT 8");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const bool unread = c.error.starts_with(" (");
    EXPECT_EQ(r.errors, std::vector<std::string>{(unread ? "cannot read " : "") + sheet.string() + c.error});
    EXPECT_EQ(league.files(), kLeague);
  }
}

// Two quarterback units of one pro team on two fantasy teams: the template
// tells them apart by OWNER, so the untouched one reads without an error
// and the filled one imports. Unit 1: 25 + 280 + 3 x 10 - 2 x 3 = 329 for
// ANN; unit 2: 10 + 100 + 10 = 120 for BOB.
TEST(ImportStats, TwoUnitsOfOneProTeamOnTwoTeams) {
  const std::string owners = "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n2,\"BOB\",\"555-0102\",\"LIONS\",20\r\n0,\"\",\"\",\"\",0\r\n";
  const Files units = {
      {"OWNERFBL", owners},
      {"FBPLAYER", player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS") +
                       player_record("2", "QB", "QUARTERBACKS", "DALLAS COWBOYS") + testing::kPlayerFileEnd},
  };
  League league(units);
  ASSERT_EQ(write_stats_template(DataDir{league.folder.path}, league.folder / "week.csv").status, 0);
  const std::string untouched = league.folder.get("week.csv");
  ASSERT_EQ(untouched, kHeader + "1,QB,QUARTERBACKS,DALLAS COWBOYS,,,,,,,,,,,\r\n2,QB,QUARTERBACKS,DALLAS COWBOYS,,,,,,,,,,,\r\n");
  auto players = std::make_unique<PlayerTable>();
  const long count = load_player_file(DataDir{league.folder.path}, *players).count;
  const StatSheet read = read_stat_sheet(untouched, *players, count);
  EXPECT_EQ(read.errors, std::vector<std::string>{});
  EXPECT_TRUE(read.selections.empty());

  const ModeReport r = league.import(kHeader + "1,QB,QUARTERBACKS,DALLAS COWBOYS,25,280,,3,2,,,,,,\r\n"
                                               "2,QB,QUARTERBACKS,DALLAS COWBOYS,10,100,,1,,,,,,,\r\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  EXPECT_EQ(r.out, "1 BEARS: 329 this week, 429 this season\n2 LIONS: 120 this week, 140 this season\n");
  const Files credited = {
      {"OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",429\r\n2,\"BOB\",\"555-0102\",\"LIONS\",140\r\n0,\"\",\"\",\"\",0\r\n"},
      {"FBPLAYER", player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "25,280,3,2,329") +
                       player_record("2", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "10,100,1,0,120") +
                       testing::kPlayerFileEnd},
      {"FBSTATS.TMP", player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "25,280,3,2,329") +
                          player_record("2", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "10,100,1,0,120")},
      {"DAYFBTOT.TMP", "\"OCT 8\"\r\n1,\"ANN\",\"BEARS\",329\r\n2,\"BOB\",\"LIONS\",120\r\n0,\"\",\"\",0\r\n"},
  };
  EXPECT_EQ(league.files(), credited);
}

// A week as sheets are really saved. Its players stand in the player file
// sorted by pro team; worked out by hand: MULLER 7 + 10 = 17 for BOB; the
// quarterbacks 12.5 + 1234.5 + 3 x 10 - 2 x 3 = 1271 and the defense
// 1 x 3 + 5 = 8 for ANN, 1279 in all.
const Files kSheetLeague = {
    {"OWNERFBL", kLeague.at("OWNERFBL")},
    {"FBPLAYER", player_record("2", "WR", "MULLER", "CHICAGO BEARS", "0,50,0,0,50") +
                     player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "10,200,2,1,227") +
                     player_record("1", "DF", "DEFENSE", "N.Y. JETS", "20,0,1,2,36") + testing::kPlayerFileEnd},
    {"FBSTATS.TMP", kLeague.at("FBSTATS.TMP")},
    {"DAYFBTOT.TMP", kLeague.at("DAYFBTOT.TMP")},
};
const Files kSheetCredited = {
    {"OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",1379\r\n2,\"BOB\",\"555-0102\",\"LIONS\",37\r\n0,\"\",\"\",\"\",0\r\n"},
    {"FBPLAYER", player_record("2", "WR", "MULLER", "CHICAGO BEARS", "0,57,1,0,67") +
                     player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "22.5,1434.5,5,3,1498") +
                     player_record("1", "DF", "DEFENSE", "N.Y. JETS", "25,0,1,3,44") + testing::kPlayerFileEnd},
    {"FBSTATS.TMP", player_record("2", "WR", "MULLER", "CHICAGO BEARS", "0,7,1,0,17") +
                        player_record("1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "12.5,1234.5,3,2,1271") +
                        player_record("1", "DF", "DEFENSE", "N.Y. JETS", "5,0,0,1,8")},
    {"DAYFBTOT.TMP", "\"OCT 8\"\r\n1,\"ANN\",\"BEARS\",1279\r\n2,\"BOB\",\"LIONS\",17\r\n0,\"\",\"\",0\r\n"},
};
const std::string kSheetOut = "1 BEARS: 1279 this week, 1379 this season\n2 LIONS: 17 this week, 37 this season\n";

// The same week typed into choice 6: the files it leaves, which must be the hand-worked ones.
const Files& typed_week() {
  static const Files files = [] {
    League typed(kSheetLeague);
    Session session = testing::make_session(typed.folder.path);
    testing::Script script;
    script.lines({"OCT 8", "", "0", "7", "1", "0", "Y", "", "12.5", "1234.5", "3", "2", "Y", "", "1", "5", "0", "N"});
    const MenuRow& game_stats = kMainMenu.rows[5];
    const testing::Outcome out = testing::run_operation(session, game_stats.operation, script.key('x'), game_stats.handler);
    EXPECT_FALSE(out.ran_out_of_keys);
    return typed.files();
  }();
  return files;
}

TEST(ImportStats, TheTypedWeekIsTheOneWorkedOutByHand) { EXPECT_EQ(typed_week(), kSheetCredited); }

std::string sheet_path_note(const League& league, std::string_view note) { return league.sheet_path() + ": " + std::string(note); }
constexpr std::string_view kReadAsWindows1252 = "not UTF-8 text, so read as Windows-1252 (which holds ISO-8859-1)";

// Imports the sheet into a fresh copy of the sheets' league: the typed week's
// files and lines, and on standard error only the notes given.
void expect_the_typed_week(std::string_view sheet, const std::vector<std::string_view>& notes = {}) {
  League league(kSheetLeague);
  const ModeReport r = league.import(sheet);
  std::vector<std::string> told;
  for (const std::string_view note : notes) told.push_back(sheet_path_note(league, note));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, told);
  EXPECT_EQ(r.out, kSheetOut);
  EXPECT_EQ(league.files(), typed_week());
}

// Byte for byte as each way of saving writes the week.
TEST(ImportStats, SheetsAsSpreadsheetsSaveThemImportAsTheTypedWeek) {
  const std::string header = kHeader.substr(0, kHeader.size() - 2);
  const struct {
    const char* what;
    std::string sheet;
    std::vector<std::string_view> notes;
  } cases[] = {
      {"German Calc, the README's export: numbers quoted, decimal commas",
       header + "\n"
       "\"2\",WR,M\xC3\x9CLLER,CHICAGO BEARS,,,\"7\",\"1\",,,,,,,\n"
       "\"1\",QB,QUARTERBACKS,DALLAS COWBOYS,\"12,5\",\"1234,5\",,\"3\",\"2\",,,,,,\n"
       "\"1\",DF,DEFENSE,N.Y. JETS,,,,,,\"1\",\"5\",,,,\n",
       {}},
      {"German defaults: semicolons, shown as #,##0.00",
       separated(header, ';') + "\n"
       "2;WR;M\xC3\x9CLLER;CHICAGO BEARS;;;7,00;1,00;;;;;;;\n"
       "1;QB;QUARTERBACKS;DALLAS COWBOYS;12,50;1.234,50;;3,00;2,00;;;;;;\n"
       "1;DF;DEFENSE;N.Y. JETS;;;;;;1,00;5,00;;;;\n",
       {}},
      {"tabs",
       separated(header, '\t') + "\n" +
           separated("2,WR,M\xC3\x9CLLER,CHICAGO BEARS,,,7,1,,,,,,,\n"
                     "1,QB,QUARTERBACKS,DALLAS COWBOYS,12.5,1234.5,,3,2,,,,,,\n"
                     "1,DF,DEFENSE,N.Y. JETS,,,,,,1,5,,,,\n",
                     '\t'),
       {}},
      {"shown as #,##0.00",
       header + "\n"
       "2,WR,M\xC3\x9CLLER,CHICAGO BEARS,,,7.00,1.00,,,,,,,\n"
       "1,QB,QUARTERBACKS,DALLAS COWBOYS,12.50,\"1,234.50\",,3.00,2.00,,,,,,\n"
       "1,DF,DEFENSE,N.Y. JETS,,,,,,1.00,5.00,,,,\n",
       {}},
      {"Windows-1252",
       kHeader +
           "2,WR,M\xDCLLER,CHICAGO BEARS,,,7,1,,,,,,,\r\n"
           "1,QB,QUARTERBACKS,DALLAS COWBOYS,12.5,1234.5,,3,2,,,,,,\r\n"
           "1,DF,DEFENSE,N.Y. JETS,,,,,,1,5,,,,\r\n",
       {kReadAsWindows1252}},
      {"UTF-16 LE with its byte-order mark, tab-separated, CR LF: Excel's Unicode text",
       utf16le(separated(kHeader +
                             "2,WR,M\xDCLLER,CHICAGO BEARS,,,7,1,,,,,,,\r\n"
                             "1,QB,QUARTERBACKS,DALLAS COWBOYS,12.5,1234.5,,3,2,,,,,,\r\n"
                             "1,DF,DEFENSE,N.Y. JETS,,,,,,1,5,,,,\r\n",
                         '\t')),
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expect_the_typed_week(c.sheet, c.notes);
  }
}

// Calc headless, where it is installed; where it must be (in CI), a test fails without it.
using CalcSheets = testing::CalcTest;

// The same week filled in, then opened and saved again by Calc: the import
// writes the same files.
TEST_F(CalcSheets, ASheetSavedAgainImportsTheSame) {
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

// The sheets' week as a Calc document: OWNER and the statistics are numbers,
// the statistics formatted #,##0.00, which only a sheet saved "as shown" shows.
std::string week_document() {
  const std::vector<std::vector<std::string>> rows = {
      {"2", "WR", "M\xC3\x9CLLER", "CHICAGO BEARS", "", "", "7", "1", "", "", "", "", "", "", ""},
      {"1", "QB", "QUARTERBACKS", "DALLAS COWBOYS", "12.5", "1234.5", "", "3", "2", "", "", "", "", "", ""},
      {"1", "DF", "DEFENSE", "N.Y. JETS", "", "", "", "", "", "1", "5", "", "", "", ""},
  };
  const auto text_cell = [](std::string_view text) {
    return "<table:table-cell office:value-type=\"string\"><text:p>" + std::string(text) + "</text:p></table:table-cell>";
  };
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"\n"
      " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"\n"
      " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"\n"
      " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\"\n"
      " xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\"\n"
      " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">\n"
      "<office:automatic-styles>\n"
      " <number:number-style style:name=\"N1\"><number:number number:decimal-places=\"2\""
      " number:min-decimal-places=\"2\" number:min-integer-digits=\"1\" number:grouping=\"true\"/></number:number-style>\n"
      " <style:style style:name=\"ce1\" style:family=\"table-cell\" style:data-style-name=\"N1\"/>\n"
      "</office:automatic-styles>\n"
      "<office:body><office:spreadsheet><table:table table:name=\"Week\">\n<table:table-row>";
  const std::string names = kHeader.substr(0, kHeader.size() - 2) + ",";
  for (std::size_t from = 0, comma = names.find(','); comma != std::string::npos;
       from = comma + 1, comma = names.find(',', from)) {
    out += text_cell(std::string_view(names).substr(from, comma - from));
  }
  out += "</table:table-row>\n";
  for (const auto& row : rows) {
    out += "<table:table-row>";
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (row[c].empty()) {
        out += "<table:table-cell/>";
      } else if (c >= 1 && c <= 3) {
        out += text_cell(row[c]);
      } else {
        out += std::string("<table:table-cell") + (c > 3 ? " table:style-name=\"ce1\"" : "") +
               " office:value-type=\"float\" office:value=\"" + row[c] + "\"/>";
      }
    }
    out += "</table:table-row>\n";
  }
  return out + "</table:table></office:spreadsheet></office:body></office:document>\n";
}

std::string calc_csv(std::string_view options) { return "csv:Text - txt - csv (StarCalc):" + std::string(options); }

// The week saved by Calc itself, each way a user may save it: each imports
// as the typed week. What shows that Calc saved it so is checked first.
TEST_F(CalcSheets, SheetsCalcSavesImportAsTheTypedWeek) {
  const TempFolder folder;
  folder.put("week.fods", week_document());
  const struct {
    const char* what;
    std::string format;
    const char* locale;
    std::string_view shows;  // bytes that the way of saving writes
    std::vector<std::string_view> notes;
  } cases[] = {
      {"German Calc, the README's export", calc_csv("44,34,76,1,,1033,false,false,false,false,false,0"), "de-DE",
       "\"12,5\",\"1234,5\"", {}},
      {"German Calc's defaults: semicolons, as shown", calc_csv("59,34,76"), "de-DE", ";12,50;1.234,50;;3,00;2,00;", {}},
      {"tabs", calc_csv("9,34,76,1,,1033,false,true,false,false,false,0"), "en-US", "\t12.5\t1234.5\t", {}},
      {"as shown", calc_csv("44,34,76,1,,1033,false,true,true,false,false,0"), "en-US", ",12.50,\"1,234.50\",", {}},
      {"Windows-1252", calc_csv("44,34,1,1,,1033,false,true,false,false,false,0"), "en-US", "M\xDCLLER",
       {kReadAsWindows1252}},
      {"UTF-16, tabs", calc_csv("9,34,65535,1,,1033,false,true,false,false,false,0"), "en-US", "\xFF\xFEO\0W\0", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string sheet = testing::calc_sheet_to_csv(soffice, folder / "week.fods", c.format, c.locale);
    ASSERT_NE(sheet.find(c.shows), std::string::npos) << sheet;
    expect_the_typed_week(sheet, c.notes);
  }
}

// The workbook itself, as Calc saves it, given instead of its CSV.
TEST_F(CalcSheets, WorkbooksCalcSavesAreRefusedInOneLine) {
  const TempFolder folder;
  folder.put("week.fods", week_document());
  const std::string save_as =
      ", not a CSV file; save the sheet as CSV (in Calc: File > Save As, file type Text CSV; in Excel: CSV UTF-8)";
  const struct {
    const char* format;
    std::string error;
  } cases[] = {
      {"ods", ": an OpenDocument spreadsheet (.ods)" + save_as},
      {"xlsx", ": an Excel workbook (.xlsx)" + save_as},
      {"xls", ": an Excel 97-2003 workbook (.xls)" + save_as},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    League league(kSheetLeague);
    const std::filesystem::path book = testing::calc_convert(soffice, folder / "week.fods", c.format, folder.path);
    const ModeReport r = import_stats(league_data_dir(league.folder.path), book, "OCT 8");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, std::vector<std::string>{book.string() + c.error});
    EXPECT_EQ(league.files(), kSheetLeague);
  }
}

// The week of the public weekly player statistics file (testing/weekly_file.h,
// two_weeks(), worked there by hand), into a league of the built-in 28 pro
// teams. Its points, from the weights: Chase 5 + 93 + 10 - 3 = 105 and the
// quarterbacks 15 + 280 + 3 x 10 - 2 x 3 = 319 for ANN, 424 this week and
// 524 for the season; Metcalf 60, the defense 2 x 3 + 45 + 10 = 61, the
// Bengals' kicker 85 + 2 x 5 + 3 x 3 = 104 and the Seahawks' 0 for BOB, 225
// and 245. NOBODY HERE and the Bills' quarterbacks are in no row.
const Files kFileLeague = {
    {"OWNERFBL", kLeague.at("OWNERFBL")},
    {"FBPLAYER", player_record("1", "WR", "JAMARR CHASE", "CINCINNATI BENGALS") +
                     player_record("2", "WR", "DK METCALF", "SEATTLE SEAHAWKS") +
                     player_record("1", "QB", "QUARTERBACKS", "CINCINNATI BENGALS") +
                     player_record("2", "DF", "DEFENSE", "SEATTLE SEAHAWKS") +
                     player_record("2", "KR", "KICKER", "CINCINNATI BENGALS") +
                     player_record("1", "RB", "NOBODY HERE", "SEATTLE SEAHAWKS") +
                     player_record("2", "KR", "KICKER", "SEATTLE SEAHAWKS") +
                     player_record("2", "QB", "QUARTERBACKS", "BUFFALO BILLS") + testing::kPlayerFileEnd},
    {"FBSTATS.TMP", kLeague.at("FBSTATS.TMP")},
    {"DAYFBTOT.TMP", kLeague.at("DAYFBTOT.TMP")},
};
const Files kFileCredited = {
    {"OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",524\r\n2,\"BOB\",\"555-0102\",\"LIONS\",245\r\n0,\"\",\"\",\"\",0\r\n"},
    {"FBPLAYER", player_record("1", "WR", "JAMARR CHASE", "CINCINNATI BENGALS", "5,93,1,1,105") +
                     player_record("2", "WR", "DK METCALF", "SEATTLE SEAHAWKS", "0,60,0,0,60") +
                     player_record("1", "QB", "QUARTERBACKS", "CINCINNATI BENGALS", "15,280,3,2,319") +
                     player_record("2", "DF", "DEFENSE", "SEATTLE SEAHAWKS", "45,0,1,2,61") +
                     player_record("2", "KR", "KICKER", "CINCINNATI BENGALS", "85,2,3,0,104") +
                     player_record("1", "RB", "NOBODY HERE", "SEATTLE SEAHAWKS") +
                     player_record("2", "KR", "KICKER", "SEATTLE SEAHAWKS") +
                     player_record("2", "QB", "QUARTERBACKS", "BUFFALO BILLS") + testing::kPlayerFileEnd},
    {"FBSTATS.TMP", player_record("1", "WR", "JAMARR CHASE", "CINCINNATI BENGALS", "5,93,1,1,105") +
                        player_record("2", "WR", "DK METCALF", "SEATTLE SEAHAWKS", "0,60,0,0,60") +
                        player_record("1", "QB", "QUARTERBACKS", "CINCINNATI BENGALS", "15,280,3,2,319") +
                        player_record("2", "DF", "DEFENSE", "SEATTLE SEAHAWKS", "45,0,1,2,61") +
                        player_record("2", "KR", "KICKER", "CINCINNATI BENGALS", "85,2,3,0,104") +
                        player_record("2", "KR", "KICKER", "SEATTLE SEAHAWKS")},
    {"DAYFBTOT.TMP", "\"OCT 8\"\r\n1,\"ANN\",\"BEARS\",424\r\n2,\"BOB\",\"LIONS\",225\r\n0,\"\",\"\",0\r\n"},
};
const std::string kFileOut =
    "1 BEARS: 424 this week, 524 this season\n"
    "2 LIONS: 225 this week, 245 this season\n"
    "Not in the file's week 1, so not selected:\n"
    "  RB NOBODY HERE (SEATTLE SEAHAWKS), owner 1: no row of that name\n"
    "  QB QUARTERBACKS (BUFFALO BILLS), owner 2: no rows of the team\n";

struct FileLeague {
  League league{kFileLeague};
  FileWeekChoices choices{1, 0, false};
  ImportChoices imports{};
  std::filesystem::path file() const { return league.folder / "stats_player_week_2026.csv"; }
  ModeReport import(std::string_view bytes, FileFaults* faults = nullptr) {
    league.folder.put(file().filename().string(), bytes);
    return import_nflverse(league_data_dir(league.folder.path, testing::hook(faults)), file(), " OCT 8, 1990", choices,
                           imports);
  }
  Files files() const {
    Files now = league.files();
    now.erase(file().filename().string());
    return now;
  }
};

TEST(ImportNflverse, CreditsTheWeekAndNamesThePlayersNotInIt) {
  FileLeague in;
  const ModeReport r = in.import(testing::weekly_file(testing::two_weeks()));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  EXPECT_EQ(r.out, kFileOut);
  EXPECT_EQ(in.files(), kFileCredited);
}

// The same numbers typed into choice 6, player by player: the same files.
TEST(ImportNflverse, TheTypedWeekIsTheImportedOne) {
  League typed(kFileLeague);
  Session session = testing::make_session(typed.folder.path);
  testing::Script script;
  script.lines({"OCT 8",
                "", "5", "93", "1", "1", "Y",        // Chase
                "", "0", "60", "0", "0", "Y",        // Metcalf
                "", "15", "280", "3", "2", "Y",      // the Bengals' quarterbacks
                "", "2", "45", "1", "N", "Y",        // the Seahawks' defense, one line
                "", "2", "85", "3", "N", "Y",        // the Bengals' kicker
                "N",                                 // NOBODY HERE
                "", "0", "0", "0", "N", "Y",         // the Seahawks' kicker
                "X"});                               // at the Bills' quarterbacks
  const MenuRow& game_stats = kMainMenu.rows[5];
  const testing::Outcome out = testing::run_operation(session, game_stats.operation, script.key('x'), game_stats.handler);
  EXPECT_FALSE(out.ran_out_of_keys);
  EXPECT_EQ(typed.files(), kFileCredited);
}

// --dry-run says what the week would be and writes nothing.
TEST(ImportNflverse, ADryRunSavesNothing) {
  FileLeague in;
  in.choices.dry_run = true;
  const ModeReport r = in.import(testing::weekly_file(testing::two_weeks()));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  EXPECT_EQ(r.out, kFileOut + "--dry-run: nothing was saved\n");
  EXPECT_EQ(in.files(), kFileLeague);
}

TEST(ImportNflverse, OlderSpellingsImportAsTheNewer) {
  FileLeague in;
  const ModeReport r = in.import(
      testing::weekly_file(testing::two_weeks(), {{"team", "recent_team"}, {"passing_interceptions", "interceptions"}}));
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  EXPECT_EQ(r.out, kFileOut);
  EXPECT_EQ(in.files(), kFileCredited);
}

// A season's file is larger than a data file may be; 5 MB of other weeks
// around the one imported.
TEST(ImportNflverse, ASeasonsFileIsNotHeldToTheDataFilesLimit) {
  const testing::Cells other = testing::weekly_row("Someone Else", "WR", "KC", "9", {{"receiving_yards", "12"}});
  const std::string filler = testing::weekly_file({other});
  const std::string filler_row = filler.substr(filler.find('\n') + 1);
  std::string big = testing::weekly_file(testing::two_weeks());
  while (big.size() < (5u << 20)) big += filler_row;
  FileLeague in;
  const ModeReport r = in.import(big);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  EXPECT_EQ(in.files(), kFileCredited);
}

// Each refusal names what is wrong, with status 1 and every file as it was.
TEST(ImportNflverse, Refusals) {
  std::vector<testing::Cells> unknown = testing::two_weeks();
  unknown.push_back(testing::weekly_row("Someone Else", "WR", "XYZ", "1", {}));
  std::vector<testing::Cells> twins = testing::two_weeks();
  twins.push_back(testing::weekly_row("JaMarr Chase", "WR", "CIN", "1", {}));
  const struct {
    const char* what;
    std::string file;
    long week;
    std::vector<std::string> errors;  // after the file's path and ": "
  } cases[] = {
      {"an unknown abbreviation", testing::weekly_file(unknown), 1,
       {"row 12: the team \"XYZ\" is no team abbreviation known here"}},
      {"a header without a needed column", testing::weekly_file(testing::two_weeks(), {{"def_tds", ""}}), 1,
       {"the file has no column def_tds"}},
      {"a week with no rows", testing::weekly_file(testing::two_weeks()), 3,
       {"the file has no rows of week 3 for the league's teams"}},
      {"a name matching two rows", testing::weekly_file(twins), 1,
       {"WR JAMARR CHASE (CINCINNATI BENGALS) matches rows 2 (Ja'Marr Chase) and 12 (JaMarr Chase) of the file"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileLeague in;
    in.choices.week = c.week;
    const ModeReport r = in.import(c.file);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    std::vector<std::string> expected;
    for (const std::string& e : c.errors) expected.push_back(in.file().string() + ": " + e);
    EXPECT_EQ(r.errors, expected);
    EXPECT_EQ(in.files(), kFileLeague);
  }
}

// The pro team list the league keeps decides the names, and a list the
// program cannot read stops the import before the file is read.
TEST(ImportNflverse, TheLeaguesProTeamList) {
  const struct {
    const char* what;
    std::string list;
    std::vector<std::string> errors;  // none: imported as the built-in list imports it
  } cases[] = {
      {"today's 32, a part of them", "BUFFALO BILLS\r\nCINCINNATI BENGALS\r\nSEATTLE SEAHAWKS\r\n", {}},
      {"names of its own", "BENGALS\r\nBILLS\r\nSEAHAWKS\r\n",
       {"FILE: row 2: the team CIN has no name in the league's pro team list (PROTEAMS.TXT), which names teams the "
        "abbreviations do not stand for",
        "FILE: row 3: the team SEA has no name in the league's pro team list (PROTEAMS.TXT), which names teams the "
        "abbreviations do not stand for",
        "FILE: row 9: the team KC has no name in the league's pro team list (PROTEAMS.TXT), which names teams the "
        "abbreviations do not stand for"}},
      {"a list out of order", "SEATTLE SEAHAWKS\r\nCINCINNATI BENGALS\r\n",
       {"PROTEAMS.TXT line 2: comes before the name on line 1; the names must ascend in character order"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Files league = kFileLeague;
    league["PROTEAMS.TXT"] = c.list;
    FileLeague in;
    in.league.folder.put("PROTEAMS.TXT", c.list);
    const ModeReport r = in.import(testing::weekly_file(testing::two_weeks()));
    if (c.errors.empty()) {
      EXPECT_EQ(r.errors, std::vector<std::string>{});
      EXPECT_EQ(r.out, kFileOut);
      Files credited = kFileCredited;
      credited["PROTEAMS.TXT"] = c.list;
      EXPECT_EQ(in.files(), credited);
      continue;
    }
    std::vector<std::string> errors = c.errors;
    for (std::string& e : errors) {
      if (e.starts_with("FILE")) e.replace(0, 4, in.file().string());
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, errors);
    EXPECT_EQ(in.files(), league);
  }
}

// The week's save is the sheet import's: a failure before its commit
// changes nothing (the disk full at the first file's write).
TEST(ImportNflverse, AFailedSaveChangesNothing) {
  FileLeague in;
  FileFaults faults{2, ENOSPC};
  const ModeReport r = in.import(testing::weekly_file(testing::two_weeks()), &faults);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.errors, std::vector<std::string>{"cannot save the week (the disk is full)"});
  EXPECT_EQ(in.files(), kFileLeague);
}

// The sheet import's refusals hold for the file: the week it was, unless
// --again, and a week that selects nobody, always; a dry run tells them too.
TEST(ImportNflverse, TheSameWeekTwiceOnlyWhenAskedAndNeverAWeekOfNobody) {
  FileLeague in;
  const std::string file = testing::weekly_file(testing::two_weeks());
  ASSERT_EQ(in.import(file).status, 0);
  const std::string twice = in.file().string() + ": the same entries as week 1 of OCT 8; nothing was counted (give "
                                                 "--again to count them once more)";
  for (const bool dry_run : {false, true}) {
    in.choices.dry_run = dry_run;
    const ModeReport r = in.import(file);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.errors, std::vector<std::string>{twice});
    EXPECT_EQ(in.files(), kFileCredited);
  }
  EXPECT_FALSE(std::filesystem::exists(in.league.folder / "weeks/02"));

  // Asked for, it counts again: 524 + 424 and 245 + 225.
  in.choices.dry_run = false;
  in.imports.again = true;
  const ModeReport again = in.import(file);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out.substr(0, again.out.find("Not")),
            "1 BEARS: 424 this week, 948 this season\n2 LIONS: 225 this week, 470 this season\n");
  EXPECT_TRUE(std::filesystem::exists(in.league.folder / "weeks/02/WEEK.TXT"));

  // Seattle has no rows in week 2: a league of Seahawks selects nobody.
  Files seahawks = kFileLeague;
  seahawks["FBPLAYER"] = player_record("2", "WR", "DK METCALF", "SEATTLE SEAHAWKS") +
                         player_record("2", "DF", "DEFENSE", "SEATTLE SEAHAWKS") + testing::kPlayerFileEnd;
  FileLeague nobody;
  nobody.league.folder.put("FBPLAYER", seahawks.at("FBPLAYER"));
  nobody.choices.week = 2;
  nobody.imports.again = true;
  const ModeReport none = nobody.import(file);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.errors, std::vector<std::string>{nobody.file().string() + ": no player of the league is in the "
                                                                           "file's week 2"});
  EXPECT_EQ(nobody.files(), seahawks);
}

// The ledger names the file as it was given and keeps its SHA-256.
TEST(ImportNflverse, TheLedgerRecordsTheFile) {
  FileLeague in;
  in.imports = {.given = "../downloads/stats_player_week_2026.csv", .clock = [] { return testing::october(8, 21, 14); }};
  const std::string file = testing::weekly_file(testing::two_weeks());
  ASSERT_EQ(in.import(file).status, 0);
  const std::string text = in.league.folder.get("weeks/01/WEEK.TXT");
  EXPECT_EQ(text.substr(0, text.find("owners:")),
            "week: 1\r\ndate: OCT 8\r\nsaved: 2026-10-08 21:14\r\nsource: imported\r\n"
            "sheet: ../downloads/stats_player_week_2026.csv\r\nsha256: " + sha256_hex(file) + "\r\nentries: 6\r\n");
  EXPECT_EQ(in.league.folder.get("weeks/01/FBSTATS.TMP"), kFileCredited.at("FBSTATS.TMP") + testing::kPlayerFileEnd);
}

}  // namespace
}  // namespace ffl
