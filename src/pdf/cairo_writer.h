#pragma once
// The PDF maker's drawing: the only code that calls cairo and FreeType.
// Where the lines go is decided in sheets.h.

#include <string_view>
#include <vector>

#include "pdf/sheets.h"

namespace ffl {

enum class PdfOutcome { kWritten, kNoFont, kFailed };

// Loads `font_file`, a monospace font, lays `pages` out for it and writes
// the PDF, one sheet of `size` for each page, to `out_fd`. `title` is the
// document's title.
PdfOutcome write_pdf(const std::vector<Page>& pages, SheetSize size, std::string_view title, const char* font_file,
                     int out_fd);

}  // namespace ffl
