#include "nflverse/nflverse_week.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/pro_teams.h"
#include "testing/weekly_file.h"

namespace ffl {
namespace {

using enum StatSlot;
using testing::Cells;
using testing::two_weeks;
using testing::weekly_file;
using testing::weekly_row;

constexpr char kBengals[] = "CINCINNATI BENGALS";
constexpr char kSeahawks[] = "SEATTLE SEAHAWKS";

// The league of the worked week: a receiver written with an apostrophe and
// one with initials in the file, Cincinnati's quarterbacks and kicker,
// Seattle's defense and kicker (no kicker of Seattle has a row), a Seattle
// back in no row, and the quarterbacks of Buffalo, who have no rows at all.
std::unique_ptr<PlayerTable> league() {
  auto players = std::make_unique<PlayerTable>();
  const PlayerRecord roster[] = {
      {1, "WR", "JAMARR CHASE", kBengals}, {2, "WR", "DK METCALF", kSeahawks},  {1, "QB", "QUARTERBACKS", kBengals},
      {2, "DF", "DEFENSE", kSeahawks},     {1, "KR", "KICKER", kBengals},       {2, "RB", "NOBODY HERE", kSeahawks},
      {1, "KR", "KICKER", kSeahawks},      {2, "QB", "QUARTERBACKS", "BUFFALO BILLS"},
  };
  long slot = 0;
  for (const PlayerRecord& p : roster) (*players)[++slot] = p;
  return players;
}
constexpr long kCount = 8;

FileWeek read(const std::string& file, WeekWanted wanted = {1, {}}) {
  const auto players = league();
  return read_file_week(file, wanted, *players, kCount, current_pro_teams());
}

StatValues line(float s1, float s2, float s3, float s4) { return StatValues{{s1, s2, s3, s4, 0}}; }

// As worked by hand beside two_weeks(): week 1 only, each unit the sum of its rows.
void expect_week_one(const FileWeek& got) {
  ASSERT_EQ(got.errors, std::vector<std::string>{});
  const struct {
    long slot;
    StatValues line;
  } expected[] = {
      {1, line(5, 93, 1, 1)},    // Chase: 5 rushing, 93 receiving, 1 TD, a lost fumble
      {2, line(0, 60, 0, 0)},    // Metcalf
      {3, line(15, 280, 3, 2)},  // Burrow + Browning: 2 + 1 TD, an interception and a sack fumble
      {4, line(45, 0, 1, 2)},    // defense: yards in slot 1, 1 TD, interception + recovery in slot 4
      {5, line(85, 2, 3, 0)},    // kicker: yards, field goals, extra points
      {7, line(0, 0, 0, 0)},     // Seattle played: its kicker is selected, with nothing
  };
  ASSERT_EQ(got.selections.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(got.selections[i].player, expected[i].slot);
    ASSERT_EQ(got.selections[i].lines.size(), 1u);
    EXPECT_EQ(got.selections[i].lines[0].by_slot, expected[i].line.by_slot) << "player " << expected[i].slot;
  }
  ASSERT_EQ(got.unmentioned.size(), 2u);
  EXPECT_EQ(got.unmentioned[0].player, 6);  // his team played
  EXPECT_TRUE(got.unmentioned[0].team_played);
  EXPECT_EQ(got.unmentioned[1].player, 8);  // Buffalo has no rows
  EXPECT_FALSE(got.unmentioned[1].team_played);
}

TEST(FileWeek, CreditsTheWorkedWeek) { expect_week_one(read(weekly_file(two_weeks()))); }

// Week 2: Chase's 140 and Burrow's 199; the defense and the kickers of both
// teams played and are selected with nothing, as rows that are all zero would.
TEST(FileWeek, TheOtherWeekTakesOnlyItsRows) {
  const FileWeek got = read(weekly_file(two_weeks()), {2, 2026});
  ASSERT_EQ(got.errors, std::vector<std::string>{});
  const struct {
    long slot;
    StatValues line;
  } expected[] = {{1, line(0, 140, 0, 0)}, {3, line(0, 199, 0, 0)}, {5, line(0, 0, 0, 0)}};
  ASSERT_EQ(got.selections.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(got.selections[i].player, expected[i].slot);
    EXPECT_EQ(got.selections[i].lines[0].by_slot, expected[i].line.by_slot) << "player " << expected[i].slot;
  }
  std::vector<long> unmentioned;
  for (const Unmentioned& u : got.unmentioned) unmentioned.push_back(u.player);
  EXPECT_EQ(unmentioned, (std::vector<long>{2, 4, 6, 7, 8}));  // Seattle and Buffalo have no rows in week 2
}

TEST(FileWeek, TheSeasonChoosesAmongSeasons) {
  std::vector<Cells> rows = two_weeks();
  Cells other = weekly_row("Ja'Marr Chase", "WR", "CIN", "1", {{"receiving_yards", "7"}});
  other["season"] = "2025";
  rows.push_back(other);
  EXPECT_EQ(read(weekly_file(rows)).errors,
            std::vector<std::string>{"the file holds week 1 of more than one season; choose one with --season"});
  expect_week_one(read(weekly_file(rows), {1, 2026}));
}

TEST(FileWeek, OlderSpellingsReadAsTheNewer) {
  expect_week_one(read(weekly_file(two_weeks(), {{"team", "recent_team"}, {"passing_interceptions", "interceptions"}})));
}

// With CR LF line ends and a byte-order mark, as a spreadsheet saves it again.
TEST(FileWeek, ReadAsSavedAgain) {
  std::string saved = "\xEF\xBB\xBF";
  for (const char ch : weekly_file(two_weeks())) saved += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  expect_week_one(read(saved));
}

TEST(FileWeek, Refusals) {
  std::vector<Cells> unknown = two_weeks();
  unknown.push_back(weekly_row("Someone Else", "WR", "XYZ", "1", {}));
  std::vector<Cells> twins = two_weeks();
  twins.push_back(weekly_row("JaMarr Chase", "WR", "CIN", "1", {}));
  std::vector<Cells> too_far = two_weeks();
  too_far[0]["receiving_yards"] = "2001";
  std::vector<Cells> not_a_number = two_weeks();
  not_a_number[6]["pat_made"] = "three";
  std::string cut_short = weekly_file(two_weeks());
  cut_short.resize(cut_short.rfind(",199,") + 4);  // ends after passing_yards
  const std::string file = weekly_file(two_weeks());
  const struct {
    std::string file;
    WeekWanted wanted;
    std::string error;
  } cases[] = {
      {weekly_file(unknown), {1, {}}, "row 12: the team \"XYZ\" is no team abbreviation known here"},
      {weekly_file(two_weeks(), {{"fg_made", ""}}), {1, {}}, "the file has no column fg_made"},
      {weekly_file(two_weeks(), {{"season", ""}}), {1, 2026}, "the file has no column season"},
      {file, {5, {}}, "the file has no rows of week 5 for the league's teams"},
      {file, {1, 2024}, "the file has no rows of week 1 of 2024 for the league's teams"},
      {weekly_file(twins), {1, {}},
       "WR JAMARR CHASE (CINCINNATI BENGALS) matches rows 2 (Ja'Marr Chase) and 12 (JaMarr Chase) of the file"},
      {weekly_file(too_far), {1, {}},
       "WR JAMARR CHASE (CINCINNATI BENGALS): receiving yards 2001 is out of range (-500 to 2000)"},
      {weekly_file(not_a_number), {1, {}}, "row 8, pat_made: \"three\" is not a number"},
      {cut_short, {1, {}}, "row 11: 14 cells, where the header names 114 columns"},
      {"", {1, {}}, "the file has no header row"},
      {"\x1F\x8B\x08\x00", {1, {}}, "the file is compressed (.csv.gz); unpack it first, with gunzip"},
      {std::string("PAR1\0\0\x15\x04", 8), {1, {}}, "a binary file (a picture or a program, say), not the comma-separated (.csv) file"},
      {file + "\"unclosed\n", {1, {}}, "row 12: a quoted field is not closed"},
  };
  for (const auto& c : cases) {
    const FileWeek got = read(c.file, c.wanted);
    ASSERT_FALSE(got.errors.empty()) << c.error;
    EXPECT_EQ(got.errors[0], c.error);
  }
}

// What the file cannot tell apart: one row for two league players, one
// team's rows for two units of the team.
TEST(FileWeek, TwoLeaguePlayersOfOneRow) {
  auto players = league();
  (*players)[9] = {2, "WR", "Ja'Marr Chase", kBengals};
  (*players)[10] = {2, "QB", "QUARTERBACKS", kBengals};
  const FileWeek got = read_file_week(weekly_file(two_weeks()), {1, {}}, *players, 10, current_pro_teams());
  EXPECT_EQ(got.errors,
            (std::vector<std::string>{
                "row 2 (Ja'Marr Chase) stands for two players of the player file: WR JAMARR CHASE (CINCINNATI "
                "BENGALS) of owner 1 and WR Ja'Marr Chase (CINCINNATI BENGALS) of owner 2",
                "QB QUARTERBACKS (CINCINNATI BENGALS) is in the player file twice, of owner 1 and of owner 2, and "
                "the file's rows of week 1 cannot tell them apart"}));
}

// A league of its own team names cannot be told from the abbreviations; the
// 1989 list takes the franchises' names of then and leaves out the others.
TEST(FileWeek, TeamsOfTheLeaguesList) {
  auto players = league();
  const std::vector<std::string> own = {"BENGALS", "SEAHAWKS"};
  const FileWeek refused = read_file_week(weekly_file(two_weeks()), {1, {}}, *players, kCount, own);
  ASSERT_FALSE(refused.errors.empty());
  EXPECT_EQ(refused.errors[0],
            "row 2: the team CIN has no name in the league's pro team list (PROTEAMS.TXT), which names teams the "
            "abbreviations do not stand for");
  std::vector<Cells> rows = two_weeks();
  rows.push_back(weekly_row("Ryan Tannehill", "QB", "TEN", "1", {{"passing_yards", "100"}}));
  rows.push_back(weekly_row("Trevor Lawrence", "QB", "JAX", "1", {{"passing_yards", "100"}}));
  (*players)[9] = {1, "QB", "QUARTERBACKS", "HOUSTON OILERS"};
  const FileWeek classic = read_file_week(weekly_file(rows), {1, {}}, *players, 9, classic_pro_teams());
  ASSERT_EQ(classic.errors, std::vector<std::string>{});
  ASSERT_EQ(classic.selections.size(), 7u);  // Bengals and Seahawks as today, the Oilers from Tennessee's row
  EXPECT_EQ(classic.selections.back().player, 9);
  EXPECT_EQ(classic.selections.back().lines[0][kPassRecYards], 100);
}

TEST(NameKey, LettersAndDigitsInCapitals) {
  const struct {
    std::string_view name;
    std::string_view key;
  } cases[] = {
      {"Ja'Marr Chase", "JAMARRCHASE"},
      {"D.K. Metcalf", "DKMETCALF"},
      {"Amon-Ra St. Brown", "AMONRASTBROWN"},
      {"Jos\xC3\xA9 M\xC3\xBCller", "JOSEMULLER"},
      {"Ja\xE2\x80\x99Marr Chase", "JAMARRCHASE"},  // a typographic apostrophe
      {"Odell Beckham Jr.", "ODELLBECKHAMJR"},
      {"SMITH, JR.", "SMITHJR"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(name_key(c.name), c.key) << c.name;
}

}  // namespace
}  // namespace ffl
