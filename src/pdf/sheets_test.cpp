#include "pdf/sheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ffl {
namespace {

using Pages = std::vector<Page>;

TEST(PagesOf, EachFormFeedEndsAPage) {
  const struct {
    std::string job;
    Pages pages;
  } cases[] = {
      {"A\nB\n\f", {{"A", "B"}}},
      {"A\nB\f", {{"A", "B"}}},
      // Empty lines at a page's end take no room; those before its text do.
      {"A\n\n\n\fB\n\f", {{"A"}, {"B"}}},
      {"\n\nA\n\f", {{"", "", "A"}}},
      {"A\n\nB\n\f", {{"A", "", "B"}}},
      // After the last feed: a page if it has text.
      {"A\n\f\n\n", {{"A"}}},
      {"A\n\fB", {{"A"}, {"B"}}},
      // A page of nothing is still a sheet, as on a printer.
      {"A\n\f\fB\n\f", {{"A"}, {}, {"B"}}},
      {"", {}},
      {"  X  \n\f", {{"  X  "}}},
      {"\x1b[1mA\xe9\tB\r\n\f", {{"?[1mA??B?"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.job));
    EXPECT_EQ(pages_of(c.job), c.pages);
  }
}

TEST(ExtentOf, TheLongestPageAndTheWidestLine) {
  EXPECT_EQ(extent_of({{"AB", "ABCDE"}, {"X", "", "Y"}}).lines, 3u);
  EXPECT_EQ(extent_of({{"AB", "ABCDE"}, {"X", "", "Y"}}).columns, 5u);
  EXPECT_EQ(extent_of({}).lines, 0u);
}

TEST(SheetSizes, NamesAndPoints) {
  EXPECT_EQ(sheet_size_named("letter"), SheetSize::kLetter);
  EXPECT_EQ(sheet_size_named("a4"), SheetSize::kA4);
  EXPECT_EQ(sheet_size_named("A4"), std::nullopt);
  EXPECT_EQ(sheet_size_named("legal"), std::nullopt);
  EXPECT_EQ(name_of(SheetSize::kA4), "a4");
  EXPECT_EQ(name_of(SheetSize::kLetter), "letter");
  EXPECT_DOUBLE_EQ(sheet_of(SheetSize::kLetter).width, 612);
  EXPECT_DOUBLE_EQ(sheet_of(SheetSize::kLetter).height, 792);
  EXPECT_NEAR(sheet_of(SheetSize::kA4).width, 595.2756, 1e-4);
  EXPECT_NEAR(sheet_of(SheetSize::kA4).height, 841.8898, 1e-4);
}

TEST(SheetSizes, TheLocalesPaper) {
  EXPECT_EQ(sheet_size_for_paper(210, 297), SheetSize::kA4);
  EXPECT_EQ(sheet_size_for_paper(216, 279), SheetSize::kLetter);
  EXPECT_EQ(sheet_size_for_paper(297, 210), SheetSize::kLetter);
  EXPECT_EQ(sheet_size_for_paper(0, 0), SheetSize::kLetter);
}

// Worked out by hand for a font 0.6 of its size wide. Letter's usable
// height is 792 - 2 x 18 = 756 points, A4's 841.8898 - 36 = 805.8898; the
// usable width 576 and 559.2756 points hold 80 columns up to a size of
// 576 / 48 = 12 and 559.2756 / 48 = 11.6516.
TEST(LayOut, TheLongestPageAndEightyColumnsFitWithinTheMargins) {
  const struct {
    const char* what;
    SheetSize size;
    Extent extent;
    double font_size, left, first_baseline;
  } cases[] = {
      // 756 / (67 x 1.15) = 9.81181; left (612 - 48 x 9.81181) / 2;
      // first baseline 18 + 1.15 x 9.81181 - 0.25 x 9.81181.
      {"67 lines on Letter", SheetSize::kLetter, {67, 79}, 9.81181, 70.5164, 26.83063},
      // 805.8898 / 77.05 = 10.45931.
      {"67 lines on A4", SheetSize::kA4, {67, 79}, 10.45931, 46.6144, 27.41338},
      // 756 / 75.9 = 9.96047.
      {"66 lines on Letter", SheetSize::kLetter, {66, 79}, 9.96047, 66.9486, 26.96443},
      // 22 lines would allow 29.9 points: the width holds it to 12.
      {"a short page", SheetSize::kLetter, {22, 40}, 12, 18, 28.8},
      {"a short page on A4", SheetSize::kA4, {22, 40}, 11.6516, 18, 28.48644},
      // 100 columns: 576 / 60 = 9.6.
      {"a wide line", SheetSize::kLetter, {10, 100}, 9.6, 18, 26.64},
      {"nothing", SheetSize::kLetter, {0, 0}, 12, 18, 28.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SheetLayout l = lay_out(sheet_of(c.size), c.extent, 0.6);
    EXPECT_NEAR(l.font_size, c.font_size, 1e-4);
    EXPECT_NEAR(l.pitch, c.font_size * 1.15, 1e-4);
    EXPECT_NEAR(l.left, c.left, 1e-3);
    EXPECT_NEAR(l.first_baseline, c.first_baseline, 1e-4);
  }
}

// The last line's descenders end on the bottom margin, not beyond it.
TEST(LayOut, TheLongestPageEndsAtTheBottomMargin) {
  for (const SheetSize size : {SheetSize::kLetter, SheetSize::kA4}) {
    const Sheet sheet = sheet_of(size);
    const SheetLayout l = lay_out(sheet, {67, 79}, 0.6);
    EXPECT_NEAR(l.baseline(66) + 0.25 * l.font_size, sheet.height - 18, 1e-9);
    EXPECT_NEAR(l.baseline(1) - l.baseline(0), l.pitch, 1e-9);
  }
}

}  // namespace
}  // namespace ffl
