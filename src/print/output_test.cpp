/*
 * Drives LineOutput through its public functions and compares what arrives, byte for byte in
 * PRINTER.TXT or row by row on an in-memory screen. Printer lines gather in the output's job and
 * reach the file through close_output, so printed text is read back after that call. The printer
 * output keeps a pointer to its DataDir, and the screen output one to its Console, so each test
 * declares those first and they outlive the output. Where a test passes a FileFaults hook, it
 * counts the storage steps or makes a chosen one fail.
 */
#include "print/output.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <cerrno>
#include <set>
#include <string>

#include "console/screen.h"
#include "errors/errors.h"
#include "testing/failure_code.h"
#include "testing/file_faults.h"
#include "testing/temp_folder.h"
#include "testing/screen_text.h"

namespace ffl {
namespace {

using Folder = testing::TempFolder;

using testing::code_of;

TEST(PrinterOutput, AppendsLinesEndedByLineFeeds) {
  Folder folder;
  folder.put("PRINTER.TXT", "EARLIER\n");
  const DataDir dir{folder.path};
  LineOutput out = printer_output(dir);
  print_text(out, "  TITLE");
  // The comma counts as a position, so the last field has seven before its sign: -1234 becomes two
  // blanks, "1,234" and "-". "DF" is padded to the four columns of its text field.
  print_line(out, R"(## \  \ ###,###-)", {5, "DF", -1234});
  empty_line(out, 2);
  print_text(out, "");
  close_output(out);
  // Four line feeds follow the sign: the line's own, two from empty_line and one from the empty
  // text, which still counts as a line.
  EXPECT_EQ(folder.get("PRINTER.TXT"), "EARLIER\n  TITLE\n 5 DF     1,234-\n\n\n\n");
}

// One printout after the other, the first abandoned without a close, like
// pages on continuous paper.
TEST(PrinterOutput, PrintoutsFollowEachOther) {
  Folder folder;
  const DataDir dir{folder.path};
  {
    LineOutput out = printer_output(dir);
    print_text(out, "FIRST");
  }
  LineOutput out = printer_output(dir);
  print_text(out, "SECOND");
  close_output(out);
  EXPECT_EQ(folder.get("PRINTER.TXT"), "FIRST\nSECOND\n");
}

TEST(PrinterOutput, NothingPrintedOpensNoPrinter) {
  Folder folder;
  FileFaults faults;
  const DataDir dir{folder.path, testing::hook(&faults)};
  LineOutput out = printer_output(dir);
  // A line count alone is not a printout: close_output looks for an open file, text or page
  // breaks, and finds none of them here.
  out.line_count = 10;
  close_output(out);
  // Zero steps shows that neither making the output nor closing it tried to open the file; the
  // empty folder shows that nothing was created.
  EXPECT_EQ(faults.steps, 0);
  EXPECT_EQ(folder.names(), std::set<std::string>{});
}

// No control byte from a name or a date reaches the paper.
TEST(PrinterOutput, ControlCharactersArePrintedAsQuestionMarks) {
  Folder folder;
  const DataDir dir{folder.path};
  LineOutput out = printer_output(dir);
  // The template is filled first and the bytes replaced afterwards, one for one, so the five bytes
  // still take five of the six columns and one blank pads the field.
  print_line(out, R"(\    \)", {"A\fB\x1b\xe9"});
  close_output(out);
  EXPECT_EQ(folder.get("PRINTER.TXT"), "A?B?? \n");
}

TEST(PageFeed, FeedsUpToTheEndOfThePage) {
  const struct {
    int line_count;
    // The fill is 67 minus the count, but never below 0: 62 gives 5, and 80 gives 0 rather than
    // -13.
    std::size_t empty_lines;
  } cases[] = {{62, 5}, {0, 67}, {66, 1}, {67, 0}, {80, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("line count " + std::to_string(c.line_count));
    Folder folder;
    const DataDir dir{folder.path};
    LineOutput out = printer_output(dir);
    print_text(out, "X");
    // Set by hand because printing "X" leaves the count alone; page_feed sees just the number the
    // report keeps.
    out.line_count = c.line_count;
    page_feed(out);
    close_output(out);
    // The break lies after the two bytes "X\n", so the empty lines come behind the text, when
    // close_output lays out the job.
    EXPECT_EQ(folder.get("PRINTER.TXT"), "X\n" + std::string(c.empty_lines, '\n'));
    EXPECT_EQ(out.line_count, 0);
  }
}

// Steps: the open, one write per line, the close. Any failed open is "no
// printer"; later the disk's own trouble is told.
TEST(PrinterOutput, AFailedStepEndsThePrintout) {
  const struct {
    int at, err, code;
    std::string_view left;
  } cases[] = {
      {1, ENOENT, kNoPrinter, "EARLIER\n"},
      {1, EACCES, kNoPrinter, "EARLIER\n"},
      {1, EROFS, kNoPrinter, "EARLIER\n"},
      {1, ENOSPC, kNoPrinter, "EARLIER\n"},
      {2, ENOSPC, kDiskFull, "EARLIER\n"},
      {3, EROFS, kWriteProtected, "EARLIER\nA\n"},
      {3, ENOSPC, kDiskFull, "EARLIER\nA\n"},
      {4, ENOSPC, kDiskFull, "EARLIER\nA\nB\n"},
      {5, EROFS, kWriteProtected, "EARLIER\nA\nB\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.at) + ", errno " + std::to_string(c.err));
    Folder folder;
    folder.put("PRINTER.TXT", "EARLIER\n");
    FileFaults faults{c.at, c.err};
    const DataDir dir{folder.path, testing::hook(&faults)};
    EXPECT_EQ(code_of([&] {
                LineOutput out = printer_output(dir);
                print_text(out, "A");
                print_text(out, "B");
                out.line_count = 66;
                page_feed(out);
                close_output(out);
              }),
              c.code);
    EXPECT_EQ(folder.get("PRINTER.TXT"), c.left);
  }
}

TEST(PrinterOutput, AMissingFolderIsNoPrinter) {
  Folder folder;
  const DataDir dir{folder / "gone"};
  LineOutput out = printer_output(dir);
  // The first line opens the file, so the failure comes from print_text and not from close_output.
  // Making the output above must not throw, as it stands outside code_of.
  EXPECT_EQ(code_of([&] { print_text(out, "A"); }), kNoPrinter);
}

// A failure unwinding through the report leaves no printer open.
TEST(PrinterOutput, TheFileIsClosedAfterAFailure) {
  Folder folder;
  FileFaults faults{3, ENOSPC};
  const DataDir dir{folder.path, testing::hook(&faults)};
  int fd = -1;
  EXPECT_EQ(code_of([&] {
              LineOutput out = printer_output(dir);
              print_text(out, "A");
              fd = std::get<Printer>(out.sink).file->fd;
              print_text(out, "B");
            }),
            kDiskFull);
  ASSERT_GE(fd, 0);
  errno = 0;
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
  EXPECT_EQ(errno, EBADF);
}

TEST(ScreenOutput, LinesGoToTheCursor) {
  Console con;
  clear_screen(con.screen);
  locate(con.screen, 4, 1);
  LineOutput out = screen_output(con);
  print_text(out, "OWNR");
  // The text field is four wide, so "SMITHSON" is cut to "SMIT" and the line takes 10 columns,
  // leaving 70 blank.
  print_line(out, R"(## \\ \  \)", {7, "QB", "SMITHSON"});
  empty_line(out);
  print_text(out, "END");
  close_output(out);
  EXPECT_EQ(row_text(con.screen, 4), "OWNR" + std::string(76, ' '));
  EXPECT_EQ(row_text(con.screen, 5), " 7 QB SMIT" + std::string(70, ' '));
  EXPECT_EQ(row_text(con.screen, 6), std::string(80, ' '));
  EXPECT_EQ(row_text(con.screen, 7), "END" + std::string(77, ' '));
  // Four line ends from row 4 leave the cursor at the start of row 8; close_output adds none,
  // since a screen has no job to hand over.
  EXPECT_EQ(con.screen.row, 8);
  EXPECT_EQ(con.screen.col, 1);
  EXPECT_EQ(out.line_count, 0);
}

}  // namespace
}  // namespace ffl
