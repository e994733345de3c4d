#include "print/output.h"

#include <string>
#include <utility>

#include "console/screen.h"
#include "errors/errors.h"

namespace ffl {
namespace {

AppendFile& open_printer(LineOutput& out) {
  if (!out.file) {
    try {
      out.file.emplace(open_append(*out.printer, kPrinterFileName, Device::kPrinter));
    } catch (const Failure&) {
      // Whatever stops the open, to the user there is no printer.
      fail(kNoPrinter);
    }
  }
  return *out.file;
}

// `lines` is whole lines, each with its line end.
void send(LineOutput& out, std::string_view lines) { append(*out.printer, open_printer(out), lines); }

}  // namespace

LineOutput screen_output(Console& con) {
  LineOutput out;
  out.console = &con;
  return out;
}

LineOutput printer_output(const DataDir& dir) {
  LineOutput out;
  out.printer = &dir;
  return out;
}

void print_text(LineOutput& out, std::string_view text) {
  if (out.console != nullptr) {
    write_line(out.console->screen, text);
    return;
  }
  std::string line;
  line.reserve(text.size() + 1);
  // Names and dates come from files: no form feed may reach the paper.
  for (char ch : text) line += printable(ch);
  line += '\n';
  send(out, line);
}

void print_line(LineOutput& out, std::string_view tmpl, std::span<const PrintValue> values) {
  print_text(out, format_line(tmpl, values));
}

void print_line(LineOutput& out, std::string_view tmpl, std::initializer_list<PrintValue> values) {
  print_text(out, format_line(tmpl, values));
}

void empty_line(LineOutput& out, int count) {
  if (count <= 0) return;
  if (out.console != nullptr) {
    for (int i = 0; i < count; ++i) line_end(out.console->screen);
    return;
  }
  send(out, std::string(static_cast<std::size_t>(count), '\n'));
}

void page_feed(LineOutput& out) {
  empty_line(out, kPageLength - out.line_count);
  out.line_count = 0;
}

void close_output(LineOutput& out) {
  if (!out.file) return;
  AppendFile file = std::move(*out.file);
  out.file.reset();
  close_append(*out.printer, file);
}

}  // namespace ffl
