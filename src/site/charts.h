#pragma once
// The season's two charts as inline SVG: every team's season points after
// each week, and the last week's points as bars. Pure layout: values in,
// markup out; the numbers also stand in a table on the page.

#include <string>
#include <string_view>
#include <vector>

namespace ffl {

struct ChartSeries {
  std::string name;           // as the league files keep it; escaped here
  std::vector<float> values;  // one per label
};

// The colour of the n-th series (from 0), the same in the chart and its legend.
std::string_view series_colour(std::size_t n);

// Round steps for an axis from `low` to `high`: the step is 1, 2 or 5 times
// a power of ten, and the ends are multiples of it holding both values.
struct Axis {
  double low;
  double high;
  double step;
};
Axis axis_for(double low, double high);

// One line per series over the labels (the weeks), points marked; `id`
// names the chart on its page, the title is also its label for screen readers.
std::string line_chart_svg(std::string_view id, std::string_view title, const std::vector<std::string>& labels,
                           const std::vector<ChartSeries>& series);

// One bar per series, of its first value.
std::string bar_chart_svg(std::string_view id, std::string_view title, const std::vector<ChartSeries>& series);

// The colour key of the series, as an HTML list.
std::string legend_html(const std::vector<ChartSeries>& series);

}  // namespace ffl
