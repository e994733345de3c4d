/*
 * Turns the words of the command line into one Options value in a single pass from left to right.
 * parse_options gathers the folder, action, sheet and date as it goes, while help, version and a
 * mistake return at once with a fresh Options that drops whatever was gathered. chosen.action
 * stays kRun until an option sets it, which is how clashing actions are noticed. The pairing of
 * --date with --import-stats is judged after the loop, since the two may come in either order.
 */
#include "app/options.h"

#include <filesystem>
#include <utility>

#include "app/version.h"

namespace ffl {
namespace {

Options only(Action action) {
  Options options;
  options.action = action;
  return options;
}

Options usage_error(std::string message) {
  Options options = only(Action::kUsageError);
  options.error = std::move(message);
  return options;
}

constexpr std::string_view kProTeamsOption = "--pro-teams";
constexpr std::string_view kOneAction = "only one of --pro-teams, --stats-template and --import-stats";

// Lets --pro-teams refuse the two sheet actions yet accept a second --pro-teams.
bool is_stats_action(Action action) { return action == Action::kStatsTemplate || action == Action::kImportStats; }

// The word after an option that takes one, whatever it looks like.
bool take_value(const std::vector<std::string_view>& args, std::size_t& i, std::string_view& value) {
  // On failure i and value stay as they were. On success i rests on the word taken, so the
  // caller's loop steps past it.
  if (i + 1 >= args.size()) return false;
  value = args[++i];
  return true;
}

}  // namespace

Options parse_options(const std::vector<std::string_view>& args) {
  std::filesystem::path folder;
  // Set by "--". No operands are accepted, so any word after it is a mistake, even one that looks
  // like an option.
  bool operands_only = false;
  // A flag of its own is needed because an empty date is allowed: chosen.date cannot tell whether
  // --date was given.
  bool dated = false;
  Options chosen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // The test for an empty word must come before arg[0] is read.
    if (operands_only || arg.empty() || arg == "-" || arg[0] != '-') {
      return usage_error("unexpected argument '" + std::string(arg) + "'");
    }
    if (arg == "--") {
      operands_only = true;
    } else if (arg == "--help" || arg == "-h") {
      return only(Action::kHelp);
    } else if (arg == "--version") {
      return only(Action::kVersion);
    } else if (arg.substr(0, 2) == "-C") {
      // -C DIR or -CDIR; several add up, as with make and git.
      std::string_view dir = arg.substr(2);
      // The next word is taken even if it starts with a hyphen, so "-C --help" names a folder. An
      // empty word is taken too and then refused below.
      if (dir.empty() && i + 1 < args.size()) dir = args[++i];
      if (dir.empty()) return usage_error("option -C needs a folder");
      // Joining to a path appends a relative folder but lets an absolute one replace what came
      // before: a then b gives a/b, a then /srv/b gives /srv/b.
      folder /= dir;
    } else if (arg.substr(0, kProTeamsOption.size()) == kProTeamsOption &&
               (arg.size() == kProTeamsOption.size() || arg[kProTeamsOption.size()] == '=')) {
      // --pro-teams LIST or --pro-teams=LIST.
      if (is_stats_action(chosen.action)) return usage_error(std::string(kOneAction));
      // Empty for the two-word form, "=classic" for the joined one.
      std::string_view list = arg.substr(kProTeamsOption.size());
      if (list.empty() && i + 1 < args.size()) {
        list = args[++i];
      } else if (!list.empty()) {
        // Drops the "=". "--pro-teams=" is left empty here and gets the error below; it does not
        // take the next word.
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
    } else if (arg == "--stats-template" || arg == "--import-stats") {
      std::string_view sheet;
      if (!take_value(args, i, sheet) || sheet.empty()) {
        return usage_error("option " + std::string(arg) + " needs a file");
      }
      // Tested after the file word, so a missing file is reported ahead of a clash. Comparing with
      // kRun also refuses the same sheet option given twice.
      if (chosen.action != Action::kRun) return usage_error(std::string(kOneAction));
      chosen.action = arg == "--stats-template" ? Action::kStatsTemplate : Action::kImportStats;
      // The view is copied into a string, so the Options do not depend on the argument words
      // staying alive.
      chosen.sheet = sheet;
    } else if (arg == "--date") {
      std::string_view date;
      // Unlike the sheet's file name, an empty text passes here.
      if (!take_value(args, i, date)) return usage_error("option --date needs a text");
      if (dated) return usage_error("option --date given twice");
      dated = true;
      chosen.date = date;
    } else {
      return usage_error("unknown option '" + std::string(arg) + "'");
    }
  }
  if (dated && chosen.action != Action::kImportStats) return usage_error("option --date goes with --import-stats");
  // Without -C the path is empty and so is the string, which stands for the current directory.
  chosen.folder = folder.string();
  return chosen;
}

// Adjacent literals join into one string, so each line needs its own \n. Nothing ties this text to
// parse_options: a new option has to be added in both.
std::string usage_text() {
  return "Usage: ffleague [-C DIR]\n"
         "       ffleague [-C DIR] --pro-teams current|classic\n"
         "       ffleague [-C DIR] --stats-template FILE.csv\n"
         "       ffleague [-C DIR] --import-stats FILE.csv [--date TEXT]\n"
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
         "  --stats-template FILE.csv\n"
         "              write a sheet of every player, to fill in with a week's\n"
         "              statistics\n"
         "  --import-stats FILE.csv\n"
         "              enter a filled sheet's statistics as one run of GAME STATS\n"
         "  --date TEXT  the date of the games for --import-stats\n"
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
