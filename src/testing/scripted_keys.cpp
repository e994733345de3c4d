/*
 * Each lambda captures nothing and finds its script again through the context pointer, so one set
 * of functions serves any ScriptedKeys.
 */
#include "testing/scripted_keys.h"

#include "errors/errors.h"

namespace ffl::testing {
namespace {

ScriptedKeys& of(void* context) { return *static_cast<ScriptedKeys*>(context); }

void keep(std::vector<Screen>* into, const Screen& s) {
  if (into != nullptr) into->push_back(s);
}

}  // namespace

ConsoleIo scripted_io(ScriptedKeys& keys) {
  ConsoleIo io;
  io.context = &keys;
  io.show = [](void* k, const Screen& s) { keep(of(k).shown, s); };
  // A script goes on at once.
  io.pause = [](void* k, const Screen& s, std::chrono::milliseconds) { keep(of(k).shown, s); };
  io.key = [](void* k, const Screen& s, bool answer_starts) {
    ScriptedKeys& script = of(k);
    // Both lists get the screen before the check for an empty script, so the wait where the keys
    // run out is kept although EndOfInput follows.
    if (answer_starts) keep(script.waits, s);
    keep(script.key_frames, s);
    if (script.keys.empty()) throw EndOfInput{};
    const int key = script.keys.front();
    script.keys.pop_front();
    return key;
  };
  // A script types nothing ahead.
  return io;
}

}  // namespace ffl::testing
