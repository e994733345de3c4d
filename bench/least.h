#pragma once
// The fewest bytes that bring a terminal from one screen to the next: the
// changed cells, each reached by the shortest cursor move or by writing the
// cells before it again, the fewest colour changes, erasing a run of blanks
// or the rest of a row where that is shorter, or clearing first. Every
// sequence the renderer sends is among its choices, so no frame of the
// renderer can be shorter: the benchmark's yardstick, which never draws.

#include "console/render.h"
#include "console/screen.h"

namespace ffl::bench {

// What the terminal shows when the frame starts, as the renderer left it.
struct Start {
  const Screen* shown = nullptr;  // nullptr: it may show anything
  Pen pen;                        // -1: not known
  int row = 0;                    // the cursor; 0 when not known
  int col = 0;
};

// The least bytes for `next` from `from`; a terminal of exactly 80 x 25 when
// `fits_exactly`, else one whose area beyond the screen shows the border
// colour, which only a clearing in that colour may paint.
long least_bytes(const Start& from, const Screen& next, bool fits_exactly);

}  // namespace ffl::bench
