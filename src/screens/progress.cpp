/*
 * Puts one line of text on a cleared screen; the report variant also sends it.
 */
#include "screens/progress.h"

namespace ffl {

void show_progress(Screen& s, const TextAt& text) {
  clear_screen(s);
  write_lines(s, {&text, 1});
}

void show_report_progress(Console& con, int col, std::string_view text) {
  show_progress(con.screen, {10, col, text});
  show_screen(con);
}

}  // namespace ffl
