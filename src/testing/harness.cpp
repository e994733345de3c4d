/*
 * Plays scripted keys into a session and keeps the screens that come up on the way. Both
 * run_scripted and run_operation go through record, the first with a fresh session and the whole
 * program, the second with the caller's session and one armed operation. For its frames key_frames
 * sets up the keys itself. Running out of keys arrives as EndOfInput and ends a run without an
 * error.
 */
#include "testing/harness.h"

#include <memory>

#include "errors/errors.h"
#include "testing/scripted_keys.h"

namespace ffl::testing {

Script& Script::line(std::string_view text) {
  // Where char is signed, a byte above 127 would turn into a negative key without the cast.
  for (char c : text) keys.push_back(static_cast<unsigned char>(c));
  keys.push_back(kEnter);
  return *this;
}

Script& Script::lines(std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts) line(t);
  return *this;
}

Script& Script::key(int k) {
  keys.push_back(k);
  return *this;
}

// choice(12) types '1', '2' and Enter.
Script& Script::choice(long number) { return line(std::to_string(number)); }

namespace {

// Runs `body` with the screens recorded and the script as the keyboard.
template <typename Body>
Outcome record(Session& session, const Script& script, Body body) {
  Outcome out;
  ScriptedKeys keys{{script.keys.begin(), script.keys.end()}, &out.waits, &out.shown, nullptr};
  const ConsoleIo before = session.console.io;
  session.console.io = scripted_io(keys);
  try {
    body();
  } catch (const EndOfInput&) {
    out.ran_out_of_keys = true;
  }
  // `keys` ends with this call, but the caller's session may live on, so the earlier io is put
  // back.
  session.console.io = before;
  out.last = session.console.screen;
  return out;
}

}  // namespace

Session make_session(const std::filesystem::path& folder, FileFaults* faults) {
  Session session;
  session.data.folder = folder;
  // The hook keeps the `faults` pointer, so the object must outlive the session's use of it;
  // nullptr gives an empty hook.
  session.data.steps = testing::hook(faults);
  normal_colours(session.console.screen);
  clear_screen(session.console.screen);
  session.console.screen.cursor_visible = false;
  return session;
}

Outcome run_scripted(Operation program, const std::filesystem::path& folder, const Script& script,
                     FileFaults* faults) {
  auto session = std::make_unique<Session>();
  session->data.folder = folder;
  session->data.steps = testing::hook(faults);
  return record(*session, script, [&] { program(*session); });
}

Outcome run_operation(Session& session, Operation operation, const Script& script, ErrorHandler handler) {
  return record(session, script, [&] { run_armed(session, operation, handler); });
}

std::vector<Screen> key_frames(Operation program, const std::filesystem::path& folder, const Script& script) {
  auto session = std::make_unique<Session>();
  session->data.folder = folder;
  std::vector<Screen> frames;
  ScriptedKeys keys{{script.keys.begin(), script.keys.end()}, nullptr, nullptr, &frames};
  session->console.io = scripted_io(keys);
  try {
    program(*session);
  } catch (const EndOfInput&) {
    // The frames up to the end of the keys are the point.
  }
  return frames;
}

// The result points into `out.waits`, so it is good only as long as `out` is.
const Screen* find_wait(const Outcome& out, int row, int col, std::string_view text) {
  for (const Screen& s : out.waits) {
    if (text_at(s, row, col, static_cast<int>(text.size())) == text) return &s;
  }
  return nullptr;
}

// Waits are counted, not changes of screen: text that stays up over three waits counts three
// times.
int count_waits(const Outcome& out, int row, int col, std::string_view text) {
  int n = 0;
  for (const Screen& s : out.waits) {
    if (text_at(s, row, col, static_cast<int>(text.size())) == text) ++n;
  }
  return n;
}

}  // namespace ffl::testing
