#pragma once
// Print templates: a line of text in which some characters stand for fields,
// filled from left to right by a list of values. Pure functions; the line
// output sends their lines to the screen or the printer.
//
// Field forms:
//   "###"       a number rounded to a whole number, right-aligned in as many
//               positions as the run has characters. Halves go to the even
//               neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as wherever else a
//               real number is used as a whole one. A negative number gets a
//               leading "-" that takes one of the positions; a number that
//               rounds to 0 is never negative.
//   "#,###"     a "," between two "#" counts as one more position, and the
//               number is written with a comma between each group of three
//               digits.
//   "###-"      a "-" right after a run is one more position after the number:
//               "-" when it is negative (and then no leading "-"), else a blank.
//   "\   \"     a text field as wide as the two backslashes and the blanks
//               between them; "\\" is a text field two wide. The text is
//               left-aligned, padded with blanks or cut to the width.
// A number that needs more positions than its field (commas and leading "-"
// included) is written as "%" and the number in full; the rest of the line
// moves right by the excess. Every other character, including all after the
// last field, is written as it stands.
//
// The values come from the reports, one per field in template order. A field
// without a value, or with a value of the other kind, is left blank at its
// width; values beyond the last field are not used.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ffl {

// A number or a text. A text is only looked at, not kept: it must outlive
// the call it is passed to.
struct PrintValue {
  bool is_text = false;
  float number = 0;
  std::string_view text;

  PrintValue(float n) : number(n) {}
  PrintValue(int n) : number(static_cast<float>(n)) {}
  PrintValue(std::string_view t) : is_text(true), text(t) {}
  PrintValue(const std::string& t) : PrintValue(std::string_view(t)) {}
  PrintValue(const char* t) : PrintValue(std::string_view(t)) {}
};

// The line `tmpl` lays out for `values`, without a line end.
std::string format_line(std::string_view tmpl, std::span<const PrintValue> values);
std::string format_line(std::string_view tmpl, std::initializer_list<PrintValue> values);
// The same line added to the end of `line`.
void append_line(std::string& line, std::string_view tmpl, std::span<const PrintValue> values);

// A line of texts each starting at its column (counted from 1), with blanks
// before it; a text whose column is already passed follows directly.
struct AtColumn {
  int col;
  std::string_view text;
};
std::string tab_line(std::initializer_list<AtColumn> items);

}  // namespace ffl
