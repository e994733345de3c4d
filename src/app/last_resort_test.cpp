#include "app/last_resort.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "app/menu.h"
#include "console/keyboard.h"
#include "errors/errors.h"
#include "screens/error_handlers.h"
#include "session/session.h"
#include "testing/pty.h"

namespace ffl {
namespace {

struct Ended {
  int status = -1;
  std::string screen;
  std::string err;
  bool canonical_again = false;
};

// Runs the guard in a child on the pty with `body` throwing what it throws.
// A body that takes the terminal gets the one the guard closes.
template <typename Body>
Ended run_child(Body body) {
  testing::Pty pty;
  Ended e;
  if (pty.slave < 0) return e;
  int err_pipe[2];
  if (pipe(err_pipe) != 0) return e;
  const pid_t pid = fork();
  if (pid == 0) {
    pty.take_as_terminal();
    dup2(err_pipe[1], STDERR_FILENO);
    Terminal t = open_terminal();
    std::ostringstream err;
    int status = 0;
    if constexpr (std::is_invocable_v<Body, Terminal&>) {
      status = run_guarded(t, err, [&] { body(t); });
    } else {
      status = run_guarded(t, err, body);
    }
    const std::string text = err.str();
    if (write(STDERR_FILENO, text.data(), text.size()) < 0) _exit(99);
    _exit(status);
  }
  close(err_pipe[1]);
  e.screen = pty.drain();
  int status = 0;
  waitpid(pid, &status, 0);
  e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  e.err = testing::read_all(err_pipe[0]);
  close(err_pipe[0]);
  e.canonical_again = pty.canonical();
  return e;
}

TEST(RunGuarded, AnEscapingFaultRestoresTheTerminalAndEndsWithStatusOne) {
  const struct {
    const char* what;
    void (*body)();
    const char* says;
  } cases[] = {
      {"exception", [] { throw std::runtime_error("disk on fire"); }, "disk on fire"},
      {"failure", [] { fail(kReadPastEnd); }, "error code 62"},
      {"anything", [] { throw 7; }, "unknown exception"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Ended e = run_child(c.body);
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.err.find(c.says), std::string::npos) << e.err;
    // The alternate screen was entered and left again, raw mode undone.
    EXPECT_NE(e.screen.find("\x1b[?1049h"), std::string::npos);
    EXPECT_NE(e.screen.find("\x1b[?1049l"), std::string::npos);
    EXPECT_TRUE(e.canonical_again);
  }
}

// An operation that draws its first screen, sends it and then meets a fault
// no handler knows.
void burning_operation(Session& session) {
  write_at(session.console.screen, 10, 10, "BURNING OPERATION");
  show_screen(session.console);
  throw std::runtime_error("printer on fire");
}

// The same fault, but from a real operation started the way the menus start
// one: it passes every menu's handler and reaches the guard in main.
TEST(RunGuarded, AnExceptionEscapingAnOperationEndsTheProgramWithTheTerminalRestored) {
  const ErrorHandler handlers[] = {main_error_handler, print_menu_error_handler, telephone_list_error_handler};
  for (std::size_t i = 0; i < std::size(handlers); ++i) {
    const ErrorHandler handler = handlers[i];
    SCOPED_TRACE(i);
    const Ended e = run_child([handler](Terminal& terminal) {
      // As main does: the terminal the guard closes is the session's.
      auto session = std::make_unique<Session>();
      session->console.io = terminal_io(terminal);
      run_row(*session, MenuRow{" BURN", burning_operation, handler});
    });
    EXPECT_NE(e.status, 0);
    EXPECT_NE(e.err.find("printer on fire"), std::string::npos) << e.err;
    // The operation's screen reached the alternate screen, which was left again.
    const std::size_t entered = e.screen.find("\x1b[?1049h");
    const std::size_t drawn = e.screen.find("BURNING OPERATION");
    const std::size_t left = e.screen.rfind("\x1b[?1049l");
    ASSERT_NE(entered, std::string::npos);
    ASSERT_NE(drawn, std::string::npos);
    ASSERT_NE(left, std::string::npos);
    EXPECT_LT(entered, drawn);
    EXPECT_LT(drawn, left);
    EXPECT_TRUE(e.canonical_again);
  }
}

TEST(RunGuarded, ANormalEndIsStatusZeroAndSaysNothing) {
  for (void (*body)() : {+[] {}, +[] { throw EndOfInput{}; }}) {
    const Ended e = run_child(body);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.err, "");
    EXPECT_NE(e.screen.find("\x1b[?1049l"), std::string::npos);
    EXPECT_TRUE(e.canonical_again);
  }
}

TEST(RunGuarded, InputEndingInsideAnOperationSaysSoAndIsStatusOne) {
  const Ended e = run_child([] { throw EndOfInput{.mid_operation = true}; });
  EXPECT_EQ(e.status, 1);
  EXPECT_NE(e.err.find("input ended before the operation was finished"), std::string::npos) << e.err;
  EXPECT_NE(e.screen.find("\x1b[?1049l"), std::string::npos);
  EXPECT_TRUE(e.canonical_again);
}

// Input that ends only at the last key wait of a finished save loses nothing.
TEST(RunGuarded, InputEndingAfterASaveSaysNothingWasLostAndIsStatusZero) {
  const Ended e = run_child([] { throw EndOfInput{.mid_operation = false, .work_saved = true}; });
  EXPECT_EQ(e.status, 0);
  EXPECT_NE(e.err.find("nothing was lost"), std::string::npos) << e.err;
  EXPECT_TRUE(e.canonical_again);
}

// Keys that cannot be read at all end with a line and status 1, and say
// what was lost when an operation was under way.
TEST(RunGuarded, KeysThatCannotBeReadAreAFault) {
  const struct {
    void (*body)();
    const char* err;
  } cases[] = {
      {+[] { throw EndOfInput{.read_error = EIO}; }, "ffleague: the keys cannot be read (error code 71)\n"},
      {+[] { throw EndOfInput{.mid_operation = true, .read_error = EIO}; },
       "ffleague: the keys cannot be read (error code 71); what the operation had not saved is lost\n"},
      {+[] { throw EndOfInput{.mid_operation = true, .work_saved = true, .read_error = EIO}; },
       "ffleague: the keys cannot be read (error code 71)\n"},
  };
  for (const auto& c : cases) {
    const Ended e = run_child(c.body);
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.err, c.err);
    EXPECT_TRUE(e.canonical_again);
  }
}

}  // namespace
}  // namespace ffl
