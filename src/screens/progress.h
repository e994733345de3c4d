#pragma once
// The progress texts that stand alone on a cleared screen while the league
// files are read or written.

#include "console/screen.h"

namespace ffl {

inline constexpr TextAt kReadingFiles{10, 25, "READING FILES"};
inline constexpr TextAt kWritingToFiles{10, 10, "WRITING TO FILES"};

// Clears the screen and writes `text`; the caller sends the screen before the
// file work (the session's loads and writes do).
void show_progress(Screen& s, const TextAt& text);

}  // namespace ffl
