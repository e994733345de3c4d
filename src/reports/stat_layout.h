#pragma once
// What the printed statistics lists share: a column heading and a template
// per position group, each record line the owner number, the position code,
// the player name and the pro team, then the group's own numbers.

#include <array>
#include <cstddef>
#include <string_view>

#include "league/tables.h"
#include "print/output.h"

namespace ffl {

struct StatLayout {
  std::string_view heading1;
  std::string_view heading2;
  std::size_t rule;       // hyphens under the heading
  std::string_view line;  // the record line's template
  // The numbers after the pro team, in template order; unused ones are null.
  std::array<float PlayerRecord::*, 5> numbers;
};

// An empty line, the two heading lines and the rule: four lines, which the
// reports count as 5.
void print_group_header(LineOutput& out, const StatLayout& layout);
void print_stat_line(LineOutput& out, const StatLayout& layout, const PlayerRecord& r);

}  // namespace ffl
