#include "print/output.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>

#include "console/screen.h"
#include "errors/errors.h"
#include "print/command.h"
#include "print/pdf_job.h"

namespace ffl {
namespace {

// Neither a command nor a folder of PDFs: PRINTER.TXT.
bool to_printer_file(const PrintTarget& target) { return target.command.empty() && target.pdf_folder.empty(); }

// The file is opened with the first line, so that a missing printer ends the
// report where it always has, before the report reads or writes anything more.
void open_printer(Printer& printer) {
  if (!to_printer_file(printer.target) || printer.file) return;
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

namespace {

// A page's text with its last line end, and the empty lines before it, given
// way to the form feed.
void add_page(std::string& out, std::string_view page) {
  const std::size_t end = page.find_last_not_of('\n');
  out.append(page.substr(0, end == std::string_view::npos ? 0 : end + 1));
  out += '\f';
}

}  // namespace

std::string sheet_text(const PrintJob& job) {
  std::string out;
  std::size_t from = 0;
  const std::string_view text = job.text;
  for (const PageBreak& b : job.breaks) {
    add_page(out, text.substr(from, b.at - from));
    from = b.at;
  }
  const std::string_view last = text.substr(from);
  if (!job.breaks.empty() && only_line_ends(last)) return out;
  add_page(out, last);
  return out;
}

LineOutput screen_output(Console& con) { return LineOutput{.sink = &con}; }

LineOutput printer_output(const DataDir& dir, const PrintTarget& target, std::string_view report) {
  return LineOutput{.sink = Printer{.dir = dir, .target = target, .report = std::string(report)}};
}

namespace {

// The printer's job with one more line and its line end. Names and dates
// come from files: no form feed may reach the paper.
void print_into_job(Printer& printer, std::string_view text) {
  open_printer(printer);
  std::string& job = printer.job.text;
  const std::size_t from = job.size();
  job.resize(from + text.size());
  std::transform(text.begin(), text.end(), job.begin() + static_cast<std::ptrdiff_t>(from), printable);
  job += '\n';
}

}  // namespace

void print_text(LineOutput& out, std::string_view text) {
  if (Console** con = std::get_if<Console*>(&out.sink)) {
    write_line((*con)->screen, text);
    return;
  }
  print_into_job(std::get<Printer>(out.sink), text);
}

void print_line(LineOutput& out, const LineTemplate& tmpl, std::span<const PrintValue> values) {
  if (Printer* printer = std::get_if<Printer>(&out.sink)) {
    // A compiled template's lines are printable already.
    open_printer(*printer);
    append_line(printer->job.text, tmpl, values);
    printer->job.text += '\n';
    return;
  }
  out.screen_line.clear();
  append_line(out.screen_line, tmpl, values);
  print_text(out, out.screen_line);
}

void print_line(LineOutput& out, const LineTemplate& tmpl, std::initializer_list<PrintValue> values) {
  print_line(out, tmpl, std::span<const PrintValue>(values.begin(), values.size()));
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
  const PrintTarget& to = printer->target;
  if (to_printer_file(to)) {
    AppendFile file = std::move(*printer->file);
    printer->file.reset();
    append_whole(printer->dir, file, continuous_text(job));
    return;
  }
  const StepHook& steps = printer->dir.steps;
  const std::time_t now = std::time(nullptr);
  std::tm at{};
  (void)::localtime_r(&now, &at);
  const std::string title = job_title(printer->report, at);
  const std::string sheets = sheet_text(job);
  if (!to.pdf_folder.empty()) {
    save_pdf(to.pdf_folder, printer->report, at, make_pdf(sheets, to.sheet, title, steps), steps);
  } else if (to.pdf_jobs) {
    run_print_command(to.command, make_pdf(sheets, to.sheet, title, steps), steps, title);
  } else {
    run_print_command(to.command, sheets, steps, title);
  }
}

}  // namespace ffl
