#pragma once
// Where a report's lines go: the screen, at the cursor, or the line printer.
// A report writes every line through one LineOutput, so the same code serves
// both and reads top to bottom like the printout.
//
// The printer is the file PRINTER.TXT in the data folder. It is opened for
// appending with the first line a report prints and closed when the report
// ends (close_output) or is abandoned (the LineOutput is dropped while a
// failure unwinds), so printouts follow each other like pages on continuous
// paper. Each line ends with a line feed; pages are made by counting lines,
// never by a form feed. Failures: a printer that cannot be opened is code 57;
// a failed write or close is told as a printer failure (61 for a full disk,
// 70 for a write-protected one). Every step passes the folder's step hook.
//
// The output never counts lines by itself: each report keeps `line_count` by
// its own rules (a group header of four lines may count 5). Only page_feed
// reads it, and starts it again at 0.

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "console/keyboard.h"
#include "league/file_names.h"
#include "print/template.h"
#include "storage/files.h"

namespace ffl {

constexpr int kPageLength = 67;

// The line printer in a data folder.
struct Printer {
  const DataDir* dir = nullptr;
  std::optional<AppendFile> file{};  // open from the first line on
};

struct LineOutput {
  std::variant<Console*, Printer> sink;  // a screen, at its cursor, or the printer
  int line_count = 0;                    // lines on the current page, as the report counts them
};

LineOutput screen_output(Console& con);
LineOutput printer_output(const DataDir& dir);

// One formatted line (see template.h) and its line end.
void print_line(LineOutput& out, std::string_view tmpl, std::initializer_list<PrintValue> values);
void print_line(LineOutput& out, std::string_view tmpl, std::span<const PrintValue> values);
// A line as it stands, and its line end.
void print_text(LineOutput& out, std::string_view text);
void empty_line(LineOutput& out, int count = 1);
// (67 - line count) empty lines, none once the count has reached 67; the
// count starts again at 0.
void page_feed(LineOutput& out);
// Ends a printout: closes the printer if it was opened, reporting a failed
// close. Nothing to do on the screen.
void close_output(LineOutput& out);

}  // namespace ffl
