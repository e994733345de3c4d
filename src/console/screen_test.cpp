/*
 * Drives the screen operations on a Screen held in memory and reads the outcome back from its
 * cells, colours and cursor. Every test starts on a blank yellow on blue screen with the cursor at
 * row 1, column 1, and expected positions count from 1 as the operations do. Reads often reach
 * past the text just written, so that a cell too many or too few shows up as well.
 */
#include "console/screen.h"
#include "testing/screen_text.h"

#include <gtest/gtest.h>

#include <string>

namespace ffl {
namespace {

struct ScreenTest : ::testing::Test {
  Screen s;
  void SetUp() override {
    // Colours come first because clearing fills with the colours in force; the other way round the
    // cells would keep kTerminalDefault.
    normal_colours(s);
    clear_screen(s);
  }
};

TEST_F(ScreenTest, ClearFillsWithBlanksInTheCurrentColoursAndHomesTheCursor) {
  write_at(s, 5, 5, "X");
  set_colours(s, kLightRed, kBlack);
  clear_screen(s);
  EXPECT_EQ(s.row, 1);
  EXPECT_EQ(s.col, 1);
  EXPECT_EQ(s.at(5, 5), (Cell{' ', kLightRed, kBlack}));
  // The far corner lies in the last copy: the filled rows double 1, 2, 4, 8, 16, and then only 9
  // more are copied.
  EXPECT_EQ(s.at(25, 80), (Cell{' ', kLightRed, kBlack}));
}

TEST_F(ScreenTest, WritingAdvancesTheCursorAndLineEndGoesToTheNextRow) {
  write_at(s, 3, 10, "ABC");
  EXPECT_EQ(s.col, 13);
  line_end(s);
  EXPECT_EQ(s.row, 4);
  EXPECT_EQ(s.col, 1);
  // Read from column 9, one before the text, so a blank is checked on either side.
  EXPECT_EQ(text_at(s, 3, 9, 5), " ABC ");
  EXPECT_EQ(s.at(3, 10).fg, kYellow);
  EXPECT_EQ(s.at(3, 10).bg, kBlue);
}

TEST_F(ScreenTest, TabToColumn) {
  const struct {
    int from_col, to_col;
    int row_after, col_after;
    const char* row_text_start;  // the start row from column 1
  } cases[] = {
      {15, 10, 6, 10, "XXXXXXXXXXXXXX"},  // right of it: next row
      {1, 10, 5, 10, "         "},         // 9 blanks
      {10, 10, 5, 10, "XXXXXXXXX"},        // exactly there: nothing
  };
  for (const auto& c : cases) {
    clear_screen(s);
    locate(s, 5, 1);
    // Leaves the cursor on from_col: 14 characters for 15, none for 1.
    for (int i = 1; i < c.from_col; ++i) write_char(s, 'X');
    tab_to(s, c.to_col);
    EXPECT_EQ(s.row, c.row_after) << c.from_col;
    EXPECT_EQ(s.col, c.col_after) << c.from_col;
    const std::string start = c.row_text_start;
    EXPECT_EQ(text_at(s, 5, 1, static_cast<int>(start.size())), start);
  }
}

TEST_F(ScreenTest, TabToColumnOneRightAfterALineEndDoesNothing) {
  write_at(s, 5, 3, "A");
  line_end(s);
  tab_to(s, 1);
  EXPECT_EQ(s.row, 6);
  EXPECT_EQ(s.col, 1);
}

TEST_F(ScreenTest, NumbersUseTheStandardFormat) {
  locate(s, 5, 1);
  write_text(s, "RECORD # ");
  write_number(s, 12);
  // A positive number takes a blank for its sign and one after it, so 12 fills columns 10 to 13
  // and the next number starts at 14.
  EXPECT_EQ(text_at(s, 5, 1, 13), "RECORD #  12 ");
  write_number(s, -3);
  EXPECT_EQ(text_at(s, 5, 14, 3), "-3 ");
}

TEST_F(ScreenTest, ColumnEightyWrapsOnlyWhenTheNextCharacterComes) {
  locate(s, 4, 79);
  write_text(s, "AB");
  EXPECT_EQ(s.row, 4);
  // 81 is the pending wrap: the row has not moved yet, so the line end below goes to row 5, not 6.
  EXPECT_EQ(s.col, 81);
  line_end(s);  // no empty row in between
  EXPECT_EQ(s.row, 5);
  EXPECT_EQ(s.col, 1);
  locate(s, 4, 80);
  write_text(s, "CD");
  EXPECT_EQ(s.at(4, 80).ch, 'C');
  EXPECT_EQ(s.at(5, 1).ch, 'D');
  EXPECT_EQ(s.col, 2);
}

// A long text: what fits on the row, then the rest from column 1.
TEST_F(ScreenTest, ALongTextWrapsPastColumnEighty) {
  // Ten cells are left from column 71, so A to J go in at once and K to P follow one by one on row
  // 8, ending at column 7.
  locate(s, 7, 71);
  write_text(s, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(text_at(s, 7, 71, 10), "ABCDEFGHIJ");
  EXPECT_EQ(text_at(s, 8, 1, 7), "KLMNOP ");
  EXPECT_EQ(s.col, 7);
}

TEST_F(ScreenTest, LineEndAndWrapOnTheLastRowScrollUp) {
  write_at(s, 1, 1, "TOP");
  write_at(s, 25, 1, "BOTTOM");
  line_end(s);
  EXPECT_EQ(s.row, 25);
  EXPECT_EQ(text_at(s, 24, 1, 6), "BOTTOM");
  EXPECT_EQ(text_at(s, 1, 1, 3), "   ");
  EXPECT_EQ(row_text(s, 25), std::string(80, ' '));
  EXPECT_EQ(s.at(25, 1).bg, kBlue);

  // Y fills the last cell without scrolling; Z then wraps, which moves Y up to row 24.
  locate(s, 25, 80);
  write_text(s, "YZ");
  EXPECT_EQ(s.at(24, 80).ch, 'Y');
  EXPECT_EQ(s.at(25, 1).ch, 'Z');
}

TEST_F(ScreenTest, BlankFieldWritesBlanksInTheCurrentColours) {
  write_at(s, 5, 1, "THIS IS FANTASY TEAM NUMBER:  12 ");
  set_colours(s, kLightRed, kBlue);
  // Columns 31 to 33 hold "12 ", so the label before them must survive.
  blank_field(s, 5, 31, 3);
  EXPECT_EQ(text_at(s, 5, 1, 34), "THIS IS FANTASY TEAM NUMBER:      ");
  EXPECT_EQ(s.at(5, 31).fg, kLightRed);
  EXPECT_EQ(s.col, 34);
}

// A field longer than what is left of its row goes on as writing would: on
// the next row, and on row 25 by scrolling the screen up.
TEST_F(ScreenTest, ABlankFieldPastTheRowWrapsAndScrolls) {
  write_at(s, 6, 1, std::string(kCols, 'X'));
  write_at(s, 7, 1, "ABCDEFGH");
  // Three blanks fit in columns 78 to 80; the other three wrap over ABC on row 7 and leave the
  // cursor on D.
  blank_field(s, 6, 78, 6);
  EXPECT_EQ(text_at(s, 6, 75, 6), "XXX   ");
  EXPECT_EQ(text_at(s, 7, 1, 8), "   DEFGH");
  EXPECT_EQ(s.row, 7);
  EXPECT_EQ(s.col, 4);

  write_at(s, 25, 1, std::string(kCols, 'Y'));
  blank_field(s, 25, 80, 2);
  EXPECT_EQ(text_at(s, 24, 79, 2), "Y ");
  EXPECT_EQ(text_at(s, 25, 1, 2), "  ");
  EXPECT_EQ(s.row, 25);
  EXPECT_EQ(s.col, 2);

  // A field that exactly fills the row leaves the wrap pending.
  blank_field(s, 3, 1, kCols);
  EXPECT_EQ(text_at(s, 3, 1, kCols), std::string(kCols, ' '));
  EXPECT_EQ(s.col, kCols + 1);
}

TEST_F(ScreenTest, ControlAndNonAsciiBytesNeverReachACell) {
  // Each byte takes one cell: the newline does not move the cursor, and the two bytes of the UTF-8
  // letter show as two question marks.
  write_at(s, 2, 1, std::string("A\x1b[31mB\x07\n\xc3\xa9", 11));
  EXPECT_EQ(text_at(s, 2, 1, 11), "A?[31mB????");
  for (int c = 1; c <= kCols; ++c) {
    const auto ch = static_cast<unsigned char>(s.at(2, c).ch);
    EXPECT_TRUE(ch >= 0x20 && ch < 0x7f);
  }
}

// Long texts go into the cells eight at a time: a byte at either edge of
// the printable range, at each place of a run of eight, shows as it must,
// and every cell around it keeps its character and the colours.
TEST_F(ScreenTest, EveryByteOfALongTextShowsPrintable) {
  const struct {
    char byte;
    char shown;
  } edges[] = {{'\x1f', '?'}, {' ', ' '}, {'~', '~'}, {'\x7f', '?'}, {'\x80', '?'}, {'\xff', '?'}};
  set_colours(s, kLightGreen, kBlack);
  for (const auto& e : edges) {
    // Twenty characters make two runs of eight and a tail of four. An unprintable byte at 10, say,
    // lets the first run go in whole and sends the rest through one at a time.
    for (std::size_t at = 0; at < 20; ++at) {
      std::string text = "ABCDEFGHIJKLMNOPQRST";
      text[at] = e.byte;
      write_at(s, 4, 3, text);
      std::string shown = "ABCDEFGHIJKLMNOPQRST";
      shown[at] = e.shown;
      ASSERT_EQ(text_at(s, 4, 3, 20), shown) << int(static_cast<unsigned char>(e.byte)) << " at " << at;
      for (int c = 3; c < 23; ++c) ASSERT_EQ(s.at(4, c).fg, kLightGreen) << c;
      for (int c = 3; c < 23; ++c) ASSERT_EQ(s.at(4, c).bg, kBlack) << c;
    }
  }
  EXPECT_EQ(s.at(4, 2), (Cell{' ', kYellow, kBlue}));
  EXPECT_EQ(s.at(4, 23), (Cell{' ', kYellow, kBlue}));
  EXPECT_EQ(s.col, 23);
}

TEST_F(ScreenTest, BorderChangesOnlyWhenGiven) {
  // Without a border argument the default of -1 applies, so the fixture's blue stays; kBlack is 0
  // and still counts as given.
  set_colours(s, kLightRed, kBlue);
  EXPECT_EQ(s.border, kBlue);
  set_colours(s, kYellow, kBlue, kBlack);
  EXPECT_EQ(s.border, kBlack);
}

}  // namespace
}  // namespace ffl
