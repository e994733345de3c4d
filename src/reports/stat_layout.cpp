/*
 * Prints one player's record in a given layout, with the group header before it when the layout
 * changes or a new page begins. The caller owns the current pointer and sets it to null to ask for
 * the header again.
 */
#include "reports/stat_layout.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace ffl {
namespace {

void print_group_header(LineOutput& out, const StatLayout& layout) {
  empty_line(out);
  print_text(out, layout.heading1);
  print_text(out, layout.heading2);
  print_text(out, std::string(layout.rule, '-'));
}

void print_stat_line(LineOutput& out, const StatLayout& layout, const PlayerRecord& r) {
  // The four texts, a family's statistics (four at most) and the points.
  constexpr std::size_t kMostStats = 4;
  std::array<PrintValue, 4 + kMostStats + 1> values{r.owner, r.position, r.name, r.pro_team, 0, 0, 0, 0, 0};
  std::size_t n = 4;
  const StatValues numbers = values_of(r);
  const std::span<const StatField> fields = stat_form(layout.numbers).fields;
  // The limit keeps n inside the array: 4 texts, at most 4 statistics and the points make 9. With
  // three statistics the points land at index 7 and n ends at 8.
  for (const StatField& field : fields.first(std::min(fields.size(), kMostStats))) values[n++] = numbers[field.slot];
  values[n++] = numbers[StatSlot::kPoints];
  print_line(out, layout.line, std::span<const PrintValue>(values).first(n));
}

}  // namespace

void print_under_header(LineOutput& out, const StatLayout& layout, const StatLayout*& current, const PlayerRecord& r) {
  // Compares addresses, so two layouts with equal contents still count as different.
  if (current != &layout) {
    print_group_header(out, layout);
    out.line_count += 5;
    current = &layout;
  }
  print_stat_line(out, layout, r);
  out.line_count += 1;
}

}  // namespace ffl
