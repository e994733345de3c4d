#include "print/pdf_job.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "errors/errors.h"
#include "print/output.h"
#include "testing/failure_code.h"
#include "testing/file_faults.h"
#include "testing/local_time.h"
#include "testing/pdf_text.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;
using testing::code_of;
using testing::quoted;
using Names = std::set<std::string>;

// 8 October 2026, 21:14:05.
std::tm at_2114() {
  return testing::local_time(2026, 10, 8, 21, 14, 5);
}

TEST(PdfNames, TheReportAndTheTime) {
  EXPECT_EQ(job_title("weekly-player-stats", at_2114()), "weekly-player-stats-2026-10-08-211405");
  EXPECT_EQ(pdf_file_name("weekly-player-stats", at_2114()), "weekly-player-stats-2026-10-08-2114.pdf");
  EXPECT_EQ(pdf_file_name("owner-totals", at_2114(), 2), "owner-totals-2026-10-08-2114-2.pdf");
  std::tm early{};
  early.tm_year = 2027 - 1900;
  early.tm_mday = 1;
  EXPECT_EQ(pdf_file_name("player-names", early, 12), "player-names-2027-01-01-0000-12.pdf");
}

// A maker of our own: a script that does what the real one might.
struct FakeMaker : ::testing::Test {
  testing::TempFolder dir;
  fs::path maker = dir / "maker";
  void write(const std::string& body) {
    dir.put("maker", "#!/bin/sh\n" + body + "\n");
    fs::permissions(maker, fs::perms::owner_all);
  }
};

TEST_F(FakeMaker, ItTakesTheJobAndGivesThePdf) {
  write("printf '%s|' \"$@\" > " + quoted(dir / "args") + "; cat > " + quoted(dir / "job") + "; printf '%%PDF-1.5 X'");
  EXPECT_EQ(make_pdf("A\fB\f", SheetSize::kA4, "owner-totals-2026-10-08-211405", {}, maker), "%PDF-1.5 X");
  EXPECT_EQ(dir.get("args"), "a4|owner-totals-2026-10-08-211405|");
  EXPECT_EQ(dir.get("job"), "A\fB\f");
}

// How the maker ends decides what the user is told.
TEST_F(FakeMaker, TheWayItEndsGivesThePrinterError) {
  const struct {
    const char* body;
    int code;
  } cases[] = {
      {"cat > /dev/null; printf PDF", 0},
      {"cat > /dev/null; exit 3", kNoPrinter},  // no font
      {"cat > /dev/null; exit 1", kPrinterFault},
      {"exit 2", kPrinterFault},
      {"cat > /dev/null; kill -KILL $$", kPrinterFault},
      {"cat > /dev/null", kPrinterFault},  // says all is well, but gives nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    write(c.body);
    EXPECT_EQ(code_of([&] { make_pdf(std::string(200000, 'X'), SheetSize::kLetter, "T", {}, maker); }), c.code);
  }
  // Not there, or not a program.
  EXPECT_EQ(code_of([&] { make_pdf("A\f", SheetSize::kLetter, "T", {}, dir / "none"); }), kNoPrinter);
  dir.put("plain", "#!/bin/sh\n");
  EXPECT_EQ(code_of([&] { make_pdf("A\f", SheetSize::kLetter, "T", {}, dir / "plain"); }), kNoPrinter);
  EXPECT_EQ(code_of([&] { make_pdf("A\f", SheetSize::kLetter, "T", {}, fs::path()); }), kNoPrinter);
}

// The start, then the write of the job: either failing is a printer error.
TEST_F(FakeMaker, AFailedStepMakesNoPdf) {
  write("cat > /dev/null; printf PDF");
  const struct {
    int at, err, code;
  } cases[] = {{1, EIO, kNoPrinter}, {2, EIO, kPrinterFault}, {2, ENOSPC, kPrinterFault}, {3, EIO, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.at));
    FileFaults faults{c.at, c.err};
    EXPECT_EQ(code_of([&] { make_pdf("A\f", SheetSize::kLetter, "T", testing::hook(&faults), maker); }), c.code);
    EXPECT_EQ(faults.steps, std::min(c.at, 2));
  }
}

// The real maker, found beside this test program as the program finds it
// beside itself.
TEST(PdfMaker, IsFoundBesideTheProgram) {
  const fs::path maker = pdf_maker();
  EXPECT_EQ(maker.filename(), "ffleague-pdf");
  EXPECT_EQ(maker.parent_path(), fs::read_symlink("/proc/self/exe").parent_path());
  const std::string pdf = make_pdf("A\n\fB\n\f", SheetSize::kLetter, "T", {});
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

TEST(SavePdf, TakesTheFirstFreeNameAndNeverWritesOverAFile) {
  testing::TempFolder dir;
  dir.put("owner-totals-2026-10-08-2114.pdf", "EARLIER");
  dir.put("owner-totals-2026-10-08-2114-3.pdf", "EARLIER 3");
  for (const char* pdf : {"PDF 2", "PDF 4", "PDF 5"}) save_pdf(dir.path, "owner-totals", at_2114(), pdf, {});
  EXPECT_EQ(dir.get("owner-totals-2026-10-08-2114.pdf"), "EARLIER");
  EXPECT_EQ(dir.get("owner-totals-2026-10-08-2114-2.pdf"), "PDF 2");
  EXPECT_EQ(dir.get("owner-totals-2026-10-08-2114-3.pdf"), "EARLIER 3");
  EXPECT_EQ(dir.get("owner-totals-2026-10-08-2114-4.pdf"), "PDF 4");
  EXPECT_EQ(dir.get("owner-totals-2026-10-08-2114-5.pdf"), "PDF 5");
  EXPECT_EQ(dir.names().size(), 5u);
}

// The look at the name, the create, the write, the flush, the close, the
// rename, the folder flush: a folder the file cannot be made in is no
// printer, every later failure a printer fault, and no file stays.
TEST(SavePdf, AFailedStepLeavesNoFile) {
  const struct {
    int at, err, code;
  } cases[] = {
      {1, EIO, kNoPrinter},    {2, EACCES, kNoPrinter},  {2, ENOSPC, kNoPrinter},   {3, ENOSPC, kPrinterFault},
      {3, EIO, kPrinterFault}, {4, EIO, kPrinterFault}, {5, EIO, kPrinterFault}, {6, EROFS, kPrinterFault},
      {7, EIO, kPrinterFault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.at) + ", errno " + std::to_string(c.err));
    testing::TempFolder dir;
    FileFaults faults{c.at, c.err};
    EXPECT_EQ(code_of([&] { save_pdf(dir.path, "owner-totals", at_2114(), "PDF", testing::hook(&faults)); }), c.code);
    EXPECT_EQ(dir.names(), Names{});
  }
  testing::TempFolder dir;
  EXPECT_EQ(code_of([&] { save_pdf(dir / "gone", "owner-totals", at_2114(), "PDF", {}); }), kNoPrinter);
}

// A printout to each place a PDF goes: as a file of its own, or as the
// command's job, the command told the job's title.
TEST(PrinterOutput, APrintoutAsAPdf) {
  testing::TempFolder dir;
  const DataDir data{dir.path};
  fs::create_directory(dir / "pdfs");
  const std::string to_job = "printf %s \"$FFLEAGUE_JOB_TITLE\" > " + quoted(dir / "title") + "; cat > " +
                             quoted(dir / "job.pdf");
  const PrintTarget targets[] = {
      {.pdf_folder = (dir / "pdfs").string(), .sheet = SheetSize::kA4},
      {.command = to_job, .pdf_jobs = true, .sheet = SheetSize::kA4},
  };
  for (const PrintTarget& target : targets) {
    LineOutput out = printer_output(data, target, "owner-totals");
    print_text(out, "FIRST");
    page_feed(out);
    print_text(out, "SECOND");
    close_output(out);
  }
  ASSERT_EQ(fs::exists(dir / "PRINTER.TXT"), false);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir / "pdfs")) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  const std::string name = files[0].filename().string();
  EXPECT_EQ(name.substr(0, 13), "owner-totals-");
  EXPECT_EQ(name.size(), std::string("owner-totals-2026-10-08-2114.pdf").size()) << name;
  const std::string title = dir.get("title");
  EXPECT_EQ(title.substr(0, 13), "owner-totals-");
  EXPECT_EQ(title.size(), std::string("owner-totals-2026-10-08-211405").size()) << title;
  for (const fs::path& pdf : {files[0], dir / "job.pdf"}) {
    SCOPED_TRACE(pdf.string());
    const std::vector<testing::PdfSheet> sheets = testing::pdf_sheets(pdf);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(testing::words_per_line(sheets[0].text), std::vector<std::string>{"FIRST"});
    EXPECT_EQ(testing::words_per_line(sheets[1].text), std::vector<std::string>{"SECOND"});
    EXPECT_NEAR(sheets[0].height, 841.89, 0.01);
  }
}

// A text job is titled too.
TEST(PrinterOutput, ATextJobIsTitled) {
  testing::TempFolder dir;
  const DataDir data{dir.path};
  const std::string command = "printf %s \"$FFLEAGUE_JOB_TITLE\" > " + quoted(dir / "title") + "; cat > /dev/null";
  LineOutput out = printer_output(data, {.command = command}, "player-names");
  print_text(out, "A");
  close_output(out);
  EXPECT_EQ(dir.get("title").substr(0, 13), "player-names-");
  EXPECT_EQ(dir.get("title").size(), std::string("player-names-2026-10-08-211405").size());
}

}  // namespace
}  // namespace ffl
