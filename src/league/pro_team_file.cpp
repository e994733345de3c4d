#include "league/pro_team_file.h"

#include <string>

namespace ffl {

std::optional<ProTeamListRead> read_pro_team_file(const DataDir& dir) {
  // Most folders have none: that is told without a throw, whose first one
  // costs a static binary more than the rest of its start-up.
  std::error_code ec;
  if (std::filesystem::status(dir.folder / kProTeamFileName, ec).type() == std::filesystem::file_type::not_found) {
    return std::nullopt;
  }
  std::string text;
  try {
    text = read_data_file(dir, kProTeamFileName);
  } catch (const Failure& f) {
    if (f.code == kFileNotFound) return std::nullopt;
    throw;
  }
  return read_pro_team_list(text);
}

bool create_pro_team_file(const DataDir& dir, const ProTeamNames& names) {
  return create_data_file(dir, kProTeamFileName, pro_team_list_text(names));
}

}  // namespace ffl
