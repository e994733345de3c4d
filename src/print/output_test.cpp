#include "print/output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>

#include <csignal>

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

// One printout after the other, like pages on continuous paper; one
// abandoned without a close prints nothing.
TEST(PrinterOutput, PrintoutsFollowEachOther) {
  Folder folder;
  const DataDir dir{folder.path};
  for (const char* line : {"FIRST", "SECOND"}) {
    LineOutput out = printer_output(dir);
    print_text(out, line);
    close_output(out);
  }
  {
    LineOutput out = printer_output(dir);
    print_text(out, "ABANDONED");
  }
  EXPECT_EQ(folder.get("PRINTER.TXT"), "FIRST\nSECOND\n");
}

// The printer keeps a folder of its own: one made for the call alone is
// gone by the time the lines come (AddressSanitizer tells a kept pointer).
TEST(PrinterOutput, AFolderMadeForTheCallAloneStillServes) {
  Folder folder;
  LineOutput out = printer_output(DataDir{folder.path});
  print_text(out, "LINE");
  close_output(out);
  EXPECT_EQ(folder.get("PRINTER.TXT"), "LINE\n");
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

// The printer's steps: with the first line, the stat of its name, the open
// and the stat of the opened file (1-3); at the end, the append of the
// whole printout: the file's stat, one write, the flush and the close
// (4-7). Any failure to open is "no printer"; later the disk's own trouble
// is told, and the file is cut back (one step more) to be byte for byte
// what it was before the report.
TEST(PrinterOutput, AFailedStepEndsThePrintout) {
  const struct {
    int at, err, code, steps;
  } cases[] = {
      {1, EIO, kNoPrinter, 1},          {1, EACCES, kNoPrinter, 1},     {2, ENOENT, kNoPrinter, 2},
      {2, EACCES, kNoPrinter, 2},       {2, EROFS, kNoPrinter, 2},      {2, ENOSPC, kNoPrinter, 2},
      {3, EIO, kNoPrinter, 3},          {4, EIO, kPrinterFault, 4},     {5, ENOSPC, kDiskFull, 6},
      {5, EROFS, kWriteProtected, 6},   {5, EIO, kPrinterFault, 6},     {6, EIO, kPrinterFault, 7},
      {6, ENOSPC, kDiskFull, 7},        {7, EROFS, kWriteProtected, 8}, {7, EIO, kPrinterFault, 8},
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
    EXPECT_EQ(folder.get("PRINTER.TXT"), "EARLIER\n");
    EXPECT_EQ(faults.steps, c.steps);
  }
}

// A write that the disk takes only in part, then refuses: what it took is
// cut off again.
TEST(PrinterOutput, APartWrittenPrintoutIsCutOff) {
  Folder folder;
  folder.put("PRINTER.TXT", "EARLIER\n");
  // A file size limit below the printout's end makes the write short, then
  // fails the rest with EFBIG; the signal it sends is ignored for the test.
  const std::string line(100, 'X');
  struct rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  void (*old_handler)(int) = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit low = old;
  low.rlim_cur = 8 + 150;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
  const DataDir dir{folder.path};
  const int code = code_of([&] {
    LineOutput out = printer_output(dir);
    print_text(out, line);
    print_text(out, line);
    close_output(out);
  });
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(code, kDiskFull);
  EXPECT_EQ(folder.get("PRINTER.TXT"), "EARLIER\n");
}

TEST(PrinterOutput, AMissingFolderIsNoPrinter) {
  Folder folder;
  const DataDir dir{folder / "gone"};
  LineOutput out = printer_output(dir);
  // The first line opens the file, so the failure comes from print_text and not from close_output.
  // Making the output above must not throw, as it stands outside code_of.
  EXPECT_EQ(code_of([&] { print_text(out, "A"); }), kNoPrinter);
}

// A failure unwinding through the report leaves no printer open, and
// nothing of the report printed.
TEST(PrinterOutput, TheFileIsClosedAfterAFailure) {
  Folder folder;
  const DataDir dir{folder.path};
  int fd = -1;
  EXPECT_EQ(code_of([&] {
              LineOutput out = printer_output(dir);
              print_text(out, "A");
              fd = std::get<Printer>(out.sink).file->fd;
              fail(kDamagedFile);
            }),
            kDamagedFile);
  ASSERT_GE(fd, 0);
  errno = 0;
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(folder.get("PRINTER.TXT"), "");
}

// A job of pages: "A" ends page 1 with 5 lines to go, page 2 is "B" and an
// empty line, ended at once; page 3 is "C".
PrintJob three_pages() { return {.text = "A\nB\n\nC\n", .breaks = {{2, 5}, {5, 0}}}; }

TEST(PrintJobText, PageBreaksOnContinuousPaperAndOnSheets) {
  const struct {
    const char* name;
    PrintJob job;
    std::string continuous, sheets;
  } cases[] = {
      // On sheets the feed takes the place of the page's last line end.
      {"no break", {.text = "A\n\nB\n"}, "A\n\nB\n", "A\n\nB\f"},
      {"three pages", three_pages(), "A\n\n\n\n\n\nB\n\nC\n", "A\fB\fC\f"},
      // Empty lines at a page's end fill nothing on a sheet.
      {"empty lines before a break", {.text = "A\n\nB\n\n\n", .breaks = {{7, 0}}}, "A\n\nB\n\n\n", "A\n\nB\f"},
      // A page of empty lines only, between two, is a blank sheet as printed.
      {"an empty page between two", {.text = "A\n\n\nB\n", .breaks = {{2, 1}, {4, 1}}}, "A\n\n\n\n\nB\n",
       "A\f\fB\f"},
      // A last page of empty lines only, or none, would be a blank sheet.
      {"empty lines after the last break", {.text = "A\n\n", .breaks = {{2, 3}}}, "A\n\n\n\n\n", "A\f"},
      {"a break at the end", {.text = "A\n", .breaks = {{2, 1}}}, "A\n\n", "A\f"},
      {"two breaks at the end", {.text = "A\n", .breaks = {{2, 1}, {2, 67}}}, "A\n" + std::string(68, '\n'),
       "A\f\f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(continuous_text(c.job), c.continuous);
    EXPECT_EQ(sheet_text(c.job), c.sheets);
  }
}

// The report's lines and feeds become the job, counted as on paper.
TEST(PrinterOutput, APrintoutIsBuiltAsAJob) {
  Folder folder;
  const DataDir dir{folder.path};
  LineOutput out = printer_output(dir);
  print_text(out, "A");
  out.line_count = 62;
  page_feed(out);
  print_text(out, "B");
  empty_line(out);
  out.line_count = 70;
  page_feed(out);
  print_text(out, "C");
  const Printer& printer = std::get<Printer>(out.sink);
  EXPECT_EQ(printer.job.text, three_pages().text);
  ASSERT_EQ(printer.job.breaks.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(printer.job.breaks[i].at, three_pages().breaks[i].at) << i;
    EXPECT_EQ(printer.job.breaks[i].fill, three_pages().breaks[i].fill) << i;
  }
  // Nothing reaches the file before the end.
  EXPECT_EQ(folder.get("PRINTER.TXT"), "");
  close_output(out);
  EXPECT_EQ(folder.get("PRINTER.TXT"), "A\n\n\n\n\n\nB\n\nC\n");
}

// The one job through a command, which keeps it in a file; no printer file.
TEST(PrinterOutput, ACommandTakesTheJobOnSheets) {
  Folder folder;
  const DataDir dir{folder.path};
  LineOutput out = printer_output(dir, {.command = "cat > '" + (folder / "job").string() + "'"});
  print_text(out, "A");
  out.line_count = 62;
  page_feed(out);
  print_text(out, "B\x0c");
  close_output(out);
  EXPECT_EQ(folder.get("job"), "A\fB?\f");
  EXPECT_EQ(folder.names(), std::set<std::string>{"job"});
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
