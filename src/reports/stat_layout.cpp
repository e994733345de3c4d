#include "reports/stat_layout.h"

#include <string>
#include <vector>

namespace ffl {
namespace {

void print_group_header(LineOutput& out, const StatLayout& layout) {
  empty_line(out);
  print_text(out, layout.heading1);
  print_text(out, layout.heading2);
  print_text(out, std::string(layout.rule, '-'));
}

void print_stat_line(LineOutput& out, const StatLayout& layout, const PlayerRecord& r) {
  std::vector<PrintValue> values{r.owner, r.position, r.name, r.pro_team};
  const StatValues numbers = values_of(r);
  for (const StatField& field : stat_form(layout.numbers).fields) values.emplace_back(numbers[field.slot]);
  values.emplace_back(numbers[StatSlot::kPoints]);
  print_line(out, layout.line, values);
}

}  // namespace

void print_under_header(LineOutput& out, const StatLayout& layout, const StatLayout*& current, const PlayerRecord& r) {
  if (current != &layout) {
    print_group_header(out, layout);
    out.line_count += 5;
    current = &layout;
  }
  print_stat_line(out, layout, r);
  out.line_count += 1;
}

}  // namespace ffl
