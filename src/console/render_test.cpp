#include "console/render.h"

#include <gtest/gtest.h>

#include <string>

namespace ffl {
namespace {

const std::string kEsc = "\x1b";

// A cleared yellow-on-blue screen, cursor at the top left, hidden, block shaped.
Screen blue_screen() {
  Screen s;
  normal_colours(s);
  clear_screen(s);
  s.cursor_visible = false;
  set_cursor_shape(s, 1, 25);
  return s;
}

// Two screens that the terminal moves between, with the pen of a frame that
// last drew yellow on blue.
struct RenderDiff : ::testing::Test {
  Screen before = blue_screen();
  Screen after = blue_screen();
  Pen pen{kYellow, kBlue};

  std::string diff() { return render(&before, after, pen); }
};

TEST(AnsiColours, PcPaletteMapsOntoAnsiNumbers) {
  struct Row {
    int pc, fg, bg;
  };
  const Row rows[] = {
      {0, 30, 40},  {1, 34, 44},  {2, 32, 42},   {3, 36, 46},   {4, 31, 41},   {5, 35, 45},
      {6, 33, 43},  {7, 37, 47},  {8, 90, 100},  {9, 94, 104},  {10, 92, 102}, {11, 96, 106},
      {12, 91, 101}, {13, 95, 105}, {14, 93, 103}, {15, 97, 107},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ansi_foreground(r.pc), r.fg) << "PC colour " << r.pc;
    EXPECT_EQ(ansi_background(r.pc), r.bg) << "PC colour " << r.pc;
  }
}

TEST_F(RenderDiff, SameScreenSendsNothing) {
  EXPECT_EQ(diff(), "");
  EXPECT_EQ(pen.fg, kYellow);
  EXPECT_EQ(pen.bg, kBlue);
}

TEST_F(RenderDiff, OneCellInTheSameColoursIsAMoveAndTheCharacter) {
  after.at(14, 34) = Cell{'X', kYellow, kBlue};
  // Then back to the cursor, which stayed at the top left.
  EXPECT_EQ(diff(), kEsc + "[14;34HX" + kEsc + "[1;1H");
}

TEST_F(RenderDiff, FollowingCellsNeedNoMoveAndCursorAfterThemNone) {
  locate(after, 5, 10);
  write_text(after, "ABC");
  EXPECT_EQ(diff(), kEsc + "[5;10HABC");
}

TEST_F(RenderDiff, GapBetweenChangesTakesAMove) {
  write_at(after, 3, 5, "A");
  write_at(after, 3, 7, "B");
  EXPECT_EQ(diff(), kEsc + "[3;5HA" + kEsc + "[3;7HB");
}

TEST_F(RenderDiff, ChangeRightWhereTheCursorStandsNeedsNoMove) {
  locate(before, 14, 34);
  locate(after, 14, 34);
  write_char(after, 'Z');
  EXPECT_EQ(diff(), "Z");
}

TEST_F(RenderDiff, LastColumnIsNeverFollowedWithoutAMove) {
  // After column 80 the terminal is about to wrap; the next row is reached
  // by an explicit move, never by the wrap.
  write_at(after, 2, 80, "A");
  write_at(after, 3, 1, "B");
  EXPECT_EQ(diff(), kEsc + "[2;80HA" + kEsc + "[3;1HB");
}

TEST_F(RenderDiff, ColourIsSentOnlyWhenItChanges) {
  set_colours(after, kLightRed, kBlue);
  write_at(after, 4, 1, "RR");
  normal_colours(after);
  write_text(after, "Y");
  locate(after, 1, 1);
  EXPECT_EQ(diff(), kEsc + "[4;1H" + kEsc + "[91mRR" + kEsc + "[93mY" + kEsc + "[1;1H");
  EXPECT_EQ(pen.fg, kYellow);
}

TEST_F(RenderDiff, BothColoursChangingGoInOneSequence) {
  pen = Pen{kLightGrey, kBlack};
  after.at(1, 1) = Cell{'Q', kYellow, kBlue};
  EXPECT_EQ(diff(), kEsc + "[93;44mQ" + kEsc + "[1;1H");
}

TEST_F(RenderDiff, PenCarriesFromFrameToFrame) {
  set_colours(after, kLightGreen, kBlue);
  write_at(after, 6, 1, "G");
  EXPECT_EQ(diff(), kEsc + "[6;1H" + kEsc + "[92mG");
  before = after;
  write_text(after, "H");
  EXPECT_EQ(diff(), "H");
}

TEST_F(RenderDiff, BackgroundOnlyChange) {
  after.at(9, 9) = Cell{' ', kYellow, kLightRed};
  EXPECT_EQ(diff(), kEsc + "[9;9H" + kEsc + "[101m " + kEsc + "[1;1H");
}

TEST_F(RenderDiff, ControlBytesInCellsBecomeQuestionMarks) {
  after.at(1, 1).ch = '\x07';
  after.at(1, 2).ch = '\x1b';
  after.at(1, 3).ch = static_cast<char>(0xe9);
  // The cursor stood on the first of them already.
  EXPECT_EQ(diff(), "???" + kEsc + "[1;1H");
}

TEST_F(RenderDiff, CursorMoveAlone) {
  locate(after, 14, 10);
  EXPECT_EQ(diff(), kEsc + "[14;10H");
}

TEST_F(RenderDiff, PendingWrapShowsTheCursorOnColumn80) {
  write_at(after, 7, 79, "AB");
  ASSERT_EQ(after.col, kCols + 1);
  EXPECT_EQ(diff(), kEsc + "[7;79HAB" + kEsc + "[7;80H");
}

TEST_F(RenderDiff, CursorVisibilityOnlyWhenToggled) {
  after.cursor_visible = true;
  EXPECT_EQ(diff(), kEsc + "[?25h");
  before = after;
  EXPECT_EQ(diff(), "");
  after.cursor_visible = false;
  EXPECT_EQ(diff(), kEsc + "[?25l");
}

TEST_F(RenderDiff, CursorShapeOnlyWhenItChangesKind) {
  struct Shape {
    int top, bottom;
    std::string sent;
  };
  // Every tall scan-line pair is the same block; the PC's low pair an underline.
  const Shape shapes[] = {
      {2, 28, ""}, {1, 31, ""}, {6, 7, kEsc + "[4 q"}, {1, 25, kEsc + "[2 q"},
  };
  for (const Shape& sh : shapes) {
    set_cursor_shape(after, sh.top, sh.bottom);
    EXPECT_EQ(diff(), sh.sent) << sh.top << "-" << sh.bottom;
    before = after;
  }
}

// A full repaint of a blue screen, worked out cell by cell.
std::string full_blue_frame(const std::string& cursor) {
  std::string want = kEsc + "[0;44m" + kEsc + "[2J";
  for (int r = 1; r <= kRows; ++r) {
    want += kEsc + "[" + std::to_string(r) + ";1H";
    if (r == 1) want += kEsc + "[93m";  // the background is blue already
    want += std::string(kCols, ' ');
  }
  return want + cursor;
}

TEST(RenderFull, WithoutAPreviousScreenEverythingIsSent) {
  Pen pen;
  const Screen s = blue_screen();
  const std::string cursor = kEsc + "[1;1H" + kEsc + "[?25l" + kEsc + "[2 q";
  EXPECT_EQ(render(nullptr, s, pen), full_blue_frame(cursor));
  EXPECT_EQ(pen.fg, kYellow);
  EXPECT_EQ(pen.bg, kBlue);
}

TEST(RenderFull, BorderChangeRepaintsAroundTheScreen) {
  Pen pen{kYellow, kBlue};
  Screen before = blue_screen();
  Screen after = blue_screen();
  after.border = kLightGreen;
  const std::string out = render(&before, after, pen);
  EXPECT_EQ(out.rfind(kEsc + "[0;102m" + kEsc + "[2J", 0), 0u);
  // Every cell is painted again, over the border colour.
  EXPECT_EQ(out.find(kEsc + "[1;1H" + kEsc + "[93;44m" + std::string(kCols, ' ') + kEsc + "[2;1H"),
            std::string(kEsc + "[0;102m" + kEsc + "[2J").size());
  const std::string last_row = kEsc + "[25;1H" + std::string(kCols, ' ') + kEsc + "[1;1H";
  EXPECT_NE(out.find(last_row), std::string::npos);
}

TEST(RenderFull, KeyPressInLineEntryIsTinyBesideAFullRepaint) {
  Screen s = blue_screen();
  write_at(s, 2, 10, " MAIN MENU");
  set_colours(s, kLightRed, kBlue);
  write_at(s, 14, 10, "ENTER SELECTION NUMBER: ");
  s.cursor_visible = true;
  Pen pen;
  const std::string full = render(nullptr, s, pen);

  Screen typed = s;
  write_char(typed, '1');
  const std::string key = render(&s, typed, pen);
  // The last cell of the repaint was yellow; the cursor already stands there.
  EXPECT_EQ(key, kEsc + "[91m1");
  EXPECT_GT(full.size(), 2000u);

  Screen typed2 = typed;
  write_char(typed2, '2');
  EXPECT_EQ(render(&typed, typed2, pen), "2");
}

TEST(RenderTooSmall, PlainNoticeOnACleanScreen) {
  Pen pen{kYellow, kBlue};
  EXPECT_EQ(render_too_small(pen),
            kEsc + "[0m" + kEsc + "[2J" + kEsc + "[1;1HPLEASE MAKE THE WINDOW AT LEAST 80 X 25" +
                kEsc + "[2;1HCTRL-C ENDS THE PROGRAM");
  // Whatever comes next must set its colours again.
  EXPECT_EQ(pen.fg, -1);
  EXPECT_EQ(pen.bg, -1);
}

}  // namespace
}  // namespace ffl
