#pragma once
// The comma-separated field format of the data files.

#include <cstddef>
#include <string>
#include <string_view>

namespace ffl {

// Reads fields from the bytes of a file. Commas and line ends (CR LF, CR or
// LF) both separate fields, so a record may span lines; an empty field reads
// as 0 or as an empty text. Reading past the last byte is failure code 62.
struct FieldReader {
  std::string_view data;
  std::size_t pos = 0;
};

std::string read_text_field(FieldReader& in);
// The same into `text`, whose room it reuses: a table loaded again allocates nothing.
void read_text_field(FieldReader& in, std::string& text);
float read_number_field(FieldReader& in);

// Writing: numbers in their shortest form, texts between double quotes.
std::string decimal(float value);
// A double quote inside the text would end the field early, so it is written as '.
std::string quoted_text(std::string_view text);
// The same, added to the end of `out`.
void append_decimal(std::string& out, float value);
void append_quoted(std::string& out, std::string_view text);
// The same written at `out`, where there is room for kLongestDecimal
// characters, or for the text and its two quotes; each returns the end of
// what it wrote.
constexpr std::size_t kLongestDecimal = 48;  // every digit of the largest float, and a sign
char* put_decimal(char* out, float value);
char* put_quoted(char* out, std::string_view text);

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace ffl
