#pragma once
// The three error handlers an operation can arm. Each explains a failure by
// its code and returns; the main loop then shows the main menu again.

#include "console/keyboard.h"

namespace ffl {

void main_error_handler(Console& con, int code);
void print_menu_error_handler(Console& con, int code);
void telephone_list_error_handler(Console& con, int code);

}  // namespace ffl
