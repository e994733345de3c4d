// Printer reports on real paper, or as near as a machine gets: CUPS PDF
// queues whose PPDs give a real printer's margins of a sixth of an inch, on
// Letter and on A4, and the PDFs that come out read back sheet by sheet.
// Needs a reachable CUPS scheduler (tools/spooler starts one of its own)
// with printer-driver-cups-pdf, and poppler-utils; without them the tests
// are skipped, unless FFLEAGUE_SPOOLER_REQUIRED is set (as CI does), when
// they fail.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "reports/player_totals.h"
#include "reports/weekly_report.h"
#include "testing/pdf_text.h"
#include "testing/print_fixtures.h"
#include "testing/report_fixture.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;
using testing::quoted;

bool quiet(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Where the PDF queues leave their files: ~/PDF of whoever prints, as
// printer-driver-cups-pdf is set up out of the box (it reads its settings
// from /etc/cups only).
fs::path pdf_folder() {
  if (const char* dir = std::getenv("FFLEAGUE_SPOOLER_PDF_DIR")) return dir;
  const passwd* pw = ::getpwuid(::getuid());
  return fs::path(pw != nullptr ? pw->pw_dir : "/root") / "PDF";
}

// The queue's PDFs: their names start with the job's title, which starts
// with the queue's name.
std::set<fs::path> pdfs_in(const fs::path& folder, const std::string& queue) {
  std::set<fs::path> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".pdf" && name.rfind(queue, 0) == 0) out.insert(entry.path());
  }
  return out;
}

// A printer of one paper size, a sixth of an inch (12 points) on every side
// out of its reach.
struct Paper {
  const char* name;  // as the PPD names it
  SheetSize size;
  int width, height;  // points
};
constexpr Paper kLetter = {"Letter", SheetSize::kLetter, 612, 792};
constexpr Paper kA4 = {"A4", SheetSize::kA4, 595, 842};

std::string ppd_for(const Paper& p) {
  const std::string name = p.name;
  const std::string size = std::to_string(p.width) + " " + std::to_string(p.height);
  const std::string imageable =
      "12 12 " + std::to_string(p.width - 12) + " " + std::to_string(p.height - 12);
  const std::string setup = "\"<</PageSize[" + size + "]/ImagingBBox null>>setpagedevice\"";
  return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
         "*LanguageEncoding: ISOLatin1\n*PCFileName: \"FFLTEST.PPD\"\n*Manufacturer: \"ffleague\"\n"
         "*Product: \"(ffleague test printer)\"\n*ModelName: \"ffleague " + name + " printer\"\n"
         "*ShortNickName: \"ffleague " + name + "\"\n*NickName: \"ffleague " + name + ", 1/6-inch margins\"\n"
         "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
         "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
         "*OpenUI *PageSize/Page Size: PickOne\n*OrderDependency: 100 AnySetup *PageSize\n"
         "*DefaultPageSize: " + name + "\n*PageSize " + name + "/" + name + ": " + setup + "\n*CloseUI: *PageSize\n"
         "*OpenUI *PageRegion: PickOne\n*OrderDependency: 100 AnySetup *PageRegion\n"
         "*DefaultPageRegion: " + name + "\n*PageRegion " + name + "/" + name + ": " + setup + "\n"
         "*CloseUI: *PageRegion\n*DefaultImageableArea: " + name + "\n*ImageableArea " + name + "/" + name + ": \"" +
         imageable + "\"\n*DefaultPaperDimension: " + name + "\n*PaperDimension " + name + "/" + name + ": \"" +
         size + "\"\n*DefaultFont: Courier\n*Font Courier: Standard \"(002.004S)\" Standard ROM\n";
}

// The README's recipes: each job titled by the report (here after the
// queue's name, so that the test finds its PDF), as a PDF of the queue's
// paper, or as text at 12 characters and 7 lines an inch.
enum class Recipe { kPdf, kText };

struct Report {
  const char* name;
  const char* file_name;  // as the job's title starts
  Operation print;
  void (*fixture)(const testing::TempFolder&);
  std::size_t pages;
  std::size_t longest;  // the lines of its longest page, worked out by hand
};
const Report kReports[] = {
    {"weekly", "weekly-player-stats", print_weekly_player_stats, testing::week_with_a_page_of_67_lines, 2, 67},
    {"weekly68", "weekly-player-stats", print_weekly_player_stats, testing::week_with_a_page_of_68_lines, 3, 68},
    {"player_totals", "player-totals", print_player_totals_printer, testing::league_of_56_players, 2, 64},
};

struct Case {
  const Report* report;
  const Paper* paper;
  Recipe recipe;
};

std::string case_text(const Case& c) {
  return std::string(c.report->name) + "_" + c.paper->name + (c.recipe == Recipe::kPdf ? "_Pdf" : "_Text");
}
std::string case_name(const ::testing::TestParamInfo<Case>& info) { return case_text(info.param); }
void PrintTo(const Case& c, std::ostream* os) { *os << case_text(c); }

struct Spooler : testing::ReportTest, ::testing::WithParamInterface<Case> {
  // A queue of each test's own: two jobs of one report in the same second
  // have the same title, and the PDF queue would keep only the later.
  std::string queue = "ffleague-test-" + std::to_string(::getpid()) + "-" + case_text(GetParam());

  void SetUp() override {
    const bool required = std::getenv("FFLEAGUE_SPOOLER_REQUIRED") != nullptr;
    std::string missing;
    if (!quiet("lpstat -r | grep -q 'is running'")) missing = "no CUPS scheduler is reachable";
    else if (!fs::exists("/usr/lib/cups/backend/cups-pdf")) missing = "printer-driver-cups-pdf is not installed";
    else if (!quiet("command -v pdftotext")) missing = "pdftotext (poppler-utils) is not installed";
    if (!missing.empty()) {
      if (required) FAIL() << missing << ", though FFLEAGUE_SPOOLER_REQUIRED is set";
      GTEST_SKIP() << missing << ": the printing through a real spooler is not tried";
    }
    dir.put("queue.ppd", ppd_for(*GetParam().paper));
    // Cairo keeps the text of the page readable in the PDF.
    ASSERT_TRUE(quiet("lpadmin -p " + queue + " -E -v cups-pdf:/ -P " + quoted(dir / "queue.ppd") +
                      " -o pdftops-renderer-default=pdftocairo"))
        << "cannot add the queue " << queue;
  }
  void TearDown() override { quiet("lpadmin -x " + queue); }

  // The PDF the queue made of the report's job, once the queue is done.
  fs::path print(Operation report) {
    const fs::path out = pdf_folder();
    const std::set<fs::path> before = pdfs_in(out, queue);
    session.printer = {.command = "lp -d " + queue + " -t \"" + queue + "-$FFLEAGUE_JOB_TITLE\"",
                       .pdf_jobs = GetParam().recipe == Recipe::kPdf,
                       .sheet = GetParam().paper->size};
    if (GetParam().recipe == Recipe::kText) session.printer.command += " -o cpi=12 -o lpi=7";
    EXPECT_TRUE(run(report).waits.empty()) << "the spooler refused the job";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
      for (const fs::path& p : pdfs_in(out, queue)) {
        if (!before.count(p) && quiet("lpstat -o " + queue + " | (! grep -q .)")) return p;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "no PDF came out in " << out;
    return {};
  }
};

// Sheet by sheet, the paper has the job's pages: one sheet for each page,
// the same lines, none wrapped or moved to another sheet, no blank sheet.
TEST_P(Spooler, EachPageOnASheetOfItsOwn) {
  const Report& report = *GetParam().report;
  report.fixture(dir);
  print_on(testing::Paper::kSheets);
  run(report.print);
  const std::vector<std::string> pages = testing::fed_pages(dir.get("JOB"));
  ASSERT_EQ(pages.size(), report.pages);
  std::size_t longest = 0;
  for (const std::string& page : pages) {
    longest = std::max(longest, static_cast<std::size_t>(std::count(page.begin(), page.end(), '\n')) + 1);
  }
  ASSERT_EQ(longest, report.longest);

  const fs::path pdf = print(report.print);
  ASSERT_FALSE(pdf.empty());
  const std::vector<testing::PdfSheet> sheets = testing::pdf_sheets(pdf);
  fs::remove(pdf);
  // Named by the job's title.
  EXPECT_EQ(pdf.filename().string().rfind(queue + "-" + report.file_name, 0), 0u) << pdf;
  ASSERT_EQ(sheets.size(), pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    EXPECT_NEAR(sheets[i].width, GetParam().paper->width, 1);
    EXPECT_NEAR(sheets[i].height, GetParam().paper->height, 1);
    EXPECT_EQ(testing::words_per_line(sheets[i].text), testing::words_per_line(pages[i]));
  }
}

std::vector<Case> all_cases() {
  std::vector<Case> out;
  for (const Report& r : kReports) {
    for (const Paper* p : {&kLetter, &kA4}) {
      for (Recipe recipe : {Recipe::kPdf, Recipe::kText}) out.push_back({&r, p, recipe});
    }
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Queues, Spooler, ::testing::ValuesIn(all_cases()), case_name);

}  // namespace
}  // namespace ffl
