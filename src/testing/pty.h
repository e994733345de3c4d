#pragma once
// A pseudo-terminal for a forked child to take as its keyboard and screen;
// the parent reads what was drawn and the modes left behind.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

namespace ffl::testing {

// What a pipe held, read until its writers are gone.
inline std::string read_all(int fd) {
  std::string out;
  char buf[512];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  return out;
}

struct Pty {
  int master = -1;
  int slave = -1;
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  }
  ~Pty() {
    if (slave >= 0) close(slave);
    if (master >= 0) close(master);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  // In the child: the slave side as standard input and output, a terminal
  // of a type terminfo knows.
  void take_as_terminal() const {
    setenv("TERM", "xterm-256color", 1);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
  }
  // Everything drawn, up to the end: the parent's copy of the slave side is
  // closed, so the read ends (EIO) once the child and whatever it started
  // have closed theirs and all that was written has been read. A child that
  // never lets go is given up on after `limit_ms`.
  std::string drain(int limit_ms = 20000) {
    if (slave >= 0) {
      close(slave);
      slave = -1;
    }
    std::string out;
    char buf[4096];
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(give_up - std::chrono::steady_clock::now());
      pollfd p{master, POLLIN, 0};
      if (left.count() <= 0) break;
      const int ready = poll(&p, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;
      const ssize_t n = read(master, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }
  // Line editing and echo are on: the terminal was put back. Asked through
  // the master side, which tells the modes of the slave, so it works after
  // drain too.
  bool canonical() const {
    termios mode{};
    return tcgetattr(master, &mode) == 0 && (mode.c_lflag & ICANON) && (mode.c_lflag & ECHO);
  }
};

}  // namespace ffl::testing
