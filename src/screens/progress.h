#pragma once
// The progress texts that stand alone on a cleared screen while the league
// files are read or written.

#include <string_view>

#include "console/keyboard.h"
#include "console/screen.h"

namespace ffl {

inline constexpr TextAt kReadingFiles{10, 25, "READING FILES"};
inline constexpr TextAt kWritingToFiles{10, 10, "WRITING TO FILES"};

// Clears the screen and writes `text`; the caller sends the screen before the
// file work (the session's loads and writes do).
void show_progress(Screen& s, const TextAt& text);

// The reports' progress lines: the screen cleared and `text` alone at row 10,
// `col`, sent to the terminal at once, before the work it names.
void show_report_progress(Console& con, int col, std::string_view text);

}  // namespace ffl
