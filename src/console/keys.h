#pragma once
// Key codes as the rest of the program sees them: printable ASCII as itself,
// a few editing keys by their ASCII control codes, everything else above 255.

namespace ffl {

enum Key : int {
  kBackspace = 8,
  kEnter = 13,
  kEscape = 27,
  kLeftArrow = 1000,
  kOtherKey = 1001,  // function and cursor keys, broken sequences: ignored by line entry
  kMouseReport = 1002,  // what a terminal reports of the mouse: never taken as a key
  // A typed character outside ASCII is this plus its code point.
  kCharacterKey = 0x1000,
};

inline bool is_printable_key(int key) { return key >= 0x20 && key < 0x7f; }

inline int character_key(char32_t code_point) {
  return kCharacterKey + static_cast<int>(code_point);
}
inline bool is_character_key(int key) { return key >= kCharacterKey; }
inline char32_t key_code_point(int key) { return static_cast<char32_t>(key - kCharacterKey); }

// The character a key types, printable ASCII included; 0 for a key that
// types none.
inline char32_t typed_character(int key) {
  if (is_printable_key(key)) return static_cast<char32_t>(key);
  return is_character_key(key) ? key_code_point(key) : 0;
}

}  // namespace ffl
