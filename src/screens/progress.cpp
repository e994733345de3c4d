#include "screens/progress.h"

namespace ffl {

void show_progress(Screen& s, const TextAt& text) {
  clear_screen(s);
  write_lines(s, {&text, 1});
}

}  // namespace ffl
