#include "nflverse/nflverse_week.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "league/points.h"
#include "nflverse/team_codes.h"
#include "numbers/number.h"
#include "sheet/csv.h"
#include "sheet/sheet_text.h"
#include "text/fold.h"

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
  std::span<const Column> columns() const { return {parts.data(), static_cast<std::size_t>(count)}; }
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

// Which of a team's rows make up a unit's line.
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

// One row of the wanted week, of a team of the league.
struct Row {
  long row;
  const std::vector<std::string>* fields;
  std::string team;  // the league's name
  std::string key;   // name_key of its player's name
};

std::string_view cell(const std::vector<std::string>& fields, const Layout& at, Column c) {
  if (!at[c] || *at[c] >= fields.size()) return {};
  return fields[*at[c]];
}
std::string_view cell(const Row& r, const Layout& at, Column c) { return cell(*r.fields, at, c); }

// A number as the file writes it, in any locale; NA and an empty cell are 0.
std::optional<double> number_in(std::string_view text) {
  if (text.empty() || text == "NA") return 0.0;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string row_text(long row) { return "row " + std::to_string(row); }

// The sum of one statistic over rows; nothing after a cell that is no number.
std::optional<double> add_up(const Layout& at, std::span<const Row* const> rows, const Sum& sum,
                             std::vector<std::string>& errors) {
  double total = 0;
  for (const Row* r : rows) {
    for (const Column c : sum.columns()) {
      const std::optional<double> value = number_in(cell(*r, at, c));
      if (!value) {
        errors.push_back(row_text(r->row) + ", " + std::string(kSpellings[c][0]) + ": \"" +
                         std::string(cell(*r, at, c)) + "\" is not a number");
        return std::nullopt;
      }
      total += *value;
    }
  }
  return total;
}

// The player's one entry line from his rows (none: every value 0), each
// value in the range the game-stats screen accepts; nothing after an error.
std::optional<StatValues> entry_line(const Layout& at, const PlayerRecord& player, ScoringFamily family,
                                     std::span<const Row* const> rows, std::vector<std::string>& errors) {
  StatValues line;
  bool good = true;
  for (const StatField& field : stat_form(family).fields) {
    const auto sum = std::find_if(sums_of(family).begin(), sums_of(family).end(),
                                  [&](const Sum& s) { return s.stat == field.column; });
    const std::optional<double> total = add_up(at, rows, *sum, errors);
    if (!total) return std::nullopt;
    const auto value = static_cast<float>(*total);
    if (!field.week.holds(value)) {
      errors.push_back(player_text(player) + ": " + std::string(field.statistic) + " " + bare_number(value) +
                       " is out of range (" + bare_number(field.week.low) + " to " + bare_number(field.week.high) +
                       ")");
      good = false;
    }
    line[field.slot] = value;
  }
  if (!good) return std::nullopt;
  return line;
}

// Columns every league needs, then those of its players' families.
bool has_columns(const Layout& at, const WeekWanted& wanted, const PlayerTable& players, long count,
                 std::vector<std::string>& errors) {
  std::set<Column> needed = {kName, kPosition, kTeam, kWeek};
  if (wanted.season) needed.insert(kSeason);
  for (long slot = 1; slot <= count; ++slot) {
    for (const Sum& sum : sums_of(scoring_family(players[slot].position, players[slot].name))) {
      needed.insert(sum.columns().begin(), sum.columns().end());
    }
  }
  for (const Column c : needed) {
    if (!at[c]) errors.push_back("the file has no column " + std::string(kSpellings[c][0]));
  }
  return errors.empty();
}

// Reads the header and the wanted week's rows only: a season's file holds
// some twenty weeks. A row of more or fewer cells than the header names
// (a file cut short, or edited by hand) would read its missing cells as 0s.
struct Reading {
  Layout at;
  std::size_t width = 0;
  bool header = false;
  long uneven_row = 0;  // the first such row
  std::size_t uneven_cells = 0;

  bool keep(const CsvRecord& r, const WeekWanted& wanted) {
    if (!header) {
      header = true;
      width = r.fields.size();
      at = read_header(r);
      return true;
    }
    if (is_blank(r)) return false;
    if (r.fields.size() != width) {
      if (uneven_row == 0) {
        uneven_row = r.row;
        uneven_cells = r.fields.size();
      }
      return false;
    }
    return number_in(cell(r.fields, at, kWeek)) == static_cast<double>(wanted.week);
  }
};

// The wanted week's rows, as read, each with its team's league name; rows of
// a team outside the league are left out.
std::vector<Row> week_rows(const std::vector<CsvRecord>& records, const Layout& at, const WeekWanted& wanted,
                           std::span<const std::string> league, std::vector<std::string>& errors) {
  std::vector<Row> rows;
  std::set<double> seasons;
  std::set<std::string> refused_codes;
  for (std::size_t i = 1; i < records.size(); ++i) {
    if (is_blank(records[i])) continue;
    Row r{records[i].row, &records[i].fields, {}, {}};
    const std::optional<double> season = number_in(cell(r, at, kSeason));
    if (wanted.season && season != static_cast<double>(*wanted.season)) continue;
    seasons.insert(season.value_or(-1));
    const std::string code(cell(r, at, kTeam));
    const LeagueTeam team = league_team(code, league);
    if (team.found == TeamFound::kNotInLeague) continue;
    if (team.found != TeamFound::kInLeague) {
      if (refused_codes.insert(code).second) {
        errors.push_back(team.found == TeamFound::kUnknownCode
                             ? row_text(r.row) + ": the team \"" + code + "\" is no team abbreviation known here"
                             : row_text(r.row) + ": the team " + code +
                                   " has no name in the league's pro team list (PROTEAMS.TXT), which names teams "
                                   "the abbreviations do not stand for");
      }
      continue;
    }
    r.team = team.name;
    r.key = name_key(cell(r, at, kName));
    rows.push_back(std::move(r));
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

std::string owner_text(const PlayerRecord& p) { return "owner " + bare_number(p.owner); }

// What the bytes are when they are not the comma-separated file.
std::optional<std::string> not_the_file(std::string_view bytes, SheetText& text) {
  constexpr std::string_view kGzip = "\x1F\x8B";
  if (bytes.starts_with(kGzip)) return "the file is compressed (.csv.gz); unpack it first, with gunzip";
  text = decode_sheet(bytes);
  if (text.refused) return std::string(describe(*text.refused)) + ", not the comma-separated (.csv) file";
  return std::nullopt;
}

}  // namespace

std::string name_key(std::string_view name) {
  std::string key;
  for (const char ch : typed_text(name)) {
    if (std::isalnum(static_cast<unsigned char>(ch))) key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  return key;
}

std::string player_text(const PlayerRecord& p) { return p.position + " " + p.name + " (" + p.pro_team + ")"; }

FileWeek read_file_week(std::string_view bytes, const WeekWanted& wanted, const PlayerTable& players, long count,
                        std::span<const std::string> league) {
  FileWeek week;
  SheetText text;
  if (const std::optional<std::string> what = not_the_file(bytes, text)) {
    week.errors.push_back(*what);
    return week;
  }
  Reading reading;
  const CsvSheet sheet = read_csv(text.utf8, ',', [&](const CsvRecord& r) { return reading.keep(r, wanted); });
  if (sheet.error) {
    week.errors.push_back(row_text(sheet.error->row) + ": " + std::string(describe(sheet.error->fault)));
    return week;
  }
  if (sheet.records.empty() || sheet.records[0].row != 1 || is_blank(sheet.records[0])) {
    week.errors.emplace_back("the file has no header row");
    return week;
  }
  const Layout& at = reading.at;
  if (!has_columns(at, wanted, players, count, week.errors)) return week;
  if (reading.uneven_row != 0) {
    week.errors.push_back(row_text(reading.uneven_row) + ": " + std::to_string(reading.uneven_cells) +
                          " cells, where the header names " + std::to_string(reading.width) + " columns");
    return week;
  }
  const std::vector<Row> rows = week_rows(sheet.records, at, wanted, league, week.errors);
  if (!week.errors.empty()) return week;
  if (rows.empty()) {
    week.errors.push_back("the file has no rows of " + week_text(wanted) + " for the league's teams");
    return week;
  }
  std::set<std::string_view> played;
  for (const Row& r : rows) played.insert(r.team);
  // Who took each row, or each team's unit, so that none counts twice.
  std::map<const Row*, long> row_taken;
  std::map<std::pair<std::string_view, ScoringFamily>, long> unit_taken;
  for (long slot = 1; slot <= count; ++slot) {
    const PlayerRecord& player = players[slot];
    const ScoringFamily family = scoring_family(player.position, player.name);
    const bool team_played = played.contains(player.pro_team);
    std::vector<const Row*> mine;
    const std::string key = name_key(player.name);
    for (const Row& r : rows) {
      if (r.team != player.pro_team) continue;
      const bool his = family == ScoringFamily::kRushingReceiving ? r.key == key
                                                                   : counts_for(family, cell(r, at, kPosition));
      if (his) mine.push_back(&r);
    }
    if (family == ScoringFamily::kRushingReceiving) {
      if (mine.empty()) {
        week.unmentioned.push_back({slot, team_played});
        continue;
      }
      if (mine.size() > 1) {
        week.errors.push_back(player_text(player) + " matches rows " + std::to_string(mine[0]->row) + " (" +
                              std::string(cell(*mine[0], at, kName)) + ") and " + std::to_string(mine[1]->row) +
                              " (" + std::string(cell(*mine[1], at, kName)) + ") of the file");
        continue;
      }
      if (const auto [before, fresh] = row_taken.emplace(mine[0], slot); !fresh) {
        week.errors.push_back(row_text(mine[0]->row) + " (" + std::string(cell(*mine[0], at, kName)) +
                              ") stands for two players of the player file: " +
                              player_text(players[before->second]) + " of " + owner_text(players[before->second]) +
                              " and " + player_text(player) + " of " + owner_text(player));
        continue;
      }
    } else {
      if (!team_played) {
        week.unmentioned.push_back({slot, false});
        continue;
      }
      if (const auto [before, fresh] = unit_taken.emplace(std::make_pair(std::string_view(player.pro_team), family), slot);
          !fresh) {
        week.errors.push_back(player_text(player) + " is in the player file twice, of " +
                              owner_text(players[before->second]) + " and of " + owner_text(player) +
                              ", and the file's rows of " + week_text(wanted) + " cannot tell them apart");
        continue;
      }
    }
    if (const std::optional<StatValues> line = entry_line(at, player, family, mine, week.errors)) {
      week.selections.push_back({slot, {*line}});
    }
  }
  return week;
}

}  // namespace ffl
