#pragma once
// A printer job on sheets of paper: its pages, and where their lines go on a
// sheet. Pure functions; the PDF maker draws what they lay out.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ffl {

enum class SheetSize { kLetter, kA4 };

// A sheet's width and height in points, 72 to the inch.
struct Sheet {
  double width = 0, height = 0;
};
Sheet sheet_of(SheetSize size);
// "letter" or "a4", as --paper takes them.
std::optional<SheetSize> sheet_size_named(std::string_view name);
std::string_view name_of(SheetSize size);
// The sheet for a locale's paper of `width` x `height` millimetres: A4 for
// 210 x 297, Letter for anything else (glibc's locales have those two).
SheetSize sheet_size_for_paper(int width_mm, int height_mm);

// A quarter inch on every side: more than a printer's unprintable border
// (commonly a sixth of an inch), so nothing is clipped, whatever the printer.
constexpr double kMargin = 18;
// From one baseline to the next, in font sizes.
constexpr double kLinePitch = 1.15;
// Room below the last baseline for descenders, in font sizes.
constexpr double kDescent = 0.25;
// A page is fitted to at least a line printer's width.
constexpr std::size_t kColumns = 80;

// A page's lines, without their line ends.
using Page = std::vector<std::string>;

// The pages of a job whose every page ends with a form feed, as a print
// command gets it. Empty lines at the end of a page take no room and are
// left out; text after the last form feed is a page too, unless it is only
// line ends. Any byte but printable ASCII shows as '?'.
std::vector<Page> pages_of(std::string_view job);

// The most lines on one page, and the widest line.
struct Extent {
  std::size_t lines = 0, columns = 0;
};
Extent extent_of(const std::vector<Page>& pages);

// Where the lines go: one font size for every sheet of a job, as large as
// lets the job's longest page and widest line (at least kColumns) fit
// within the margins. The block of columns is centred across the sheet,
// the first line at the top margin.
struct SheetLayout {
  double font_size = 0;
  double pitch = 0;           // from one baseline to the next
  double left = 0;            // where every line starts
  double first_baseline = 0;  // from the top of the sheet
  double baseline(std::size_t line) const { return first_baseline + static_cast<double>(line) * pitch; }
};
// `advance` is the monospace font's character width, in font sizes.
SheetLayout lay_out(Sheet sheet, Extent extent, double advance);

}  // namespace ffl
