/*
 * Draws a numbered menu, reads one number, and either runs the matching row or tells the caller to
 * leave. The exit row, the prompt and the warning are all placed from the count of rows, so they
 * move down together when a row is added. The typed real number is first judged into a whole
 * choice; the rows are indexed only after 0 and the exit number have been dealt with.
 */
#include "app/menu.h"

#include "console/keyboard.h"
#include "numbers/number.h"

namespace ffl {
namespace {

constexpr int kFirstRow = 4;
constexpr int kColumn = 10;

int exit_row(const Menu& menu) { return kFirstRow + static_cast<int>(menu.rows.size()); }

void draw_menu(Screen& s, const Menu& menu) {
  clear_screen(s);
  if (menu.resets_colours) normal_colours(s);
  write_at(s, menu.title.row, menu.title.col, menu.title.text);
  for (std::size_t i = 0; i < menu.rows.size(); ++i) {
    write_at(s, kFirstRow + static_cast<int>(i), kColumn, numbered(static_cast<long>(i + 1), menu.rows[i].label));
  }
  write_at(s, exit_row(menu), kColumn, numbered(exit_number(menu), menu.exit_label));
  locate(s, prompt_row(menu), kColumn);
  s.cursor_visible = false;
  set_cursor_shape(s, 1, 25);
}

}  // namespace

int prompt_row(const Menu& menu) { return exit_row(menu) + menu.prompt_gap; }

std::string numbered(long number, std::string_view label) {
  std::string text = std::to_string(number) + ".";
  text += label;
  return text;
}

std::string range_warning(const Menu& menu) {
  return "NUMBERS 1 TO " + std::to_string(exit_number(menu)) + " ONLY";
}

long judge_choice(const Menu& menu, float value) {
  const long last = exit_number(menu);
  if (menu.rounds) {
    // Tested before rounding: with exit number 3, 3.01 is refused instead of becoming 3, and 0.99
    // is not raised to 1.
    if (value < 1 || value > static_cast<float>(last)) return 0;
    return round_half_even(value);
  }
  return exact_choice(value, last);
}

void run_row(Session& session, const MenuRow& row) { run_armed(session, row.operation, row.handler); }

bool run_menu(Session& session, const Menu& menu) {
  Console& con = session.console;
  draw_menu(con.screen, menu);
  float value = 0;
  {
    // Scoped to the entry alone, so neither the warning nor the chosen operation starts in light
    // red.
    const Emphasis red(con.screen, kLightRed);
    value = number_entry(con, "ENTER SELECTION NUMBER: ", Ask::kNoQuestionMark);
  }
  const long choice = judge_choice(menu, value);
  if (choice == 0) {
    if (menu.warns) write_at(con.screen, prompt_row(menu) + 2, kColumn, range_warning(menu));
    return true;
  }
  if (choice == exit_number(menu)) return false;
  run_row(session, menu.rows[static_cast<std::size_t>(choice - 1)]);
  return true;
}

}  // namespace ffl
