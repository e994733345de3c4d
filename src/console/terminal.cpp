#include "console/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "errors/errors.h"
#include "console/key_decode.h"
#include "console/render.h"
#include "console/terminfo.h"
#include "posix/calls.h"

namespace ffl {

using Clock = std::chrono::steady_clock;

struct TerminalState {
  bool in_tty = false;  // raw mode only on a real keyboard
  bool out_tty = false;  // alternate screen and size only on a real screen
  termios saved{};
  bool active = false;  // raw mode and alternate screen in force
  int wake[2] = {-1, -1};  // self-pipe: signal handlers write, the key wait polls
  KeyInput input;  // bytes read, not yet taken as keys
  int read_error = 0;  // why the keys could not be read, once they cannot
  std::chrono::milliseconds esc_wait = kEscWait;
  bool output_failed = false;  // the terminal has gone: end at the next wait
  Display display;  // what the terminal shows
  FrameOutput output;
  std::string enter_bytes = "\x1b[?1049h";  // the alternate screen and the modes
  std::string save_bytes;  // the terminal's own modes kept first, on a fresh entry
  int rows = kRows;
  int cols = kCols;
  bool too_small = false;
  bool notice_shown = false;
};

namespace {

// There is one terminal per process: the signal handlers and the exit hook
// must be able to reach it without arguments.
TerminalState g_state;
bool g_opened = false;

volatile std::sig_atomic_t g_end_signal = 0;
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_continued = 0;
volatile std::sig_atomic_t g_wake_fd = -1;
volatile std::sig_atomic_t g_shields = 0;  // save steps under way

[[noreturn]] void end_by_signal(TerminalState& st, int sig);

// Only notes the signal: drawing and restoring happen in the key wait.
void on_signal(int sig) {
  const int saved_errno = errno;
  if (sig == SIGTSTP) {
    g_stop = 1;
  } else if (sig == SIGWINCH) {
    g_resized = 1;
  } else if (sig == SIGCONT) {
    g_continued = 1;
  } else {
    g_end_signal = sig;
    // Wherever the program waits, it ends now, unless a save is under way.
    // Restoring the terminal takes only write and tcsetattr, both safe here.
    if (g_shields == 0) end_by_signal(g_state, sig);
  }
  const char byte = 0;
  if (g_wake_fd >= 0 && write(g_wake_fd, &byte, 1) < 0) {
    // A full pipe already holds a wake-up.
  }
  errno = saved_errno;
}

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t end_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndSignals) sigaddset(&set, sig);
  return set;
}

void handle(int sig, void (*handler)(int), bool keep_ignored) {
  struct sigaction sa{};
  struct sigaction old{};
  // A second end signal waits for the first, whose restoring never blocks.
  sa.sa_mask = end_signals();
  sa.sa_handler = handler;
  // Restarting helps code that does not expect EINTR; ours retries anyway.
  sa.sa_flags = SA_RESTART;
  // Set and looked at in one call; an ignored one is put back as it was,
  // which also drops it if it came in between, held back as it was.
  if (sigaction(sig, &sa, &old) == 0 && keep_ignored && old.sa_handler == SIG_IGN) sigaction(sig, &old, nullptr);
}

// A stop, a resize and a continue concern only a terminal the program has
// put in its modes: without one (keys and screen both piped) they keep
// their default actions.
bool uses_a_terminal(const TerminalState& st) { return st.in_tty || st.out_tty; }

void install_handlers(const TerminalState& st) {
  const bool terminal = uses_a_terminal(st);
  // A signal ignored by whoever started us (nohup, a background job) stays
  // so: held back until it is known whether it was.
  sigset_t held = end_signals();
  if (terminal) sigaddset(&held, SIGTSTP);
  sigset_t before;
  sigprocmask(SIG_BLOCK, &held, &before);
  for (int sig : kEndSignals) handle(sig, on_signal, true);
  if (terminal) handle(SIGTSTP, on_signal, true);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (terminal) {
    handle(SIGWINCH, on_signal, false);
    handle(SIGCONT, on_signal, false);
  }
  handle(SIGPIPE, SIG_IGN, false);
}

// Sends all of `bytes`; false when the terminal cannot take them.
bool write_all(std::string_view bytes) { return ffl::write_all(STDOUT_FILENO, bytes, StepHook{}) == 0; }

void set_termios(const termios& mode, int when) {
  (void)retry_interrupted([&] { return tcsetattr(STDIN_FILENO, when, &mode); });
}

// Raw keys, but Ctrl-C and Ctrl-Z still become signals.
termios raw_mode(const termios& original) {
  termios raw = original;
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_cflag |= CS8;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// What puts the terminal back (leave_sequence). Built once at the start,
// so that a signal handler can send it.
char g_leave[256];
std::size_t g_leave_size = 0;

void set_leave(std::string_view leave) {
  g_leave_size = std::min(leave.size(), sizeof g_leave);
  leave.copy(g_leave, g_leave_size);
}

std::string_view leave_bytes() { return {g_leave, g_leave_size}; }

// Marked active before the modes change and unmarked only once they are
// back, so that a signal in between still restores them. The terminal's own
// modes are kept only on a fresh entry, while they are as its user left them.
void enter(TerminalState& st) {
  const bool fresh = !st.active;
  st.active = true;
  // Draining output keeps keys typed ahead of the program.
  if (st.in_tty) set_termios(raw_mode(st.saved), TCSADRAIN);
  if (st.out_tty && !write_all((fresh ? st.save_bytes : "") + st.enter_bytes)) st.output_failed = true;
  st.display.known = false;
}

// Puts the terminal back as it was; harmless when it already is.
void restore(TerminalState& st) {
  if (!st.active) return;
  // Failures are of no use here: the terminal may be gone already.
  if (st.out_tty) write_all(leave_bytes());
  // Unread keys must not spill into the shell.
  if (st.in_tty) set_termios(st.saved, TCSAFLUSH);
  st.active = false;
}

// The same for a signal that ends the program, without blocking for long:
// a terminal that takes no more output must not keep it from ending, but
// one that is only busy for a moment still gets its modes back.
void restore_at_once(TerminalState& st) {
  if (!st.active) return;
  if (st.out_tty) {
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    if (flags >= 0 && fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK) == 0) {
      const std::string_view leave = leave_bytes();
      std::size_t done = 0;
      int busy = 0;
      while (done < leave.size() && busy < 5) {
        const ssize_t n = write(STDOUT_FILENO, leave.data() + done, leave.size() - done);
        if (n > 0) {
          done += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
          pollfd out{STDOUT_FILENO, POLLOUT, 0};
          poll(&out, 1, 50);
          ++busy;
        } else if (n < 0 && errno != EINTR) {
          break;
        }
      }
      fcntl(STDOUT_FILENO, F_SETFL, flags);
    }
  }
  if (st.in_tty) {
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &st.saved);
  }
  st.active = false;
}

void restore_at_exit() { restore(g_state); }

void query_size(TerminalState& st) {
  int rows = kRows;
  int cols = kCols;
  winsize ws{};
  if (st.out_tty && ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    rows = ws.ws_row;
    cols = ws.ws_col;
  }
  st.rows = rows;
  st.cols = cols;
  st.too_small = rows < kRows || cols < kCols;
  st.notice_shown = false;
  // Where the size is not known, a border area may show.
  st.display.fits_exactly = st.out_tty && rows == kRows && cols == kCols;
  st.display.known = false;
}

[[noreturn]] void end_by_signal(TerminalState& st, int sig) {
  restore_at_once(st);
  signal(sig, SIG_DFL);
  // Inside its own handler the signal is held back until unblocked.
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);
  // Only reached if the signal could not end us.
  _exit(128 + sig);
}

void stop_and_resume(TerminalState& st) {
  restore(st);
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  // Continued: the shell had the terminal meanwhile.
  handle(SIGTSTP, on_signal, false);
  g_continued = 0;
  query_size(st);
  enter(st);
}

void act_on_signals(TerminalState& st) {
  if (g_end_signal != 0) end_by_signal(st, g_end_signal);
  if (g_stop != 0) {
    g_stop = 0;
    stop_and_resume(st);
  }
  if (g_continued != 0) {
    // Stopped by something other than Ctrl-Z: modes may have been changed.
    g_continued = 0;
    if (st.active) enter(st);
  }
  if (g_resized != 0) {
    g_resized = 0;
    query_size(st);
  }
}

// Brings the terminal up to `screen`, in one write; none when nothing changed.
void draw(TerminalState& st, const Screen& screen) {
  if (st.output_failed) return;
  std::string bytes;
  if (st.too_small) {
    if (st.notice_shown) return;
    bytes = render_too_small(st.display, st.cols, st.rows);
    st.notice_shown = true;
  } else {
    bytes = render(st.display, screen);
  }
  if (bytes.empty()) return;
  const bool sent = st.output.send != nullptr ? st.output.send(st.output.context, bytes) : write_all(bytes);
  if (!sent) st.output_failed = true;
}

bool input_ready_now() {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  return poll(&in, 1, 0) == 1;
}

void read_input(TerminalState& st) {
  char buf[4096];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n > 0) {
      add_read(st.input, std::string_view(buf, static_cast<std::size_t>(n)));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
      if (n < 0) st.read_error = errno;
      st.input.ended = true;
    }
    // A read that stops right after a CR may have cut a CR LF line end in
    // two; what is already waiting is read too, so that it stays one Enter.
    if (n <= 0 || buf[n - 1] != '\r' || !input_ready_now()) return;
  }
}

// Waits up to `timeout_ms` (-1: no limit) for keys or a signal, and reads
// whatever keys came. False when nothing came.
bool wait_for_input(TerminalState& st, int timeout_ms) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {st.wake[0], POLLIN, 0}};
  const int n = poll(fds, 2, timeout_ms);
  if (n < 0) {
    if (errno != EINTR && errno != EAGAIN) {
      st.read_error = errno;
      st.input.ended = true;
    }
    return true;
  }
  if (fds[1].revents != 0) {
    char drain[64];
    while (read(st.wake[0], drain, sizeof drain) > 0) {
    }
  }
  if (fds[0].revents != 0) read_input(st);
  return n > 0;
}

// Milliseconds to wait: none while a key is complete, up to the Esc deadline
// while one is cut off, up to `limit` otherwise (-1: no limit).
int wait_limit(const TerminalState& st, std::optional<Clock::time_point> limit = std::nullopt) {
  std::optional<Clock::time_point> until = st.input.deadline;
  if (limit && (!until || *limit < *until)) until = limit;
  if (!until) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

std::optional<int> next_key(TerminalState& st) { return take_key(st.input, Clock::now(), st.esc_wait); }

}  // namespace

void hold_end_signals() { g_shields = g_shields + 1; }

void release_end_signals() {
  g_shields = g_shields - 1;
  if (g_shields == 0 && g_end_signal != 0 && g_opened) end_by_signal(g_state, g_end_signal);
}

Terminal open_terminal(FrameOutput output) {
  TerminalState& st = g_state;
  if (g_opened) return Terminal{&st};
  g_opened = true;
  st.in_tty = isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &st.saved) == 0;
  st.out_tty = isatty(STDOUT_FILENO) == 1;
  st.output = output;
  st.esc_wait = esc_wait(std::getenv("ESCDELAY"));
  // A terminal sends keys in the locale's character set; a script's pipe is
  // read as UTF-8, whatever the locale it runs in.
  if (st.in_tty) st.input.charset = keyboard_charset(locale_codeset());
  // Output that is no terminal has no description: it gets the defaults.
  TerminalDescription description;
  if (st.out_tty) description = describe_terminal(std::getenv("TERM"), std::getenv("TMUX") != nullptr);
  st.display.caps = description.caps;
  st.enter_bytes = enter_sequence(description);
  st.save_bytes = save_modes(description);
  set_leave(leave_sequence(description));
  if (pipe2(st.wake, O_NONBLOCK | O_CLOEXEC) == 0) g_wake_fd = st.wake[1];
  install_handlers(st);
  query_size(st);
  std::atexit(restore_at_exit);
  enter(st);
  return Terminal{&st};
}

void close_terminal(Terminal& t) {
  if (t.state == nullptr) return;
  restore(*t.state);
  // Nothing acts on a stop any more. The other handlers stay: an end signal
  // still ends the program by itself, the rest are only noted.
  if (uses_a_terminal(*t.state)) signal(SIGTSTP, SIG_DFL);
}

void present(Terminal& t, const Screen& screen) {
  TerminalState& st = *t.state;
  act_on_signals(st);
  draw(st, screen);
}

int wait_key(Terminal& t, const Screen& screen) {
  TerminalState& st = *t.state;
  for (;;) {
    act_on_signals(st);
    if (st.output_failed) throw EndOfInput{};
    if (st.too_small) {
      draw(st, screen);
      drop_bytes(st.input);
    } else if (const auto key = next_key(st)) {
      return *key;
    }
    if (st.input.ended) throw EndOfInput{.read_error = st.read_error};
    // Keys already typed come before any drawing; so does a signal.
    if ((!has_bytes(st.input) || st.input.deadline) && wait_for_input(st, 0)) continue;
    draw(st, screen);
    if (st.output_failed) throw EndOfInput{};
    wait_for_input(st, wait_limit(st));
  }
}

std::optional<int> poll_key(Terminal& t) {
  TerminalState& st = *t.state;
  act_on_signals(st);
  if (!st.input.ended) wait_for_input(st, 0);
  if (st.too_small) {
    drop_bytes(st.input);
    return std::nullopt;
  }
  for (;;) {
    if (const auto key = next_key(st)) return key;
    // Nothing typed, or the start of a key whose rest is on its way.
    if (!has_bytes(st.input) || st.input.ended) return std::nullopt;
    wait_for_input(st, wait_limit(st));
  }
}

void hold(Terminal& t, const Screen& screen, std::chrono::milliseconds length) {
  TerminalState& st = *t.state;
  const auto until = Clock::now() + length;
  for (;;) {
    act_on_signals(st);
    // Keys typed ahead end the pause at once, before any drawing, as at a
    // key wait; they stay for the next one.
    if (!st.input.ended && !has_bytes(st.input)) wait_for_input(st, 0);
    if (has_bytes(st.input) || st.input.ended || st.output_failed) return;
    draw(st, screen);
    const int left = wait_limit(st, until);
    if (left == 0) return;
    wait_for_input(st, left);
  }
}

bool can_show_screens(const char* term) {
  return term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
}

}  // namespace ffl
