#include "app/options.h"

#include <filesystem>
#include <utility>

#include "app/version.h"

namespace ffl {
namespace {

Options usage_error(std::string message) {
  return Options{Action::kUsageError, "", std::move(message)};
}

}  // namespace

Options parse_options(const std::vector<std::string_view>& args) {
  std::filesystem::path folder;
  bool operands_only = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (operands_only || arg.empty() || arg == "-" || arg[0] != '-') {
      return usage_error("unexpected argument '" + std::string(arg) + "'");
    }
    if (arg == "--") {
      operands_only = true;
    } else if (arg == "--help" || arg == "-h") {
      return Options{Action::kHelp, "", ""};
    } else if (arg == "--version") {
      return Options{Action::kVersion, "", ""};
    } else if (arg.substr(0, 2) == "-C") {
      // -C DIR or -CDIR; several add up, as with make and git.
      std::string_view dir = arg.substr(2);
      if (dir.empty() && i + 1 < args.size()) dir = args[++i];
      if (dir.empty()) return usage_error("option -C needs a folder");
      folder /= dir;
    } else {
      return usage_error("unknown option '" + std::string(arg) + "'");
    }
  }
  return Options{Action::kRun, folder.string(), ""};
}

std::string usage_text() {
  return "Usage: ffleague [-C DIR]\n"
         "       ffleague --help | --version\n"
         "Keeps the books of one fantasy-football league for a season, on an\n"
         "80 x 25 terminal screen. The data files live in the current directory.\n"
         "\n"
         "  -C DIR      use DIR as the data folder\n"
         "  -h, --help  show this help and end\n"
         "  --version   show the version and end\n"
         "\n"
         "Environment: TERM names the terminal (required); ESCDELAY sets how many\n"
         "milliseconds a key's sequence may take after its Esc (default 100).\n"
         "\n"
         "See ffleague(1) for the menus, the keys and the data files.\n";
}

std::string version_text() { return "ffleague " + std::string(kVersion) + "\n"; }

}  // namespace ffl
