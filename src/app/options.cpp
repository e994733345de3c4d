#include "app/options.h"

#include <filesystem>
#include <utility>

#include "app/version.h"

namespace ffl {
namespace {

Options usage_error(std::string message) {
  return Options{Action::kUsageError, "", std::move(message)};
}

constexpr std::string_view kProTeamsOption = "--pro-teams";


}  // namespace

Options parse_options(const std::vector<std::string_view>& args) {
  std::filesystem::path folder;
  bool operands_only = false;
  Options chosen;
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
    } else if (arg.substr(0, kProTeamsOption.size()) == kProTeamsOption &&
               (arg.size() == kProTeamsOption.size() || arg[kProTeamsOption.size()] == '=')) {
      // --pro-teams LIST or --pro-teams=LIST.
      std::string_view list = arg.substr(kProTeamsOption.size());
      if (list.empty() && i + 1 < args.size()) {
        list = args[++i];
      } else if (!list.empty()) {
        list.remove_prefix(1);
      }
      if (list == "current") {
        chosen.pro_teams = ProTeamList::kCurrent;
      } else if (list == "classic") {
        chosen.pro_teams = ProTeamList::kClassic;
      } else if (list.empty()) {
        return usage_error("option --pro-teams needs current or classic");
      } else {
        return usage_error("unknown pro team list '" + std::string(list) + "' (current or classic)");
      }
      chosen.action = Action::kWriteProTeams;
    } else {
      return usage_error("unknown option '" + std::string(arg) + "'");
    }
  }
  chosen.folder = folder.string();
  return chosen;
}

std::string usage_text() {
  return "Usage: ffleague [-C DIR]\n"
         "       ffleague [-C DIR] --pro-teams current|classic\n"
         "       ffleague --help | --version\n"
         "Keeps the books of one fantasy-football league for a season, on an\n"
         "80 x 25 terminal screen. The data files live in the current directory.\n"
         "\n"
         "  -C DIR      use DIR as the data folder\n"
         "  -h, --help  show this help and end\n"
         "  --version   show the version and end\n"
         "  --pro-teams current|classic\n"
         "              write the pro team list into the data folder's PROTEAMS.TXT\n"
         "              and end: current is today's 32 teams, classic the built-in 28\n"
         "              of 1989; an existing PROTEAMS.TXT is never replaced\n"
         "\n"
         "A season's pro teams: without PROTEAMS.TXT the built-in 28; with it, the\n"
         "names it holds, one a line, 1 to 32 of them in ascending character order.\n"
         "It is read at start and kept by NEW YEAR. Players already stored keep the\n"
         "team name they were given, whether or not the list still has it.\n"
         "\n"
         "Environment: TERM names the terminal (required); ESCDELAY sets how many\n"
         "milliseconds a key's sequence may take after its Esc (default 100).\n"
         "\n"
         "See ffleague(1) for the menus, the keys and the data files.\n";
}

std::string version_text() { return "ffleague " + std::string(kVersion) + "\n"; }

}  // namespace ffl
