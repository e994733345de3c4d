// ffleague-pdf: a printer job to a PDF, each page on a sheet of its own
// (see maker.h).

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/cairo_writer.h"
#include "pdf/maker.h"
#include "pdf/sheets.h"
#include "posix/calls.h"

namespace {

// Turns a printer job on standard input into a PDF on standard output. The command line is checked
// first, then the job is read to its end, and only then do its pages go to write_pdf, so wrong
// usage or a failed read leaves standard output empty. Messages go to standard error, as standard
// output carries the PDF, and the outcome becomes the exit status.
void complain(std::string_view message) {
  (void)ffl::write_all(STDERR_FILENO, "ffleague-pdf: " + std::string(message) + "\n");
}

// All of standard input; false when it cannot be read.
bool read_all(std::string& job) {
  char buf[65536];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    job.append(buf, static_cast<std::size_t>(got));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const char* font = ffl::kPdfFont;
  // A lone "--font" fails the size test, stays in args[0] and is refused below as a sheet name.
  if (args.size() >= 2 && args[0] == "--font") {
    // The same text as args[1], but as the null-terminated string write_pdf takes.
    font = argv[2];
    args.erase(args.begin(), args.begin() + 2);
  }
  const std::optional<ffl::SheetSize> size = args.empty() ? std::nullopt : ffl::sheet_size_named(args[0]);
  if (!size || args.size() > 2) {
    complain("usage: ffleague-pdf [--font FILE] letter|a4 [TITLE] < JOB > PDF");
    return ffl::kPdfUsage;
  }
  const std::string_view title = args.size() == 2 ? args[1] : std::string_view();
  std::string job;
  if (!read_all(job)) {
    complain("cannot read the job");
    return ffl::kPdfNotMade;
  }
  switch (ffl::write_pdf(ffl::pages_of(job), *size, title, font, STDOUT_FILENO)) {
    case ffl::PdfOutcome::kWritten:
      return ffl::kPdfMade;
    case ffl::PdfOutcome::kNoFont:
      complain(std::string("cannot load the monospace font ") + font + " (Debian: fonts-dejavu-core)");
      return ffl::kPdfNoFont;
    case ffl::PdfOutcome::kFailed:
      break;
  }
  complain("cannot make the PDF");
  return ffl::kPdfNotMade;
}
