/*
 * Runs each error handler on a fresh console with one scripted Enter and compares the screen
 * captured at its key wait with the expected rows. run_handler does the capture and expect_lines
 * the comparison. The main and print-menu handlers share the kExplained table and differ only in
 * the generic message. The telephone list handler has its own test, since it explains a single
 * code.
 */
#include "screens/error_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "testing/screen_text.h"
#include "testing/scripted_keys.h"

namespace ffl {
namespace {

using ErrorHandler = void (*)(Console&, int code);

// One text and the cell where it starts, rows and columns counted from 1. Trailing blanks in the
// text count towards the length compared.
struct Expected {
  int row, col;
  std::string text;
};

// The screen at the handler's key wait, or nothing when it did not wait.
struct HandlerRun {
  std::vector<Screen> waits;
  // Exactly one wait: two fail as well as none. Tests assert this before they read waits[0].
  bool waited() const { return waits.size() == 1; }
};

HandlerRun run_handler(ErrorHandler handler, int code) {
  Console con;
  // The handlers set no colours themselves, so the yellow on blue checked further down has to be
  // in place before the call.
  normal_colours(con.screen);
  std::vector<Screen> waits;
  // The script fills `waits` through the pointer while the handler runs, so both must stay alive
  // until it returns.
  testing::ScriptedKeys script{{kEnter}, &waits, nullptr, nullptr};
  con.io = testing::scripted_io(script);
  handler(con, code);
  // A key left over means that the handler returned without waiting for one.
  EXPECT_TRUE(script.keys.empty()) << "the handler should take exactly one key";
  return {waits};
}

// Checks from two sides: each listed text stands at its place, and no row beyond the listed ones
// holds anything. Each entry counts as one row, so entries must be on different rows and not
// blank. For code 53 they are rows 10, 11 and 13, which makes three; text on row 12 would make
// four and fail.
void expect_lines(const Screen& s, const std::vector<Expected>& lines, int code) {
  int written_rows = 0;
  for (const Expected& e : lines) {
    EXPECT_EQ(text_at(s, e.row, e.col, static_cast<int>(e.text.size())), e.text) << "code " << code << " row " << e.row;
    // Nothing stands before the text on its row.
    EXPECT_EQ(text_at(s, e.row, 1, e.col - 1), std::string(e.col - 1, ' ')) << "code " << code << " row " << e.row;
    ++written_rows;
  }
  int non_blank_rows = 0;
  for (int r = 1; r <= kRows; ++r) {
    if (row_text(s, r) != std::string(kCols, ' ')) ++non_blank_rows;
  }
  EXPECT_EQ(non_blank_rows, written_rows) << "code " << code;
}

const std::string kPress = "PRESS ANY KEY TO CONTINUE";

struct Explained {
  int code;
  std::vector<Expected> lines;
};

// The codes both the main and the print-menu handler explain in their own
// words: two lines from column 10 of rows 10 and 11, the rest from column 1,
// then an empty line and the prompt.
const std::vector<Explained> kExplained = {
    {53, {{10, 10, "THERE ARE NO FILES"}, {11, 10, "PLEASE USE OPTION 1 IN MAIN MENU"}, {13, 10, kPress}}},
    {24, {{10, 10, "CHECK TO SEE IF THE "}, {11, 10, "PRINTER IS OFF OR OUT OF PAPER"}, {13, 10, kPress}}},
    {27, {{10, 10, "CHECK TO SEE IF THE "}, {11, 10, "PRINTER IS OFF OR OUT OF PAPER"}, {13, 10, kPress}}},
    {25,
     {{10, 10, "CHECK TO SEE IF THE "},
      {11, 10, "PRINTER IS OFF OR OUT OF PAPER"},
      {12, 1, "OR CHECK TO SEE IF THE PRINTERCABLE IS OK"},
      {14, 10, kPress}}},
    {61,
     {{10, 10, "DISK IS FULL, YOU "},
      {11, 10, "NEED TO COPY THE FILES TO "},
      {12, 1, "ANOTHER FREE DISK,USE ONE THAT HAS"},
      {13, 1, "NO OTHER FILES ON IT TO PREVENT THIS PROBLEM"},
      {15, 10, kPress}}},
    {57,
     {{10, 10, "THERE IS NO PRINTER "},
      {11, 10, "YOU EITHER NEED TO HOOK "},
      {12, 1, "ONE UP OR FORGET ABOUT PRINTING "},
      {14, 10, kPress}}},
    {70,
     {{10, 10, "THE DISK IS WRITE PROTECTED"},
      {11, 10, "YOU NEED TO EITHER REMOVE "},
      {12, 1, "THE WRITE PROTECT STICKER OR USE A "},
      {13, 1, "DIFFERENT DISK TO PREVENT THIS PROBLEM "},
      {14, 1, "AND TO BE ABLE TO USE THIS PROGRAM "},
      {16, 10, kPress}}},
    {71,
     {{10, 10, "THE DISK DOOR IS OPEN "},
      {11, 10, "YOU NEED TO EITHER CLOSE"},
      {12, 1, "THE DOOR OR NOT TRY TO WRITE TO "},
      {13, 1, "THE DISK TO PREVENT THIS PROBLEM "},
      {15, 10, kPress}}},
};

void expect_explained(ErrorHandler handler) {
  for (const Explained& c : kExplained) {
    const HandlerRun run = run_handler(handler, c.code);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(run.waited()) << c.code;
    expect_lines(run.waits[0], c.lines, c.code);
  }
}

// The number comes with a blank on both sides, so 62 reads "NUMBER  62 " with two blanks before
// it. The number line makes this message three lines long, which moves the prompt to row 14.
TEST(MainErrorHandler, ExplainsEachCodeWithItsLines) {
  expect_explained(main_error_handler);
  // Any other code: the generic message, which shows the code.
  const Explained generic[] = {
      {62,
       {{10, 10, "THIS IS THE ERROR CODE NUMBER  62 "},
        {11, 10, "AN ERROR HAS OCCURED"},
        {12, 1, "PLEASE CHECK WHAT YOU DID AND TRY NOT TO REPEAT IT"},
        {14, 10, kPress}}},
      {9,
       {{10, 10, "THIS IS THE ERROR CODE NUMBER  9 "},
        {11, 10, "AN ERROR HAS OCCURED"},
        {12, 1, "PLEASE CHECK WHAT YOU DID AND TRY NOT TO REPEAT IT"},
        {14, 10, kPress}}},
  };
  for (const auto& c : generic) {
    const HandlerRun run = run_handler(main_error_handler, c.code);
    ASSERT_TRUE(run.waited()) << c.code;
    expect_lines(run.waits[0], c.lines, c.code);
  }
}

TEST(MainErrorHandler, KeepsTheTrailingBlanksOfItsLines) {
  const HandlerRun run = run_handler(main_error_handler, 70);
  // The fifth line of this message is on row 14 and has 35 characters with its closing blank;
  // reading 36 takes in the cell after it.
  EXPECT_EQ(text_at(run.waits[0], 14, 1, 36), "AND TO BE ABLE TO USE THIS PROGRAM  ");
  EXPECT_EQ(run.waits[0].at(10, 10).fg, kYellow);
  EXPECT_EQ(run.waits[0].at(10, 10).bg, kBlue);
}

TEST(PrintMenuErrorHandler, SameTextsButTheGenericMessageHidesTheCode) {
  expect_explained(print_menu_error_handler);
  // Without the number line the message has two lines: the second starts at column 1 of row 11,
  // and the prompt moves up to row 13.
  const HandlerRun run = run_handler(print_menu_error_handler, 62);
  ASSERT_TRUE(run.waited());
  expect_lines(run.waits[0],
               {{10, 10, "AN ERROR HAS OCCURED"},
                {11, 1, "PLEASE CHECK WHAT YOU DID AND TRY NOT TO REPEAT IT"},
                {13, 10, kPress}},
               62);
}

TEST(TelephoneListErrorHandler, NoFilesAndEverythingElse) {
  const HandlerRun missing = run_handler(telephone_list_error_handler, 53);
  ASSERT_TRUE(missing.waited());
  // The prompt is the third line of this message, so it follows on row 12 with no empty row
  // between.
  expect_lines(missing.waits[0],
               {{10, 10, "THERE ARE NO FILES"}, {11, 10, "PLEASE USE OPTION 1 IN MAIN MENU"}, {12, 10, kPress}}, 53);

  // Any other code: the two generic lines, with a key wait so they can be read.
  for (int code : {62, 24, 61}) {
    // Codes 24 and 61 have explanations under the other handlers; here they get the same generic
    // lines as 62.
    const HandlerRun other = run_handler(telephone_list_error_handler, code);
    ASSERT_TRUE(other.waited());
    expect_lines(other.waits[0],
                 {{10, 10, "AN ERROR HAS OCCURED"},
                  {11, 1, "PLEASE CHECK WHAT YOU DID AND TRY NOT TO REPEAT IT"},
                  {13, 10, kPress}},
                 code);
  }
}

}  // namespace
}  // namespace ffl
