#pragma once
// Sheet bytes for tests, as other spreadsheets than the template's own
// writer save them.

#include <string>
#include <string_view>

namespace ffl::testing {

// Text written with commas, each comma made `separator`: for rows whose cells hold none.
inline std::string separated(std::string text, char separator) {
  for (char& c : text) {
    if (c == ',') c = separator;
  }
  return text;
}

// UTF-16 LE after its byte-order mark, as Excel's "Unicode text" is, from
// text whose every character is one byte of ISO-8859-1.
inline std::string utf16le(std::string_view latin1) {
  std::string out = "\xFF\xFE";
  for (const char c : latin1) {
    out += c;
    out += '\0';
  }
  return out;
}

}  // namespace ffl::testing
