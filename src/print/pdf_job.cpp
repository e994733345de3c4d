#include "print/pdf_job.h"

#include <sys/wait.h>

#include <cerrno>
#include <vector>

#include "errors/errors.h"
#include "pdf/maker.h"
#include "print/child.h"
#include "storage/new_file.h"

namespace ffl {

std::filesystem::path pdf_maker() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Never a name in the current folder, which is the data folder: without
  // its own place the program has no maker, and the start fails.
  if (ec || !self.is_absolute()) return {};
  const std::filesystem::path beside = self.parent_path() / kPdfMakerName;
  if (std::filesystem::exists(beside, ec)) return beside;
  return (self.parent_path() / FFLEAGUE_MAKER_FROM_BIN / kPdfMakerName).lexically_normal();
}

std::string make_pdf(std::string_view job, SheetSize size, std::string_view title, const StepHook& steps,
                     const std::filesystem::path& maker) {
  std::string pdf;
  const std::vector<std::string> argv = {maker.string(), std::string(name_of(size)), std::string(title)};
  const ChildEnd end = run_child(argv, {}, job, &pdf, steps);
  if (end.start_error != 0) fail(kNoPrinter);
  // The job goes through a pipe, not to the disk: whatever fails there, the
  // maker is what failed.
  if (end.write_error != 0 || end.status < 0 || !WIFEXITED(end.status)) fail(kPrinterFault);
  // Without its font the maker cannot print at all, as a missing printer.
  if (WEXITSTATUS(end.status) == kPdfNoFont) fail(kNoPrinter);
  if (WEXITSTATUS(end.status) != kPdfMade || pdf.empty()) fail(kPrinterFault);
  return pdf;
}

namespace {

// The report's name, then the date and the time as `format` gives them.
// Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on
// adding short strings.
std::string dated(std::string_view report, const std::tm& at, const char* format) {
  char when[32];
  const std::size_t n = std::strftime(when, sizeof when, format, &at);
  std::string name(report);
  name.append(when, n);
  return name;
}

// Far more than one report prints in a minute.
constexpr int kMostNames = 99;

}  // namespace

std::string job_title(std::string_view report, const std::tm& at) { return dated(report, at, "-%Y-%m-%d-%H%M%S"); }

std::string pdf_file_name(std::string_view report, const std::tm& at, int n) {
  std::string name = dated(report, at, "-%Y-%m-%d-%H%M");
  if (n > 1) name.append("-").append(std::to_string(n));
  return name.append(".pdf");
}

void save_pdf(const std::filesystem::path& folder, std::string_view report, const std::tm& at, std::string_view pdf,
              const StepHook& steps) {
  for (int n = 1; n <= kMostNames; ++n) {
    const NewFileResult r = write_new_file(folder, pdf_file_name(report, at, n), pdf, steps);
    if (r.error == 0) return;
    if (r.error == EEXIST) continue;
    fail(r.made ? kPrinterFault : kNoPrinter);
  }
  fail(kPrinterFault);
}

}  // namespace ffl
