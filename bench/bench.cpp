// `make bench`: what the frames cost the terminal and what a key costs the
// program, each figure beside its reference, every reference measured in the
// same run. A benchmark, not a test: it prints each target as met or not;
// it fails only when a figure comes in below its least, which is a fault of
// the benchmark's own.
//
//   ffleague_bench [Google Benchmark flags]
//   ffleague_bench --typing N    one line of N keys and Enter from standard
//                                input into the line entry; run under callgrind
//                                by the benchmark itself, which types each key
//                                once it waits, to count instructions
//   ffleague_bench --season-keys  the keys of the whole piped season, for
//                                profiling the program by hand
//   ffleague_bench --set-up-keys  the same for the set-up, whose last two keys
//                                end the program at the main menu

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/menus.h"
#include "bench/file_calls.h"
#include "bench/least.h"
#include "app/shell.h"
#include "session/session.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/render.h"
#include "console/terminal.h"
#include "errors/errors.h"
#include "testing/scripted_keys.h"
#include "testing/season_walk.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using ffl::Screen;

constexpr int kTeams = 15;
constexpr int kPlayers = 199;

// ---------------------------------------------------------------- helpers

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string key_bytes(int key) {
  switch (key) {
    case ffl::kEnter: return "\r";
    case ffl::kBackspace: return "\x7f";
    case ffl::kEscape: return "\x1b";
    case ffl::kLeftArrow: return "\x1b[D";
    default: return std::string(1, static_cast<char>(key));
  }
}

// The keys of one typed line: `n` letters, then Enter.
std::string typing_keys(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += static_cast<char>('A' + i % 26);
  return keys + "\r";
}

// The main menu's exit row, and how many keys choose it.
long exit_choice() { return ffl::exit_number(ffl::kMainMenu); }
std::size_t end_keys() { return ffl::testing::Script().choice(exit_choice()).keys.size(); }

std::string walk_bytes(const ffl::testing::Script& script) {
  std::string out;
  for (int key : script.keys) out += key_bytes(key);
  return out;
}

// A folder on a memory file system where there is one, so that in-process
// figures show the program's own work rather than the disk's.
fs::path memory_folder() {
  const fs::path shm = "/dev/shm";
  std::error_code ec;
  return fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
}

struct ScratchFolder {
  fs::path path;
  explicit ScratchFolder(const fs::path& under) {
    std::string pattern = (under / "ffleague-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// ---------------------------------------------------------------- bytes per frame

// Every frame a terminal gets from the program while a typist waits for each
// one: the progress texts sent before slow work, and the screen at every key
// read. `at_key[k]` is the frame at the read of key k.
struct Recorded {
  std::vector<Screen> frames;
  std::vector<std::size_t> at_key;
};

struct Recorder {
  Recorded out;
  ffl::testing::ScriptedKeys keys;
  ffl::ConsoleIo scripted;
};

Recorder& recorder(void* context) { return *static_cast<Recorder*>(context); }

Recorded record_frames(const fs::path& folder, const ffl::testing::Script& script) {
  Recorder rec;
  rec.keys.keys.assign(script.keys.begin(), script.keys.end());
  rec.scripted = ffl::testing::scripted_io(rec.keys);
  ffl::ConsoleIo io;
  io.context = &rec;
  io.show = [](void* r, const Screen& s) { recorder(r).out.frames.push_back(s); };
  io.pause = [](void* r, const Screen& s, std::chrono::milliseconds) { recorder(r).out.frames.push_back(s); };
  io.key = [](void* r, const Screen& s, bool answer_starts) {
    Recorder& me = recorder(r);
    me.out.at_key.push_back(me.out.frames.size());
    me.out.frames.push_back(s);
    return me.scripted.key(me.scripted.context, s, answer_starts);
  };
  auto session = std::make_unique<ffl::Session>();
  session->data.folder = folder;
  session->console.io = io;
  try {
    ffl::run_program(*session);
  } catch (const ffl::EndOfInput&) {
    // The frames up to the end of the keys are the point.
  }
  return std::move(rec.out);
}

// The bytes of each frame of `frames` drawn one after another on one
// terminal, and the least each could have taken from where the terminal was.
struct FrameSizes {
  std::vector<long> program, least;
};

FrameSizes frame_sizes(const std::vector<Screen>& frames, bool fits_exactly) {
  ffl::Display display;
  display.fits_exactly = fits_exactly;
  FrameSizes sizes;
  sizes.program.reserve(frames.size());
  sizes.least.reserve(frames.size());
  for (const Screen& s : frames) {
    ffl::bench::Start from;
    if (display.known) {
      from = {&display.shown, display.pen, std::clamp(display.shown.row, 1, ffl::kRows),
              std::clamp(display.shown.col, 1, ffl::kCols)};
    } else {
      from.pen = display.pen;
    }
    sizes.least.push_back(ffl::bench::least_bytes(from, s, fits_exactly));
    sizes.program.push_back(static_cast<long>(ffl::render(display, s).size()));
  }
  return sizes;
}

// What the ncurses program in the tree sends for each of `frames`; empty
// when it could not be run.
std::vector<long> ncurses_sizes(const std::vector<Screen>& frames, const fs::path& folder) {
  const fs::path in = folder / "frames.bin";
  const fs::path out = folder / "ncurses.out";
  FILE* f = std::fopen(in.c_str(), "wb");
  if (f == nullptr) return {};
  for (const Screen& s : frames) {
    std::string bytes;
    for (const auto& row : s.cells) {
      for (const ffl::Cell& c : row) bytes += {c.ch, static_cast<char>(c.fg), static_cast<char>(c.bg)};
    }
    const int span = s.cursor_bottom - s.cursor_top;
    bytes += {static_cast<char>(std::clamp(s.row, 1, ffl::kRows)), static_cast<char>(std::clamp(s.col, 1, ffl::kCols)),
              static_cast<char>(s.cursor_visible), static_cast<char>(span < 0 || span >= 3)};
    std::fwrite(bytes.data(), 1, bytes.size(), f);
  }
  std::fclose(f);
  std::vector<long> sizes;
  FILE* p = popen(("'" FFLEAGUE_NCURSES "' '" + in.string() + "' '" + out.string() + "'").c_str(), "r");
  if (p == nullptr) return {};
  for (long n; std::fscanf(p, "%ld", &n) == 1;) sizes.push_back(n);
  if (pclose(p) != 0 || sizes.size() != frames.size()) return {};
  return sizes;
}

long total(const std::vector<long>& sizes) {
  long sum = 0;
  for (long n : sizes) sum += n;
  return sum;
}

// ---------------------------------------------------------------- the real terminal layer, paced

// The thread whose /proc folder is `proc` sleeps in poll() with no time limit
// and its keyboard pipe is empty: it has taken every key and waits for the next.
bool waiting_for_keys(const std::string& proc, int pipe_fd) {
  int queued = 0;
  if (ioctl(pipe_fd, FIONREAD, &queued) != 0 || queued != 0) return false;
  const int fd = open((proc + "/syscall").c_str(), O_RDONLY);
  if (fd < 0) return false;
  char buf[256] = {};
  const ssize_t n = read(fd, buf, sizeof buf - 1);
  close(fd);
  if (n <= 0) return false;
  long nr = -1;
  char a1[32], a2[32], a3[32];
  if (std::sscanf(buf, "%ld %31s %31s %31s", &nr, a1, a2, a3) != 4) return false;
  return nr == SYS_poll && (std::strcmp(a3, "0xffffffff") == 0 || std::strcmp(a3, "0xffffffffffffffff") == 0);
}

struct Paced {
  long frames = 0;  // frames sent to the terminal
  long bytes = 0;
  long waits = 0;   // times the program waited for a key
  long keys = 0;
  bool ok = false;
};

Paced& paced_of(void* context) { return *static_cast<Paced*>(context); }

// Counts each frame, then sends it on as the terminal would.
bool count_frame(void* context, std::string_view bytes) {
  Paced& p = paced_of(context);
  ++p.frames;
  p.bytes += static_cast<long>(bytes.size());
  return write(STDOUT_FILENO, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// The whole program in this process on the real terminal layer, its keyboard a
// pipe that gets each key only once the program waits for it, as a typist who
// watches every frame types. Its screen goes to /dev/null.
Paced paced_walk(const ffl::testing::SeasonWalk& walk, const fs::path& folder) {
  Paced result;
  int keys[2];
  if (pipe(keys) != 0) return result;
  const int saved_in = dup(STDIN_FILENO);
  const int saved_out = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  dup2(keys[0], STDIN_FILENO);
  dup2(null, STDOUT_FILENO);
  close(keys[0]);
  close(null);

  ffl::Terminal terminal = ffl::open_terminal(ffl::FrameOutput{&result, count_frame});
  const std::string proc = "/proc/self/task/" + std::to_string(syscall(SYS_gettid));
  long waits = 0;
  std::thread typist([&] {
    for (int key : walk.script.keys) {
      while (!waiting_for_keys(proc, keys[1])) std::this_thread::sleep_for(std::chrono::microseconds(20));
      ++waits;
      const std::string bytes = key_bytes(key);
      if (write(keys[1], bytes.data(), bytes.size()) < 0) break;
    }
  });
  auto session = std::make_unique<ffl::Session>();
  session->data.folder = folder;
  session->console.io = ffl::terminal_io(terminal);
  try {
    ffl::run_program(*session);
    result.ok = true;
  } catch (const ffl::EndOfInput&) {
  }
  typist.join();
  result.waits = waits;
  result.keys = static_cast<long>(walk.script.keys.size());
  ffl::close_terminal(terminal);

  close(keys[1]);
  dup2(saved_in, STDIN_FILENO);
  dup2(saved_out, STDOUT_FILENO);
  close(saved_in);
  close(saved_out);
  return result;
}

// ---------------------------------------------------------------- typing, for callgrind

// One line typed into the owner-name prompt through the program's own line
// entry on a console attached to the real terminal layer, the screen set up
// as INPUT TEAM OWNERS draws it. The benchmark types each key only once this
// process waits for it, as a typist who watches the echo does, so every key
// costs its reading and decoding, its echo and the bookkeeping of the line,
// and one frame drawn and written. `n` letters, then Enter; 0 when the line
// came back as long as typed.
int typing(int n) {
  ffl::Terminal terminal = ffl::open_terminal();
  auto con = std::make_unique<ffl::Console>();
  con->io = ffl::terminal_io(terminal);
  Screen& s = con->screen;
  ffl::normal_colours(s);
  ffl::clear_screen(s);
  ffl::locate(s, 5, 4);
  ffl::write_text(s, "THIS IS FANTASY TEAM NUMBER: ");
  ffl::write_number(s, 1);
  ffl::line_end(s);
  ffl::locate(s, 6, 4);
  std::string line;
  try {
    line = ffl::line_entry(*con, "ENTER OWNER NAME: ", ffl::Ask::kNoQuestionMark);
  } catch (const ffl::EndOfInput&) {
    ffl::close_terminal(terminal);
    return 1;
  }
  ffl::close_terminal(terminal);
  return line.size() == static_cast<std::size_t>(n) ? 0 : 1;
}

// ---------------------------------------------------------------- whole processes

// Peak resident memory of a running process, from its own memory map (a
// child's rusage would also count the benchmark's pages it was forked with).
long peak_kb(pid_t pid) {
  FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
  if (f == nullptr) return -1;
  long kb = -1;
  char line[256];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
  }
  std::fclose(f);
  return kb;
}

// ---------------------------------------------------------------- memory

// The resident memory of a process from its memory map: the binary's own
// pages, what it allocated (heap and anonymous maps), its stack.
struct Resident {
  long peak_kb = -1;
  long binary_kb = 0, allocated_kb = 0, stack_kb = 0;
};

Resident resident_of(pid_t pid) {
  Resident r;
  r.peak_kb = peak_kb(pid);
  const std::string proc = "/proc/" + std::to_string(pid);
  std::error_code ec;
  const std::string binary = fs::read_symlink(proc + "/exe", ec).string();
  FILE* f = std::fopen((proc + "/smaps").c_str(), "r");
  if (f == nullptr) return r;
  char line[1024];
  std::string name;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "Rss:", 4) == 0) {
      const long kb = std::atol(line + 4);
      if (name == binary) {
        r.binary_kb += kb;
      } else if (name.empty() || name == "[heap]") {
        r.allocated_kb += kb;
      } else if (name == "[stack]") {
        r.stack_kb += kb;
      }
      continue;
    }
    // A map's first line: address, permissions, offset, device, inode, path.
    char range[128], perms[8], offset[32], dev[32];
    long inode = 0;
    int used = 0;
    if (std::sscanf(line, "%127s %7s %31s %31s %ld %n", range, perms, offset, dev, &inode, &used) >= 5 &&
        std::strchr(range, '-') != nullptr) {
      name = line + used;
      while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
    }
  }
  std::fclose(f);
  return r;
}

struct ProcessRun {
  double seconds = 0;  // start to end, or to the first output byte
  long output_bytes = 0;
  long peak_kb = -1;   // when asked for
  long binary_kb = 0, allocated_kb = 0, stack_kb = 0;
  bool ok = false;
};

enum class Until {
  kEnd,                // all the keys, timed to the end
  kFirstByte,          // no keys, timed to the first output byte, then ended
  kWaitBeforeLast,     // all but the last `held` keys; the peak memory once it waits for them
  kEachKeyWhenWaited,  // one byte at a time, each once it waits for keys
};

// Whether the child `pid` has ended; it is left to be waited for.
bool ended(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == pid;
}

// Sleeps until the child waits for keys with its keyboard pipe empty; false
// when it ended instead.
bool until_waiting(pid_t pid, int pipe_fd) {
  const std::string proc = "/proc/" + std::to_string(pid);
  while (!waiting_for_keys(proc, pipe_fd)) {
    if (ended(pid)) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return true;
}

// A child started in `cwd` with a pipe for its keys and one for its screen,
// and when it was started; pid -1 when it could not be.
struct Piped {
  pid_t pid = -1;
  int keys = -1;    // write end of its standard input
  int screen = -1;  // read end of its standard output
  Clock::time_point begun{};
};

Piped spawn_piped(const std::vector<std::string>& argv, const fs::path& cwd) {
  Piped child;
  int in[2], out[2];
  if (pipe(in) != 0) return child;
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    return child;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  child.begun = Clock::now();
  const int spawned = posix_spawnp(&child.pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    child.pid = -1;
    return child;
  }
  child.keys = in[1];
  child.screen = out[0];
  return child;
}

// Runs `argv` in `cwd` with `input` as its piped keyboard and its output
// piped back.
ProcessRun run_process(const std::vector<std::string>& argv, const fs::path& cwd, const std::string& input,
                       Until until = Until::kEnd, std::size_t held = 0) {
  ProcessRun r;
  const Piped child = spawn_piped(argv, cwd);
  if (child.pid < 0) return r;
  const pid_t pid = child.pid;
  const auto begun = child.begun;
  char buf[65536];
  if (until == Until::kFirstByte) {
    const ssize_t n = read(child.screen, buf, sizeof buf);
    r.seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    r.peak_kb = peak_kb(pid);
    r.output_bytes = n > 0 ? n : 0;
    kill(pid, SIGTERM);
    close(child.keys);
    while (read(child.screen, buf, sizeof buf) > 0) {
    }
    close(child.screen);
    int status = 0;
    waitpid(pid, &status, 0);
    r.ok = r.output_bytes > 0;
    return r;
  }
  // The screen is read meanwhile: a program that draws much must never wait
  // for the benchmark.
  std::thread screen([&] {
    char chunk[65536];
    for (ssize_t n; (n = read(child.screen, chunk, sizeof chunk)) > 0;) r.output_bytes += n;
  });
  bool wrote = true;
  if (until == Until::kEachKeyWhenWaited) {
    for (const char key : input) {
      wrote = wrote && until_waiting(pid, child.keys) && write(child.keys, &key, 1) == 1;
    }
  } else {
    const std::size_t first_part = until == Until::kWaitBeforeLast ? input.size() - held : input.size();
    wrote = write(child.keys, input.data(), first_part) == static_cast<ssize_t>(first_part);
    if (until == Until::kWaitBeforeLast) {
      wrote = wrote && until_waiting(pid, child.keys);
      const Resident resident = resident_of(pid);
      r.peak_kb = resident.peak_kb;
      r.binary_kb = resident.binary_kb;
      r.allocated_kb = resident.allocated_kb;
      r.stack_kb = resident.stack_kb;
      wrote = wrote && write(child.keys, input.data() + first_part, held) == static_cast<ssize_t>(held);
    }
  }
  close(child.keys);
  screen.join();
  close(child.screen);
  int status = 0;
  waitpid(pid, &status, 0);
  r.seconds = std::chrono::duration<double>(Clock::now() - begun).count();
  r.ok = wrote && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

// The spread of paired runs: the ratio of each pair, A over B.
struct Ratios {
  double min = 0, median = 0;
};

Ratios ratios(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> r;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (b[i] > 0) r.push_back(a[i] / b[i]);
  }
  if (r.empty()) return {};
  return {*std::min_element(r.begin(), r.end()), median(r)};
}

// Pair i runs A then B when i % 4 is 0 or 3, else B then A (A B B A ...), so
// that neither always has the warmer machine.
bool a_first(int i) { return i % 4 == 0 || i % 4 == 3; }

// Pair i of `rounds`: run_a(i) and run_b(i), in that order or the other.
template <typename RunA, typename RunB>
void alternate(int rounds, RunA run_a, RunB run_b) {
  for (int i = 0; i < rounds; ++i) {
    if (a_first(i)) {
      run_a(i);
      run_b(i);
    } else {
      run_b(i);
      run_a(i);
    }
  }
}

// The program and a floor program typed the same keys `rounds` times, each
// pair in fresh folders under `base`.
struct PairedRuns {
  std::vector<double> program_s, floor_s;
  long program_bytes = 0;  // what the program's last run sent to its output
  bool ok = true;
};

PairedRuns paired_runs(const fs::path& base, const std::string& keys, const std::vector<std::string>& floor_argv,
                       int rounds, bool ok_so_far) {
  PairedRuns r;
  r.ok = ok_so_far;
  const auto in = [&](const char* who, int i) {
    const fs::path folder = base / who / std::to_string(i);
    fs::create_directories(folder);
    return folder;
  };
  alternate(
      rounds,
      [&](int i) {
        const ProcessRun p = run_process({FFLEAGUE_BINARY}, in("program", i), keys);
        r.ok = r.ok && p.ok;
        r.program_s.push_back(p.seconds);
        r.program_bytes = p.output_bytes;
      },
      [&](int i) {
        const ProcessRun f = run_process(floor_argv, in("floor", i), keys);
        r.ok = r.ok && f.ok;
        r.floor_s.push_back(f.seconds);
      });
  return r;
}

// The writes, file and folder flushes and renames the floor program counted.
ffl::bench::FileCalls floor_calls(const fs::path& folder, const std::string& keys, std::vector<std::string> argv) {
  const fs::path counts = folder / "counts.txt";
  argv.push_back(counts.string());
  fs::create_directories(folder / "run");
  ffl::bench::FileCalls calls;
  if (!run_process(argv, folder / "run", keys).ok) return calls;
  FILE* f = std::fopen(counts.c_str(), "r");
  if (f == nullptr) return calls;
  if (std::fscanf(f, "%ld %ld %ld %ld", &calls.writes, &calls.file_flushes, &calls.folder_flushes, &calls.renames) != 4) {
    calls = {};
  }
  std::fclose(f);
  return calls;
}

// The regular files under `folder`, by path within it, with their bytes.
std::map<std::string, std::string> files_under(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string bytes;
    if (FILE* f = std::fopen(it->path().c_str(), "rb")) {
      char buf[65536];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
      std::fclose(f);
    }
    files[fs::relative(it->path(), folder).string()] = bytes;
  }
  return files;
}

// Empty when both folders hold the same files, byte for byte; else the first
// path that differs.
std::string first_difference(const fs::path& a, const fs::path& b) {
  const std::map<std::string, std::string> fa = files_under(a), fb = files_under(b);
  for (const auto& [path, bytes] : fa) {
    const auto it = fb.find(path);
    if (it == fb.end() || it->second != bytes) return path;
  }
  for (const auto& [path, bytes] : fb) {
    if (fa.find(path) == fa.end()) return path;
  }
  return {};
}

// ---------------------------------------------------------------- start-up, a frame at a time

// A process typed `keys` one byte at a time, each once it has sent the
// bytes of the frame before it: `sizes[k]` bytes before key k, when given;
// otherwise once it waits for keys, its output up to there kept as a frame.
// After the last key its standard input is closed and the rest of its output
// is the last frame.
struct Typed {
  double seconds = 0;
  std::vector<std::string> frames;
  bool ok = false;
};

Typed run_typist(const std::vector<std::string>& argv, const fs::path& cwd, const std::string& keys,
                 const std::vector<long>* sizes) {
  Typed t;
  const Piped child = spawn_piped(argv, cwd);
  if (child.pid < 0) return t;
  const pid_t pid = child.pid;
  const auto begun = child.begun;
  char buf[65536];
  bool ok = true;
  for (std::size_t k = 0; k <= keys.size() && ok; ++k) {
    std::string frame;
    if (k == keys.size()) {
      close(child.keys);
      for (ssize_t n; (n = read(child.screen, buf, sizeof buf)) > 0;) frame.append(buf, static_cast<std::size_t>(n));
    } else if (sizes != nullptr) {
      while (static_cast<long>(frame.size()) < (*sizes)[k]) {
        const ssize_t n = read(child.screen, buf, sizeof buf);
        if (n <= 0) break;
        frame.append(buf, static_cast<std::size_t>(n));
      }
      ok = static_cast<long>(frame.size()) == (*sizes)[k];
    } else {
      ok = until_waiting(pid, child.keys);
      int queued = 0;
      while (ok && ioctl(child.screen, FIONREAD, &queued) == 0 && queued > 0) {
        const ssize_t n = read(child.screen, buf, std::min(sizeof buf, static_cast<std::size_t>(queued)));
        if (n <= 0) break;
        frame.append(buf, static_cast<std::size_t>(n));
      }
    }
    t.frames.push_back(std::move(frame));
    if (ok && k < keys.size()) ok = write(child.keys, &keys[k], 1) == 1;
  }
  if (!ok) close(child.keys);
  close(child.screen);
  int status = 0;
  waitpid(pid, &status, 0);
  t.seconds = std::chrono::duration<double>(Clock::now() - begun).count();
  t.ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return t;
}

// The frames for the bare program: their number, their lengths, the bytes.
bool write_frames_file(const fs::path& path, const std::vector<std::string>& frames) {
  std::string bytes;
  const auto put_int = [&](int n) { bytes.append(reinterpret_cast<const char*>(&n), sizeof n); };
  put_int(static_cast<int>(frames.size()));
  for (const std::string& f : frames) put_int(static_cast<int>(f.size()));
  for (const std::string& f : frames) bytes += f;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

struct StartUp {
  long frame_bytes = 0;
  bool identical = false;  // the bare program sent the very bytes
  std::vector<double> program_s, bare_s;
  // The bare program paired with itself: what the measure makes of two
  // equal programs, against which a ratio of 1.1 is to be read.
  std::vector<double> bare_again_s, bare_first_s;
  bool ok = false;
};

// `a` and `b` typed the same keys `rounds` times, paired A B B A.
bool paired_typists(const std::vector<std::string>& a, const std::vector<std::string>& b, const fs::path& folder,
                    const std::string& keys, const std::vector<long>& sizes, int rounds, std::vector<double>& a_s,
                    std::vector<double>& b_s) {
  bool ok = true;
  const auto typed = [&](const std::vector<std::string>& argv, std::vector<double>& seconds) {
    const Typed t = run_typist(argv, folder, keys, &sizes);
    ok = ok && t.ok;
    seconds.push_back(t.seconds);
  };
  alternate(rounds, [&](int) { typed(a, a_s); }, [&](int) { typed(b, b_s); });
  return ok;
}

// Start-up to the full main menu and exit in `folder`, the program and the
// bare program replaying its frames paired A B B A.
StartUp time_start_up(const fs::path& folder, const std::string& keys, int rounds) {
  StartUp r;
  const Typed captured = run_typist({FFLEAGUE_BINARY}, folder, keys, nullptr);
  const fs::path frames = folder.parent_path() / (folder.filename().string() + "-frames.bin");
  if (!captured.ok || !write_frames_file(frames, captured.frames)) return r;
  std::vector<long> sizes;
  for (const std::string& f : captured.frames) {
    sizes.push_back(static_cast<long>(f.size()));
    r.frame_bytes += static_cast<long>(f.size());
  }
  const std::vector<std::string> bare = {FFLEAGUE_BARE, frames.string()};
  r.identical = run_typist(bare, folder, keys, &sizes).frames == captured.frames;
  r.ok = r.identical && paired_typists({FFLEAGUE_BINARY}, bare, folder, keys, sizes, rounds, r.program_s, r.bare_s) &&
         paired_typists(bare, bare, folder, keys, sizes, rounds, r.bare_again_s, r.bare_first_s);
  return r;
}

// ---------------------------------------------------------------- instructions

// Callgrind before a command: its log, and the profile it leaves (the
// functions by their link names, which tools/link-order reads).
std::vector<std::string> under_callgrind(const fs::path& log, const fs::path& profile, std::vector<std::string> command) {
  std::vector<std::string> argv = {"valgrind", "--tool=callgrind", "--demangle=no", "--compress-strings=no",
                                   "--callgrind-out-file=" + fs::absolute(profile).string(),
                                   "--log-file=" + log.string()};
  argv.insert(argv.end(), command.begin(), command.end());
  return argv;
}

// The instructions callgrind's log says it counted; -1 without one.
long collected(const fs::path& log) {
  FILE* f = std::fopen(log.c_str(), "r");
  if (f == nullptr) return -1;
  long count = -1;
  char line[512];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (const char* at = std::strstr(line, "Collected :")) count = std::atol(at + 11);
  }
  std::fclose(f);
  return count;
}

// Instructions for the program typed `keys` as the start-up is, in `folder`;
// -1 when the run failed.
long program_instructions(const fs::path& folder, const std::string& keys, const fs::path& log,
                          const fs::path& profile) {
  const Typed run = run_typist(under_callgrind(log, profile, {FFLEAGUE_BINARY}), folder, keys, nullptr);
  return run.ok ? collected(log) : -1;
}

// The same for `keys` typed through a pipe.
long piped_instructions(const fs::path& folder, const std::string& keys, const fs::path& log,
                        const fs::path& profile) {
  fs::create_directories(folder);
  return run_process(under_callgrind(log, profile, {FFLEAGUE_BINARY}), folder, keys).ok ? collected(log) : -1;
}

// Instructions callgrind counts for `bench --typing n` with its keys typed one
// at a time, each once it waits; -1 when the run failed.
long typing_instructions(const char* self, int n, const fs::path& folder) {
  const fs::path log = folder / ("callgrind-" + std::to_string(n) + ".log");
  const ProcessRun run = run_process(under_callgrind(log, "/dev/null", {self, "--typing", std::to_string(n)}),
                                     folder, typing_keys(n), Until::kEachKeyWhenWaited);
  return run.ok ? collected(log) : -1;
}

bool have_valgrind() { return std::system("valgrind --version >/dev/null 2>&1") == 0; }

// The start-up's, the set-up's and the season's profiles, in this order.
const fs::path kProfiles[] = {"profile-start-up.callgrind", "profile-set-up.callgrind", "profile-season.callgrind"};

// ---------------------------------------------------------------- Google Benchmark

const ffl::testing::SeasonWalk& the_walk() {
  static const ffl::testing::SeasonWalk walk = ffl::testing::season_walk(kTeams, kPlayers, exit_choice());
  return walk;
}

const Recorded& the_frames() {
  static const Recorded frames = [] {
    ScratchFolder dir(memory_folder());
    return record_frames(dir.path, the_walk().script);
  }();
  return frames;
}

// The program's own work for the whole set-up, the keys from a script.
void BM_ProgramWholeSetUp(benchmark::State& state) {
  ScratchFolder dir(memory_folder());
  const auto& keys = the_walk().script.keys;
  for (auto _ : state) {
    auto session = std::make_unique<ffl::Session>();
    session->data.folder = dir.path;
    ffl::testing::ScriptedKeys script{{keys.begin(), keys.end()}, nullptr, nullptr, nullptr};
    session->console.io = ffl::testing::scripted_io(script);
    ffl::run_program(*session);
    benchmark::DoNotOptimize(session->console.screen);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(keys.size()));
}

// One frame per key for the whole set-up, as a typist who waits for each sees.
void BM_RenderWholeSetUp(benchmark::State& state) {
  const auto& frames = the_frames().frames;
  for (auto _ : state) {
    ffl::Display display;
    display.fits_exactly = true;
    long bytes = 0;
    for (const Screen& s : frames) bytes += static_cast<long>(ffl::render(display, s).size());
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(frames.size()));
}

// Fifty characters typed into a line, each echoed and drawn.
void BM_TypedCharacter(benchmark::State& state) {
  Screen start;
  ffl::normal_colours(start);
  ffl::clear_screen(start);
  ffl::write_at(start, 6, 4, "ENTER OWNER NAME: ");
  start.cursor_visible = true;
  ffl::Display ready;
  ready.fits_exactly = true;
  ffl::render(ready, start);
  constexpr int kKeys = 50;
  for (auto _ : state) {
    Screen s = start;
    ffl::Display display = ready;
    for (int i = 0; i < kKeys; ++i) {
      ffl::write_char(s, static_cast<char>('A' + i % 26));
      benchmark::DoNotOptimize(ffl::render(display, s));
    }
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}

BENCHMARK(BM_ProgramWholeSetUp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderWholeSetUp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TypedCharacter)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Keeps the median items per second of each benchmark for the table. The
// library hands its results only to a reporter of its own kind.
class Medians : public benchmark::BenchmarkReporter {
 public:
  std::map<std::string, double> ns_per_item;
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.aggregate_name != "median") continue;
      const auto it = r.counters.find("items_per_second");
      if (it != r.counters.end() && it->second.value > 0) {
        ns_per_item[r.run_name.function_name] = 1e9 / it->second.value;
      }
    }
  }
};

// ---------------------------------------------------------------- the table

void row(const char* what, const std::string& figure, const std::string& reference) {
  std::printf("  %-44s %14s   %s\n", what, figure.c_str(), reference.c_str());
}

std::string num(double v, int decimals = 0) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}


// ---------------------------------------------------------------- the whole season

// Key `k` of a recorded run is a typed character when it leaves the cursor one
// cell further on its row with nothing sent in between: the frame after it
// is its echo. The prompt before the cursor names the screen.
std::string prompt_of(const Screen& s) {
  const std::string row = ffl::text_at(s, std::clamp(s.row, 1, ffl::kRows), 1, std::clamp(s.col, 1, ffl::kCols) - 1);
  const std::size_t end = row.find_last_of(":?");
  std::string prompt = row.substr(0, end == std::string::npos ? row.size() : end + 1);
  prompt.erase(0, prompt.find_first_not_of(' '));
  return prompt.empty() ? "(no prompt)" : prompt;
}

struct TypedOn {
  long count = 0;
  long most = 0;
};

std::map<std::string, TypedOn> typed_characters(const Recorded& r, const std::vector<long>& sizes,
                                                const ffl::testing::Script& script) {
  std::map<std::string, TypedOn> on;
  for (std::size_t k = 0; k + 1 < r.at_key.size(); ++k) {
    if (!ffl::is_printable_key(script.keys[k]) || r.at_key[k + 1] != r.at_key[k] + 1) continue;
    const Screen& before = r.frames[r.at_key[k]];
    const Screen& after = r.frames[r.at_key[k + 1]];
    if (after.row != before.row || after.col != before.col + 1 || !after.cursor_visible) continue;
    TypedOn& t = on[prompt_of(before)];
    ++t.count;
    t.most = std::max(t.most, sizes[r.at_key[k + 1]]);
  }
  return on;
}

// The keys from `from` on, without the welcome screen's key and the final
// choice of the exit row: a part of one long run.
std::vector<int> middle(const ffl::testing::Script& part) {
  return std::vector<int>(part.keys.begin() + 1, part.keys.end() - static_cast<long>(end_keys()));
}

bool shows_main_menu(const Screen& s) { return ffl::text_at(s, 2, 10, 10) == " MAIN MENU"; }

// `keys` and then `report` typed, with as many blanks after it as its pages
// take to come back to the main menu, found by running the program once.
void add_paged_report(ffl::testing::Script& keys, std::initializer_list<int> report) {
  ffl::testing::Script trial = keys;
  const std::size_t start = trial.keys.size() + report.size();
  trial.keys.insert(trial.keys.end(), report);
  for (int i = 0; i < 100; ++i) trial.key(' ');
  ScratchFolder dir(memory_folder());
  const Recorded r = record_frames(dir.path, trial);
  std::size_t pages = 0;
  while (start + pages < r.at_key.size() && !shows_main_menu(r.frames[r.at_key[start + pages]])) ++pages;
  keys.keys.insert(keys.keys.end(), report);
  for (std::size_t i = 0; i < pages; ++i) keys.key(' ');
}

// The set-up, then three weeks of statistics for every player, each
// followed by every report, in one run of the program.
ffl::testing::Script whole_season() {
  ffl::testing::Script keys = the_walk().script;
  keys.keys.resize(keys.keys.size() - end_keys());  // its exit row's choice
  for (int week = 1; week <= 3; ++week) {
    const std::vector<int> stats = middle(ffl::testing::season_week(kPlayers, exit_choice()));
    keys.keys.insert(keys.keys.end(), stats.begin(), stats.end());
    for (int printout : {'2', '4', '6', '7', '8'}) keys.line("7").line(std::string(1, static_cast<char>(printout)));
    add_paged_report(keys, {'7', ffl::kEnter, '1', ffl::kEnter});
    add_paged_report(keys, {'7', ffl::kEnter, '5', ffl::kEnter});
    add_paged_report(keys, {'8', ffl::kEnter});
  }
  keys.choice(exit_choice());
  return keys;
}

// ---------------------------------------------------------------- the saves' flushes

// What the file layer did for each kind of save, named by the files it
// renamed into place; appends without a save are a kind of their own.
struct SaveKind {
  long saves = 0, writes = 0, file_flushes = 0, folder_flushes = 0;
};

struct FileWork {
  std::vector<std::pair<std::string, SaveKind>> kinds;  // in the order first seen
  ffl::bench::FileCalls all;
  bool ok = false;
};

struct FileWorkRun {
  FileWork work;
  ffl::testing::ScriptedKeys keys;
  ffl::ConsoleIo scripted;

  // Each key read closes what the keys before it made the file layer do.
  void close_step() {
    const ffl::bench::FileCalls c = ffl::bench::take_file_calls();
    if (c.writes == 0 && c.file_flushes == 0 && c.folder_flushes == 0 && c.renames == 0) return;
    std::string name;
    for (const std::string& to : c.renamed_to) name += (name.empty() ? "" : " ") + to;
    if (name.empty()) name = "writes outside a commit (records, printouts)";
    auto it = std::find_if(work.kinds.begin(), work.kinds.end(), [&](const auto& k) { return k.first == name; });
    if (it == work.kinds.end()) it = work.kinds.insert(work.kinds.end(), {name, SaveKind{}});
    ++it->second.saves;
    it->second.writes += c.writes;
    it->second.file_flushes += c.file_flushes;
    it->second.folder_flushes += c.folder_flushes;
    work.all.writes += c.writes;
    work.all.file_flushes += c.file_flushes;
    work.all.folder_flushes += c.folder_flushes;
    work.all.renames += c.renames;
  }
};

FileWork file_work(const fs::path& folder, const ffl::testing::Script& script) {
  FileWorkRun run;
  run.keys.keys.assign(script.keys.begin(), script.keys.end());
  run.scripted = ffl::testing::scripted_io(run.keys);
  ffl::ConsoleIo io = run.scripted;
  io.context = &run;
  io.show = [](void*, const Screen&) {};
  io.pause = [](void*, const Screen&, std::chrono::milliseconds) {};
  io.key = [](void* r, const Screen& s, bool answer_starts) {
    FileWorkRun& me = *static_cast<FileWorkRun*>(r);
    me.close_step();
    return me.scripted.key(me.scripted.context, s, answer_starts);
  };
  (void)ffl::bench::take_file_calls();
  auto session = std::make_unique<ffl::Session>();
  session->data.folder = folder;
  session->console.io = io;
  try {
    ffl::run_program(*session);
    run.work.ok = true;
  } catch (const ffl::EndOfInput&) {
  }
  run.close_step();
  return std::move(run.work);
}

}  // namespace

// ---------------------------------------------------------------- the figures

// A figure against its least, which it can never be below: that would be a
// fault of the benchmark's own, reported and counted.
int g_faults = 0;

std::string bytes_against(long figure, long least, long ncurses) {
  std::string s = "least " + std::to_string(least);
  if (ncurses >= 0) s += ", ncurses " + std::to_string(ncurses);
  if (least > 0) s += ", x" + num(static_cast<double>(figure) / static_cast<double>(least), 2) + " of least";
  if (figure < least) {
    s += "  BENCH FAULT: below the least";
    ++g_faults;
  }
  return s;
}

std::string met(bool yes) { return yes ? "met" : "NOT met"; }

std::string spread(const Ratios& r) { return "min " + num(r.min, 2) + ", median " + num(r.median, 2); }

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--typing") == 0) return typing(std::atoi(argv[2]));
  if (argc == 2 && std::strcmp(argv[1], "--season-keys") == 0) {
    const std::string keys = walk_bytes(whole_season());
    return std::fwrite(keys.data(), 1, keys.size(), stdout) == keys.size() ? 0 : 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "--set-up-keys") == 0) {
    const std::string keys = walk_bytes(the_walk().script);
    return std::fwrite(keys.data(), 1, keys.size(), stdout) == keys.size() ? 0 : 1;
  }
  const auto begun = Clock::now();

  const auto& walk = the_walk();
  const auto& frames = the_frames();

  // Google Benchmark first, while nothing else runs.
  benchmark::Initialize(&argc, argv);
  Medians medians;
  benchmark::RunSpecifiedBenchmarks(&medians);

  ScratchFolder disk(fs::temp_directory_path());

  // Bytes per frame, beside the least and what ncurses sends.
  const FrameSizes exact = frame_sizes(frames.frames, true);
  const FrameSizes larger = frame_sizes(frames.frames, false);
  const std::vector<long> curses = ncurses_sizes(frames.frames, disk.path);
  const auto at = [&](const std::vector<long>& v, std::size_t frame) { return v.empty() ? -1L : v.at(frame); };
  const std::map<std::string, TypedOn> typed_on = typed_characters(frames, exact.program, walk.script);

  // The real terminal layer, one key at a time.
  ScratchFolder paced_dir(memory_folder());
  const Paced paced = paced_walk(walk, paced_dir.path);

  // The file layer's work for the whole season, in this process.
  const ffl::testing::Script season_script = whole_season();
  ScratchFolder saves_dir(memory_folder());
  const FileWork saves = file_work(saves_dir.path, season_script);

  // Whole processes: the set-up typed through a pipe, against the floor.
  const std::string keys = walk_bytes(walk.script);
  const fs::path reference = disk.path / "reference";
  fs::create_directories(reference);
  // The last keys choose the exit row; held back, the program waits at the
  // menu with the whole set-up behind it.
  const ProcessRun memory = run_process({FFLEAGUE_BINARY}, reference, keys, Until::kWaitBeforeLast, end_keys());
  const PairedRuns setup = paired_runs(disk.path / "setup", keys, {FFLEAGUE_FLOOR, reference.string()}, 12, memory.ok);

  // The whole season typed through a pipe, against the floor doing its saves.
  const std::string season_keys = walk_bytes(season_script);
  const fs::path season_reference = disk.path / "season-reference";
  fs::create_directories(season_reference);
  const ProcessRun season_first = run_process({FFLEAGUE_BINARY}, season_reference, season_keys);
  const std::vector<std::string> season_floor = {FFLEAGUE_FLOOR, "--season", season_reference.string()};
  const PairedRuns season = paired_runs(disk.path / "season", season_keys, season_floor, 8, season_first.ok);
  const ffl::bench::FileCalls floor = floor_calls(disk.path / "floor-counts", season_keys, season_floor);

  // Start-up to the full main menu and exit: the welcome screen's key, then
  // the keys that end the program, as the set-up walk ends.
  const auto& k = walk.script.keys;
  const std::string start_keys =
      key_bytes(k.at(walk.welcome_to_menu)) + key_bytes(k.at(k.size() - 2)) + key_bytes(k.at(k.size() - 1));
  const fs::path plain = disk.path / "start-plain";
  const fs::path listed = disk.path / "start-listed";
  fs::create_directories(plain);
  fs::create_directories(listed);
  {
    // The built-in list written as the folder's own.
    const ProcessRun written = run_process({FFLEAGUE_BINARY, "--pro-teams", "classic"}, listed, "");
    (void)written;
  }
  const StartUp start_plain = time_start_up(plain, start_keys, 32);
  const StartUp start_listed = time_start_up(listed, start_keys, 32);

  long typed_instructions = -1, start_instructions = -1, set_up_instructions = -1, season_instructions = -1;
  if (have_valgrind()) {
    constexpr int kTyped = 50;
    const std::string self = fs::canonical("/proc/self/exe").string();
    const long none = typing_instructions(self.c_str(), 0, disk.path);
    const long some = typing_instructions(self.c_str(), kTyped, disk.path);
    if (none > 0 && some > 0) typed_instructions = (some - none) / kTyped;
    // The profiles stay beside the benchmark, in the order the function
    // order of the link wants them.
    start_instructions = program_instructions(plain, start_keys, disk.path / "start-up.log", kProfiles[0]);
    set_up_instructions = piped_instructions(disk.path / "profiled-set-up", keys, disk.path / "set-up.log", kProfiles[1]);
    season_instructions =
        piped_instructions(disk.path / "profiled-season", season_keys, disk.path / "season.log", kProfiles[2]);
  }

  std::printf("\nffleague benchmark: %d teams, %d players, %zu keys; every reference measured in this run\n",
              kTeams, kPlayers, walk.script.keys.size());
  // Start-up and the whole-process figures depend on it.
  std::printf("The program measured is linked %s.\n",
              !FFLEAGUE_LINKED_STATIC ? "the usual way, with shared libraries"
              : FFLEAGUE_LINK_ORDERED ? "statically (FFLEAGUE_STATIC=ON) by lld, its functions in the order of cmake/link-order.txt"
                                      : "statically (FFLEAGUE_STATIC=ON), without lld and so without its function order");
  std::printf("\nBytes to an 80 x 25 terminal, every frame: the progress texts and one per key wait\n");
  std::printf("  (least: this benchmark's own least-bytes encoder; ncurses: bench/ncurses_replay.c%s)\n",
              curses.empty() ? ", which could not be run" : "");
  const auto frame_row = [&](const char* what, std::size_t frame) {
    row(what, num(static_cast<double>(exact.program.at(frame))),
        bytes_against(exact.program.at(frame), exact.least.at(frame), at(curses, frame)));
  };
  const auto after = [&](std::size_t key) { return frames.at_key.at(key + 1); };
  frame_row("first frame (welcome screen)", 0);
  frame_row("welcome -> main menu", after(walk.welcome_to_menu));
  frame_row("main menu -> input team owners", after(walk.menu_to_owners));
  frame_row("main menu -> pro team list", after(walk.menu_to_players));
  frame_row("next player (fields blanked)", after(walk.next_player));
  frame_row("typed character", after(walk.typed));
  frame_row("Backspace", after(walk.backspace));
  frame_row("Esc over ten characters", after(walk.escape));
  for (const auto& [prompt, t] : typed_on) {
    row(("  typed at " + prompt.substr(0, 34)).c_str(), num(static_cast<double>(t.most)),
        "least 1, of " + std::to_string(t.count) + " typed");
  }
  long curses_total = curses.empty() ? -1 : total(curses);
  row("whole set-up walk", num(static_cast<double>(total(exact.program))),
      bytes_against(total(exact.program), total(exact.least), curses_total));
  row("whole set-up walk, window larger than 80 x 25", num(static_cast<double>(total(larger.program))),
      bytes_against(total(larger.program), total(larger.least), -1));
  long frames_below = 0;
  for (const FrameSizes* f : {&exact, &larger}) {
    for (std::size_t i = 0; i < f->program.size(); ++i) frames_below += f->program[i] < f->least[i] ? 1 : 0;
  }
  row("frames below their least", num(static_cast<double>(frames_below)),
      frames_below == 0 ? "none, as it must be" : "BENCH FAULT");
  if (frames_below > 0) ++g_faults;

  std::printf("\nPer key wait, the real terminal layer, each key typed once the program waits\n");
  if (paced.ok && paced.waits > 0) {
    const double waits = static_cast<double>(paced.waits);
    row("frames per wait, progress texts included", num(static_cast<double>(paced.frames) / waits, 3), "least 1");
    row("bytes per wait", num(static_cast<double>(paced.bytes) / waits, 1),
        "waits " + std::to_string(paced.waits) + " of " + std::to_string(paced.keys) + " keys");
  } else {
    row("frames per wait", "n/a", "the paced run did not finish");
  }

  std::printf("\nIn-process time per key (Google Benchmark medians; saves on a memory file system)\n");
  const double program_ns = medians.ns_per_item["BM_ProgramWholeSetUp"];
  const double render_ns = medians.ns_per_item["BM_RenderWholeSetUp"];
  row("program, whole set-up (ns per key)", num(program_ns), "");
  row("rendering its frames (ns per key)", num(render_ns),
      program_ns + render_ns > 0 ? num(100 * render_ns / (program_ns + render_ns)) + " % of the two" : "");
  row("typed character, echo and frame (ns)", num(medians.ns_per_item["BM_TypedCharacter"]), "");
  row("instructions per character typed in a line", typed_instructions >= 0 ? num(static_cast<double>(typed_instructions)) : "n/a",
      typed_instructions >= 0 ? "target at most 5000 (callgrind): " + met(typed_instructions <= 5000) : "valgrind not found");

  std::printf("\nStart-up to the full main menu and exit, each frame awaited (pairs A B B A, 32 of each)\n");
  for (const auto& [what, st] : {std::pair<const char*, const StartUp*>{"no PROTEAMS.TXT (ratio)", &start_plain},
                                 {"with PROTEAMS.TXT (ratio)", &start_listed}}) {
    const Ratios r = ratios(st->program_s, st->bare_s);
    if (!st->ok) {
      row(what, "n/a", st->identical ? "a run failed" : "the bare program's bytes differ");
      continue;
    }
    row(what, num(r.median, 2),
        "ffleague " + num(1e6 * median(st->program_s)) + " us, bare C " + num(1e6 * median(st->bare_s)) + " us; " +
            spread(r) + "; target at most 1.1: " + met(r.min <= 1.1 && r.median <= 1.1));
  }
  if (start_plain.ok) {
    row("  the bare C program against itself (ratio)", num(ratios(start_plain.bare_again_s, start_plain.bare_first_s).median, 2),
        spread(ratios(start_plain.bare_again_s, start_plain.bare_first_s)) + ": the measure's own spread");
  }
  row("bytes of its frames, the bare C program's the same", num(static_cast<double>(start_plain.frame_bytes)),
      start_plain.identical && start_listed.identical ? "byte for byte" : "they differ");
  // The first frame takes part of these: they bound it.
  row("instructions to the main menu and exit", start_instructions >= 0 ? num(static_cast<double>(start_instructions)) : "n/a",
      start_instructions >= 0 ? "the first frame's within them; target at most 1,000,000 (callgrind): " +
                                    met(start_instructions <= 1000000)
                              : "valgrind not found");

  std::printf("\nWhole process, the set-up typed through a pipe (pairs A B B A, 12 of each)\n");
  const Ratios setup_r = ratios(setup.program_s, setup.floor_s);
  row("ffleague (ms)", num(1000 * median(setup.program_s), 1), "floor " + num(1000 * median(setup.floor_s), 1) + " ms");
  row("ratio to the floor program", num(setup_r.median, 2),
      setup.ok ? spread(setup_r) + "; target at most 2: " + met(setup_r.min <= 2) : "a run failed");
  row("bytes to the terminal (keys typed ahead)", num(static_cast<double>(setup.program_bytes)), "");

  std::printf("\nWhole process, the season typed through a pipe: set-up, three weeks, every report (pairs A B B A, 8 of each)\n");
  const Ratios season_r = ratios(season.program_s, season.floor_s);
  row("ffleague (ms)", num(1000 * median(season.program_s), 1), "floor " + num(1000 * median(season.floor_s), 1) + " ms");
  row("ratio to the floor program", num(season_r.median, 2),
      season.ok ? spread(season_r) + "; target at most 1.2 (min): " + met(season_r.min <= 1.2) : "a run failed");
  row("keys typed", num(static_cast<double>(season_keys.size())), "");
  row("instructions, set-up and season (callgrind)",
      season_instructions >= 0 ? num(static_cast<double>(season_instructions)) : "n/a",
      set_up_instructions >= 0 ? "the set-up alone " + num(static_cast<double>(set_up_instructions)) : "valgrind not found");
  row("bytes to the terminal (keys typed ahead)", num(static_cast<double>(season.program_bytes)), "");
  const bool fair = floor.writes <= saves.all.writes &&
                    floor.file_flushes + floor.folder_flushes <= saves.all.file_flushes + saves.all.folder_flushes;
  row("file writes, the program and the floor", num(static_cast<double>(saves.all.writes)),
      "floor " + std::to_string(floor.writes) + (fair ? "" : "  BENCH FAULT: the floor does more"));
  row("flushes, the program and the floor", num(static_cast<double>(saves.all.file_flushes + saves.all.folder_flushes)),
      "floor " + std::to_string(floor.file_flushes + floor.folder_flushes) + (fair ? "" : "  BENCH FAULT: the floor does more"));
  if (!fair) ++g_faults;
  const std::string differs = first_difference(season_reference, disk.path / "floor-counts" / "run");
  row("files the floor made", differs.empty() ? "same" : "differ",
      differs.empty() ? "as the program's, the ledger's weeks included" : "BENCH FAULT: " + differs + " differs");
  if (!differs.empty()) ++g_faults;

  std::printf("\nThe season's flushes by kind of save, counted at the file layer's calls%s\n",
              saves.ok ? "" : " (the run did not finish)");
  std::printf("  %-44s %6s %7s %7s %7s\n", "files renamed into place", "times", "writes", "files", "folders");
  for (const auto& [name, kind] : saves.kinds) {
    std::printf("  %-44s %6ld %7ld %7ld %7ld   %s each\n", name.substr(0, 44).c_str(), kind.saves, kind.writes,
                kind.file_flushes, kind.folder_flushes,
                num(static_cast<double>(kind.file_flushes + kind.folder_flushes) / static_cast<double>(kind.saves), 1).c_str());
  }
  std::printf("  %-44s %6s %7ld %7ld %7ld   %ld flushes\n", "the whole season", "", saves.all.writes,
              saves.all.file_flushes, saves.all.folder_flushes, saves.all.file_flushes + saves.all.folder_flushes);

  std::printf("\nMemory (resident), after the whole set-up, waiting at the main menu\n");
  row("peak (KB)", num(static_cast<double>(memory.peak_kb)),
      std::string("target at most 1200 KB") + (FFLEAGUE_LINKED_STATIC ? "" : " (for the static build)") + ": " +
          met(memory.peak_kb <= 1200));
  row("  the binary's own pages (KB)", num(static_cast<double>(memory.binary_kb)), "");
  row("  allocated: heap and anonymous maps (KB)", num(static_cast<double>(memory.allocated_kb)), "");
  row("  stack (KB)", num(static_cast<double>(memory.stack_kb)), "");

  std::printf("\nmake bench took %.0f s%s\n\n", std::chrono::duration<double>(Clock::now() - begun).count(),
              g_faults > 0 ? "; the benchmark is at fault, see BENCH FAULT above" : "");
  return g_faults > 0 ? 1 : 0;
}
