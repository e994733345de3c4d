#pragma once
// The PDF maker, ffleague-pdf: a program of its own, so that what it draws
// with (cairo and FreeType, and all they bring) is loaded only when a PDF is
// made, and never weighs on the start of the program or on its memory.
//
//   ffleague-pdf [--font FILE] letter|a4 [TITLE] < JOB > PDF
//
// It reads the whole job, pages each ending with a form feed as a print
// command gets them, before it writes anything; then it writes the PDF:
// every page on a sheet of its own, all in one monospace font at the size
// that fits the longest page (see sheets.h).

#include <string_view>

namespace ffl {

constexpr std::string_view kPdfMakerName = "ffleague-pdf";
// DejaVu Sans Mono, from Debian's fonts-dejavu-core, read as a file: no
// font configuration is looked at.
constexpr const char* kPdfFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// How the maker ends.
enum PdfMakerStatus : int {
  kPdfMade = 0,
  kPdfNotMade = 1,  // drawing or writing the PDF failed
  kPdfUsage = 2,
  kPdfNoFont = 3,  // the font file cannot be loaded
};

}  // namespace ffl
