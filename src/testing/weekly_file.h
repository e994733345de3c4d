#pragma once
// The public weekly player statistics file as its publisher writes it: the
// header of every column, and rows built from the few cells a test cares
// about, every other number 0.

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// A cell as the file writes it: quoted, quotes doubled, when it holds a
// comma or a quote.
inline std::string weekly_cell(const std::string& text) {
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string out = "\"";
  for (const char ch : text) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return out + "\"";
}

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
      if (given != row.end()) return weekly_cell(given->second);
      for (std::string_view t : texts) {
        if (t == c) return std::string();
      }
      return std::string("0");
    });
  }
  return out;
}

// One player's row of a week of 2026's regular season: his names (the
// short one as the file abbreviates it), an id and a picture's address,
// and the statistics given.
inline Cells weekly_row(const std::string& name, const std::string& position, const std::string& team,
                        const std::string& week, Cells stats) {
  int sum = 0;
  for (const char ch : name) sum += ch;
  const std::string id = std::to_string(30000 + sum);
  stats["player_id"] = "00-00" + id;
  stats["player_display_name"] = name;
  stats["player_name"] = name.substr(0, 1) + "." + name.substr(name.rfind(' ') + 1);
  stats["position"] = position;
  stats["position_group"] = position == "CB" ? "DB" : position;
  stats["headshot_url"] = "https://static.example.com/image/upload/f_auto,q_auto/" + id;
  stats["season"] = "2026";
  stats["week"] = week;
  stats["season_type"] = "REG";
  stats["team"] = team;
  const std::map<std::string, std::string> opponents = week == "1"
                                                         ? std::map<std::string, std::string>{{"CIN", "SEA"}, {"SEA", "CIN"}, {"KC", "DEN"}}
                                                         : std::map<std::string, std::string>{{"CIN", "KC"}, {"KC", "CIN"}};
  const auto opponent = opponents.find(team);
  stats["opponent_team"] = opponent == opponents.end() ? "DEN" : opponent->second;
  return stats;
}

// The worked weeks: two weeks of three teams. In week 1 Cincinnati played
// Seattle: a receiver written with an apostrophe and one with initials, two
// quarterbacks of Cincinnati, its kicker, and two defensive players of
// Seattle, whose kickers have no row; Kansas City's quarterback, whom no
// league has, played elsewhere. In week 2 Cincinnati played Kansas City.
// Worked by hand, week 1 gives
//   WR Ja'Marr Chase (CIN)   rushing 5, receiving 93, 1 TD, 1 fumble lost
//   WR D.K. Metcalf (SEA)    receiving 60 (special teams TDs NA: 0)
//   QB unit (CIN)            rushing 12 + 3 = 15, passing 250 + 30 = 280,
//                            TDs 2 passing + 1 rushing = 3, 1 interception
//                            + 1 sack fumble lost = 2
//   defense (SEA)            interceptions 1 + fumbles recovered 1 = 2,
//                            yards 40 + 5 = 45, 1 TD
//   kicker (CIN)             2 field goals, 85 yards, 3 extra points
//   kicker (SEA)             nothing: selected, with 0s
inline std::vector<Cells> two_weeks() {
  return {
      weekly_row("Ja'Marr Chase", "WR", "CIN", "1",
                 {{"receptions", "7"}, {"targets", "10"}, {"carries", "1"}, {"rushing_yards", "5"},
                  {"receiving_yards", "93"}, {"receiving_tds", "1"}, {"receiving_fumbles", "1"},
                  {"receiving_fumbles_lost", "1"}, {"fantasy_points", "19.8"}, {"fantasy_points_ppr", "26.8"}}),
      weekly_row("D.K. Metcalf", "WR", "SEA", "1",
                 {{"receptions", "4"}, {"targets", "6"}, {"receiving_yards", "60"}, {"special_teams_tds", "NA"},
                  {"fantasy_points", "6"}, {"fantasy_points_ppr", "10"}}),
      weekly_row("Joe Burrow", "QB", "CIN", "1",
                 {{"completions", "24"}, {"attempts", "35"}, {"passing_yards", "250"}, {"passing_tds", "2"},
                  {"passing_interceptions", "1"}, {"sacks_suffered", "2"}, {"sack_fumbles", "1"},
                  {"sack_fumbles_lost", "1"}, {"carries", "3"}, {"rushing_yards", "12"}, {"passing_epa", "3.21"}}),
      weekly_row("Jake Browning", "QB", "CIN", "1",
                 {{"completions", "3"}, {"attempts", "4"}, {"passing_yards", "30"}, {"carries", "1"},
                  {"rushing_yards", "3"}, {"rushing_tds", "1"}}),
      weekly_row("Riq Woolen", "CB", "SEA", "1",
                 {{"def_tackles_solo", "4"}, {"def_interceptions", "1"}, {"def_interception_yards", "40"},
                  {"def_pass_defended", "2"}, {"def_tds", "1"}}),
      weekly_row("Ernest Jones", "LB", "SEA", "1",
                 {{"def_tackles_solo", "6"}, {"def_tackle_assists", "3"}, {"fumble_recovery_opp", "1"},
                  {"fumble_recovery_yards_opp", "5"}}),
      weekly_row("Evan McPherson", "K", "CIN", "1",
                 {{"fg_made", "2"}, {"fg_att", "3"}, {"fg_missed", "1"}, {"fg_long", "48"}, {"fg_made_40_49", "1"},
                  {"fg_made_30_39", "1"}, {"fg_made_list", "37;48"}, {"fg_missed_list", "52"},
                  {"fg_made_distance", "85"}, {"fg_missed_distance", "52"}, {"pat_made", "3"}, {"pat_att", "3"},
                  {"pat_pct", "1"}}),
      weekly_row("Patrick Mahomes", "QB", "KC", "1", {{"completions", "25"}, {"attempts", "33"}, {"passing_yards", "320"}}),
      weekly_row("Ja'Marr Chase", "WR", "CIN", "2", {{"receptions", "9"}, {"receiving_yards", "140"}}),
      weekly_row("Joe Burrow", "QB", "CIN", "2", {{"completions", "20"}, {"attempts", "31"}, {"passing_yards", "199"}}),
  };
}

}  // namespace ffl::testing
