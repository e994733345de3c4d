// Printer reports as PDF files of their own (--pdf): one sheet for each
// page of the report, on Letter and on A4, read back with poppler's tools;
// a file for every report, never one over another; and a failure at any
// step of making and writing one shows the printer error and leaves no file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "reports/owner_totals.h"
#include "reports/owners_players.h"
#include "reports/player_names.h"
#include "reports/player_totals.h"
#include "reports/weekly_report.h"
#include "testing/file_faults.h"
#include "testing/pdf_text.h"
#include "testing/print_fixtures.h"
#include "testing/report_fixture.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;
using testing::Outcome;
using testing::Script;

std::vector<fs::path> files_in(const fs::path& folder) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

struct PdfReports : testing::ReportTest {
  fs::path pdfs = dir / "pdfs";
  void SetUp() override { fs::create_directory(pdfs); }
  void print_pdfs(SheetSize sheet) { session.printer = {.pdf_folder = pdfs.string(), .sheet = sheet}; }
  // The report's pages as a print command gets them.
  std::vector<std::string> job_pages(Operation report) {
    print_on(testing::Paper::kSheets);
    run(report);
    return testing::fed_pages(dir.get("JOB"));
  }
};

TEST_F(PdfReports, EachPageOnASheetOfItsOwnOnLetterAndA4) {
  const struct {
    const char* name;
    Operation print;
    void (*fixture)(const testing::TempFolder&);
    std::size_t pages;
  } reports[] = {
      {"weekly-player-stats", print_weekly_player_stats, testing::week_with_a_page_of_67_lines, 2},
      {"weekly-player-stats", print_weekly_player_stats, testing::week_with_a_page_of_68_lines, 3},
      {"player-totals", print_player_totals_printer, testing::league_of_56_players, 2},
  };
  const struct {
    SheetSize size;
    double width, height;
  } sheets[] = {{SheetSize::kLetter, 612, 792}, {SheetSize::kA4, 595.276, 841.89}};
  for (const auto& r : reports) {
    r.fixture(dir);
    const std::vector<std::string> pages = job_pages(r.print);
    ASSERT_EQ(pages.size(), r.pages);
    for (const auto& s : sheets) {
      SCOPED_TRACE(std::string(r.name) + " on " + std::string(name_of(s.size)));
      for (const fs::path& p : files_in(pdfs)) fs::remove(p);
      print_pdfs(s.size);
      EXPECT_TRUE(run(r.print).waits.empty());
      EXPECT_FALSE(fs::exists(dir / "PRINTER.TXT"));
      const std::vector<fs::path> files = files_in(pdfs);
      ASSERT_EQ(files.size(), 1u);
      EXPECT_EQ(files[0].filename().string().rfind(std::string(r.name) + "-", 0), 0u) << files[0];
      const std::vector<testing::PdfSheet> got = testing::pdf_sheets(files[0]);
      ASSERT_EQ(got.size(), pages.size());
      for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        EXPECT_NEAR(got[i].width, s.width, 0.01);
        EXPECT_NEAR(got[i].height, s.height, 0.01);
        EXPECT_EQ(testing::words_per_line(got[i].text), testing::words_per_line(pages[i]));
        // Clear of a printer's unprintable sixth of an inch on every side.
        for (const testing::Word& w : got[i].words) {
          ASSERT_TRUE(w.x_min >= 12 && w.y_min >= 12 && w.x_max <= s.width - 12 && w.y_max <= s.height - 12)
              << w.text << " at " << w.x_min << "," << w.y_min;
        }
      }
    }
  }
}

// Every printer report, then one of them again: six files, each named for
// its report, none over another.
TEST_F(PdfReports, ReportsInARowGiveAFileEach) {
  testing::league_of_56_players(dir);
  testing::week_with_a_page_of_67_lines(dir);
  dir.put("OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n2,\"BOB\",\"555-0102\",\"LIONS\",20\r\n"
                      "0,\"\",\"\",\"\",0\r\n");
  print_pdfs(SheetSize::kLetter);
  for (Operation report : {print_player_totals_printer, print_owner_totals_printer, print_owners_players_printer,
                           print_weekly_player_stats, print_player_names, print_owner_totals_printer}) {
    EXPECT_TRUE(run(report).waits.empty());
  }
  const std::vector<fs::path> files = files_in(pdfs);
  ASSERT_EQ(files.size(), 6u);
  std::multiset<std::string> reports;
  for (const fs::path& p : files) {
    const std::string name = p.filename().string();
    // NAME-YYYY-MM-DD-HHMM.pdf, or with -2 for the second in one minute.
    const std::size_t dated = name.find("-20");
    ASSERT_NE(dated, std::string::npos) << name;
    reports.insert(name.substr(0, dated));
    EXPECT_EQ(testing::pdf_sheets(p).empty(), false) << name;
  }
  EXPECT_EQ(reports, (std::multiset<std::string>{"owner-totals", "owner-totals", "owners-and-players", "player-names",
                                                  "player-totals", "weekly-player-stats"}));
}

const std::vector<TextAt> kNoPrinter = {{10, 10, "THERE IS NO PRINTER "}, {11, 10, "YOU EITHER NEED TO HOOK "}};
const std::vector<TextAt> kPrinterFault = {{10, 10, "CHECK TO SEE IF THE "},
                                                    {11, 10, "PRINTER IS OFF OR OUT OF PAPER"},
                                                    {12, 1, "OR CHECK TO SEE IF THE PRINTERCABLE IS OK"}};

// The steps of a PDF file: the maker's start (1) and the job written to it
// (2), then the look at the file's name (3), its create (4), write (5),
// flush (6), close (7), rename (8) and the folder's flush (9). Whichever fails, with whatever error, the
// print menu's handler shows the printer error, and no file is left, nor
// anything in PRINTER.TXT.
TEST_F(PdfReports, AFailureAtEachStepLeavesNoFileAndShowsThePrinterError) {
  dir.put("OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n0,\"\",\"\",\"\",0\r\n");
  const struct {
    int at, err;
    const std::vector<TextAt>* message;
  } cases[] = {
      {1, EIO, &kNoPrinter},       {1, ENOENT, &kNoPrinter},   {2, EIO, &kPrinterFault},
      {2, ENOSPC, &kPrinterFault}, {3, EIO, &kNoPrinter},      {4, EACCES, &kNoPrinter},
      {4, ENOSPC, &kNoPrinter},    {5, ENOSPC, &kPrinterFault}, {5, EIO, &kPrinterFault},
      {6, EIO, &kPrinterFault},    {7, EIO, &kPrinterFault},   {8, EROFS, &kPrinterFault},
      {9, EIO, &kPrinterFault},
  };
  print_pdfs(SheetSize::kA4);
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.at) + ", errno " + std::to_string(c.err));
    FileFaults faults{c.at, c.err};
    session.data.steps = testing::hook(&faults);
    const Outcome out = run(print_owner_totals_printer, Script().key('x'));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 1u);
    for (const TextAt& line : *c.message) {
      EXPECT_EQ(text_at(out.waits[0], line.row, line.col, static_cast<int>(line.text.size())), line.text);
    }
    EXPECT_EQ(files_in(pdfs), std::vector<fs::path>{});
    EXPECT_FALSE(fs::exists(dir / "PRINTER.TXT"));
  }
  // Nine steps in all, when none fails.
  FileFaults none;
  session.data.steps = testing::hook(&none);
  EXPECT_TRUE(run(print_owner_totals_printer).waits.empty());
  EXPECT_EQ(none.steps, 9);
  EXPECT_EQ(files_in(pdfs).size(), 1u);
}

// Through a print command as a PDF: the maker's start and write, then the
// command's start and write.
TEST_F(PdfReports, AFailedStepOfAPdfJobPrintsNothing) {
  dir.put("OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n0,\"\",\"\",\"\",0\r\n");
  const std::string keep = "cat > " + testing::quoted(dir / "part") + " && mv " + testing::quoted(dir / "part") +
                           " " + testing::quoted(dir / "job.pdf");
  session.printer = {.command = keep, .pdf_jobs = true, .sheet = SheetSize::kLetter};
  const struct {
    int at;
    const std::vector<TextAt>* message;
  } cases[] = {{1, &kNoPrinter}, {2, &kPrinterFault}, {3, &kNoPrinter}, {4, &kPrinterFault}};
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.at));
    FileFaults faults{c.at, EIO};
    session.data.steps = testing::hook(&faults);
    const Outcome out = run(print_owner_totals_printer, Script().key('x'));
    ASSERT_EQ(out.waits.size(), 1u);
    for (const TextAt& line : *c.message) {
      EXPECT_EQ(text_at(out.waits[0], line.row, line.col, static_cast<int>(line.text.size())), line.text);
    }
    EXPECT_FALSE(fs::exists(dir / "job.pdf"));
  }
  session.data.steps = {};
  EXPECT_TRUE(run(print_owner_totals_printer).waits.empty());
  EXPECT_EQ(dir.get("job.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace ffl
