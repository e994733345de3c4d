#include "screens/pro_team_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

TEST(ProTeams, ListShowsTwoNumberedNamesARow) {
  NflTeamTable teams;
  fill_nfl_teams(teams);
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

}  // namespace
}  // namespace ffl
