#pragma once
// The real program in a real terminal: tmux runs it at 80 x 25, types keys
// and reads the screen back. Every wait polls with a generous limit, so a
// loaded machine makes the tests slower, not flaky. A test program that
// includes this defines FFLEAGUE_BINARY, the program under test.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "testing/temp_folder.h"

namespace ffl::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

inline const std::string kBinary = FFLEAGUE_BINARY;
constexpr int kRows = 25;
constexpr int kCols = 80;
constexpr auto kPatience = 15s;

// A menu's prompt row with nothing typed yet, trailing blanks cut. Where it
// stands, and the number of the exit row, are read off the screen, as a
// typist reads them: a row more in the menu moves both.
inline const std::string kEmptyEntryRow = "         ENTER SELECTION NUMBER:";

inline std::string quote(std::string_view s) {
  std::string out = "'";
  for (char ch : s) {
    if (ch == '\'') {
      out += "'\\''";
    } else {
      out += ch;
    }
  }
  return out + "'";
}

struct Result {
  int status = -1;  // exit status, or -1 when the command did not exit
  std::string out;
};

inline Result run(const std::string& command) {
  Result r;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int status = pclose(p);
  if (status != -1 && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  return r;
}

// The whole file, or nothing when it is not there (yet, or any more).
inline std::string read_if_present(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The state letter of a process (R, S, D, Z, ...), or 0 when it is gone.
inline char process_state(pid_t pid) {
  const std::string stat = read_if_present("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t name_end = stat.rfind(')');
  return name_end == std::string::npos || name_end + 2 >= stat.size() ? '\0' : stat[name_end + 2];
}

// The process is over: gone, or dead and waiting for its parent to notice.
inline bool has_ended(pid_t pid) {
  const char state = process_state(pid);
  return state == '\0' || state == 'Z' || state == 'X';
}

// How many bytes the process has taken in with read() so far, or -1.
inline long bytes_read(pid_t pid) {
  const std::string io = read_if_present("/proc/" + std::to_string(pid) + "/io");
  const std::size_t at = io.find("rchar: ");
  return at == std::string::npos ? -1 : std::stol(io.substr(at + 7));
}

// Polls `ok` until it holds, with the same patience as the screen waits.
inline bool wait_until(const std::function<bool()>& ok) {
  const auto give_up = Clock::now() + kPatience;
  while (!ok()) {
    if (Clock::now() > give_up) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

struct Colour {
  int fg = -1;  // -1: the terminal's default
  int bg = -1;
};

// A captured pane: 25 rows of 80 characters and, when asked for, their colours.
struct Pane {
  std::vector<std::string> rows = std::vector<std::string>(kRows, std::string(kCols, ' '));
  std::vector<std::vector<Colour>> colours =
      std::vector<std::vector<Colour>>(kRows, std::vector<Colour>(kCols));

  // `length` characters from (row, col), counted from 1.
  std::string text(int row, int col, int length) const {
    return rows[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(col - 1),
                                                         static_cast<std::size_t>(length));
  }
  std::string trimmed(int row) const {
    std::string r = rows[static_cast<std::size_t>(row - 1)];
    r.erase(r.find_last_not_of(' ') + 1);
    return r;
  }
  Colour colour(int row, int col) const {
    return colours[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
  }
  bool shows(std::string_view s) const {
    for (const auto& r : rows) {
      if (r.find(s) != std::string::npos) return true;
    }
    return false;
  }
  int row_of(std::string_view s) const {
    for (int r = 1; r <= kRows; ++r) {
      if (rows[static_cast<std::size_t>(r - 1)].find(s) != std::string::npos) return r;
    }
    return 0;
  }
  // The prompt row of the main menu or the print menu, or 0.
  int entry_row() const { return row_of(kEmptyEntryRow); }
  // The number of the menu row "N.  END" at column 10, or "" when none shows.
  std::string end_choice() const {
    for (const std::string& r : rows) {
      const std::size_t dot = r.find_first_not_of("0123456789", 9);
      if (dot > 9 && dot != std::string::npos && r.compare(dot, 6, ".  END") == 0) return r.substr(9, dot - 9);
    }
    return "";
  }
};

inline void apply_sgr(const std::string& params, Colour& c) {
  std::vector<int> nums;
  std::size_t i = 0;
  do {
    const std::size_t end = params.find(';', i);
    const std::string part = params.substr(i, end == std::string::npos ? end : end - i);
    nums.push_back(part.empty() ? 0 : std::stoi(part));
    i = end == std::string::npos ? end : end + 1;
  } while (i != std::string::npos);
  for (std::size_t k = 0; k < nums.size(); ++k) {
    const int n = nums[k];
    if (n == 0) c = Colour{};
    if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) c.fg = n;
    if ((n >= 40 && n <= 47) || (n >= 100 && n <= 107)) c.bg = n;
    if (n == 39) c.fg = -1;
    if (n == 49) c.bg = -1;
    if ((n == 38 || n == 48) && k + 2 < nums.size() && nums[k + 1] == 5) {
      (n == 38 ? c.fg : c.bg) = 1000 + nums[k + 2];  // a 256-colour entry: never ours
      k += 2;
    }
  }
}

// The output of capture-pane -p, with or without -e.
inline Pane parse_capture(const std::string& raw) {
  Pane pane;
  Colour pen;
  int row = 0;
  int col = 0;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char ch = raw[i];
    if (ch == '\n') {
      ++row;
      col = 0;
    } else if (ch == '\x1b' && i + 1 < raw.size() && raw[i + 1] == '[') {
      const std::size_t end = raw.find_first_of("ABCDEFGHJKSTfmhl", i + 2);
      if (end == std::string::npos) break;
      if (raw[end] == 'm') apply_sgr(raw.substr(i + 2, end - i - 2), pen);
      i = end;
    } else if (row < kRows && col < kCols) {
      pane.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = ch;
      pane.colours[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = pen;
      ++col;
    }
  }
  return pane;
}

// One tmux server per test, on its own socket, with the program's working
// folder inside a scratch folder that also holds the socket and the scripts.
class TmuxProgram : public ::testing::Test {
 protected:
  fs::path base;
  fs::path folder;

  void SetUp() override {
    static int counter = 0;
    const std::string name =
        "ffl-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    base = fs::temp_directory_path() / name;
    folder = base / "season";
    fs::remove_all(base);
    fs::create_directories(folder);
    // No status line: the pane gets all 25 rows.
    write_file(base / "tmux.conf", "set -g status off\n");
    // The program reads keys in the locale's character set; the tests type
    // UTF-8, as tmux sends it.
    setenv("LC_ALL", "C.UTF-8", 1);
  }

  void TearDown() override {
    stop_server();
    // A shell the server hung up on may still be writing into the folder.
    std::error_code ec;
    for (int attempt = 0; attempt < 50 && fs::exists(base); ++attempt) {
      fs::remove_all(base, ec);
      if (fs::exists(base)) std::this_thread::sleep_for(20ms);
    }
  }

  // The socket lives in the scratch folder, so nothing is left behind.
  std::string tmux(const std::string& args) const {
    return "tmux -S " + quote((base / "tmux.sock").string()) + " -f " +
           quote((base / "tmux.conf").string()) + " " + args;
  }

  // kill-server only has the server signal itself and returns: a client
  // that connects before it has ended is dropped ("server exited
  // unexpectedly"). So this waits until the server is gone; true when it is.
  bool stop_server() const {
    const std::string pid = run(tmux("display-message -p '#{pid}'") + " 2>/dev/null").out;
    run(tmux("kill-server") + " 2>/dev/null");
    char* end = nullptr;
    const long server = std::strtol(pid.c_str(), &end, 10);
    if (server <= 0 || end == pid.c_str()) return true;  // none was running
    return wait_until([server] { return has_ended(static_cast<pid_t>(server)); });
  }

  void start(const std::string& shell_command) {
    const Result r = run(tmux("new-session -d -x 80 -y 25 -c " + quote(folder.string()) + " " +
                           quote(shell_command)));
    ASSERT_EQ(r.status, 0) << "tmux did not start";
  }

  // The program run by sh between two markers, its exit status and the
  // terminal modes it left behind shown afterwards; its pid goes to a file.
  // `input` and `output` may redirect its standard input and output.
  void start_wrapped(const std::string& input = "", const std::string& output = "") {
    const std::string script =
        "echo BEFORE\n" + input + "sh -c 'echo $$ > \"$0\"; exec \"$1\"' " +
        quote((base / "pid").string()) + " " + quote(kBinary) + output +
        "\n"
        "echo EXIT=$?\n"
        "stty -a | tr ' ;' '\\n\\n' | grep -c -x -e icanon -e echo -e icrnl -e opost -e isig"
        " | sed 's/^/MODES=/'\n"
        "sleep 60\n";
    write_file(base / "run.sh", script);
    start("sh " + quote((base / "run.sh").string()));
  }

  Pane capture() const { return parse_capture(run(tmux("capture-pane -p -e -N")).out); }

  // Polls the pane until `ok` holds; the last capture goes to `last`.
  bool wait_for(const std::function<bool(const Pane&)>& ok, Pane* last = nullptr) const {
    const auto give_up = Clock::now() + kPatience;
    for (;;) {
      const Pane pane = capture();
      if (last != nullptr) *last = pane;
      if (ok(pane)) return true;
      if (Clock::now() > give_up) return false;
      std::this_thread::sleep_for(20ms);
    }
  }

  bool wait_for_text(std::string_view text, Pane* last = nullptr) const {
    return wait_for([&](const Pane& p) { return p.shows(text); }, last);
  }

  std::string pane_format(const std::string& format) const {
    std::string out = run(tmux("display-message -p " + quote(format))).out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }

  // The program started by start_wrapped.
  pid_t program_pid() const { return static_cast<pid_t>(std::stol(read_if_present(base / "pid"))); }

  // Keys typed into the pane that its program has not read yet, or -1.
  int unread_keys() const {
    const std::string tty = pane_format("#{pane_tty}");
    const int fd = open(tty.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    int n = -1;
    if (ioctl(fd, FIONREAD, &n) != 0) n = -1;
    close(fd);
    return n;
  }

  void type(std::string_view text) const {
    if (!text.empty()) run(tmux("send-keys -l -- " + quote(text)));
  }
  void key(std::string_view name) const { run(tmux("send-keys " + std::string(name))); }

  bool folder_is_empty() const { return fs::is_empty(folder); }

  // Waits for the welcome screen, then takes it away with a key.
  bool reach_menu() const {
    if (!wait_for_text("PRESS ANY KEY TO CONTINUE")) return false;
    type("x");
    return wait_for_menu();
  }

  // Waits for the menu, then ends the program there with its exit row.
  bool end_at_menu(Pane* last = nullptr) const {
    Pane menu;
    if (!wait_for_menu(&menu)) return false;
    type(menu.end_choice());
    key("Enter");
    return wait_for_text("EXIT=0", last);
  }

  // The number of the main menu's exit row, once the menu shows it.
  std::string end_choice() const {
    Pane p;
    wait_for([](const Pane& q) { return !q.end_choice().empty(); }, &p);
    return p.end_choice();
  }

  // The print menu with `choice` typed but not entered: whatever was typed
  // before it is done.
  bool print_menu_with(char choice) const {
    const std::string entry = kEmptyEntryRow + " " + std::string(1, choice);
    return wait_for([&](const Pane& p) {
      return p.text(2, 20, 12) == "  PRINT MENU" && p.entry_row() > 0 && p.trimmed(p.entry_row()) == entry;
    });
  }

  // The menu waiting for a fresh entry: nothing typed, no message.
  bool wait_for_menu(Pane* last = nullptr) const {
    return wait_for(
        [](const Pane& p) {
          return p.text(2, 10, 10) == " MAIN MENU" && p.entry_row() > 0 && p.trimmed(p.entry_row()) == kEmptyEntryRow;
        },
        last);
  }
};

}  // namespace ffl::testing
