/*
 * Checks the searches for runs of equal cells and the column sets, mostly at the edges where one
 * word gives way to the next. Rows are built from short texts, and tables of cases name the row,
 * the range and the expected end, so a failure prints its case. Cells are counted from 0 but
 * columns from 1, so column c is element c - 1 of a row.
 */
#include "console/cell_runs.h"

#include <gtest/gtest.h>

#include <bitset>
#include <string>

namespace ffl {
namespace {

// A row of yellow-on-blue text, blanks filling it out to column 80.
ScreenRow row_of(const std::string& text) {
  ScreenRow row;
  row.fill(Cell{' ', kYellow, kBlue});
  // The index is not checked, so `text` must be no longer than kCols.
  for (std::size_t i = 0; i < text.size(); ++i) row[i].ch = text[i];
  return row;
}

TEST(EqualCells, CountsUpToTheFirstCellThatDiffersInAnyOfItsBytes) {
  struct Case {
    const char* name;
    int cell;  // the cell changed, -1 for none
    int part;  // 0 the character, 1 the foreground, 2 the background
    int n;
    int equal;
  };
  // Cell 2's background is the first byte of the second word, cell 5's
  // foreground the first of the third; cells 8 on are the next eight.
  const Case cases[] = {
      {"none over the whole row", -1, 0, kCols, kCols},
      {"none, nothing compared", -1, 0, 0, 0},
      {"the first", 0, 0, kCols, 0},
      {"across the first two words", 2, 2, kCols, 2},
      {"across the last two words", 5, 1, kCols, 5},
      {"the last of eight", 7, 2, kCols, 7},
      {"the first of the next eight", 8, 0, kCols, 8},
      {"in the cells after the last eight", 11, 1, 13, 11},
      {"only past those compared", 13, 0, 13, 13},
      {"in fewer than eight", 3, 2, 5, 3},
  };
  for (const Case& c : cases) {
    const ScreenRow a = row_of("SOME TEXT TO COMPARE");
    ScreenRow b = a;
    if (c.cell >= 0) {
      Cell& changed = b[static_cast<std::size_t>(c.cell)];
      if (c.part == 0) changed.ch = '*';
      if (c.part == 1) changed.fg = kLightRed;
      if (c.part == 2) changed.bg = kBlack;
    }
    // With n = 13 and cell 11 changed, one step of eight finds nothing; the last eight then start
    // at cell 5 and differ at their cell 6, giving 5 + 6 = 11. With n = 5 the cells are compared
    // one by one.
    EXPECT_EQ(equal_cells(a.data(), b.data(), c.n), c.equal) << c.name;
  }
}

TEST(SameUntil, FindsTheEndOfARunOfEqualCells) {
  ScreenRow colours = row_of("");
  // Element 10 is column 11, so the run from column 1 ends at column 10 although the characters
  // are all blanks.
  for (std::size_t i = 10; i < kCols; ++i) colours[i].fg = kLightRed;
  struct Case {
    const char* name;
    ScreenRow row;
    int c, to, end;
  };
  const Case cases[] = {
      {"a letter alone", row_of("AB"), 1, kCols, 1},
      {"a run of letters", row_of("AAAAAAAAAAB"), 1, kCols, 10},
      {"from within the run", row_of("AAAAAAAAAAB"), 4, kCols, 10},
      {"no further than asked", row_of("AAAAAAAAAAB"), 1, 5, 5},
      {"blanks to the end of the row", row_of("X"), 2, kCols, kCols},
      {"the last column", row_of(""), kCols, kCols, kCols},
      {"up to another foreground", colours, 1, kCols, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(same_until(c.row, c.c, c.to), c.end) << c.name;
}

TEST(ColumnSet, RangesAcrossTheTwoWordsAreSetClearedAndFound) {
  Columns s;
  EXPECT_EQ(s.first_from(1), kCols + 1);
  s.set(60, 70, true);
  // Both ranges cross from column 64, the last of the first word, to 65, the first of the second.
  s.set(62, 66, false);
  // Columns 60, 61 and 67 to 70.
  for (int c : {59, 62, 64, 65, 66, 71}) EXPECT_FALSE(s.has(c)) << c;
  for (int c : {60, 61, 67, 70}) EXPECT_TRUE(s.has(c)) << c;
  EXPECT_EQ(s.first_from(1), 60);
  EXPECT_EQ(s.first_from(62), 67);
  EXPECT_EQ(s.first_from(71), kCols + 1);
  EXPECT_EQ(s.first_from(kCols + 1), kCols + 1);
  EXPECT_EQ(s.first_clear_from(60), 62);
  EXPECT_EQ(s.first_clear_from(67), 71);
  EXPECT_EQ(s.last_in(1, kCols), 70);
  EXPECT_EQ(s.last_in(1, 68), 68);
  EXPECT_EQ(s.last_in(1, 64), 61);
  // None in the range: the column before it.
  EXPECT_EQ(s.last_in(63, 66), 62);
  EXPECT_EQ(s.last_in(71, kCols), 70);
  s.set(kCols, kCols, true);
  // The second word has bits beyond column 80; the mask keeps them from being found as clear
  // columns.
  EXPECT_EQ(s.first_clear_from(kCols), kCols + 1);
}

TEST(ColumnSet, TakesAndGivesTheDisplaysMarks) {
  std::bitset<kCols> marks;
  // The first and last bit used in each word: bit b is column b + 1, hence columns 1, 64, 65 and
  // 80.
  for (std::size_t bit : {0, 63, 64, 79}) marks.set(bit);
  const Columns s(marks);
  for (int c : {1, 64, 65, 80}) EXPECT_TRUE(s.has(c)) << c;
  EXPECT_FALSE(s.has(2));
  EXPECT_EQ(s.bits(), marks);
}

}  // namespace
}  // namespace ffl
