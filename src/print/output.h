#pragma once
// Where a report's lines go: the screen, at the cursor, or the line printer.
// A report writes every line through one LineOutput, so the same code serves
// both and reads top to bottom like the printout.
//
// A printer report is built whole in memory, as a PrintJob, and handed over
// when the report ends (close_output); a report abandoned by a failure hands
// over nothing. Where it goes is the session's PrintTarget (print/target.h):
// - the file PRINTER.TXT in the data folder (the default). The file is opened
//   with the first line a report prints, so a missing printer is told there,
//   before the report goes on; the job is appended in one write at the end,
//   and a failed write cuts the file back to its length before the report.
//   Printouts follow each other like pages on continuous paper: pages are
//   made by counting lines, never by a form feed. Failures: a printer that
//   cannot be opened is code 57; a failed write or close is told as a printer
//   failure (61 for a full disk, 70 for a write-protected one). Every step
//   passes the folder's step hook.
// - a print command (see print/command.h), as one job in which each page
//   ends with a form feed: its text, or (pdf_jobs) its PDF.
// - a PDF file of its own in a folder (see print/pdf_job.h).
// A job for a command or a PDF is titled by the report's name and the time.
//
// The output never counts lines by itself: each report keeps `line_count` by
// its own rules (a group header of four lines may count 5). Only page_feed
// reads it, and starts it again at 0.

#include <sys/types.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/keyboard.h"
#include "league/file_names.h"
#include "print/target.h"
#include "print/template.h"
#include "storage/files.h"

namespace ffl {

constexpr int kPageLength = 67;

// Where a report ends a page: after the first `at` bytes of the text, with
// `fill` empty lines to fill the page on continuous paper.
struct PageBreak {
  std::size_t at = 0;
  int fill = 0;
};

// A printer report: its lines, each with its line end, and its page breaks
// in order.
struct PrintJob {
  std::string text{};
  std::vector<PageBreak> breaks{};
};

// The job for PRINTER.TXT: each break filled with its empty lines.
std::string continuous_text(const PrintJob& job);
// The job on sheets: each page ends with a form feed, the last too, so the
// next report starts on a new sheet. The feed stands in place of the page's
// last line end, and of the empty lines before it, which fill nothing on a
// sheet: a page that exactly fills a sheet does not push out an empty one.
// A last page of nothing but empty lines would be a blank sheet and is left
// out.
std::string sheet_text(const PrintJob& job);

// The line printer of a data folder, and where it prints.
struct Printer {
  DataDir dir{};  // a copy, so that a folder passed in as a temporary cannot dangle
  PrintTarget target{};
  std::string report{};              // the report's name, for its job's title
  std::optional<AppendFile> file{};  // PRINTER.TXT, open from the first line on
  PrintJob job{};
};

struct LineOutput {
  std::variant<Console*, Printer> sink;  // a screen, at its cursor, or the printer
  int line_count = 0;                    // lines on the current page, as the report counts them
  std::string screen_line{};             // a line made for the screen; its room serves the next
};

LineOutput screen_output(Console& con);
// The printer of `dir`, printing to `target`, for the report named `report`
// (words in lower case joined by hyphens, as in a file name).
LineOutput printer_output(const DataDir& dir, const PrintTarget& target = {}, std::string_view report = "printout");

// One formatted line (see template.h) and its line end.
void print_line(LineOutput& out, const LineTemplate& tmpl, std::initializer_list<PrintValue> values);
void print_line(LineOutput& out, const LineTemplate& tmpl, std::span<const PrintValue> values);
// A line as it stands, and its line end.
void print_text(LineOutput& out, std::string_view text);
void empty_line(LineOutput& out, int count = 1);
// Ends the page: on the screen and in PRINTER.TXT (67 - line count) empty
// lines, none once the count has reached 67; for a print command a form feed.
// The count starts again at 0.
void page_feed(LineOutput& out);
// Ends a printout: hands the job to the printer, if anything was printed.
// Nothing to do on the screen.
void close_output(LineOutput& out);

}  // namespace ffl
