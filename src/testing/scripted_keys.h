#pragma once
// A console's keys from a script, and the screens it would have shown: at
// every wait for an answer, before every slow step, before every key.

#include <deque>
#include <vector>

#include "console/keyboard.h"

namespace ffl::testing {

struct ScriptedKeys {
  std::deque<int> keys;  // taken one per key press; none left ends the input
  std::vector<Screen>* waits = nullptr;       // when set, the screen at every wait for an answer
  std::vector<Screen>* shown = nullptr;       // when set, every screen sent before slow work
  std::vector<Screen>* key_frames = nullptr;  // when set, the screen before every key read
};

// The console's io reading `keys`, which must outlive it.
ConsoleIo scripted_io(ScriptedKeys& keys);

}  // namespace ffl::testing
