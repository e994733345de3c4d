#pragma once
// A printer job as a PDF, made by the PDF maker (pdf/maker.h), and a PDF
// kept as a file of its own.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "pdf/sheets.h"
#include "posix/calls.h"

namespace ffl {

// The maker: beside this program, as in the build folder, else where it is
// installed, relative to this program's folder.
std::filesystem::path pdf_maker();

// The PDF of `job`, whose pages each end with a form feed: each page on a
// sheet of `size`, the document titled `title`. A maker that cannot be
// started or that loads no font is code 57, one that fails otherwise 25.
// The start and each write of the job pass `steps`.
std::string make_pdf(std::string_view job, SheetSize size, std::string_view title, const StepHook& steps,
                     const std::filesystem::path& maker = pdf_maker());

// A report's job title, by its name and the local time it is printed at:
// weekly-player-stats-2026-10-08-211405.
std::string job_title(std::string_view report, const std::tm& at);
// The name of its PDF file: weekly-player-stats-2026-10-08-2114.pdf for the
// first, then -2.pdf, -3.pdf ... for the `n`th of that report and minute.
std::string pdf_file_name(std::string_view report, const std::tm& at, int n = 1);

// Keeps `pdf` in `folder` under the first of the report's file names that
// is free, never over a file already there, written whole (see
// storage/new_file.h). A folder in which the file cannot be made is code 57
// (no printer), any later failure 25; nothing of a failed file stays.
void save_pdf(const std::filesystem::path& folder, std::string_view report, const std::tm& at, std::string_view pdf,
              const StepHook& steps);

}  // namespace ffl
