#pragma once
// A menu: a title, numbered rows that each start an operation under its own
// error handler, and an exit row after them. A row's number is its place.

#include <span>
#include <string>
#include <string_view>

#include "console/screen.h"
#include "session/session.h"

namespace ffl {

struct MenuRow {
  std::string_view label;  // what follows the row's number and its dot, blanks included
  Operation operation;
  ErrorHandler handler;  // armed for the whole operation
};

// What the two menus do differently is held here, not in code of their own.
struct Menu {
  TextAt title;
  std::span<const MenuRow> rows;  // drawn from row 4, column 10
  std::string_view exit_label;    // the row after them, as a row's label
  bool resets_colours;            // yellow on blue after the clearing
  int prompt_gap;                 // rows from the exit row down to the prompt
  // A choice in range is rounded to the nearest whole number; otherwise only
  // the exact real values of the numbers choose.
  bool rounds;
  // Anything that chooses nothing is told so, two rows under the prompt.
  bool warns;
};

// The number of the exit row.
inline long exit_number(const Menu& menu) { return static_cast<long>(menu.rows.size()) + 1; }

// The screen row of the choice's prompt, which follows from the rows too.
int prompt_row(const Menu& menu);

// "3. INPUT TEAM PLAYERS": the row's number from its place, then its label.
std::string numbered(long number, std::string_view label);

// The warning for a choice out of range: "NUMBERS 1 TO 9 ONLY".
std::string range_warning(const Menu& menu);

// The choice `value` makes: a row's number, the exit row's number, or 0 for
// none.
long judge_choice(const Menu& menu, float value);

// The one way any row of any menu runs.
void run_row(Session& session, const MenuRow& row);

// Draws the menu, reads a choice and runs the row chosen. False when the
// exit row was chosen; true after a row ran or nothing was chosen.
bool run_menu(Session& session, const Menu& menu);

}  // namespace ffl
