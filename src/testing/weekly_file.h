#pragma once
// The public weekly player statistics file as its publisher writes it: the
// header of every column, and rows built from the few cells a test cares
// about, every other number 0.

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/csv.h"

namespace ffl::testing {

// The columns of the weekly player file, in its order.
inline std::vector<std::string> weekly_file_columns() {
  const std::string_view header =
      "player_id,player_name,player_display_name,position,position_group,headshot_url,season,week,season_type,"
      "team,opponent_team,completions,attempts,passing_yards,passing_tds,passing_interceptions,sacks_suffered,"
      "sack_yards_lost,sack_fumbles,sack_fumbles_lost,passing_air_yards,passing_yards_after_catch,"
      "passing_first_downs,passing_epa,passing_cpoe,passing_2pt_conversions,pacr,carries,rushing_yards,"
      "rushing_tds,rushing_fumbles,rushing_fumbles_lost,rushing_first_downs,rushing_epa,rushing_2pt_conversions,"
      "receptions,targets,receiving_yards,receiving_tds,receiving_fumbles,receiving_fumbles_lost,"
      "receiving_air_yards,receiving_yards_after_catch,receiving_first_downs,receiving_epa,"
      "receiving_2pt_conversions,racr,target_share,air_yards_share,wopr,special_teams_tds,def_tackles_solo,"
      "def_tackles_with_assist,def_tackle_assists,def_tackles_for_loss,def_tackles_for_loss_yards,"
      "def_fumbles_forced,def_sacks,def_sack_yards,def_qb_hits,def_interceptions,def_interception_yards,"
      "def_pass_defended,def_tds,def_fumbles,def_safeties,misc_yards,fumble_recovery_own,"
      "fumble_recovery_yards_own,fumble_recovery_opp,fumble_recovery_yards_opp,fumble_recovery_tds,penalties,"
      "penalty_yards,punt_returns,punt_return_yards,kickoff_returns,kickoff_return_yards,fg_made,fg_att,"
      "fg_missed,fg_blocked,fg_long,fg_pct,fg_made_0_19,fg_made_20_29,fg_made_30_39,fg_made_40_49,"
      "fg_made_50_59,fg_made_60_,fg_missed_0_19,fg_missed_20_29,fg_missed_30_39,fg_missed_40_49,"
      "fg_missed_50_59,fg_missed_60_,fg_made_list,fg_missed_list,fg_blocked_list,fg_made_distance,"
      "fg_missed_distance,fg_blocked_distance,pat_made,pat_att,pat_missed,pat_blocked,pat_pct,gwfg_made,"
      "gwfg_att,gwfg_missed,gwfg_blocked,gwfg_distance,fantasy_points,fantasy_points_ppr";
  std::vector<std::string> columns;
  std::stringstream in{std::string(header)};
  for (std::string name; std::getline(in, name, ',');) columns.push_back(name);
  return columns;
}

using Cells = std::map<std::string, std::string>;

// A file of these columns (renamed by `renames`, dropped when renamed to
// ""), one row per cell map; a cell not given is 0, or empty for a text. A
// cell with a comma in it (a picture's address) is quoted, as the file has it.
inline std::string weekly_file(const std::vector<Cells>& rows, const Cells& renames = {}) {
  const std::vector<std::string> columns = weekly_file_columns();
  const auto texts = {"player_id", "player_name", "player_display_name", "position", "position_group",
                      "headshot_url", "season_type", "team", "opponent_team", "fg_made_list", "fg_missed_list",
                      "fg_blocked_list"};
  std::string out;
  auto add = [&](auto value_of) {
    bool first = true;
    for (const std::string& c : columns) {
      const auto renamed = renames.find(c);
      if (renamed != renames.end() && renamed->second.empty()) continue;
      if (!first) out += ',';
      first = false;
      out += value_of(c, renamed == renames.end() ? c : renamed->second);
    }
    out += '\n';
  };
  add([](const std::string&, const std::string& name) { return name; });
  for (const Cells& row : rows) {
    add([&](const std::string& c, const std::string&) {
      const auto given = row.find(c);
      if (given != row.end()) return csv_field(given->second);
      for (std::string_view t : texts) {
        if (t == c) return std::string();
      }
      return std::string("0");
    });
  }
  return out;
}

}  // namespace ffl::testing
