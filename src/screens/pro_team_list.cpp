#include "screens/pro_team_list.h"

#include <array>
#include <span>
#include <string>

#include "numbers/number.h"

namespace ffl {
namespace {

struct ListLayout {
  std::span<const int> rows;
  std::span<const int> columns;  // where each entry of a row starts
  int last_column;               // the last one an entry may use
};

constexpr std::array<int, 14> kTwoColumnRows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr std::array<int, 2> kTwoColumns = {35, 58};
constexpr std::array<int, 11> kThreeColumnRows = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
constexpr std::array<int, 3> kThreeColumns = {1, 28, 55};
constexpr ListLayout kTwoColumnList{kTwoColumnRows, kTwoColumns, kCols};
constexpr ListLayout kThreeColumnList{kThreeColumnRows, kThreeColumns, kCols - 1};

// The number in the standard format, a blank, the name.
std::string entry_text(const NflTeamTable& teams, long number) {
  return standard_number(static_cast<float>(number)) + " " + teams[number];
}

// Every entry in its place, each ending before the next one starts.
bool fits(const ListLayout& layout, const NflTeamTable& teams) {
  const auto per_row = static_cast<long>(layout.columns.size());
  if (teams.count > per_row * static_cast<long>(layout.rows.size())) return false;
  for (long number = 1; number <= teams.count; ++number) {
    const auto at = static_cast<std::size_t>((number - 1) % per_row);
    const int end = at + 1 < layout.columns.size() ? layout.columns[at + 1] - 1 : layout.last_column;
    if (layout.columns[at] + static_cast<int>(entry_text(teams, number).size()) - 1 > end) return false;
  }
  return true;
}

}  // namespace

void show_pro_team_list(Screen& s, const NflTeamTable& teams) {
  const ListLayout& layout = fits(kTwoColumnList, teams) ? kTwoColumnList : kThreeColumnList;
  long number = 1;
  for (int row : layout.rows) {
    if (number > teams.count) break;
    for (int col : layout.columns) {
      if (number > teams.count) break;
      locate(s, row, col);
      write_text(s, entry_text(teams, number++));
    }
    line_end(s);
  }
}

}  // namespace ffl
