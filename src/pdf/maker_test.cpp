// The PDF maker run as the program runs it: a job on its standard input,
// the PDF read back with poppler's tools.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "pdf/maker.h"
#include "testing/pdf_text.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

using testing::quoted;

struct Maker : ::testing::Test {
  testing::TempFolder dir;

  // The maker's exit status for `job` with `args`; its PDF is in out.pdf.
  int make(const std::string& job, const std::string& args) {
    dir.put("job", job);
    const std::string command = std::string(FFLEAGUE_PDF_MAKER) + " " + args + " < " + quoted(dir / "job") + " > " +
                                quoted(dir / "out.pdf") + " 2> " + quoted(dir / "messages");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<testing::PdfSheet> sheets() { return testing::pdf_sheets(dir / "out.pdf"); }
};

std::string numbered_lines(int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) out += "LINE " + std::to_string(i) + (i % 2 == 0 ? "   EVEN" : "") + "\n";
  return out;
}

TEST_F(Maker, EachPageOnASheetOfItsOwn) {
  const struct {
    const char* size;
    double width, height;
  } sizes[] = {{"letter", 612, 792}, {"a4", 595.276, 841.89}};
  const std::string job = numbered_lines(67) + "\f" + "SECOND PAGE\n\n\n\f" + "  THIRD   PAGE\f";
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.size);
    ASSERT_EQ(make(job, std::string(s.size) + " 'WEEKLY REPORT'"), kPdfMade) << dir.get("messages");
    const std::vector<testing::PdfSheet> got = sheets();
    ASSERT_EQ(got.size(), 3u);
    for (const testing::PdfSheet& sheet : got) {
      EXPECT_NEAR(sheet.width, s.width, 0.01);
      EXPECT_NEAR(sheet.height, s.height, 0.01);
      // Nothing within a sixth of an inch of an edge, where a printer cannot print.
      for (const testing::Word& w : sheet.words) {
        EXPECT_GE(w.x_min, 12) << w.text;
        EXPECT_GE(w.y_min, 12) << w.text;
        EXPECT_LE(w.x_max, s.width - 12) << w.text;
        EXPECT_LE(w.y_max, s.height - 12) << w.text;
      }
    }
    EXPECT_EQ(testing::words_per_line(got[0].text), testing::words_per_line(numbered_lines(67)));
    EXPECT_EQ(testing::words_per_line(got[1].text), std::vector<std::string>{"SECOND PAGE"});
    EXPECT_EQ(testing::words_per_line(got[2].text), std::vector<std::string>{"THIRD PAGE"});
    EXPECT_NE(testing::output_of("pdfinfo " + quoted(dir / "out.pdf")).find("WEEKLY REPORT"), std::string::npos);
  }
}

// A short page's font is as large as 80 columns allow: on Letter 576
// points for 80 columns, 7.2 points a character from the left margin at 18.
TEST_F(Maker, EveryCharacterStandsInItsColumn) {
  ASSERT_EQ(make("AB  CD\n    E    FGH\n" + std::string(79, 'W') + "\n\f", "letter"), kPdfMade);
  const std::vector<testing::PdfSheet> got = sheets();
  ASSERT_EQ(got.size(), 1u);
  const struct {
    const char* word;
    int column;  // from 0
  } want[] = {{"AB", 0}, {"CD", 4}, {"E", 4}, {"FGH", 9}};
  ASSERT_EQ(got[0].words.size(), 5u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(got[0].words[i].text, want[i].word);
    EXPECT_NEAR(got[0].words[i].x_min, 18 + 7.2 * want[i].column, 0.01) << want[i].word;
  }
  // The PDF gives glyph widths to a thousandth of the size: 0.05 points off in 79 columns.
  EXPECT_NEAR(got[0].words[4].x_max, 18 + 7.2 * 79, 0.1);
}

TEST_F(Maker, WithoutItsFontItMakesNoPdf) {
  const struct {
    const char* font;
    int status;
  } cases[] = {
      {"/nonexistent/DejaVuSansMono.ttf", kPdfNoFont},
      // A font, but not a monospace one.
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", kPdfNoFont},
      {kPdfFont, kPdfMade},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.font);
    EXPECT_EQ(make("A\n\f", std::string("--font ") + c.font + " letter"), c.status);
    if (c.status != kPdfMade) {
      EXPECT_EQ(dir.get("out.pdf"), "");
    }
  }
}

TEST_F(Maker, AWrongCommandLineIsAUsageError) {
  for (const char* args : {"", "legal", "A4", "letter TITLE EXTRA", "--font"}) {
    EXPECT_EQ(make("A\n\f", args), kPdfUsage) << args;
  }
}

}  // namespace
}  // namespace ffl
