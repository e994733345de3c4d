/*
 * Looks for a folder's own team list, passes its text to read_pro_team_list for checking, and
 * keeps a missing, a faulty and an unreadable file apart for the caller.
 */
#include "league/pro_team_file.h"

#include <string>

namespace ffl {

std::optional<ProTeamListRead> read_pro_team_file(const DataDir& dir) {
  // Most folders have none.
  const std::optional<std::string> text = read_data_file_if_there(dir, kProTeamFileName);
  if (!text) return std::nullopt;
  return read_pro_team_list(*text);
}

std::string read_season_pro_teams(const DataDir& dir, ProTeamNames& names) {
  const std::string name(kProTeamFileName);
  try {
    const std::optional<ProTeamListRead> read = read_pro_team_file(dir);
    if (!read) {
      names = classic_pro_teams();
      return {};
    }
    // On this return and in the catch below `names` stays as the caller had it; only a missing or
    // a good list replaces it.
    if (read->line != 0) return name + " line " + std::to_string(read->line) + ": " + read->rule;
    names = read->names;
  } catch (const Failure& f) {
    return "cannot read " + name + " (error code " + std::to_string(f.code) + ")";
  }
  return {};
}

bool create_pro_team_file(const DataDir& dir, const ProTeamNames& names) {
  return create_data_file(dir, kProTeamFileName, pro_team_list_text(names));
}

}  // namespace ffl
