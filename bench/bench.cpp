// `make bench`: what the frames cost the terminal and what a key costs the
// program, each figure beside its reference. A benchmark, not a test: it
// measures and prints, and decides nothing.
//
//   ffleague_bench [Google Benchmark flags]
//   ffleague_bench --typing N    one line of N keys and Enter from standard
//                                input into the line entry; run under callgrind
//                                by the benchmark itself, which types each key
//                                once it waits, to count instructions
//   ffleague_bench --season-keys  the keys of the whole piped season, for
//                                profiling the program by hand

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

// The least bytes each frame can take, and what an ncurses program sends for
// the same frames, both measured once outside this benchmark; -1: none.
struct Reference {
  long least;
  long ncurses;
};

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

// The bytes of each frame of `frames` drawn one after another on one terminal.
std::vector<long> frame_sizes(const std::vector<Screen>& frames, bool fits_exactly) {
  ffl::Display display;
  display.fits_exactly = fits_exactly;
  std::vector<long> sizes;
  sizes.reserve(frames.size());
  for (const Screen& s : frames) sizes.push_back(static_cast<long>(ffl::render(display, s).size()));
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

struct ProcessRun {
  double seconds = 0;  // start to end, or to the first output byte
  long output_bytes = 0;
  long peak_kb = -1;   // when asked for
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

// Runs `argv` in `cwd` with `input` as its piped keyboard and its output
// piped back.
ProcessRun run_process(const std::vector<std::string>& argv, const fs::path& cwd, const std::string& input,
                       Until until = Until::kEnd, std::size_t held = 0) {
  ProcessRun r;
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  const auto begun = Clock::now();
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    return r;
  }
  char buf[65536];
  if (until == Until::kFirstByte) {
    const ssize_t n = read(out[0], buf, sizeof buf);
    r.seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    r.peak_kb = peak_kb(pid);
    r.output_bytes = n > 0 ? n : 0;
    kill(pid, SIGTERM);
    close(in[1]);
    while (read(out[0], buf, sizeof buf) > 0) {
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.ok = r.output_bytes > 0;
    return r;
  }
  // The screen is read meanwhile: a program that draws much must never wait
  // for the benchmark.
  std::thread screen([&] {
    char chunk[65536];
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) r.output_bytes += n;
  });
  bool wrote = true;
  if (until == Until::kEachKeyWhenWaited) {
    for (const char key : input) {
      wrote = wrote && until_waiting(pid, in[1]) && write(in[1], &key, 1) == 1;
    }
  } else {
    const std::size_t first_part = until == Until::kWaitBeforeLast ? input.size() - held : input.size();
    wrote = write(in[1], input.data(), first_part) == static_cast<ssize_t>(first_part);
    if (until == Until::kWaitBeforeLast) {
      wrote = wrote && until_waiting(pid, in[1]);
      r.peak_kb = peak_kb(pid);
      wrote = wrote && write(in[1], input.data() + first_part, held) == static_cast<ssize_t>(held);
    }
  }
  close(in[1]);
  screen.join();
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.seconds = std::chrono::duration<double>(Clock::now() - begun).count();
  r.ok = wrote && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

// The program and a floor program typed the same keys `rounds` times, each
// pair in fresh folders under `base`, interleaved so that load hits both alike.
struct PairedRuns {
  std::vector<double> program_s, floor_s;
  long program_bytes = 0;  // what the program's last run sent to its output
  bool ok = true;
};

PairedRuns paired_runs(const fs::path& base, const std::string& keys, const std::vector<std::string>& floor_argv,
                       int rounds, bool ok_so_far) {
  PairedRuns r;
  r.ok = ok_so_far;
  for (int i = 0; i < rounds; ++i) {
    const std::string n = std::to_string(i);
    const fs::path a = base / "program" / n;
    const fs::path b = base / "floor" / n;
    fs::create_directories(a);
    fs::create_directories(b);
    const ProcessRun p = run_process({FFLEAGUE_BINARY}, a, keys);
    const ProcessRun f = run_process(floor_argv, b, keys);
    r.ok = r.ok && p.ok && f.ok;
    r.program_s.push_back(p.seconds);
    r.floor_s.push_back(f.seconds);
    r.program_bytes = p.output_bytes;
  }
  return r;
}

// ---------------------------------------------------------------- instructions per typed character

// Instructions callgrind counts for `bench --typing n` with its keys typed one
// at a time, each once it waits; -1 when the run failed.
long typing_instructions(const char* self, int n, const fs::path& folder) {
  const fs::path log = folder / ("callgrind-" + std::to_string(n) + ".log");
  const ProcessRun run = run_process({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                                      "--log-file=" + log.string(), self, "--typing", std::to_string(n)},
                                     folder, typing_keys(n), Until::kEachKeyWhenWaited);
  if (!run.ok) return -1;
  FILE* f = std::fopen(log.c_str(), "r");
  if (f == nullptr) return -1;
  long collected = -1;
  char line[512];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (const char* at = std::strstr(line, "Collected :")) collected = std::atol(at + 11);
  }
  std::fclose(f);
  return collected;
}

bool have_valgrind() { return std::system("valgrind --version >/dev/null 2>&1") == 0; }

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

std::string against(long least, long ncurses) {
  std::string s;
  if (least >= 0) s += "least " + std::to_string(least);
  if (ncurses >= 0) s += (s.empty() ? "" : ", ") + std::string("ncurses ") + std::to_string(ncurses);
  return s;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--typing") == 0) return typing(std::atoi(argv[2]));
  if (argc == 2 && std::strcmp(argv[1], "--season-keys") == 0) {
    const std::string keys = walk_bytes(whole_season());
    return std::fwrite(keys.data(), 1, keys.size(), stdout) == keys.size() ? 0 : 1;
  }

  const auto& walk = the_walk();
  const auto& frames = the_frames();

  // Google Benchmark first, while nothing else runs.
  benchmark::Initialize(&argc, argv);
  Medians medians;
  benchmark::RunSpecifiedBenchmarks(&medians);

  // Bytes per frame.
  const std::vector<long> exact = frame_sizes(frames.frames, true);
  const std::vector<long> larger = frame_sizes(frames.frames, false);
  const auto after = [&](std::size_t key) { return exact.at(frames.at_key.at(key + 1)); };
  const std::map<std::string, TypedOn> typed_on = typed_characters(frames, exact, walk.script);

  // The real terminal layer, one key at a time.
  ScratchFolder paced_dir(memory_folder());
  const Paced paced = paced_walk(walk, paced_dir.path);

  // Whole processes: the set-up typed through a pipe, against the floor.
  ScratchFolder disk(fs::temp_directory_path());
  const std::string keys = walk_bytes(walk.script);
  const fs::path reference = disk.path / "reference";
  fs::create_directories(reference);
  // The last keys choose the exit row; held back, the program waits at the
  // menu with the whole season behind it.
  const ProcessRun memory = run_process({FFLEAGUE_BINARY}, reference, keys, Until::kWaitBeforeLast, end_keys());
  const PairedRuns setup = paired_runs(disk.path / "setup", keys, {FFLEAGUE_FLOOR, reference.string()}, 9, memory.ok);

  // The whole season typed through a pipe, against the floor doing its saves.
  const std::string season_keys = walk_bytes(whole_season());
  const fs::path season_reference = disk.path / "season-reference";
  fs::create_directories(season_reference);
  const ProcessRun season_first = run_process({FFLEAGUE_BINARY}, season_reference, season_keys);
  const PairedRuns season =
      paired_runs(disk.path / "season", season_keys, {FFLEAGUE_FLOOR, "--season", season_reference.string()}, 5,
                  season_first.ok);

  // Start-up to the first frame, against a bare C program.
  std::vector<double> start_s, bare_s;
  long start_kb = 0, bare_kb = 0;
  for (int i = 0; i < 31; ++i) {
    const ProcessRun p = run_process({FFLEAGUE_BINARY}, disk.path, "", Until::kFirstByte);
    const ProcessRun b = run_process({FFLEAGUE_BARE}, disk.path, "", Until::kFirstByte);
    start_s.push_back(p.seconds);
    bare_s.push_back(b.seconds);
    start_kb = std::max(start_kb, p.peak_kb);
    bare_kb = std::max(bare_kb, b.peak_kb);
  }

  long typed_instructions = -1;
  if (have_valgrind()) {
    constexpr int kTyped = 50;
    const std::string self = fs::canonical("/proc/self/exe").string();
    const long none = typing_instructions(self.c_str(), 0, disk.path);
    const long some = typing_instructions(self.c_str(), kTyped, disk.path);
    if (none > 0 && some > 0) typed_instructions = (some - none) / kTyped;
  }

  std::printf("\nffleague benchmark: %d teams, %d players, %zu keys; each figure beside its reference\n",
              kTeams, kPlayers, walk.script.keys.size());
  // Start-up and the whole-process figures depend on it.
  std::printf("The program measured is linked %s.\n",
              FFLEAGUE_LINKED_STATIC ? "statically (FFLEAGUE_STATIC=ON)" : "the usual way, with shared libraries");
  std::printf("\nBytes to an 80 x 25 terminal, every frame: the progress texts and one per key wait\n");
  row("first frame (welcome screen)", num(static_cast<double>(exact.at(0))), against(278, 395));
  row("welcome -> main menu", num(static_cast<double>(after(walk.welcome_to_menu))), against(333, 533));
  row("main menu -> input team owners", num(static_cast<double>(after(walk.menu_to_owners))), against(72, 120));
  row("main menu -> pro team list", num(static_cast<double>(after(walk.menu_to_players))), against(678, 2261));
  row("next player (fields blanked)", num(static_cast<double>(after(walk.next_player))), against(55, 62));
  row("typed character", num(static_cast<double>(after(walk.typed))), against(1, -1));
  row("Backspace", num(static_cast<double>(after(walk.backspace))), against(3, 37));
  row("Esc over ten characters", num(static_cast<double>(after(walk.escape))), "");
  for (const auto& [prompt, t] : typed_on) {
    row(("  typed at " + prompt.substr(0, 34)).c_str(), num(static_cast<double>(t.most)),
        "least 1, of " + std::to_string(t.count) + " typed");
  }
  row("whole set-up walk", num(static_cast<double>(total(exact))), against(52000, 198615));
  row("whole set-up walk, window larger than 80 x 25", num(static_cast<double>(total(larger))), "");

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
      typed_instructions >= 0 ? "target at most 5000 (callgrind)" : "valgrind not found");

  std::printf("\nWhole process, the set-up typed through a pipe (median of 9, interleaved)\n");
  const double ps = median(setup.program_s), fs_ = median(setup.floor_s);
  row("ffleague (ms)", num(1000 * ps, 1), "floor " + num(1000 * fs_, 1) + " ms");
  row("ratio to the floor program", num(fs_ > 0 ? ps / fs_ : 0, 2), setup.ok ? "target at most 2" : "a run failed");
  row("bytes to the terminal (keys typed ahead)", num(static_cast<double>(setup.program_bytes)), "");

  std::printf("\nWhole process, the season typed through a pipe: set-up, three weeks, every report (median of 5)\n");
  const double ss5 = median(season.program_s), sf5 = median(season.floor_s);
  row("ffleague (ms)", num(1000 * ss5, 1), "floor " + num(1000 * sf5, 1) + " ms");
  row("ratio to the floor program", num(sf5 > 0 ? ss5 / sf5 : 0, 2), season.ok ? "target at most 1.5" : "a run failed");
  row("keys typed", num(static_cast<double>(season_keys.size())), "");
  row("bytes to the terminal (keys typed ahead)", num(static_cast<double>(season.program_bytes)), "");

  std::printf("\nStart-up to the first frame (median of 31, interleaved)\n");
  const double ss = median(start_s), bs = median(bare_s);
  row("ffleague (us)", num(1e6 * ss), "bare C " + num(1e6 * bs) + " us");
  row("ratio to the bare C program", num(bs > 0 ? ss / bs : 0, 2), "target at most 1.1");

  std::printf("\nPeak memory (resident)\n");
  row("ffleague, after the whole set-up (KB)", num(static_cast<double>(memory.peak_kb)),
      "target under 1536 KB");
  row("ffleague, at its first frame (KB)", num(static_cast<double>(start_kb)),
      "bare C " + std::to_string(bare_kb) + " KB");
  std::printf("\n");
  return 0;
}
