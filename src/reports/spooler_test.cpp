// Printer reports on real paper, or as near as a machine gets: a CUPS PDF
// queue, the PDF read back page by page. Needs a reachable CUPS scheduler
// with printer-driver-cups-pdf and pdftotext; without one the test is
// skipped, unless FFLEAGUE_SPOOLER_REQUIRED is set (as CI does), when it fails.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "reports/player_totals.h"
#include "reports/weekly_report.h"
#include "testing/player_records.h"
#include "testing/report_fixture.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;
using testing::player_record;
using testing::times;

constexpr char kPpd[] = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";

bool quiet(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Where the PDF queue leaves its files: ~/PDF of whoever prints, as
// printer-driver-cups-pdf is set up out of the box.
fs::path pdf_folder() {
  if (const char* dir = std::getenv("FFLEAGUE_SPOOLER_PDF_DIR")) return dir;
  const passwd* pw = ::getpwuid(::getuid());
  return fs::path(pw != nullptr ? pw->pw_dir : "/root") / "PDF";
}

// The queue's PDFs: their names start with the job's title, the queue's name.
std::set<fs::path> pdfs_in(const fs::path& folder, const std::string& queue) {
  std::set<fs::path> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".pdf" && name.rfind(queue, 0) == 0) out.insert(entry.path());
  }
  return out;
}

// Lines with their runs of blanks made one, the empty ones left out: what
// must match between the job and the paper, whatever the margins.
std::vector<std::string> words_per_line(const std::string& page) {
  std::vector<std::string> out;
  std::string line;
  auto flush = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) out.push_back(line);
    line.clear();
  };
  for (char ch : page) {
    if (ch == '\n') {
      flush();
    } else if (ch == ' ') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += ch;
    }
  }
  flush();
  return out;
}

// The pages of a text whose pages end with a form feed.
std::vector<std::string> pages_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at = text.find('\f'); at != std::string::npos; at = text.find('\f', from)) {
    out.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  return out;
}

struct Spooler : testing::ReportTest {
  std::string queue = "ffleague-test-" + std::to_string(::getpid());

  void SetUp() override {
    const bool required = std::getenv("FFLEAGUE_SPOOLER_REQUIRED") != nullptr;
    std::string missing;
    if (!quiet("lpstat -r | grep -q 'is running'")) missing = "no CUPS scheduler is reachable";
    else if (!fs::exists(kPpd)) missing = "printer-driver-cups-pdf is not installed";
    else if (!quiet("command -v pdftotext")) missing = "pdftotext (poppler-utils) is not installed";
    if (!missing.empty()) {
      if (required) FAIL() << missing << ", though FFLEAGUE_SPOOLER_REQUIRED is set";
      GTEST_SKIP() << missing << ": the printing through a real spooler is not tried";
    }
    // Cairo keeps the text of the page readable in the PDF.
    ASSERT_TRUE(quiet("lpadmin -p " + queue + " -E -v cups-pdf:/ -P " + kPpd +
                      " -o pdftops-renderer-default=pdftocairo"))
        << "cannot add the queue " << queue;
  }
  void TearDown() override { quiet("lpadmin -x " + queue); }

  // The job the report makes, and the text of the PDF it comes out as.
  std::pair<std::string, std::string> print(Operation report) {
    print_on(testing::Paper::kSheets);
    run(report);
    const std::string job = dir.get("JOB");
    const fs::path out = pdf_folder();
    const std::set<fs::path> before = pdfs_in(out, queue);
    // The README's recipe, at margins of a quarter inch, where a line of 79
    // characters wraps at the spooler's own 10 characters an inch.
    session.print_command = "lp -d " + queue + " -t " + queue + " -o cpi=12 -o lpi=6" +
                            " -o page-left=18 -o page-right=18 -o page-top=18 -o page-bottom=18";
    EXPECT_TRUE(run(report).waits.empty()) << "the spooler refused the job";
    // The queue is done with the job once nothing is waiting in it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    fs::path pdf;
    while (pdf.empty() && std::chrono::steady_clock::now() < deadline) {
      for (const fs::path& p : pdfs_in(out, queue)) {
        if (!before.count(p) && quiet("lpstat -o " + queue + " | (! grep -q .)")) pdf = p;
      }
      if (pdf.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (pdf.empty()) {
      ADD_FAILURE() << "no PDF came out in " << out;
      return {job, ""};
    }
    const fs::path text = dir / "paper.txt";
    EXPECT_TRUE(quiet("pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'"));
    fs::remove(pdf);
    return {job, dir.get("paper.txt")};
  }

  // Sheet by sheet, the paper has the job's pages: the same lines, none
  // wrapped, each page starting with one of `first_lines`.
  void expect_same_pages(Operation report, const std::set<std::string>& first_lines, std::size_t pages) {
    const auto [job, paper] = print(report);
    const std::vector<std::string> want = pages_of(job);
    const std::vector<std::string> got = pages_of(paper);
    ASSERT_EQ(want.size(), pages);
    ASSERT_EQ(got.size(), want.size()) << paper;
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      const std::vector<std::string> lines = words_per_line(got[i]);
      EXPECT_EQ(lines, words_per_line(want[i]));
      ASSERT_FALSE(lines.empty());
      EXPECT_TRUE(first_lines.count(lines.front())) << lines.front();
    }
  }
};

// 54 defenses over two pages, then a quarterback and a receiver, whose
// printed lines are 79 characters wide.
TEST_F(Spooler, PlayerTotalsComeOutPageByPage) {
  std::string players;
  for (int i = 1; i <= 54; ++i) {
    players += player_record("1", "DF", "DEFENSE", "DALLAS COWBOYS", "0,0,0,0," + std::to_string(100 + i));
  }
  players += player_record("2", "QB", "QUARTERBACK", "BUFFALO BILLS", "95,2345,3,2,30");
  players += player_record("12", "WR", "ABCDEFGHIJKLMNOPQRST", "PHOENIX CARDINALS", "1234,56,7,1,-15");
  dir.put("FBPLAYER", players + testing::kPlayerFileEnd);
  expect_same_pages(print_player_totals_printer, {"PLAYER TOTALS"}, 2);
}

// Two pages in the first pass, each under the title; the third starts with
// the quarterbacks' header.
TEST_F(Spooler, TheWeeklyReportComesOutPageByPage) {
  dir.put("DAYFBTOT.TMP", "\"WEEK 3\"\r\n1,\"OWNER\",\"TEAM\",5\r\n0,\"\",\"\",0\r\n");
  dir.put("FBSTATS.TMP", times(106, player_record("1", "QB", "QUARTERBACKS", "BUFFALO BILLS", "0,0,0,0,1")) +
                             times(47, player_record("1", "DF", "DEFENSE", "ATLANTA FALCONS", "0,0,0,0,5")));
  expect_same_pages(print_weekly_player_stats, {"DATE OF GAME STATS: WEEK 3", "WEEKLY PLAYER STATS", "OWNR YRDS YRDS IT/"},
                    3);
}

}  // namespace
}  // namespace ffl
