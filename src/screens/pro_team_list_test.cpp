#include "screens/pro_team_list.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "league/pro_teams.h"
#include "testing/screen_text.h"

namespace ffl {
namespace {

// Left entry: columns 35 to 57; right entry: columns 58 to 80.
std::string list_row(std::string_view left, std::string_view right) {
  std::string row(34, ' ');
  row += left;
  row.resize(57, ' ');
  row += right;
  row.resize(80, ' ');
  return row;
}

TEST(ProTeamList, TwentyEightShowTwoNumberedNamesARow) {
  NflTeamTable teams;
  fill_nfl_teams(teams, classic_pro_teams());
  Screen s;
  set_colours(s, kLightRed, kBlue, kBlue);
  clear_screen(s);
  show_pro_team_list(s, teams);

  const struct {
    int row;
    const char* left;
    const char* right;
  } rows[] = {
      {1, " 1  ATLANTA FALCONS", " 2  BUFFALO BILLS"},
      {2, " 3  CHICAGO BEARS", " 4  CINCINNATI BENGALS"},
      {3, " 5  CLEVELAND BROWNS", " 6  DALLAS COWBOYS"},
      {4, " 7  DENVER BRONCOS", " 8  DETROIT LIONS"},
      {5, " 9  G.B.PACKERS", " 10  HOUSTON OILERS"},
      {6, " 11  INDIANAPOLIS COLTS", " 12  K.C. CHIEFS"},
      {7, " 13  L.A. RAIDERS", " 14  L.A. RAMS"},
      {8, " 15  MIAMI DOLPHINS", " 16  MINNESOTA VIKINGS"},
      {9, " 17  N.E. PATRIOTS", " 18  N.O. SAINTS"},
      {10, " 19  N.Y. GIANTS", " 20  N.Y. JETS"},
      {11, " 21  PHIL. EAGLES", " 22  PHOENIX CARDINALS"},
      {12, " 23  PITT. STEELERS", " 24  S.D. CHARGERS"},
      {13, " 25  S.F. 49ERS", " 26  SEATTLE SEAHAWKS"},
      {14, " 27  T.B. BUCCANEERS", " 28  WASH. REDSKINS"},
  };
  for (const auto& r : rows) EXPECT_EQ(row_text(s, r.row), list_row(r.left, r.right)) << r.row;

  EXPECT_EQ(s.at(1, 36).ch, '1');
  EXPECT_EQ(s.at(1, 39).ch, 'A');
  EXPECT_EQ(s.at(1, 59).ch, '2');
  EXPECT_EQ(s.at(1, 62).ch, 'B');
  // Two-digit numbers push the name one column on.
  EXPECT_EQ(s.at(6, 40).ch, 'I');
  EXPECT_EQ(s.at(5, 63).ch, 'H');
  EXPECT_EQ(s.at(6, 57).ch, 'S');  // INDIANAPOLIS COLTS ends right before entry 12
  for (int row : {2, 8, 11}) {
    EXPECT_NE(s.at(row, 79).ch, ' ') << row;  // the longest names end at 79
    EXPECT_EQ(s.at(row, 80).ch, ' ') << row;
  }

  // Written in the caller's colours, ending with a line end after row 14.
  EXPECT_EQ(s.at(6, 45).fg, kLightRed);
  EXPECT_EQ(s.at(6, 45).bg, kBlue);
  EXPECT_EQ(row_text(s, 15), std::string(80, ' '));
  EXPECT_EQ(s.row, 15);
  EXPECT_EQ(s.col, 1);
}

// Texts placed from their columns on an 80-column row.
std::string placed(std::initializer_list<std::pair<int, std::string_view>> items) {
  std::string row(80, ' ');
  for (const auto& [col, text] : items) row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return row;
}

std::vector<std::string> screen_rows(const ProTeamNames& names) {
  NflTeamTable teams;
  fill_nfl_teams(teams, names);
  Screen s;
  set_colours(s, kYellow, kBlue, kBlue);
  clear_screen(s);
  show_pro_team_list(s, teams);
  std::vector<std::string> rows;
  for (int row = 1; row <= kRows; ++row) rows.push_back(row_text(s, row));
  return rows;
}

// Every row of the screen: the listed ones as given, the rest blank.
void expect_rows(const std::vector<std::string>& got, std::initializer_list<std::pair<int, std::string>> want) {
  std::vector<std::string> all(kRows, std::string(80, ' '));
  for (const auto& [row, text] : want) all[static_cast<std::size_t>(row - 1)] = text;
  for (int row = 1; row <= kRows; ++row) {
    EXPECT_EQ(got[static_cast<std::size_t>(row - 1)], all[static_cast<std::size_t>(row - 1)]) << "row " << row;
  }
}

// Three entries of 25 columns at most a row, at 1, 28 and 55; row 5 is left
// to "RECORD #", rows 13 and 14 stay free above the prompts.
TEST(ProTeamList, ThirtyTwoShowThreeNumberedNamesARow) {
  expect_rows(screen_rows(current_pro_teams()),
              {
                  {1, placed({{1, " 1  ARIZONA CARDINALS"}, {28, " 2  ATLANTA FALCONS"}, {55, " 3  BALTIMORE RAVENS"}})},
                  {2, placed({{1, " 4  BUFFALO BILLS"}, {28, " 5  CAROLINA PANTHERS"}, {55, " 6  CHICAGO BEARS"}})},
                  {3, placed({{1, " 7  CINCINNATI BENGALS"}, {28, " 8  CLEVELAND BROWNS"}, {55, " 9  DALLAS COWBOYS"}})},
                  {4, placed({{1, " 10  DENVER BRONCOS"}, {28, " 11  DETROIT LIONS"}, {55, " 12  G.B.PACKERS"}})},
                  {6, placed({{1, " 13  HOUSTON TEXANS"}, {28, " 14  INDIANAPOLIS COLTS"}, {55, " 15  JACKSONVILLE JAGUARS"}})},
                  {7, placed({{1, " 16  K.C. CHIEFS"}, {28, " 17  L.A. CHARGERS"}, {55, " 18  L.A. RAMS"}})},
                  {8, placed({{1, " 19  L.V. RAIDERS"}, {28, " 20  MIAMI DOLPHINS"}, {55, " 21  MINNESOTA VIKINGS"}})},
                  {9, placed({{1, " 22  N.E. PATRIOTS"}, {28, " 23  N.O. SAINTS"}, {55, " 24  N.Y. GIANTS"}})},
                  {10, placed({{1, " 25  N.Y. JETS"}, {28, " 26  PHIL. EAGLES"}, {55, " 27  PITT. STEELERS"}})},
                  {11, placed({{1, " 28  S.F. 49ERS"}, {28, " 29  SEATTLE SEAHAWKS"}, {55, " 30  T.B. BUCCANEERS"}})},
                  {12, placed({{1, " 31  TENN. TITANS"}, {28, " 32  WASH. COMMANDERS"}})},
              });
}

// T01----... to T29----..., each 20 characters.
std::string long_name(int number) {
  std::string name = (number < 10 ? "T0" : "T") + std::to_string(number);
  return name + std::string(20 - name.size(), '-');
}

TEST(ProTeamList, LongestNamesInThreeColumnsEndBeforeTheNext) {
  ProTeamNames names;
  for (int number = 1; number <= 29; ++number) names.push_back(long_name(number));
  const std::vector<std::string> rows = screen_rows(names);
  // Entry 12 ends at column 79; entries 28 and 29 share the last row.
  EXPECT_EQ(rows[3], placed({{1, " 10  T10-----------------"}, {28, " 11  T11-----------------"},
                             {55, " 12  T12-----------------"}}));
  EXPECT_EQ(rows[4], std::string(80, ' '));
  EXPECT_EQ(rows[10], placed({{1, " 28  T28-----------------"}, {28, " 29  T29-----------------"}}));
  EXPECT_EQ(rows[11], std::string(80, ' '));
}

// Up to 28 names keep the two columns while every name fits there whole: the
// left entry up to column 57, the right one up to 80.
TEST(ProTeamList, TwentyEightOrFewerLeaveTwoColumnsOnlyForANameThatWouldNotFit) {
  expect_rows(screen_rows({"L.V. RAIDERS", "TENN. TITANS", "WASH. COMMANDERS"}),
              {{1, list_row(" 1  L.V. RAIDERS", " 2  TENN. TITANS")}, {2, list_row(" 3  WASH. COMMANDERS", "")}});
  // 18 characters after " 11  " end at 57; 18 after " 12  " end at 80.
  ProTeamNames fitting = classic_pro_teams();
  fitting[10] = "INDIANAPOLIS COLTX";
  fitting[11] = "K.C. CHIEFS 18 CHR";
  EXPECT_EQ(screen_rows(fitting)[5], list_row(" 11  INDIANAPOLIS COLTX", " 12  K.C. CHIEFS 18 CHR"));
  for (std::size_t slot : {10u, 11u}) {
    ProTeamNames longer = fitting;
    longer[slot] += "Y";
    const std::vector<std::string> rows = screen_rows(longer);
    EXPECT_EQ(rows[0], placed({{1, " 1  ATLANTA FALCONS"}, {28, " 2  BUFFALO BILLS"}, {55, " 3  CHICAGO BEARS"}})) << slot;
  }
}

}  // namespace
}  // namespace ffl
