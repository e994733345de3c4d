#pragma once
// A pseudo-terminal for a forked child to take as its keyboard and screen;
// the parent reads what was drawn and the modes left behind.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace ffl::testing {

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

  // In the child: the slave side as standard input and output.
  void take_as_terminal() const {
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
  }
  // What was drawn, until nothing more comes for `quiet_ms`.
  std::string drain(int quiet_ms = 200) const {
    std::string out;
    char buf[4096];
    pollfd p{master, POLLIN, 0};
    while (poll(&p, 1, quiet_ms) > 0) {
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }
  // Line editing and echo are on: the terminal was put back.
  bool canonical() const {
    termios mode{};
    return tcgetattr(slave, &mode) == 0 && (mode.c_lflag & ICANON) && (mode.c_lflag & ECHO);
  }
};

}  // namespace ffl::testing
