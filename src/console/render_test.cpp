#include "console/render.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/keys.h"
#include "testing/terminal_model.h"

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

// A terminal of exactly 80 x 25 that shows the blue screen, with the pen of a
// frame that last drew yellow on blue; `after` is the next screen. The
// display follows each frame, so a second diff() starts where the first left.
struct Terminal {
  Screen after = blue_screen();
  Display display{blue_screen(), {}, Pen{kYellow, kBlue}, true, true, {}};
  Pen& pen = display.pen;

  std::string diff() { return render(display, after); }
};

struct RenderDiff : ::testing::Test, Terminal {};

// One frame of a case: what changes before it is rendered, the bytes it must
// send and, where given, the pen they leave.
struct Frame {
  std::function<void(Terminal&)> change;
  std::string sent;
  std::optional<Pen> pen{};
};

// A case runs its frames in turn on a terminal of its own.
struct Case {
  std::string name;
  std::vector<Frame> frames;
};

void expect_frames(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Terminal t;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      const Frame& f = c.frames[i];
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      f.change(t);
      EXPECT_EQ(t.diff(), f.sent);
      if (f.pen) {
        EXPECT_EQ(t.pen.fg, f.pen->fg);
        EXPECT_EQ(t.pen.bg, f.pen->bg);
      }
    }
  }
}

const auto kNoChange = [](Terminal&) {};

TEST(AnsiColours, PcPaletteMapsOntoAnsiNumbers) {
  struct Row {
    int pc, fg, bg;
  };
  const Row rows[] = {
      {0, 30, 40},  {1, 34, 44},  {2, 32, 42},   {3, 36, 46},   {4, 31, 41},   {5, 35, 45},
      {6, 33, 43},  {7, 37, 47},  {8, 90, 100},  {9, 94, 104},  {10, 92, 102}, {11, 96, 106},
      {12, 91, 101}, {13, 95, 105}, {14, 93, 103}, {15, 97, 107},
      {kTerminalDefault, 39, 49},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ansi_foreground(r.pc), r.fg) << "PC colour " << r.pc;
    EXPECT_EQ(ansi_background(r.pc), r.bg) << "PC colour " << r.pc;
  }
}

TEST_F(RenderDiff, ChangedCellsAreReachedByTheShortestMoves) {
  expect_frames({
      {"OneCellInTheSameColoursIsAMoveAndTheCharacter",
       {{[](Terminal& t) { t.after.at(14, 34) = Cell{'X', kYellow, kBlue}; },
         // Then back to the cursor, which stayed at the top left.
         kEsc + "[14;34HX" + kEsc + "[H"}}},
      {"FollowingCellsNeedNoMoveAndCursorAfterThemNone",
       {{[](Terminal& t) {
           locate(t.after, 5, 10);
           write_text(t.after, "ABC");
         },
         kEsc + "[5;10HABC"}}},
      {"ShortGapIsWrittenAgainLongOneJumped",
       {{[](Terminal& t) {
           write_at(t.after, 3, 5, "A");
           write_at(t.after, 3, 7, "B");
           write_at(t.after, 3, 20, "C");
         },
         // One blank costs one byte; twelve take a move to the column.
         kEsc + "[3;5HA B" + kEsc + "[20GC"}}},
      {"ChangeRightWhereTheCursorStandsNeedsNoMove",
       {{[](Terminal& t) {
           locate(t.display.shown, 14, 34);
           locate(t.after, 14, 34);
           write_char(t.after, 'Z');
         },
         "Z"}}},
      // After column 80 the terminal is about to wrap; the next row is reached
      // by an explicit move, never by the wrap.
      {"LastColumnIsNeverFollowedWithoutAMove",
       {{[](Terminal& t) {
           write_at(t.after, 2, 80, "A");
           write_at(t.after, 3, 1, "B");
         },
         "\n" + kEsc + "[80GA" + kEsc + "[3HB"}}},
      // The cursor stood on the first of them already, and a carriage return
      // takes it back.
      {"ControlBytesInCellsBecomeQuestionMarks",
       {{[](Terminal& t) {
           t.after.at(1, 1).ch = '\x07';
           t.after.at(1, 2).ch = '\x1b';
           t.after.at(1, 3).ch = static_cast<char>(0xe9);
         },
         "???\r"}}},
      {"CursorMoveAlone", {{[](Terminal& t) { locate(t.after, 14, 10); }, kEsc + "[14;10H"}}},
      {"PendingWrapShowsTheCursorOnColumn80",
       {{[](Terminal& t) {
           write_at(t.after, 7, 79, "AB");
           ASSERT_EQ(t.after.col, kCols + 1);
         },
         kEsc + "[7;79HAB" + kEsc + "[7;80H"}}},
  });
}

TEST_F(RenderDiff, ColoursAreSentOnlyWhenTheyChange) {
  expect_frames({
      // Three line feeds from column 1 are shorter than a move. Only
      // foregrounds were sent: the background stays blue.
      {"ColourIsSentOnlyWhenItChanges",
       {{[](Terminal& t) {
           set_colours(t.after, kLightRed, kBlue);
           write_at(t.after, 4, 1, "RR");
           normal_colours(t.after);
           write_text(t.after, "Y");
           locate(t.after, 1, 1);
         },
         "\n\n\n" + kEsc + "[91mRR" + kEsc + "[93mY" + kEsc + "[H", Pen{kYellow, kBlue}}}},
      {"BothColoursChangingGoInOneSequence",
       {{[](Terminal& t) {
           t.pen = Pen{kLightGrey, kBlack};
           t.after.at(1, 1) = Cell{'Q', kYellow, kBlue};
         },
         // Back to column 1 and the cursor.
         kEsc + "[93;44mQ\r"}}},
      {"PenCarriesFromFrameToFrame",
       {{[](Terminal& t) {
           set_colours(t.after, kLightGreen, kBlue);
           write_at(t.after, 6, 1, "G");
         },
         kEsc + "[6H" + kEsc + "[92mG"},
        {[](Terminal& t) { write_text(t.after, "H"); }, "H"}}},
      {"BackgroundOnlyChange",
       {{[](Terminal& t) { t.after.at(9, 9) = Cell{' ', kYellow, kLightRed}; },
         kEsc + "[9;9H" + kEsc + "[101m " + kEsc + "[H"}}},
      {"BlankWhoseForegroundAloneChangedIsNotSent",
       {{[](Terminal& t) { t.after.at(8, 8).fg = kLightRed; }, ""},
        // Under a visible cursor a block shows it: the blank is written again.
        {[](Terminal& t) {
           locate(t.after, 8, 8);
           t.after.cursor_visible = true;
           t.after.fg = kLightRed;
         },
         kEsc + "[8;8H" + kEsc + "[91m \b" + kEsc + "[?25h"}}},
  });
}

// Rows 1 to 3 full of text and `kept` on row 10, then the three rows blanked.
std::function<void(Terminal&)> three_rows_erased(std::string kept) {
  return [kept](Terminal& t) {
    for (int r = 1; r <= 3; ++r) write_at(t.after, r, 1, std::string(kCols, '#'));
    write_at(t.after, 10, 1, kept);
    locate(t.after, 1, 1);
    t.diff();
    for (int r = 1; r <= 3; ++r) blank_row(t.after, r);
    locate(t.after, 1, 1);
  };
}

TEST_F(RenderDiff, ErasingAndClearingTakeTheShortestWay) {
  expect_frames({
      // Row 4: forty blanks in the middle, then six at the end of the row; row 5:
      // one letter, for which a blank is shortest.
      {"ErasingTakesTheShortestWay",
       {{[](Terminal& t) {
           Screen text = blue_screen();
           write_at(text, 4, 1, std::string(60, 'A'));
           write_at(text, 4, 70, "BBBBBB");
           write_at(text, 5, 1, "CDEFGHIJ");
           locate(text, 1, 1);
           t.after = text;
           t.diff();
           blank_field(t.after, 4, 11, 40);
           blank_field(t.after, 4, 70, 6);
           blank_field(t.after, 5, 8, 1);
           locate(t.after, 1, 1);
         },
         kEsc + "[4;11H" + kEsc + "[40X" + kEsc + "[70G" + kEsc + "[K" + kEsc + "[5;8H " + kEsc + "[H"}}},
      // Row 2 goes black, which the border (blue) beyond column 80 is not.
      {"LineEraseOnlyInTheBorderColourWhenABorderShows",
       {{[](Terminal& t) {
           t.display.fits_exactly = false;
           write_at(t.after, 2, 1, "XXXXXXXX");
           locate(t.after, 1, 1);
           t.diff();
           set_colours(t.after, kYellow, kBlack);
           blank_row(t.after, 2);
           locate(t.after, 1, 1);
         },
         "\n" + kEsc + "[40m" + kEsc + "[80X" + kEsc + "[H"}}},
      // A screen full of text, then a cleared one with a single word.
      {"ClearingWhenShorterThanTheDifference",
       {{[](Terminal& t) {
           for (int r = 1; r <= kRows; ++r) write_at(t.after, r, 1, std::string(kCols, '#'));
           locate(t.after, 1, 1);
           t.diff();
           clear_screen(t.after);
           write_at(t.after, 10, 10, "HELLO");
           locate(t.after, 1, 1);
         },
         kEsc + "[2J" + kEsc + "[10;10HHELLO" + kEsc + "[H"}}},
      // Three rows of text erased (14 bytes: three line erases, two line
      // feeds, home) while row 10 keeps its letters. The clearing writes them
      // again: 4 + 4 (nine rows down) + the letters + 3 (home).
      {"ClearingOnlyWhenStrictlyShorter", {{three_rows_erased("HE"), kEsc + "[2J" + kEsc + "[9BHE" + kEsc + "[H"}}},
      {"ATieGoesToTheDifference",
       {{three_rows_erased("HEL"),
         kEsc + "[K\n" + kEsc + "[K\n" + kEsc + "[K" + kEsc + "[H"}}},
  });
}

TEST_F(RenderDiff, WhatTheTerminalCannotShowIsNotSent) {
  expect_frames({
      {"SameScreenSendsNothing", {{kNoChange, "", Pen{kYellow, kBlue}}}},
      {"BorderAloneSendsNothingWhenNoBorderShows",
       {{[](Terminal& t) { t.after.border = kLightGreen; }, ""}}},
      {"CursorVisibilityOnlyWhenToggled",
       {{[](Terminal& t) { t.after.cursor_visible = true; }, kEsc + "[?25h"},
        {kNoChange, ""},
        {[](Terminal& t) { t.after.cursor_visible = false; }, kEsc + "[?25l"}}},
  });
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
  }
}

TEST(RenderFull, WithoutAPreviousScreenTheTerminalIsClearedAndTheCursorSet) {
  Display display;
  const Screen s = blue_screen();
  // The clearing paints the border area blue too; every cell is right then.
  EXPECT_EQ(render(display, s), kEsc + "[93;44m" + kEsc + "[2J" + kEsc + "[H" + kEsc + "[?25l" + kEsc + "[2 q");
  EXPECT_EQ(display.pen.fg, kYellow);
  EXPECT_EQ(display.pen.bg, kBlue);
}

TEST(RenderFull, BorderChangeRepaintsAroundTheScreen) {
  Display display{blue_screen(), {}, Pen{kYellow, kBlue}, true, false, {}};
  Screen after = blue_screen();
  after.border = kLightGreen;
  // Cleared in the border colour, then each row erased blue, a line feed
  // down between them, and back to the top left.
  std::string want = kEsc + "[102m" + kEsc + "[2J" + kEsc + "[44m" + kEsc + "[80X";
  for (int r = 2; r <= kRows; ++r) want += "\n" + kEsc + "[80X";
  EXPECT_EQ(render(display, after), want + kEsc + "[H");
}

TEST(RenderFull, MostCommonBackgroundIsClearedToWhenNoBorderShows) {
  Display display;
  display.fits_exactly = true;
  Screen s = blue_screen();
  s.border = kBlack;
  set_colours(s, kLightGrey, kBlack);
  write_at(s, 1, 1, "AB");
  locate(s, 1, 1);
  // Cleared in the colours of the blanks, yellow on blue, then the two grey
  // on black cells.
  EXPECT_EQ(render(display, s), kEsc + "[93;44m" + kEsc + "[2J" + kEsc + "[H" + kEsc + "[37;40mAB\r" + kEsc +
                                    "[?25l" + kEsc + "[2 q");
}

// A progress text drawn by clearing while the pen is still light red: the
// clearing takes the colours of the blanks, yellow on blue, so the blank the
// cursor moves on to after a typed character is right already.
TEST(RenderFull, ClearingAfterALightRedPenTakesTheColoursOfTheBlanks) {
  Screen full = blue_screen();
  for (int r = 1; r <= kRows; ++r) write_at(full, r, 1, std::string(60, '#'));
  set_colours(full, kLightRed, kBlue);
  write_at(full, 25, 70, "X");
  Display display;
  display.fits_exactly = true;
  render(display, full);
  ASSERT_EQ(display.pen.fg, kLightRed);

  Screen progress = blue_screen();
  set_colours(progress, kLightRed, kBlue);
  write_at(progress, 10, 25, "READING FILES");
  EXPECT_EQ(render(display, progress).substr(0, 9), kEsc + "[93m" + kEsc + "[2J");

  Screen entry = progress;
  blank_field(entry, 10, 25, 13);
  write_at(entry, 6, 4, "ENTER OWNER NAME: ");
  entry.cursor_visible = true;
  render(display, entry);
  write_char(entry, 'A');
  EXPECT_EQ(render(display, entry), "A");
}

// The blanks are written in their own foreground, yellow here.
TEST(RenderFull, WithoutBackgroundColourEraseEveryBlankIsASpace) {
  Display display;
  display.fits_exactly = true;
  display.caps = TerminalCaps{false, false, true, true};
  // The cursor is not known at first, and each row ends in column 80,
  // where it is lost again: every row is reached by a move of its own.
  std::string want = kEsc + "[2J" + kEsc + "[H" + kEsc + "[93;44m" + std::string(80, ' ');
  for (int r = 2; r <= kRows; ++r) want += kEsc + "[" + std::to_string(r) + "H" + std::string(80, ' ');
  EXPECT_EQ(render(display, blue_screen()), want + kEsc + "[H" + kEsc + "[?25l" + kEsc + "[2 q");

  // Erasing a word is writing blanks over it.
  Screen s = blue_screen();
  write_at(s, 3, 5, "WORD");
  locate(s, 1, 1);
  render(display, s);
  blank_field(s, 3, 5, 4);
  locate(s, 1, 1);
  EXPECT_EQ(render(display, s), kEsc + "[3;5H    " + kEsc + "[H");
}

TEST(RenderFull, KeysInLineEntrySendOnlyTheirEcho) {
  Screen s = blue_screen();
  write_at(s, 2, 10, " MAIN MENU");
  set_colours(s, kLightRed, kBlue);
  write_at(s, 14, 10, "ENTER SELECTION NUMBER: ");
  s.cursor_visible = true;
  Display display;
  display.fits_exactly = true;
  render(display, s);

  struct Step {
    int key;
    std::string sent;
  };
  // The pen was left in the entry's colours: an echo is the character itself,
  // a typed blank too; Backspace goes back, blanks the cell and goes back
  // again, and over a typed blank it only goes back.
  const Step steps[] = {{'1', "1"}, {' ', " "}, {'2', "2"}, {kBackspace, "\b \b"}, {kBackspace, "\b"},
                        {kBackspace, "\b \b"}};
  for (const Step& step : steps) {
    if (step.key == kBackspace) {
      --s.col;
      s.at(s.row, s.col) = Cell{' ', s.fg, s.bg};
    } else {
      write_char(s, static_cast<char>(step.key));
    }
    EXPECT_EQ(render(display, s), step.sent) << step.key;
  }
}

TEST(RenderTooSmall, PlainNoticeOnACleanScreen) {
  Display display{blue_screen(), {}, Pen{kYellow, kBlue}, true, false, {}};
  EXPECT_EQ(render_too_small(display, 80, 24),
            kEsc + "[0m" + kEsc + "[2J" + kEsc + "[1;1HTHE WINDOW IS 80 X 24; IT NEEDS 80 X 25" + kEsc +
                "[2;1HCTRL-C ENDS THE PROGRAM");
  // Whatever comes next must set its colours again and draw everything.
  EXPECT_EQ(display.pen.fg, -1);
  EXPECT_EQ(display.pen.bg, -1);
  EXPECT_FALSE(display.known);
}

// Columns first, as the window's size is said.
TEST(RenderTooSmall, TheNoticeNamesTheSizeTheWindowHasAndNeeds) {
  const struct {
    int cols, rows;
    const char* text;
  } cases[] = {
      {80, 24, "THE WINDOW IS 80 X 24; IT NEEDS 80 X 25"},
      {79, 25, "THE WINDOW IS 79 X 25; IT NEEDS 80 X 25"},
      {132, 9, "THE WINDOW IS 132 X 9; IT NEEDS 80 X 25"},
  };
  for (const auto& c : cases) EXPECT_EQ(too_small_text(c.cols, c.rows), c.text);
}

// The start-up clearing is in the terminal's own colours: only the texts
// written after the colours were set are yellow on blue.
TEST(RenderFull, TheColoursInForceAtStartUpAreTheTerminalsOwn) {
  Screen s;
  clear_screen(s);
  normal_colours(s);
  write_at(s, 7, 35, "WELCOME TO ");
  Display display;
  display.fits_exactly = true;
  EXPECT_EQ(render(display, s), kEsc + "[39;49m" + kEsc + "[2J" + kEsc + "[7;35H" + kEsc + "[93;44mWELCOME TO " +
                                    kEsc + "[?25h" + kEsc + "[4 q");
}

// tmux keeps only the background of an erased blank, and a block cursor
// there would show the terminal's own foreground. The blank under the cursor
// is written, with the erased ones after it, so that the next keys' echoes
// are one byte each again.
TEST(RenderFull, WhereAnEraseKeepsOnlyTheBackgroundTheBlankUnderTheCursorIsWritten) {
  Screen s = blue_screen();
  s.cursor_visible = true;
  locate(s, 14, 34);
  // Where the erase keeps the foreground, the clearing leaves it right.
  Display keeps;
  keeps.fits_exactly = true;
  EXPECT_EQ(render(keeps, s), kEsc + "[93;44m" + kEsc + "[2J" + kEsc + "[14;34H" + kEsc + "[?25h" + kEsc + "[2 q");
  Display display;
  display.fits_exactly = true;
  display.caps.erase_keeps_foreground = false;
  EXPECT_EQ(render(display, s), kEsc + "[93;44m" + kEsc + "[2J" + kEsc + "[14;34H" + std::string(47, ' ') + kEsc +
                                    "[14;34H" + kEsc + "[?25h" + kEsc + "[2 q");
  write_char(s, 'A');
  EXPECT_EQ(render(display, s), "A");
  // Erased in the terminal's own colours, a blank is right on every terminal.
  Screen plain;
  clear_screen(plain);
  Display other;
  other.fits_exactly = true;
  other.caps.erase_keeps_foreground = false;
  EXPECT_EQ(render(other, plain), kEsc + "[39;49m" + kEsc + "[2J" + kEsc + "[H" + kEsc + "[?25h" + kEsc + "[4 q");
}

TEST(RenderFull, ATerminalWithoutCursorShapesGetsNone) {
  Display display;
  display.fits_exactly = true;
  display.caps.cursor_shapes = false;
  Screen s = blue_screen();
  EXPECT_EQ(render(display, s), kEsc + "[93;44m" + kEsc + "[2J" + kEsc + "[H" + kEsc + "[?25l");
  set_cursor_shape(s, 6, 7);
  EXPECT_EQ(render(display, s), "");
}

// Random screens of the kind the program draws: a cleared background, runs
// of text in the colour pairs in use, blanks in other backgrounds, any cursor.
struct ScreenMaker {
  std::mt19937 rng;

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  void colours(Screen& s) {
    static constexpr int kPairs[][2] = {{kYellow, kBlue}, {kLightRed, kBlue}, {kLightGreen, kBlue},
                                        {kLightGrey, kBlack}, {15, 4}, {kBlack, kLightGrey}};
    const auto& p = kPairs[pick(0, 5)];
    set_colours(s, p[0], p[1]);
  }

  void text(Screen& s, int runs) {
    static constexpr char kChars[] = "AB9.-' ";
    for (int i = 0; i < runs; ++i) {
      colours(s);
      locate(s, pick(1, kRows), pick(1, kCols));
      // Past column 80 a run wraps, and on row 25 scrolls the screen.
      for (int k = pick(1, 30); k > 0; --k) write_char(s, kChars[pick(0, 6)]);
    }
  }

  void cursor(Screen& s) {
    locate(s, pick(1, kRows), 1);
    s.col = pick(1, kCols + 1);
    s.cursor_visible = pick(0, 1) == 1;
    static constexpr int kShapes[][2] = {{1, 25}, {6, 7}, {2, 28}, {1, 31}};
    const auto& shape = kShapes[pick(0, 3)];
    set_cursor_shape(s, shape[0], shape[1]);
    colours(s);
  }

  Screen fresh() {
    Screen s;
    // Now and then in the terminal's own colours, as at start-up.
    if (pick(0, 3) != 0) colours(s);
    clear_screen(s);
    s.border = static_cast<std::uint8_t>(pick(0, 2) == 0 ? kBlack : pick(0, 1) == 0 ? kBlue : kLightGreen);
    text(s, pick(0, 15));
    cursor(s);
    return s;
  }

  Screen change(const Screen& a) {
    Screen b = a;
    switch (pick(0, 5)) {
      case 0:
        text(b, pick(1, 3));
        break;
      case 1:
        for (int k = pick(1, 4); k > 0; --k) {
          colours(b);
          blank_field(b, pick(1, kRows), pick(1, kCols), pick(1, 50));
        }
        break;
      case 2:
        colours(b);
        blank_row(b, pick(1, kRows));
        break;
      case 3:
        b = fresh();
        break;
      case 4:
        colours(b);
        clear_screen(b);
        text(b, pick(0, 3));
        break;
      default:
        b.border = static_cast<std::uint8_t>(pick(0, 15));
        break;
    }
    if (pick(0, 2) != 0) cursor(b);
    return b;
  }
};

// Whatever the terminal showed, the bytes of a frame leave it showing the new
// screen exactly: characters, colours, border area, cursor. Chains of frames
// on one terminal, at exactly 80 x 25 and in a larger window.
// With background-colour erase and without it (as GNU screen declares), and
// with an erase that keeps the background only (tmux's, whatever TERM says).
TEST(RenderProperty, EveryFrameLeavesTheTerminalShowingItsScreen) {
  struct Size {
    int rows, cols;
  };
  const TerminalCaps kinds[] = {TerminalCaps{}, TerminalCaps{false, false, true, true},
                                TerminalCaps{true, true, true, true, false},
                                TerminalCaps{true, true, true, true, true, false}};
  for (const TerminalCaps& caps : kinds) {
  for (const Size size : {Size{kRows, kCols}, Size{30, 100}}) {
    ScreenMaker make{std::mt19937(20261222u)};
    for (int chain = 0; chain < 1000; ++chain) {
      testing::TerminalModel term = testing::make_terminal(size.rows, size.cols, caps);
      Display display;
      display.caps = caps;
      display.fits_exactly = size.cols == kCols && size.rows == kRows;
      Screen screen = make.fresh();
      for (int frame = 0; frame < 4; ++frame) {
        testing::apply(term, render(display, screen));
        ASSERT_EQ(testing::difference(term, screen), "")
            << size.cols << " x " << size.rows << (caps.bce ? "" : " without bce")
            << (caps.erase_keeps_foreground ? "" : ", erase keeps the background only") << ", chain " << chain
            << ", frame " << frame;
        // Drawn once, the same screen needs nothing more.
        ASSERT_EQ(render(display, screen), "");
        screen = make.change(screen);
      }
    }
  }
  }
}

}  // namespace
}  // namespace ffl
