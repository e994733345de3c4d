#pragma once
// Reading typed numbers and texts, and the standard on-screen number format.
// Pure functions: the keyboard, the files and the screen all share them.

#include <cstddef>
#include <string>
#include <string_view>

namespace ffl {

// The longest beginning of `line` (after blanks and tabs) that forms a decimal
// number: optional sign, digits, optional point and fraction, optional
// exponent introduced by E or D in either case. Anything else reads as 0.
// A value beyond the single-precision range reads 0 when it is too small,
// and the largest single-precision value with its sign when it is too large.
float parse_number(std::string_view line);
// The same number and where it ends in `line`; an end of 0 when no digit
// starts it (then the value is 0).
struct NumberRead {
  float value = 0;
  std::size_t end = 0;
};
NumberRead read_number(std::string_view line);

// The text a line stands for: leading blanks and tabs dropped; a leading
// double quote runs to the next one; otherwise up to the first comma.
std::string parse_text(std::string_view line);

// Nearest whole number, halves to the even neighbour (0.5 -> 0, 2.5 -> 2).
long round_half_even(float value);

// The whole number from 1 to `last` that `value` is exactly, or 0: a typed
// choice of a menu that does not round (1.5 chooses nothing).
long exact_choice(float value, long last);

// The standard number format: "-" or a blank, at most 7 significant digits,
// one trailing blank. 12 -> " 12 ", -3 -> "-3 ".
std::string standard_number(float value);
// The same without its blanks, for text outside the screens: 12 -> "12".
std::string bare_number(float value);

}  // namespace ffl
