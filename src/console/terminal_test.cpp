#include "console/terminal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "console/keys.h"
#include "errors/errors.h"
#include "testing/pty.h"
#include "testing/terminal_model.h"

namespace ffl {
namespace {

using namespace std::chrono_literals;

struct Ended {
  int signal = 0;  // what ended the child, 0 if it exited
  bool waited_out = false;  // still running after the patience ran out
  std::string screen;
  std::string said;  // what the child wrote to its report pipe
  bool canonical = false;
};

// Runs `body` in a child with the terminal open on a pty, sends `sig` after
// a short while, and waits at most a second and a half for it to end.
template <typename Body>
Ended signal_child(int sig, Body body) {
  testing::Pty pty;
  int report[2];
  Ended e;
  if (pty.slave < 0 || pipe(report) != 0) return e;
  const pid_t pid = fork();
  if (pid == 0) {
    pty.take_as_terminal();
    close(report[0]);
    (void)open_terminal();
    body(report[1]);
    _exit(0);
  }
  close(report[1]);
  std::this_thread::sleep_for(200ms);
  kill(pid, sig);
  int status = 0;
  const auto give_up = std::chrono::steady_clock::now() + 1500ms;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > give_up) {
      e.waited_out = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  if (WIFSIGNALED(status)) e.signal = WTERMSIG(status);
  e.screen = pty.drain(50);
  char buf[64];
  ssize_t n;
  while ((n = read(report[0], buf, sizeof buf)) > 0) e.said.append(buf, static_cast<std::size_t>(n));
  close(report[0]);
  e.canonical = pty.canonical();
  return e;
}

// A write that never completes: a pipe filled up that nobody reads, as a
// printer that has stopped taking lines.
void block_in_a_write(int) {
  int p[2];
  if (pipe(p) != 0) return;
  const int flags = fcntl(p[1], F_GETFL);
  fcntl(p[1], F_SETFL, flags | O_NONBLOCK);
  char chunk[4096] = {};
  while (write(p[1], chunk, sizeof chunk) > 0) {
  }
  fcntl(p[1], F_SETFL, flags);
  while (write(p[1], chunk, sizeof chunk) > 0 || errno == EINTR) {
  }
}

TEST(EndSignals, EndTheProgramAtOnceInsideABlockingCall) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    const Ended e = signal_child(sig, block_in_a_write);
    EXPECT_FALSE(e.waited_out);
    EXPECT_EQ(e.signal, sig);
    EXPECT_NE(e.screen.find("\x1b[?1049l"), std::string::npos);
    EXPECT_TRUE(e.canonical);
  }
}

// Under a shield the signal waits until the shield is gone: the work it
// guards is finished first.
TEST(EndSignals, WaitForAShieldToEnd) {
  const Ended e = signal_child(SIGTERM, [](int report) {
    {
      const SignalShield shield;
      std::this_thread::sleep_for(400ms);  // the signal arrives meanwhile
      if (write(report, "finished", 8) != 8) _exit(3);
    }
    if (write(report, " and on", 7) != 7) _exit(3);
  });
  EXPECT_FALSE(e.waited_out);
  EXPECT_EQ(e.signal, SIGTERM);
  EXPECT_EQ(e.said, "finished");
  EXPECT_NE(e.screen.find("\x1b[?1049l"), std::string::npos);
  EXPECT_TRUE(e.canonical);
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
  Terminal t = open_terminal();

  Screen s;
  normal_colours(s);
  clear_screen(s);
  write_at(s, 3, 5, "HELLO");
  ASSERT_EQ(write(keys[1], "AB\x7f", 3), 3);
  EXPECT_EQ(wait_key(t, s), 'A');
  EXPECT_EQ(wait_key(t, s), 'B');
  EXPECT_EQ(wait_key(t, s), kBackspace);
  EXPECT_EQ(terminal_counts(t).writes, 0);

  // The key comes only once the frame is out, as from someone watching it.
  std::thread typist([&] {
    pollfd out{screen_out[0], POLLIN, 0};
    if (poll(&out, 1, 10000) == 1 && write(keys[1], "C", 1) != 1) std::abort();
  });
  EXPECT_EQ(wait_key(t, s), 'C');
  typist.join();
  const TerminalCounts counts = terminal_counts(t);
  EXPECT_EQ(counts.renders, 1);
  EXPECT_EQ(counts.writes, 1);
  EXPECT_EQ(counts.blocks, 1);

  std::string frame(static_cast<std::size_t>(counts.bytes), '\0');
  ASSERT_EQ(read(screen_out[0], frame.data(), frame.size()), counts.bytes);
  testing::TerminalModel term = testing::make_terminal(30, 100);
  testing::apply(term, frame);
  EXPECT_EQ(testing::difference(term, s), "");

  // A CR LF cut in two between reads is one Enter; a CR or an LF alone is one too.
  ASSERT_EQ(write(keys[1], "D\r", 2), 2);
  EXPECT_EQ(wait_key(t, s), 'D');
  EXPECT_EQ(wait_key(t, s), kEnter);
  ASSERT_EQ(write(keys[1], "\nE\r\r\nF\n\n", 8), 8);
  const int expected[] = {'E', kEnter, kEnter, 'F', kEnter, kEnter};
  for (int key : expected) EXPECT_EQ(wait_key(t, s), key);

  close(keys[1]);
  EXPECT_THROW(wait_key(t, s), EndOfInput);
  EXPECT_EQ(terminal_counts(t).renders, 1);
  close_terminal(t);
  dup2(saved_in, STDIN_FILENO);
  dup2(saved_out, STDOUT_FILENO);
}

}  // namespace
}  // namespace ffl
