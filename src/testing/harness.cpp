#include "testing/harness.h"

#include <memory>

#include "app/shell.h"
#include "errors/errors.h"

namespace ffl::testing {

Script& Script::line(std::string_view text) {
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

namespace {

Outcome finish(Session& session, std::vector<Screen>& waits, bool ran_out) {
  Outcome out;
  out.waits = std::move(waits);
  out.last = session.console.screen;
  out.ran_out_of_keys = ran_out;
  session.console.waits = nullptr;
  return out;
}

}  // namespace

Session make_session(const std::filesystem::path& folder, FileFaults* faults) {
  Session session;
  session.data.folder = folder;
  session.data.faults = faults;
  normal_colours(session.console.screen);
  clear_screen(session.console.screen);
  session.console.screen.cursor_visible = false;
  return session;
}

Outcome run_program(const std::filesystem::path& folder, const Script& script, FileFaults* faults) {
  auto session = std::make_unique<Session>();
  session->data.folder = folder;
  session->data.faults = faults;
  session->console.script.assign(script.keys.begin(), script.keys.end());
  std::vector<Screen> waits;
  session->console.waits = &waits;
  bool ran_out = false;
  try {
    ffl::run_program(*session);
  } catch (const EndOfInput&) {
    ran_out = true;
  }
  return finish(*session, waits, ran_out);
}

Outcome run_choice(Session& session, long choice, const Script& script) {
  session.console.script.assign(script.keys.begin(), script.keys.end());
  std::vector<Screen> waits;
  session.console.waits = &waits;
  const MenuEntry& entry = kMainMenu.at(static_cast<std::size_t>(choice - 1));
  bool ran_out = false;
  try {
    try {
      entry.operation(session);
    } catch (const Failure& failure) {
      entry.handler(session.console, failure.code);
    }
  } catch (const EndOfInput&) {
    ran_out = true;
  }
  return finish(session, waits, ran_out);
}

const Screen* find_wait(const Outcome& out, int row, int col, std::string_view text) {
  for (const Screen& s : out.waits) {
    if (text_at(s, row, col, static_cast<int>(text.size())) == text) return &s;
  }
  return nullptr;
}

int count_waits(const Outcome& out, int row, int col, std::string_view text) {
  int n = 0;
  for (const Screen& s : out.waits) {
    if (text_at(s, row, col, static_cast<int>(text.size())) == text) ++n;
  }
  return n;
}

}  // namespace ffl::testing
