#include "print/output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>

#include "console/screen.h"
#include "errors/errors.h"
#include "print/command.h"

namespace ffl {
namespace {

// The file is opened with the first line, so that a missing printer ends the
// report where it always has, before the report reads or writes anything more.
void open_printer(Printer& printer) {
  if (!printer.command.empty() || printer.file) return;
  try {
    printer.file.emplace(open_append(printer.dir, kPrinterFileName, Device::kPrinter));
  } catch (const Failure&) {
    // Whatever stops the open, to the user there is no printer.
    fail(kNoPrinter);
  }
}

// `lines` is whole lines, each with its line end.
void add(Printer& printer, std::string_view lines) {
  open_printer(printer);
  printer.job.text += lines;
}

bool printed_anything(const Printer& printer) {
  return printer.file.has_value() || !printer.job.text.empty() || !printer.job.breaks.empty();
}

// The whole job in one write where it fits, and the close. A failed write
// may have put part of it on the disk, and after a failed close it may not
// all be there: the file is cut back, so a report is there whole or not at
// all. A printer device has no length to go back to.
void append_whole(const DataDir& dir, AppendFile file, std::string_view bytes) {
  struct stat st{};
  const bool regular = ::fstat(file.fd, &st) == 0 && S_ISREG(st.st_mode);
  try {
    append(dir, file, bytes);
  } catch (const Failure&) {
    if (regular) (void)::ftruncate(file.fd, st.st_size);
    throw;
  }
  try {
    close_append(dir, file);
  } catch (const Failure&) {
    if (regular) (void)::truncate((dir.folder / kPrinterFileName).c_str(), st.st_size);
    throw;
  }
}

bool only_line_ends(std::string_view text) { return text.find_first_not_of('\n') == std::string_view::npos; }

}  // namespace

std::string continuous_text(const PrintJob& job) {
  std::string out;
  std::size_t from = 0;
  for (const PageBreak& b : job.breaks) {
    out.append(job.text, from, b.at - from);
    out.append(static_cast<std::size_t>(b.fill), '\n');
    from = b.at;
  }
  out.append(job.text, from);
  return out;
}

std::string sheet_text(const PrintJob& job) {
  std::string out;
  std::size_t from = 0;
  for (const PageBreak& b : job.breaks) {
    out.append(job.text, from, b.at - from);
    out += '\f';
    from = b.at;
  }
  const std::string_view last = std::string_view(job.text).substr(from);
  if (!job.breaks.empty() && only_line_ends(last)) return out;
  out += last;
  out += '\f';
  return out;
}

LineOutput screen_output(Console& con) { return LineOutput{.sink = &con}; }

LineOutput printer_output(const DataDir& dir, std::string_view command) {
  return LineOutput{.sink = Printer{.dir = dir, .command = std::string(command)}};
}

void print_text(LineOutput& out, std::string_view text) {
  if (Console** con = std::get_if<Console*>(&out.sink)) {
    write_line((*con)->screen, text);
    return;
  }
  // Names and dates come from files: no form feed may reach the paper.
  std::string line = printable_text(text);
  line += '\n';
  add(std::get<Printer>(out.sink), line);
}

void print_line(LineOutput& out, std::string_view tmpl, std::span<const PrintValue> values) {
  print_text(out, format_line(tmpl, values));
}

void print_line(LineOutput& out, std::string_view tmpl, std::initializer_list<PrintValue> values) {
  print_text(out, format_line(tmpl, values));
}

void empty_line(LineOutput& out, int count) {
  if (count <= 0) return;
  if (Console** con = std::get_if<Console*>(&out.sink)) {
    for (int i = 0; i < count; ++i) line_end((*con)->screen);
    return;
  }
  add(std::get<Printer>(out.sink), std::string(static_cast<std::size_t>(count), '\n'));
}

void page_feed(LineOutput& out) {
  if (Printer* printer = std::get_if<Printer>(&out.sink)) {
    open_printer(*printer);
    printer->job.breaks.push_back({printer->job.text.size(), std::max(0, kPageLength - out.line_count)});
  } else {
    empty_line(out, kPageLength - out.line_count);
  }
  out.line_count = 0;
}

void close_output(LineOutput& out) {
  Printer* printer = std::get_if<Printer>(&out.sink);
  if (printer == nullptr || !printed_anything(*printer)) return;
  const PrintJob job = std::exchange(printer->job, PrintJob{});
  if (!printer->command.empty()) {
    run_print_command(printer->command, sheet_text(job), printer->dir.steps);
    return;
  }
  AppendFile file = std::move(*printer->file);
  printer->file.reset();
  append_whole(printer->dir, std::move(file), continuous_text(job));
}

}  // namespace ffl
