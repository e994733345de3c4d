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
// width; values beyond the last field are not used. A text goes into the
// line as printable characters (text/printable.h).
//
// A report's templates are read once, when the program is compiled: a
// LineTemplate keeps the pieces of its template, each run of characters that
// stands as it is and each field, so that a line only fills them in. A
// template made while the program runs is read piece by piece as its line is
// made.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "text/printable.h"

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

// One piece of a template: characters that stand as they are, or a field.
enum class PieceKind : std::uint8_t { kAsItStands, kNumber, kText };

struct TemplatePiece {
  PieceKind kind = PieceKind::kAsItStands;
  bool commas = false;         // a number grouped by threes
  bool trailing_sign = false;  // a number's sign after it
  bool blanks = false;         // characters that are all blanks
  std::size_t width = 0;       // a number's positions, or a text field's width
  std::string_view text{};     // the piece's characters in the template
};

namespace template_reading {

constexpr bool starts_text_field(std::string_view t, std::size_t i) {
  if (t[i] != '\\') return false;
  std::size_t j = i + 1;
  while (j < t.size() && t[j] == ' ') ++j;
  return j < t.size() && t[j] == '\\';
}

constexpr bool starts_field(std::string_view t, std::size_t i) { return t[i] == '#' || starts_text_field(t, i); }

constexpr TemplatePiece number_field(std::string_view t, std::size_t i) {
  TemplatePiece p{.kind = PieceKind::kNumber};
  std::size_t j = i;
  // A comma belongs to the run only when a "#" follows it.
  while (j < t.size() && (t[j] == '#' || (t[j] == ',' && j + 1 < t.size() && t[j + 1] == '#'))) {
    if (t[j] == ',') p.commas = true;
    ++j;
  }
  p.width = j - i;
  if (j < t.size() && t[j] == '-') {
    p.trailing_sign = true;
    ++j;
  }
  p.text = t.substr(i, j - i);
  return p;
}

}  // namespace template_reading

// The piece of `tmpl` that starts at `at`, which is within it.
constexpr TemplatePiece piece_at(std::string_view tmpl, std::size_t at) {
  using namespace template_reading;
  if (tmpl[at] == '#') return number_field(tmpl, at);
  if (starts_text_field(tmpl, at)) {
    const std::size_t width = tmpl.find('\\', at + 1) - at + 1;
    return TemplatePiece{.kind = PieceKind::kText, .width = width, .text = tmpl.substr(at, width)};
  }
  // Any other character stands as it is, and so does all up to the next field.
  std::size_t end = at + 1;
  while (end < tmpl.size() && !starts_field(tmpl, end)) ++end;
  const std::string_view text = tmpl.substr(at, end - at);
  return TemplatePiece{.blanks = text.find_first_not_of(' ') == std::string_view::npos, .text = text};
}

// Room for a number in full: every digit of the largest float, its commas,
// "%" and a sign.
constexpr std::size_t kLongestNumber = 39 + 12 + 2;

// The most characters a piece can put into a line.
constexpr std::size_t piece_room(const TemplatePiece& p) {
  if (p.kind != PieceKind::kNumber) return p.text.size();
  return (p.width > kLongestNumber ? p.width : kLongestNumber) + (p.trailing_sign ? 1 : 0);
}

// A template read into its pieces when the program is compiled. Its own
// characters must all be printable, so that its lines are printable whatever
// their values; a template of more pieces than it holds does not compile.
struct LineTemplate {
  static constexpr std::size_t kMostPieces = 24;
  std::array<TemplatePiece, kMostPieces> pieces{};
  std::size_t count = 0;
  std::size_t room = 0;  // the most characters a line of it can take

  template <std::size_t N>
  consteval LineTemplate(const char (&tmpl)[N]) : LineTemplate(std::string_view(tmpl, N - 1)) {}

  consteval explicit LineTemplate(std::string_view tmpl) {
    for (std::size_t at = 0; at < tmpl.size(); ++count) {
      if (count == kMostPieces) throw "more pieces than a line template holds";
      const TemplatePiece p = piece_at(tmpl, at);
      for (char c : p.text) {
        if (printable(c) != c) throw "a template character that is not printable";
      }
      pieces[count] = p;
      room += piece_room(p);
      at += p.text.size();
    }
  }

  std::span<const TemplatePiece> filled() const { return std::span(pieces).first(count); }
};

// The line `tmpl` lays out for `values`, without a line end.
std::string format_line(std::string_view tmpl, std::span<const PrintValue> values);
std::string format_line(std::string_view tmpl, std::initializer_list<PrintValue> values);
// The line of a compiled template added to the end of `line`.
void append_line(std::string& line, const LineTemplate& tmpl, std::span<const PrintValue> values);

// A line of texts each starting at its column (counted from 1), with blanks
// before it; a text whose column is already passed follows directly.
struct AtColumn {
  int col;
  std::string_view text;
};
std::string tab_line(std::initializer_list<AtColumn> items);

}  // namespace ffl
