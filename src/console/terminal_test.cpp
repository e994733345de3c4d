#include "console/terminal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "console/keys.h"
#include "errors/errors.h"
#include "storage/files.h"
#include "testing/pty.h"
#include "testing/temp_folder.h"
#include "testing/terminal_model.h"

namespace ffl {
namespace {

using namespace std::chrono_literals;

struct Ended {
  bool ready = false;  // the child said its handlers were in place
  int signal = 0;  // what ended the child, 0 if it exited
  bool waited_out = false;  // still running after the patience ran out
  std::string screen;
  std::string said;  // what the child wrote to its report pipe after "ready"
  bool canonical = false;
};

constexpr auto kPatience = 10s;

// In the child: the parent may send its signal now.
void say_ready(int report) {
  if (write(report, "ready", 5) != 5) _exit(3);
}

// In the child: waits until the parent has sent its signal.
void wait_for_the_signal(int go) {
  char byte;
  while (read(go, &byte, 1) < 0 && errno == EINTR) {
  }
}

// Runs `body(report, go)` in a child with the terminal open on a pty. Once
// the body has said "ready" on `report`, sends `sig`, then writes a byte on
// `go`, and waits (patiently) for the child to end.
template <typename Body>
Ended signal_child(int sig, Body body) {
  testing::Pty pty;
  int report[2];
  int go[2];
  Ended e;
  if (pty.slave < 0 || pipe(report) != 0) return e;
  if (pipe(go) != 0) return e;
  const pid_t pid = fork();
  if (pid == 0) {
    pty.take_as_terminal();
    close(report[0]);
    close(go[1]);
    // A terminal with xterm's modes, whatever the tests run in.
    setenv("TERM", "xterm", 1);
    (void)open_terminal();
    body(report[1], go[0]);
    _exit(0);
  }
  close(report[1]);
  close(go[0]);
  const auto give_up = std::chrono::steady_clock::now() + kPatience;
  std::string heard;
  while (heard.size() < 5 && std::chrono::steady_clock::now() < give_up) {
    pollfd p{report[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[5];
    const ssize_t n = read(report[0], buf, 5 - heard.size());
    if (n <= 0) break;
    heard.append(buf, static_cast<std::size_t>(n));
  }
  e.ready = heard == "ready";
  if (e.ready) kill(pid, sig);
  // The child may be gone already, its end of `go` with it: that is no fault
  // and must not end this process by SIGPIPE.
  void (*const before)(int) = signal(SIGPIPE, SIG_IGN);
  if (write(go[1], "g", 1) != 1 && errno != EPIPE) e.ready = false;
  signal(SIGPIPE, before);
  close(go[1]);
  e.screen = pty.drain(static_cast<int>(std::chrono::milliseconds(kPatience).count()));
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > give_up + kPatience) {
      e.waited_out = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  if (WIFSIGNALED(status)) e.signal = WTERMSIG(status);
  e.said += testing::read_all(report[0]);
  close(report[0]);
  e.canonical = pty.canonical();
  return e;
}

// A write that never completes: a pipe filled up that nobody reads, as a
// printer that has stopped taking lines.
void block_in_a_write(int report, int) {
  int p[2];
  if (pipe(p) != 0) return;
  const int flags = fcntl(p[1], F_GETFL);
  fcntl(p[1], F_SETFL, flags | O_NONBLOCK);
  char chunk[4096] = {};
  while (write(p[1], chunk, sizeof chunk) > 0) {
  }
  fcntl(p[1], F_SETFL, flags);
  say_ready(report);
  while (write(p[1], chunk, sizeof chunk) > 0 || errno == EINTR) {
  }
}

TEST(EndSignals, EndTheProgramAtOnceInsideABlockingCall) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    const Ended e = signal_child(sig, block_in_a_write);
    ASSERT_TRUE(e.ready);
    EXPECT_FALSE(e.waited_out);
    EXPECT_EQ(e.signal, sig);
    EXPECT_NE(e.screen.find("\x1b[?1049l"), std::string::npos);
    // Alt's mode was kept before it was set, and is given back.
    const std::size_t kept = e.screen.find("\x1b[?1036s");
    const std::size_t set = e.screen.find("\x1b[?1036h");
    const std::size_t back = e.screen.find("\x1b[?1036l\x1b[?1036r");
    EXPECT_LT(kept, set);
    EXPECT_LT(set, back);
    EXPECT_NE(back, std::string::npos);
    EXPECT_TRUE(e.canonical);
  }
}

// The save the first step of a rewrite is in when the signal comes.
struct HeldSave {
  int report = -1;
  int go = -1;
  bool held = false;
};

int hold_for_the_signal(void* context) {
  HeldSave& h = *static_cast<HeldSave*>(context);
  if (!h.held) {
    h.held = true;
    say_ready(h.report);
    wait_for_the_signal(h.go);
    if (write(h.report, "finished", 8) != 8) _exit(3);
  }
  return 0;
}

// During a save the signal waits until the save's step is done: the file is
// finished first. The save is held until the signal was sent.
TEST(EndSignals, WaitForASaveToEnd) {
  const testing::TempFolder folder;
  const Ended e = signal_child(SIGTERM, [&folder](int report, int go) {
    HeldSave held{report, go};
    // As the program's main does.
    guard_saves({hold_end_signals, release_end_signals});
    const DataDir dir{folder.path, StepHook{hold_for_the_signal, &held}};
    Save save = begin_save(dir);
    stage_file(save, "OWNERFBL", "0,\"\",\"\",\"\",0\r\n");
    if (write(report, " and on", 7) != 7) _exit(3);
  });
  ASSERT_TRUE(e.ready);
  EXPECT_FALSE(e.waited_out);
  EXPECT_EQ(e.signal, SIGTERM);
  EXPECT_EQ(e.said, "finished");
  EXPECT_NE(e.screen.find("\x1b[?1049l"), std::string::npos);
  EXPECT_TRUE(e.canonical);
}

// Every frame the terminal sends, also passed on to standard output.
std::vector<std::string> g_frames;

bool keep_frame(void*, std::string_view bytes) {
  g_frames.emplace_back(bytes);
  return write(STDOUT_FILENO, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// In this process, not a child: it comes last.
// The terminal layer on pipes: keys typed ahead are taken without drawing;
// the screen is drawn once, only when the layer has to wait; a closed
// keyboard ends the wait without drawing.
TEST(Terminal, KeysTypedAheadComeFirstAndOneFrameBeforeEachWait) {
  int keys[2], screen_out[2];
  ASSERT_EQ(pipe(keys), 0);
  ASSERT_EQ(pipe(screen_out), 0);
  // Put back at the end, for the tests after this one in the same process.
  const int saved_in = dup(STDIN_FILENO);
  const int saved_out = dup(STDOUT_FILENO);
  ASSERT_GE(dup2(keys[0], STDIN_FILENO), 0);
  ASSERT_GE(dup2(screen_out[1], STDOUT_FILENO), 0);
  Terminal t = open_terminal(FrameOutput{nullptr, keep_frame});

  Screen s;
  normal_colours(s);
  clear_screen(s);
  write_at(s, 3, 5, "HELLO");
  ASSERT_EQ(write(keys[1], "AB\x7f", 3), 3);
  EXPECT_EQ(wait_key(t, s), 'A');
  EXPECT_EQ(wait_key(t, s), 'B');
  EXPECT_EQ(wait_key(t, s), kBackspace);
  EXPECT_TRUE(g_frames.empty());

  // The key comes only once the frame is out, as from someone watching it.
  std::thread typist([&] {
    pollfd out{screen_out[0], POLLIN, 0};
    if (poll(&out, 1, 10000) == 1 && write(keys[1], "C", 1) != 1) std::abort();
  });
  EXPECT_EQ(wait_key(t, s), 'C');
  typist.join();
  ASSERT_EQ(g_frames.size(), 1u);

  std::string frame(g_frames[0].size(), '\0');
  ASSERT_EQ(read(screen_out[0], frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
  testing::TerminalModel term = testing::make_terminal(30, 100);
  testing::apply(term, frame);
  EXPECT_EQ(testing::difference(term, s), "");

  // A CR LF that one read of 4096 bytes cuts in two is still one Enter.
  const std::string long_line = std::string(4095, 'x') + "\r\nE";
  ASSERT_EQ(write(keys[1], long_line.data(), long_line.size()), static_cast<ssize_t>(long_line.size()));
  for (int i = 0; i < 4095; ++i) ASSERT_EQ(wait_key(t, s), 'x');
  EXPECT_EQ(wait_key(t, s), kEnter);
  EXPECT_EQ(wait_key(t, s), 'E');
  // An LF that comes after the CR was taken is a key of its own.
  ASSERT_EQ(write(keys[1], "F\r", 2), 2);
  EXPECT_EQ(wait_key(t, s), 'F');
  EXPECT_EQ(wait_key(t, s), kEnter);
  ASSERT_EQ(write(keys[1], "\n\r\r\n", 4), 4);
  const int expected[] = {kEnter, kEnter, kEnter};
  for (int key : expected) EXPECT_EQ(wait_key(t, s), key);

  // A pause lasts its whole length when nobody types, and ends at once on a
  // key typed ahead, which is left for the next wait.
  write_at(s, 4, 5, "POINTS");
  auto begun = std::chrono::steady_clock::now();
  hold(t, s, 50ms);
  EXPECT_GE(std::chrono::steady_clock::now() - begun, 50ms);
  ASSERT_EQ(g_frames.size(), 2u);
  ASSERT_EQ(write(keys[1], "Z", 1), 1);
  begun = std::chrono::steady_clock::now();
  hold(t, s, 60s);
  EXPECT_LT(std::chrono::steady_clock::now() - begun, 30s);
  EXPECT_EQ(wait_key(t, s), 'Z');

  close(keys[1]);
  EXPECT_THROW(wait_key(t, s), EndOfInput);
  EXPECT_EQ(g_frames.size(), 2u);
  close_terminal(t);
  dup2(saved_in, STDIN_FILENO);
  dup2(saved_out, STDOUT_FILENO);
}

}  // namespace
}  // namespace ffl
