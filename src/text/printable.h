#pragma once
// Text from files and the keyboard reaches the screen, a page and the
// printer only as printable ASCII: any other byte, a control above all,
// shows as '?'.

#include <string>
#include <string_view>

namespace ffl {

constexpr char printable(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return c >= 0x20 && c < 0x7f ? ch : '?';
}

inline std::string printable_text(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = printable(ch);
  return out;
}

}  // namespace ffl
