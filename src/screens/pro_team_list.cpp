#include "screens/pro_team_list.h"

namespace ffl {
namespace {

constexpr int kListRows = 14;
constexpr int kLeftColumn = 35;
constexpr int kRightColumn = 58;

void write_entry(Screen& s, const NflTeamTable& teams, long number) {
  write_number(s, static_cast<float>(number));
  write_text(s, " ");
  write_text(s, teams[number]);
}

}  // namespace

void show_pro_team_list(Screen& s, const NflTeamTable& teams) {
  for (int row = 1; row <= kListRows; ++row) {
    locate(s, row, kLeftColumn);
    write_entry(s, teams, 2L * row - 1);
    locate(s, row, kRightColumn);
    write_entry(s, teams, 2L * row);
    line_end(s);
  }
}

}  // namespace ffl
