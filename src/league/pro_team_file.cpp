#include "league/pro_team_file.h"

#include <string>

namespace ffl {

std::optional<ProTeamListRead> read_pro_team_file(const DataDir& dir) {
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
