/*
 * Draws line and bar charts as SVG text and a matching HTML legend. Each chart takes the range of
 * its values, rounds it to an axis with axis_for, and maps values to coordinates with small
 * lambdas over fixed margins. Colours depend only on a series' position, so a chart and its legend
 * agree only when given the same series in the same order. Names, labels and titles go through
 * escaped before they enter the markup.
 */
#include "site/charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "numbers/number.h"
#include "site/html.h"

namespace ffl {
namespace {

// Fifteen colours that stay apart on a light and a dark page.
constexpr std::string_view kColours[] = {
    "#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b", "#e377c2", "#7f7f7f",
    "#bcbd22", "#17becf", "#393b79", "#ad494a", "#637939", "#e7ba52", "#7b4173",
};

// A coordinate with one decimal at most, so that equal charts are equal bytes.
std::string at(double v) {
  char text[32];
  // Rounds to tenths, then drops a final ".0", so 64.0 gives "64". A tiny negative such as -0.04
  // would come out as "-0" and is turned into "0" below.
  std::snprintf(text, sizeof text, "%.1f", std::round(v * 10) / 10);
  std::string out = text;
  if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
  return out == "-0" ? "0" : out;
}

std::string number_text(double v) { return bare_number(static_cast<float>(v)); }

std::string svg_open(std::string_view id, std::string_view title, int width, int height) {
  // Leaves the svg element open; each chart function appends the closing tag after its shapes.
  return "<svg id=\"" + std::string(id) + "\" class=\"chart\" viewBox=\"0 0 " + std::to_string(width) + " " +
         std::to_string(height) + "\" role=\"img\" aria-label=\"" + escaped(title) + "\">\n<title>" + escaped(title) +
         "</title>\n";
}

// The value range of every series, with 0 in it.
std::pair<double, double> range_of(const std::vector<ChartSeries>& series, bool first_only) {
  // Starting both ends at 0 keeps the zero line on the axis and gives {0, 0} when there are no
  // values, which axis_for then widens.
  double low = 0;
  double high = 0;
  for (const ChartSeries& s : series) {
    // With first_only, values after a series' first are ignored, matching the bar chart, which
    // draws just that one.
    for (std::size_t i = 0; i < s.values.size() && (!first_only || i == 0); ++i) {
      low = std::min(low, static_cast<double>(s.values[i]));
      high = std::max(high, static_cast<double>(s.values[i]));
    }
  }
  return {low, high};
}

}  // namespace

// Wraps around after fifteen, so the sixteenth series shares its colour with the first.
std::string_view series_colour(std::size_t n) { return kColours[n % std::size(kColours)]; }

Axis axis_for(double low, double high) {
  // An empty range would make the logarithm below take 0 and the charts divide by 0.
  if (high <= low) high = low + 1;
  // Aims at about five steps, each 1, 2 or 5 times a power of ten. For 0 to 130, rough is 26 and
  // power 10; 10 and 20 are too small, so the step is 50 and the axis runs from 0 to 150.
  const double rough = (high - low) / 5;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  double step = power;
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    step = m * power;
    if (step >= rough) break;
  }
  return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

std::string line_chart_svg(std::string_view id, std::string_view title, const std::vector<std::string>& labels,
                           const std::vector<ChartSeries>& series) {
  constexpr double kLeft = 64, kRight = 596, kTop = 16, kBottom = 296;
  const auto [low, high] = range_of(series, false);
  const Axis axis = axis_for(low, high);
  // SVG's y grows downwards, so the lowest value sits at kBottom. On an axis from 0 to 150, 0
  // lands at 296, 75 at 156 and 150 at 16.
  const auto y = [&](double v) { return kBottom - (v - axis.low) / (axis.high - axis.low) * (kBottom - kTop); };
  const auto x = [&](std::size_t i) {
    // A single label goes in the middle, which also avoids dividing by zero.
    return labels.size() <= 1 ? (kLeft + kRight) / 2 : kLeft + (kRight - kLeft) * static_cast<double>(i) /
                                                                   static_cast<double>(labels.size() - 1);
  };
  std::string out = svg_open(id, title, 640, 330);
  // The half step of slack keeps the top grid line when repeated addition drifts slightly past
  // axis.high.
  for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
    out += "<line class=\"grid\" x1=\"" + at(kLeft) + "\" y1=\"" + at(y(v)) + "\" x2=\"" + at(kRight) + "\" y2=\"" +
           at(y(v)) + "\"/>\n<text class=\"tick\" x=\"" + at(kLeft - 6) + "\" y=\"" + at(y(v) + 4) +
           "\" text-anchor=\"end\">" + number_text(v) + "</text>\n";
  }
  // Every label where there is room for it, some 44 units each: with many
  // weeks every second, third ... one.
  const auto room = static_cast<std::size_t>(kRight - kLeft);
  // Division rounded up, with 532 units of room: 12 labels need 528, so each is shown; 13 need
  // 572, so every second one is.
  const std::size_t every = std::max<std::size_t>(1, (labels.size() * 44 + room - 1) / room);
  for (std::size_t i = 0; i < labels.size(); i += every) {
    out += "<text class=\"tick\" x=\"" + at(x(i)) + "\" y=\"" + at(kBottom + 20) + "\" text-anchor=\"middle\">" +
           escaped(labels[i]) + "</text>\n";
  }
  for (std::size_t s = 0; s < series.size(); ++s) {
    const ChartSeries& line = series[s];
    std::string points;
    std::string marks;
    // Stops at the shorter of the two: a series may end early, and values beyond the last label
    // are not drawn.
    for (std::size_t i = 0; i < line.values.size() && i < labels.size(); ++i) {
      const std::string px = at(x(i));
      const std::string py = at(y(line.values[i]));
      points += (points.empty() ? "" : " ") + px + "," + py;
      marks += "<circle cx=\"" + px + "\" cy=\"" + py + "\" r=\"3\" fill=\"" + std::string(series_colour(s)) +
               "\"><title>" + escaped(line.name) + ", " + escaped(labels[i]) + ": " + number_text(line.values[i]) +
               "</title></circle>\n";
    }
    // SVG paints in document order, so the marks follow the line in order to lie on top of it.
    out += "<polyline fill=\"none\" stroke=\"" + std::string(series_colour(s)) + "\" stroke-width=\"2\" points=\"" +
           points + "\"/>\n" + marks;
  }
  return out + "</svg>\n";
}

std::string bar_chart_svg(std::string_view id, std::string_view title, const std::vector<ChartSeries>& series) {
  constexpr double kLabelEnd = 196, kLeft = 204, kRight = 580, kRow = 24;
  const auto [low, high] = range_of(series, true);
  const Axis axis = axis_for(low, high);
  const auto x = [&](double v) { return kLeft + (v - axis.low) / (axis.high - axis.low) * (kRight - kLeft); };
  // Each series takes a row of 24 units, plus 8 of margin: three series give a height of 80.
  const int height = static_cast<int>(kRow * static_cast<double>(series.size()) + 8);
  std::string out = svg_open(id, title, 640, height);
  for (std::size_t s = 0; s < series.size(); ++s) {
    const double value = series[s].values.empty() ? 0 : series[s].values[0];
    const double top = 4 + kRow * static_cast<double>(s);
    // A bar runs between zero and its value, whichever is further left. With an axis from -50 to
    // 150, zero is at 298 and -12 at 275.4, so the bar starts there and is 22.6 wide.
    const double from = std::min(x(0), x(value));
    const double width = std::abs(x(value) - x(0));
    // The value's text goes right of the bar's right end, which for a negative value is the zero
    // line, so it does not cover the bar.
    out += "<text x=\"" + at(kLabelEnd) + "\" y=\"" + at(top + 15) + "\" text-anchor=\"end\">" +
           escaped(series[s].name) + "</text>\n<rect x=\"" + at(from) + "\" y=\"" + at(top + 3) + "\" width=\"" +
           at(width) + "\" height=\"" + at(kRow - 8) + "\" fill=\"" + std::string(series_colour(s)) + "\"><title>" +
           escaped(series[s].name) + ": " + number_text(value) + "</title></rect>\n<text class=\"tick\" x=\"" +
           at(std::max(x(0), x(value)) + 4) + "\" y=\"" + at(top + 15) + "\">" + number_text(value) + "</text>\n";
  }
  return out + "</svg>\n";
}

std::string legend_html(const std::vector<ChartSeries>& series) {
  std::string out = "<ul class=\"legend\">\n";
  for (std::size_t s = 0; s < series.size(); ++s) {
    out += "<li><span class=\"swatch\" style=\"color:" + std::string(series_colour(s)) +
           "\" aria-hidden=\"true\">&#9632;</span> " + escaped(series[s].name) + "</li>\n";
  }
  return out + "</ul>\n";
}

}  // namespace ffl
