#pragma once
// The real program in a real xterm, as it comes (no resources of its own),
// on a virtual X server: Xvfb for the screen, xdotool for the keyboard and
// the pointer. A script in the xterm asks the terminal its own state before
// the program starts and after it ends. Without Xvfb, xterm or xdotool the
// tests are skipped, unless FFLEAGUE_XTERM_REQUIRED is set (as CI does),
// when they fail. A test program that includes this defines
// FFLEAGUE_BINARY, the program under test.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "testing/temp_folder.h"
#include "testing/tmux_program.h"

namespace ffl::testing {

// The terminal's answers to its own queries, one a line, as `cat -v` shows
// them: Alt's mode (metaSendsEscape), the two mouse modes, the alternate
// screen, the cursor's visibility and its shape.
inline constexpr const char* kStateQueries[] = {
    "\\033[?1036$p", "\\033[?1000$p", "\\033[?1003$p", "\\033[?1049$p", "\\033[?25$p", "\\033P$q q\\033\\\\",
};

struct TerminalAnswers {
  std::string meta, mouse, motion, alternate, cursor, shape;
};

inline TerminalAnswers parse_answers(const std::string& lines) {
  std::vector<std::string> got;
  std::string line;
  for (char ch : lines) {
    if (ch == '\n') {
      got.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  got.resize(6);
  return TerminalAnswers{got[0], got[1], got[2], got[3], got[4], got[5]};
}

// Starts `argv` with only `env` as its environment; its pid, or -1.
inline pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  clearenv();
  for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

inline void end_process(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  const auto give_up = Clock::now() + kPatience;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > give_up) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  pid = -1;
}

class XtermProgram : public ::testing::Test {
 protected:
  fs::path base;
  fs::path folder;
  std::string display;  // ":N" of the server started for this test
  std::string window;   // the xterm's window id
  pid_t xvfb = -1;
  pid_t xterm = -1;

  void SetUp() override {
    const bool required = std::getenv("FFLEAGUE_XTERM_REQUIRED") != nullptr;
    for (const char* tool : {"Xvfb", "xterm", "xdotool"}) {
      if (run(std::string("command -v ") + tool + " >/dev/null 2>&1").status == 0) continue;
      if (required) FAIL() << tool << " is not installed, though FFLEAGUE_XTERM_REQUIRED is set";
      GTEST_SKIP() << tool << " is not installed: the program is not tried in a real xterm";
    }
    static int counter = 0;
    base = fs::temp_directory_path() / ("ffl-xterm-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    folder = base / "season";
    fs::remove_all(base);
    fs::create_directories(folder);
    ASSERT_TRUE(start_server());
  }

  void TearDown() override {
    end_process(xterm);
    end_process(xvfb);
    std::error_code ec;
    fs::remove_all(base, ec);
  }

  // Xvfb picks a free display and names it on a pipe once it takes clients.
  bool start_server() {
    int named[2];
    if (pipe(named) != 0) return false;
    xvfb = spawn({"Xvfb", "-displayfd", std::to_string(named[1]), "-nolisten", "tcp", "-screen", "0",
                  "1024x768x24"},
                 {"PATH=/usr/bin:/bin"});
    close(named[1]);
    std::string number;
    pollfd p{named[0], POLLIN, 0};
    char ch = 0;
    while (poll(&p, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) == 1 &&
           read(named[0], &ch, 1) == 1 && ch != '\n') {
      number += ch;
    }
    close(named[0]);
    display = ":" + number;
    return !number.empty();
  }

  // xterm runs, between two sets of the terminal's answers, the program in
  // the data folder: `prepare` is printed first (modes an earlier program
  // left on), and `locale` is the locale of the xterm and all in it. A stop
  // (Ctrl-Z) is answered as a shell with job control would: the answers, in
  // "stopped", then fg.
  void start(const std::string& prepare, const std::string& locale = "C.UTF-8") {
    std::string ask = "state() {\n  old=$(stty -g)\n  stty raw -echo min 0 time 30\n";
    for (const char* q : kStateQueries) {
      ask += std::string("  printf '") + q + "' > /dev/tty; dd bs=64 count=1 < /dev/tty 2>/dev/null | cat -v; echo\n";
    }
    ask += "  stty \"$old\"\n}\n";
    // Job control, and a Ctrl-C that ends the program but not the script:
    // the program gets it as it would from a shell.
    const std::string script =
        "set -m\ntrap : INT\n" + ask + "printf '" + prepare + "'\n" + "state > " + quote((base / "before").string()) + "\n" +
        "sh -c 'echo $$ > \"$0\"; exec \"$1\" -C \"$2\"' " + quote((base / "pid").string()) + " " + quote(kBinary) +
        " " + quote(folder.string()) +
        "\n"
        "status=$?\n"
        "if [ $status = 148 ]; then state > " + quote((base / "stopped").string()) + "; fg; status=$?; fi\n" +
        "state > " + quote((base / "after").string()) + "\n" + "echo $status > " +
        quote((base / "status").string()) + "\nsleep 600\n";
    write_file(base / "run.sh", script);
    xterm = spawn({"xterm", "-geometry", "80x25", "-e", "bash", (base / "run.sh").string()},
                  {"PATH=/usr/bin:/bin", "HOME=" + base.string(), "DISPLAY=" + display, "LC_ALL=" + locale});
    ASSERT_GT(xterm, 0);
    ASSERT_TRUE(wait_until([&] { return program_waits(); }))
        << "the program did not come to its first key wait";
    const Result found = x("search --sync --pid " + std::to_string(xterm));
    window = found.out.substr(0, found.out.find('\n'));
    ASSERT_FALSE(window.empty()) << "no xterm window";
    ASSERT_EQ(x("windowfocus --sync " + window).status, 0);
  }

  // xdotool on this test's display; it reads the texts it types as UTF-8.
  Result x(const std::string& args) const {
    return run("DISPLAY=" + display + " LC_ALL=C.UTF-8 xdotool " + args + " 2>&1");
  }

  void keys(const std::string& names) const { x("key --delay 20 " + names); }
  void type(const std::string& text) const { x("type --delay 20 -- " + quote(text)); }

  // The program's pid, or -1 while the script has not written it whole.
  pid_t program_pid() const {
    const std::string pid = read_if_present(base / "pid");
    return pid.empty() || pid.back() != '\n' ? -1 : static_cast<pid_t>(std::stol(pid));
  }

  // Asleep in a key wait, with every byte the terminal sent read: what it
  // read has stopped growing.
  bool program_waits() const {
    const pid_t pid = program_pid();
    if (pid < 0) return false;
    const long before = bytes_read(pid);
    std::this_thread::sleep_for(200ms);
    return before >= 0 && bytes_read(pid) == before && process_state(pid) == 'S';
  }

  // The program has ended and the script has asked the terminal again.
  bool ended() const { return fs::exists(base / "status"); }
  int exit_status() const { return std::stoi(read_if_present(base / "status")); }
  TerminalAnswers state(const char* when) const { return parse_answers(read_if_present(base / when)); }
};

}  // namespace ffl::testing
