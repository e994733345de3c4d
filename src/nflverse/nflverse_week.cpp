#include "nflverse/nflverse_week.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "text/fold.h"
#include "league/points.h"
#include "nflverse/team_codes.h"
#include "numbers/number.h"
#include "sheet/csv.h"

namespace ffl {
namespace {

// The columns read, each under its spellings, the newest first.
enum Column {
  kName, kPosition, kTeam, kSeason, kWeek,
  kPassingYards, kPassingTds, kPassingInterceptions, kSackFumblesLost,
  kRushingYards, kRushingTds, kRushingFumblesLost,
  kReceivingYards, kReceivingTds, kReceivingFumblesLost, kSpecialTeamsTds,
  kDefInterceptions, kDefInterceptionYards, kFumbleRecoveryOpp, kFumbleRecoveryYardsOpp, kDefTds,
  kFgMade, kFgMadeDistance, kPatMade,
  kColumns
};

constexpr std::array<std::array<std::string_view, 2>, kColumns> kSpellings = {{
    {"player_display_name", "player_name"}, {"position", ""}, {"team", "recent_team"}, {"season", ""}, {"week", ""},
    {"passing_yards", ""}, {"passing_tds", ""}, {"passing_interceptions", "interceptions"}, {"sack_fumbles_lost", ""},
    {"rushing_yards", ""}, {"rushing_tds", ""}, {"rushing_fumbles_lost", ""},
    {"receiving_yards", ""}, {"receiving_tds", ""}, {"receiving_fumbles_lost", ""}, {"special_teams_tds", ""},
    {"def_interceptions", ""}, {"def_interception_yards", ""}, {"fumble_recovery_opp", ""},
    {"fumble_recovery_yards_opp", ""}, {"def_tds", ""},
    {"fg_made", ""}, {"fg_made_distance", ""}, {"pat_made", ""},
}};

// One statistic of a family's entry line (by its sheet column) as a sum of
// the file's columns.
struct Sum {
  std::string_view stat;
  std::array<Column, 4> parts;
  int count;
};

constexpr Sum kRushingReceivingSums[] = {
    {"RUSH_YDS", {kRushingYards}, 1},
    {"REC_YDS", {kReceivingYards}, 1},
    {"TD", {kRushingTds, kReceivingTds, kSpecialTeamsTds}, 3},
    {"INT_FUM", {kPassingInterceptions, kRushingFumblesLost, kReceivingFumblesLost}, 3},
};
constexpr Sum kQuarterbackSums[] = {
    {"RUSH_YDS", {kRushingYards}, 1},
    {"PASS_YDS", {kPassingYards}, 1},
    {"TD", {kPassingTds, kRushingTds}, 2},
    {"INT_FUM", {kPassingInterceptions, kSackFumblesLost, kRushingFumblesLost, kReceivingFumblesLost}, 4},
};
constexpr Sum kDefenseSums[] = {
    {"DEF_INT_FUM", {kDefInterceptions, kFumbleRecoveryOpp}, 2},
    {"DEF_YDS", {kDefInterceptionYards, kFumbleRecoveryYardsOpp}, 2},
    {"DEF_TD", {kDefTds}, 1},
};
constexpr Sum kKickingSums[] = {
    {"FG", {kFgMade}, 1},
    {"FG_YDS", {kFgMadeDistance}, 1},
    {"XP", {kPatMade}, 1},
};

std::span<const Sum> sums_of(ScoringFamily family) {
  switch (family) {
    case ScoringFamily::kDefense: return kDefenseSums;
    case ScoringFamily::kKicking: return kKickingSums;
    case ScoringFamily::kQuarterback: return kQuarterbackSums;
    case ScoringFamily::kRushingReceiving: break;
  }
  return kRushingReceivingSums;
}

// The file's positions of a defense's players.
constexpr std::string_view kDefensivePositions[] = {"DE", "DT", "NT", "LB", "ILB", "OLB", "MLB",
                                                    "CB", "S",  "FS", "SS", "DB",  "DL"};

// Which of a team's rows make up a unit's line; a rushing/receiving player
// is found by his name instead.
bool counts_for(ScoringFamily family, std::string_view position) {
  switch (family) {
    case ScoringFamily::kQuarterback: return position == "QB";
    case ScoringFamily::kKicking: return position == "K";
    case ScoringFamily::kDefense:
      return std::find(std::begin(kDefensivePositions), std::end(kDefensivePositions), position) !=
             std::end(kDefensivePositions);
    case ScoringFamily::kRushingReceiving: break;
  }
  return false;
}

struct Row {
  long row;
  const std::vector<std::string>* fields;
  std::string team;  // the league's name
};

using Layout = std::array<std::optional<std::size_t>, kColumns>;

Layout read_header(const CsvRecord& header) {
  Layout at;
  for (std::size_t c = 0; c < kColumns; ++c) {
    for (const std::string_view spelling : kSpellings[c]) {
      if (spelling.empty() || at[c]) continue;
      const auto found = std::find(header.fields.begin(), header.fields.end(), spelling);
      if (found != header.fields.end()) at[c] = static_cast<std::size_t>(found - header.fields.begin());
    }
  }
  return at;
}

std::string_view cell(const Row& r, const Layout& at, Column c) {
  if (!at[c] || *at[c] >= r.fields->size()) return {};
  return (*r.fields)[*at[c]];
}

// A number as the file writes it; NA and an empty cell are 0.
std::optional<double> number_in(std::string_view text) {
  if (text.empty() || text == "NA") return 0.0;
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string player_text(const PlayerRecord& p) { return p.position + " " + p.name + " (" + p.pro_team + ")"; }

struct Reading {
  const Layout& at;
  std::vector<std::string>& errors;
};

// The sum of one statistic over rows; false after a cell that is no number.
bool add_up(const Reading& in, const std::vector<const Row*>& rows, const Sum& sum, double& total) {
  total = 0;
  for (const Row* r : rows) {
    for (int i = 0; i < sum.count; ++i) {
      const Column c = sum.parts[static_cast<std::size_t>(i)];
      const std::optional<double> value = number_in(cell(*r, in.at, c));
      if (!value) {
        in.errors.push_back("row " + std::to_string(r->row) + ", " + std::string(kSpellings[c][0]) + ": \"" +
                            std::string(cell(*r, in.at, c)) + "\" is not a number");
        return false;
      }
      total += *value;
    }
  }
  return true;
}

// The player's one entry line from his rows, each value in the range the
// game-stats screen accepts; nothing after an error.
std::optional<StatValues> entry_line(const Reading& in, const PlayerRecord& player, ScoringFamily family,
                                     const std::vector<const Row*>& rows) {
  StatValues line;
  bool good = true;
  for (const StatField& field : stat_form(family).fields) {
    const auto sum = std::find_if(sums_of(family).begin(), sums_of(family).end(),
                                  [&](const Sum& s) { return s.stat == field.column; });
    double total = 0;
    if (!add_up(in, rows, *sum, total)) return std::nullopt;
    const auto value = static_cast<float>(total);
    if (!field.week.holds(value)) {
      in.errors.push_back(player_text(player) + ": " + bare_number(value) + " " + std::string(field.statistic) +
                          ", outside " + bare_number(field.week.low) + " to " + bare_number(field.week.high));
      good = false;
    }
    line[field.slot] = value;
  }
  if (!good) return std::nullopt;
  return line;
}

// Columns every player of the league needs, then each family's own.
bool has_columns(const Layout& at, const PlayerTable& players, long count, std::vector<std::string>& errors) {
  std::set<Column> needed = {kName, kPosition, kTeam, kWeek};
  for (long slot = 1; slot <= count; ++slot) {
    for (const Sum& sum : sums_of(scoring_family(players[slot].position, players[slot].name))) {
      for (int i = 0; i < sum.count; ++i) needed.insert(sum.parts[static_cast<std::size_t>(i)]);
    }
  }
  for (const Column c : needed) {
    if (!at[c]) errors.push_back("the file has no column " + std::string(kSpellings[c][0]));
  }
  return errors.empty();
}

// The wanted week's rows, each with its team's league name; rows of a team
// outside the league are left out.
std::vector<Row> week_rows(const std::vector<CsvRecord>& records, const Layout& at, const WeekWanted& wanted,
                           const std::vector<std::string>& league, std::vector<std::string>& errors) {
  std::vector<Row> rows;
  std::set<std::string> seasons;
  std::set<std::string> refused_codes;
  for (std::size_t i = 1; i < records.size(); ++i) {
    if (is_blank(records[i])) continue;
    Row r{records[i].row, &records[i].fields, {}};
    const std::optional<double> week = number_in(cell(r, at, kWeek));
    if (!week || *week != static_cast<double>(wanted.week)) continue;
    const std::string season(cell(r, at, kSeason));
    if (wanted.season && (!at[kSeason] || number_in(season) != static_cast<double>(*wanted.season))) continue;
    seasons.insert(season);
    const std::string code(cell(r, at, kTeam));
    const LeagueTeam team = league_team(code, league);
    if (team.found == TeamFound::kNotInLeague) continue;
    if (team.found != TeamFound::kInLeague) {
      if (refused_codes.insert(code).second) {
        errors.push_back(team.found == TeamFound::kUnknownCode
                             ? "row " + std::to_string(r.row) + ": the team \"" + code + "\" is no team abbreviation known here"
                             : "row " + std::to_string(r.row) + ": the team " + code +
                                   " has no name in the league's pro team list (PROTEAMS.TXT), which names teams "
                                   "the abbreviations do not stand for");
      }
      continue;
    }
    r.team = team.name;
    rows.push_back(r);
  }
  if (seasons.size() > 1) {
    errors.push_back("the file holds week " + std::to_string(wanted.week) +
                     " of more than one season; choose one with --season");
  }
  return rows;
}

std::string week_text(const WeekWanted& wanted) {
  std::string text = "week " + std::to_string(wanted.week);
  if (wanted.season) text += " of " + std::to_string(*wanted.season);
  return text;
}

// The rows that stand for one league player: his by name, or his unit's.
std::vector<const Row*> rows_for(const Reading& in, const PlayerRecord& player, ScoringFamily family,
                                 const std::vector<Row>& rows) {
  std::vector<const Row*> found;
  const std::string key = name_key(player.name);
  for (const Row& r : rows) {
    if (r.team != player.pro_team) continue;
    const bool his = family == ScoringFamily::kRushingReceiving ? name_key(cell(r, in.at, kName)) == key
                                                                 : counts_for(family, cell(r, in.at, kPosition));
    if (his) found.push_back(&r);
  }
  return found;
}

}  // namespace

std::string name_key(std::string_view name) {
  std::string key;
  for (const char ch : typed_text(name)) {
    if (std::isalnum(static_cast<unsigned char>(ch))) key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  return key;
}

FileWeek read_file_week(std::string_view bytes, const WeekWanted& wanted, const PlayerTable& players, long count,
                        const std::vector<std::string>& league) {
  FileWeek week;
  const CsvSheet sheet = read_csv(bytes);
  if (sheet.error) {
    week.errors.push_back("row " + std::to_string(sheet.error->row) + ": " + std::string(describe(sheet.error->fault)));
    return week;
  }
  if (sheet.records.empty()) {
    week.errors.push_back("the file is empty");
    return week;
  }
  const Layout at = read_header(sheet.records[0]);
  if (!has_columns(at, players, count, week.errors)) return week;
  const std::vector<Row> rows = week_rows(sheet.records, at, wanted, league, week.errors);
  if (!week.errors.empty()) return week;
  if (rows.empty()) {
    week.errors.push_back("the file has no rows of " + week_text(wanted) + " for the league's teams");
    return week;
  }
  const Reading in{at, week.errors};
  // Who took each row, so that no row counts for two players.
  std::map<std::pair<const Row*, ScoringFamily>, long> taken;
  for (long slot = 1; slot <= count; ++slot) {
    const PlayerRecord& player = players[slot];
    const ScoringFamily family = scoring_family(player.position, player.name);
    const std::vector<const Row*> mine = rows_for(in, player, family, rows);
    if (mine.empty()) {
      week.unmentioned.push_back(slot);
      continue;
    }
    if (family == ScoringFamily::kRushingReceiving && mine.size() > 1) {
      week.errors.push_back(player_text(player) + " matches rows " + std::to_string(mine[0]->row) + " (" +
                            std::string(cell(*mine[0], at, kName)) + ") and " + std::to_string(mine[1]->row) + " (" +
                            std::string(cell(*mine[1], at, kName)) + ") of the file");
      continue;
    }
    const auto [before, fresh] = taken.emplace(std::make_pair(mine[0], family), slot);
    if (!fresh) {
      week.errors.push_back("row " + std::to_string(mine[0]->row) + " stands for two players of the player file: " +
                            player_text(players[before->second]) + " and " + player_text(player));
      continue;
    }
    if (const std::optional<StatValues> line = entry_line(in, player, family, mine)) {
      week.selections.push_back({slot, {*line}});
    }
  }
  return week;
}

}  // namespace ffl
