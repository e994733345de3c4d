/*
 * Cuts a job into pages of printable lines and works out how they fit on a sheet. pages_of makes
 * the pages, extent_of measures them, and lay_out turns that extent, a sheet in points and a
 * character width into one layout for the whole job. No state is kept between calls.
 */
#include "pdf/sheets.h"

#include <algorithm>

#include "text/printable.h"

namespace ffl {

Sheet sheet_of(SheetSize size) {
  // A4 is 210 x 297 mm; an inch is 25.4 mm.
  constexpr double kPointsPerMm = 72 / 25.4;
  return size == SheetSize::kA4 ? Sheet{210 * kPointsPerMm, 297 * kPointsPerMm} : Sheet{612, 792};
}

std::optional<SheetSize> sheet_size_named(std::string_view name) {
  if (name == "letter") return SheetSize::kLetter;
  if (name == "a4") return SheetSize::kA4;
  return std::nullopt;
}

std::string_view name_of(SheetSize size) { return size == SheetSize::kA4 ? "a4" : "letter"; }

SheetSize sheet_size_for_paper(int width_mm, int height_mm) {
  return width_mm == 210 && height_mm == 297 ? SheetSize::kA4 : SheetSize::kLetter;
}

namespace {

// The page's lines up to its last one with text.
Page page_from(std::string_view text) {
  Page lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(printable_text(text.substr(from, end - from)));
    // Without a last line end this is size + 1, which ends the loop too; "A\n" gives one line, not
    // two.
    from = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

std::vector<Page> pages_of(std::string_view job) {
  std::vector<Page> pages;
  std::size_t from = 0;
  for (std::size_t feed = job.find('\f'); feed != std::string_view::npos; feed = job.find('\f', from)) {
    // Added even when empty, so a blank page between two feeds keeps its sheet.
    pages.push_back(page_from(job.substr(from, feed - from)));
    from = feed + 1;
  }
  Page rest = page_from(job.substr(from));
  if (!rest.empty()) pages.push_back(std::move(rest));
  return pages;
}

Extent extent_of(const std::vector<Page>& pages) {
  Extent e;
  for (const Page& page : pages) {
    e.lines = std::max(e.lines, page.size());
    for (const std::string& line : page) e.columns = std::max(e.columns, line.size());
  }
  return e;
}

SheetLayout lay_out(Sheet sheet, Extent extent, double advance) {
  // At least one line, so that a job without text does not divide by zero.
  const auto lines = static_cast<double>(std::max<std::size_t>(extent.lines, 1));
  const auto columns = static_cast<double>(std::max(extent.columns, kColumns));
  const double by_height = (sheet.height - 2 * kMargin) / (lines * kLinePitch);
  const double by_width = (sheet.width - 2 * kMargin) / (columns * advance);
  SheetLayout layout;
  // The tighter limit wins: 90 lines on Letter with advance 0.6 give 756 / 103.5 = 7.30 by height
  // and 576 / 48 = 12 by width, so 7.30.
  layout.font_size = std::min(by_height, by_width);
  layout.pitch = layout.font_size * kLinePitch;
  layout.left = (sheet.width - columns * advance * layout.font_size) / 2;
  // Puts the last line's descent exactly lines x pitch below the top margin.
  layout.first_baseline = kMargin + layout.pitch - kDescent * layout.font_size;
  return layout;
}

}  // namespace ffl
