#pragma once
// Key codes as the rest of the program sees them: printable ASCII as itself,
// a few editing keys by their ASCII control codes, everything else above 255.

namespace ffl {

enum Key : int {
  kBackspace = 8,
  kEnter = 13,
  kEscape = 27,
  kLeftArrow = 1000,
  kOtherKey = 1001,  // function, cursor and non-ASCII keys: ignored by line entry
};

inline bool is_printable_key(int key) { return key >= 0x20 && key < 0x7f; }

}  // namespace ffl
