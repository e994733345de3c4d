#include "app/options.h"

#include <filesystem>
#include <utility>

#include "app/version.h"

namespace ffl {
namespace {

Options usage_error(std::string message) {
  return Options{Action::kUsageError, "", std::move(message), "", ""};
}

// The word after an option that takes one, whatever it looks like.
bool take_value(const std::vector<std::string_view>& args, std::size_t& i, std::string_view& value) {
  if (i + 1 >= args.size()) return false;
  value = args[++i];
  return true;
}

}  // namespace

Options parse_options(const std::vector<std::string_view>& args) {
  std::filesystem::path folder;
  Options options;
  bool operands_only = false;
  bool dated = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (operands_only || arg.empty() || arg == "-" || arg[0] != '-') {
      return usage_error("unexpected argument '" + std::string(arg) + "'");
    }
    if (arg == "--") {
      operands_only = true;
    } else if (arg == "--help" || arg == "-h") {
      return Options{Action::kHelp, "", "", "", ""};
    } else if (arg == "--version") {
      return Options{Action::kVersion, "", "", "", ""};
    } else if (arg.substr(0, 2) == "-C") {
      // -C DIR or -CDIR; several add up, as with make and git.
      std::string_view dir = arg.substr(2);
      if (dir.empty() && i + 1 < args.size()) dir = args[++i];
      if (dir.empty()) return usage_error("option -C needs a folder");
      folder /= dir;
    } else if (arg == "--stats-template" || arg == "--import-stats") {
      std::string_view sheet;
      if (!take_value(args, i, sheet) || sheet.empty()) {
        return usage_error("option " + std::string(arg) + " needs a file");
      }
      if (options.action != Action::kRun) return usage_error("only one of --stats-template and --import-stats");
      options.action = arg == "--stats-template" ? Action::kStatsTemplate : Action::kImportStats;
      options.sheet = sheet;
    } else if (arg == "--date") {
      std::string_view date;
      if (!take_value(args, i, date)) return usage_error("option --date needs a text");
      if (dated) return usage_error("option --date given twice");
      dated = true;
      options.date = date;
    } else {
      return usage_error("unknown option '" + std::string(arg) + "'");
    }
  }
  if (dated && options.action != Action::kImportStats) return usage_error("option --date goes with --import-stats");
  options.folder = folder.string();
  return options;
}

std::string usage_text() {
  return "Usage: ffleague [-C DIR]\n"
         "       ffleague [-C DIR] --stats-template FILE.csv\n"
         "       ffleague [-C DIR] --import-stats FILE.csv [--date TEXT]\n"
         "       ffleague --help | --version\n"
         "Keeps the books of one fantasy-football league for a season, on an\n"
         "80 x 25 terminal screen. The data files live in the current directory.\n"
         "\n"
         "  -C DIR      use DIR as the data folder\n"
         "  --stats-template FILE.csv\n"
         "              write a sheet of every player, to fill in with a week's\n"
         "              statistics\n"
         "  --import-stats FILE.csv\n"
         "              enter a filled sheet's statistics as one run of GAME STATS\n"
         "  --date TEXT  the date of the games for --import-stats\n"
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
