#pragma once
// "PROTEAMS.TXT": a season folder's own pro team list. It is no season data:
// NEW YEAR leaves it in place, so the next season keeps the same teams.

#include <optional>
#include <string>
#include <string_view>

#include "league/file_names.h"
#include "league/pro_teams.h"
#include "storage/files.h"

namespace ffl {

// The folder's list as read, or nothing when the folder has none. A file that
// cannot be read is a failure code, as for every data file.
std::optional<ProTeamListRead> read_pro_team_file(const DataDir& dir);

// The season's list: the folder's own, else the built-in 28. Empty when it
// is read; else what is wrong, for a message ("PROTEAMS.TXT line 3: ...").
std::string read_season_pro_teams(const DataDir& dir, ProTeamNames& names);

// Writes `names` as the folder's list when it has none yet (no file, folder
// or link of that name); false, with nothing written, when it has one.
bool create_pro_team_file(const DataDir& dir, const ProTeamNames& names);

}  // namespace ffl
