// ffleague: keeps the books of one fantasy-football league for a season.
// The data files live in the current directory, or in the folder of -C.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/last_resort.h"
#include "app/options.h"
#include "app/shell.h"
#include "console/terminal.h"
#include "errors/errors.h"
#include "league/league_folder.h"
#include "storage/files.h"
#include "storage/write_all.h"
#include "session/session.h"

namespace {

// Exit statuses besides 0.
constexpr int kCannotGoOn = 1;
constexpr int kCannotStart = 2;

// Standard output or error. Not iostreams: their start-up work and code
// would double the program's resident size.
struct Stream {
  int fd;
};

// Writes `text` whole; false when it could not.
bool put(Stream out, std::string_view text) { return ffl::write_all(out.fd, text) == 0; }

Stream& operator<<(Stream& out, std::string_view text) {
  put(out, text);
  return out;
}
Stream& operator<<(Stream& out, char ch) { return out << std::string_view(&ch, 1); }

constexpr Stream kOut{STDOUT_FILENO};
constexpr Stream kErr{STDERR_FILENO};

void complain(const std::string& message) { put(kErr, "ffleague: " + message + "\n"); }

int run_screens() {
  // Two copies in one folder would overwrite each other's saves.
  int lock = -1;
  try {
    lock = ffl::open_league_folder(ffl::DataDir{});
  } catch (const ffl::Failure& f) {
    complain("cannot use this folder for the league files (error code " + std::to_string(f.code) +
             ")");
    return kCannotGoOn;
  }
  if (lock < 0) {
    complain("this league is already open in another window; finish there first");
    return kCannotGoOn;
  }
  ffl::Terminal terminal = ffl::open_terminal();
  Stream err = kErr;
  return ffl::run_guarded(terminal, err, [&] {
    // The tables are large enough to keep off the stack.
    auto session = std::make_unique<ffl::Session>();
    session->console.terminal = &terminal;
    ffl::run_program(*session);
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ffl::Options options = ffl::parse_options(args);
  switch (options.action) {
    case ffl::Action::kHelp:
      return put(kOut, ffl::usage_text()) ? 0 : kCannotGoOn;
    case ffl::Action::kVersion:
      return put(kOut, ffl::version_text()) ? 0 : kCannotGoOn;
    case ffl::Action::kUsageError:
      complain(options.error);
      put(kErr, ffl::usage_text());
      return kCannotStart;
    case ffl::Action::kRun:
      break;
  }
  if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) {
    complain("cannot use '" + options.folder + "' as the data folder: " + std::strerror(errno));
    return kCannotStart;
  }
  // Keys from a terminal but the screen into a file would fill the file with
  // escape sequences while the user types blind.
  if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) != 1) {
    complain("standard output is not a terminal; run ffleague in a terminal window");
    return kCannotStart;
  }
  return run_screens();
}
