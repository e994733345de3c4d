/*
 * Runs LibreOffice as a child process to convert one file into another format, and hands back the
 * path or the bytes of what it wrote. The work is in calc_convert: it sets up a scratch profile,
 * builds the command line, waits for the program to end and then looks for the expected file. The
 * two CSV helpers call it with a scratch output folder and read the result while that folder is
 * still in scope. A run that fails surfaces as std::runtime_error.
 */
#include "testing/calc.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "testing/temp_folder.h"

extern char** environ;

namespace ffl::testing {
namespace {

namespace fs = std::filesystem;

// Runs the program with its output in `log`; gives its exit status, or -1
// when it did not end by itself.
int run(const std::vector<std::string>& args, const fs::path& log) {
  std::vector<char*> argv;
  // The pointers lead into `args`, which must stay unchanged until the program is started.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order they were added, so stdout is already the log when stderr is made
  // a copy of it. The other way round, stderr would go to the parent's stdout.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  // posix_spawn does not search the PATH, so args[0] must be a path. It returns its error rather
  // than setting errno.
  const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) throw std::runtime_error("cannot start " + args[0]);
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR only means waiting again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("lost " + args[0]);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Without a colon, find gives npos and substr keeps the whole string: "ods" stays "ods", while
// "csv:Text" gives "csv".
std::string_view extension_of(std::string_view format) { return format.substr(0, format.find(':')); }

// The locale setting of a profile about to be made, as Calc keeps it.
void set_locale(const fs::path& profile, std::string_view locale) {
  fs::create_directories(profile / "user");
  write_file(profile / "user" / "registrymodifications.xcu",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\">\n"
             "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooSetupSystemLocale\" oor:op=\"fuse\">"
             "<value>" + std::string(locale) + "</value></prop></item>\n"
             "</oor:items>\n");
}

}  // namespace

bool calc_required() { return std::getenv("FFLEAGUE_CALC_REQUIRED") != nullptr; }

fs::path find_soffice() {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    // The last entry has no colon after it, so npos is cut to the length left. For "/usr/bin:/bin"
    // colon is 8, then 4, and the second remove_prefix leaves nothing, which ends the loop.
    const std::size_t colon = std::min(dirs.find(':'), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(0, colon)) / "soffice";
    if (!dirs.substr(0, colon).empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    dirs.remove_prefix(std::min(colon + 1, dirs.size()));
  }
  return {};
}

fs::path calc_convert(const fs::path& soffice, const fs::path& input, std::string_view format,
                      const fs::path& out_folder, std::string_view import_filter, std::string_view locale) {
  const TempFolder profile;
  // This must come before the run, as the settings are read at start. The path gains a second
  // "user", because the program keeps its settings in a folder of that name inside the
  // installation folder.
  if (!locale.empty()) set_locale(profile / "user", locale);
  std::vector<std::string> args = {soffice.string(), "-env:UserInstallation=file://" + (profile / "user").string(),
                                   "--headless", "--norestore"};
  if (!import_filter.empty()) args.push_back("--infilter=" + std::string(import_filter));
  for (const std::string_view a : {std::string_view("--convert-to"), format, std::string_view("--outdir")}) {
    args.emplace_back(a);
  }
  args.push_back(out_folder.string());
  args.push_back(fs::absolute(input).string());
  const fs::path log = profile / "log";
  const int status = run(args, log);
  // The output takes the input's stem: "sheet.csv" converted to "ods" is looked for as "sheet.ods"
  // in `out_folder`.
  fs::path written = out_folder / input.stem();
  written += ".";
  written += extension_of(format);
  if (status != 0 || !fs::exists(written)) {
    throw std::runtime_error("Calc wrote no " + written.string() + " (status " + std::to_string(status) +
                             "): " + read_file(log));
  }
  return written;
}

std::string calc_resave_csv(const fs::path& soffice, std::string_view csv) {
  const TempFolder folder;
  folder.put("sheet.csv", csv);
  // Input and output are both called "sheet.csv", so the output needs a folder of its own.
  fs::create_directory(folder / "out");
  return read_file(calc_convert(soffice, folder / "sheet.csv", kCalcCsvExport, folder / "out", kCalcCsvImport));
}

std::string calc_sheet_to_csv(const fs::path& soffice, const fs::path& sheet, std::string_view format,
                              std::string_view locale) {
  const TempFolder folder;
  return read_file(calc_convert(soffice, sheet, format, folder.path, {}, locale));
}

}  // namespace ffl::testing
