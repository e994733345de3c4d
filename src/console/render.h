#pragma once
// Turns the screen model into terminal bytes. Pure: the caller keeps the
// screen last sent and the colours last set, and writes the result itself.
//
// The 80 x 25 screen sits at the top left of the terminal; whatever lies
// beyond it shows the border colour.

#include <string>

#include "console/screen.h"

namespace ffl {

// The colours the terminal was last told to use; -1 when not known.
struct Pen {
  int fg = -1;
  int bg = -1;
};

// ANSI colour numbers for a PC palette entry (0 to 15).
int ansi_foreground(int pc);
int ansi_background(int pc);

// The bytes that turn `previous` (what the terminal shows) into `next`.
// Without a previous screen, or when the border colour changed, everything is
// repainted. `pen` is read and brought up to date. Equal screens give "".
std::string render(const Screen* previous, const Screen& next, Pen& pen);

// The notice shown instead of the screen while the terminal is too small.
// Leaves the pen unknown.
std::string render_too_small(Pen& pen);

inline constexpr const char* kTooSmallText = "PLEASE MAKE THE WINDOW AT LEAST 80 X 25";
inline constexpr const char* kTooSmallHowToLeave = "CTRL-C ENDS THE PROGRAM";

}  // namespace ffl
