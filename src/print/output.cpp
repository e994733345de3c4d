#include "print/output.h"

#include <string>
#include <utility>

#include "console/screen.h"
#include "errors/errors.h"

namespace ffl {
namespace {

AppendFile& open_printer(Printer& printer) {
  if (!printer.file) {
    try {
      printer.file.emplace(open_append(*printer.dir, kPrinterFileName, Device::kPrinter));
    } catch (const Failure&) {
      // Whatever stops the open, to the user there is no printer.
      fail(kNoPrinter);
    }
  }
  return *printer.file;
}

// `lines` is whole lines, each with its line end.
void send(Printer& printer, std::string_view lines) { append(*printer.dir, open_printer(printer), lines); }

}  // namespace

LineOutput screen_output(Console& con) { return LineOutput{.sink = &con}; }

LineOutput printer_output(const DataDir& dir) { return LineOutput{.sink = Printer{.dir = &dir}}; }

void print_text(LineOutput& out, std::string_view text) {
  if (Console** con = std::get_if<Console*>(&out.sink)) {
    write_line((*con)->screen, text);
    return;
  }
  std::string line;
  line.reserve(text.size() + 1);
  // Names and dates come from files: no form feed may reach the paper.
  for (char ch : text) line += printable(ch);
  line += '\n';
  send(std::get<Printer>(out.sink), line);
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
  send(std::get<Printer>(out.sink), std::string(static_cast<std::size_t>(count), '\n'));
}

void page_feed(LineOutput& out) {
  empty_line(out, kPageLength - out.line_count);
  out.line_count = 0;
}

void close_output(LineOutput& out) {
  Printer* printer = std::get_if<Printer>(&out.sink);
  if (printer == nullptr || !printer->file) return;
  AppendFile file = std::move(*printer->file);
  printer->file.reset();
  close_append(*printer->dir, file);
}

}  // namespace ffl
