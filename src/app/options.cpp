#include "app/options.h"

#include <filesystem>
#include <utility>

#include "app/version.h"

namespace ffl {
namespace {

Options usage_error(std::string message) {
  return Options{.action = Action::kUsageError, .error = std::move(message)};
}

}  // namespace

Options parse_options(const std::vector<std::string_view>& args) {
  std::filesystem::path folder;
  std::string command;
  bool operands_only = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (operands_only || arg.empty() || arg == "-" || arg[0] != '-') {
      return usage_error("unexpected argument '" + std::string(arg) + "'");
    }
    if (arg == "--") {
      operands_only = true;
    } else if (arg == "--help" || arg == "-h") {
      return Options{.action = Action::kHelp};
    } else if (arg == "--version") {
      return Options{.action = Action::kVersion};
    } else if (arg.substr(0, 2) == "-C") {
      // -C DIR or -CDIR; several add up, as with make and git.
      std::string_view dir = arg.substr(2);
      if (dir.empty() && i + 1 < args.size()) dir = args[++i];
      if (dir.empty()) return usage_error("option -C needs a folder");
      folder /= dir;
    } else if (arg == "--print-command" || arg.substr(0, 16) == "--print-command=") {
      // --print-command CMD or --print-command=CMD; the last one counts.
      if (arg.size() > 15) {
        command = arg.substr(16);
      } else if (i + 1 < args.size()) {
        command = args[++i];
      } else {
        command.clear();
      }
      if (command.empty()) return usage_error("option --print-command needs a command");
    } else {
      return usage_error("unknown option '" + std::string(arg) + "'");
    }
  }
  return Options{.action = Action::kRun, .folder = folder.string(), .print_command = command};
}

std::string print_command(const Options& options, const char* from_environment) {
  if (!options.print_command.empty()) return options.print_command;
  return from_environment != nullptr ? from_environment : "";
}

std::string usage_text() {
  return "Usage: ffleague [-C DIR] [--print-command CMD]\n"
         "       ffleague --help | --version\n"
         "Keeps the books of one fantasy-football league for a season, on an\n"
         "80 x 25 terminal screen. The data files live in the current directory.\n"
         "\n"
         "  -C DIR      use DIR as the data folder\n"
         "  --print-command CMD\n"
         "              send each printer report to CMD, run by /bin/sh -c, as one\n"
         "              job on its standard input, pages ending with a form feed\n"
         "              (for example 'lp -d Office -o cpi=12'), instead of adding\n"
         "              it to PRINTER.TXT; FFLEAGUE_PRINT_COMMAND sets it too\n"
         "  -h, --help  show this help and end\n"
         "  --version   show the version and end\n"
         "\n"
         "See ffleague(1) for the menus, the keys and the data files.\n";
}

std::string version_text() { return "ffleague " + std::string(kVersion) + "\n"; }

}  // namespace ffl
