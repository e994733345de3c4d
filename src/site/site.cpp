/*
 * Turns one league's records into the complete list of site files, held in memory. The teams'
 * weekly points are worked out once as a grid and handed to the page builders; its rows, like the
 * chart series, follow the order of league.owners, so an index into one is an index into the
 * others. The builders for the index and the week pages append their own CSVs to the shared file
 * list and return HTML, and the entry point adds the remaining files. Names go raw into CSV
 * records and page titles, and are escaped where they enter HTML.
 */
#include "site/site.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

#include "league/points.h"
#include "league/sort_orders.h"
#include "league/stat_groups.h"
#include "numbers/number.h"
#include "sheet/csv.h"
#include "site/charts.h"
#include "site/html.h"
#include "site/style.h"
#include "stat_sheet/stat_sheet.h"

namespace ffl {
namespace {

std::string number(float v) { return bare_number(v); }

// Pads to at least two digits, so 3 gives "03" and 12 stays "12"; a longer number keeps its
// digits, 123 giving "123". File names and the WEEK_ columns use it so that they sort in number
// order up to 99.
std::string two_digits(long n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02ld", n);
  return text;
}

// "Rushing yards" from "rushing yards", "Interceptions / fumbles" from
// "interceptions/fumbles": a heading that may wrap over its numbers.
std::string heading(std::string_view statistic) {
  std::string out;
  for (const char ch : statistic) out += ch == '/' ? std::string(" / ") : std::string(1, ch);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

// The result points into league.owners, so it is good only while that vector is unchanged. Numbers
// are compared exactly, and null means that no owner has this one.
const OwnerRecord* team_of(const SiteLeague& league, float number) {
  for (const OwnerRecord& o : league.owners) {
    if (o.team == number) return &o;
  }
  return nullptr;
}

Cell team_cell(const SiteLeague& league, float owner) {
  const OwnerRecord* team = team_of(league, owner);
  // Team pages are made only for the owners in the league, so an unknown number is shown plain,
  // without a link.
  if (team == nullptr) return Cell(number(owner));
  return Cell(team->team_name, team_page(static_cast<long>(team->team)));
}

// Records in one of the project's orders: the reports' sorts, so that equal
// records stand as they do on paper.
std::vector<PlayerRecord> by_points(const std::vector<PlayerRecord>& records) {
  // The sorts work on the project's own tables, which count from 1: table[1] is rows[0], hence the
  // i - 1 in the copy and the plain rows.begin() on the way out. The count is held to kMaxPlayers,
  // the bound used for filling the table. The caller's records are copied and keep their own
  // order.
  auto table = std::make_unique<PlayerTable>();
  const long n = static_cast<long>(std::min<std::size_t>(records.size(), kMaxPlayers));
  for (long i = 1; i <= n; ++i) (*table)[i] = records[static_cast<std::size_t>(i - 1)];
  sort_by_points(*table, n);
  return std::vector<PlayerRecord>(table->rows.begin(), table->rows.begin() + n);
}

std::vector<OwnerRecord> by_season_points(const std::vector<OwnerRecord>& owners) {
  // Same steps as by_points, with the owners' table and its bound kMaxOwners.
  auto table = std::make_unique<OwnerTable>();
  const long n = static_cast<long>(std::min<std::size_t>(owners.size(), kMaxOwners));
  for (long i = 1; i <= n; ++i) (*table)[i] = owners[static_cast<std::size_t>(i - 1)];
  sort_by_season_points(*table, n);
  return std::vector<OwnerRecord>(table->rows.begin(), table->rows.begin() + n);
}

// One group's table of these records (already in order): team, position,
// name, pro team, the group's statistics, points.
HtmlTable group_table(const SiteLeague& league, const StatGroup& g, const std::vector<PlayerRecord>& records,
                      bool with_team) {
  HtmlTable t;
  t.caption = std::string(g.title);
  if (with_team) t.header.push_back("Team");
  for (const char* h : {"Pos", "Name", "Pro team"}) t.header.push_back(h);
  const StatForm& form = stat_form(g.family);
  for (const StatField& f : form.fields) t.header.push_back(heading(f.statistic));
  t.header.push_back("Points");
  t.numeric.assign(t.header.size(), false);
  // The number columns are the last ones: the group's statistics and the points. With the team
  // column and four statistics the header has 1 + 3 + 4 + 1 = 9 columns, so the flags are set from
  // 9 - 4 - 1 = 4 to 8. Counting from the end keeps this right with or without the team column.
  for (std::size_t c = t.header.size() - form.fields.size() - 1; c < t.header.size(); ++c) t.numeric[c] = true;
  for (const PlayerRecord& r : records) {
    // Only filters, so the rows keep the order in which the caller sorted the records.
    if (!has_code(g.codes, r.position)) continue;
    std::vector<Cell> row;
    if (with_team) row.push_back(team_cell(league, r.owner));
    row.push_back(r.position);
    row.push_back(r.position == "IR" ? r.name + " (injured reserve)" : r.name);
    row.push_back(r.pro_team);
    // The same form gives the headings and the values, in the same order, which keeps each number
    // under its own heading.
    for (const StatField& f : form.fields) row.push_back(number(values_of(r)[f.slot]));
    row.push_back(number(r.points));
    t.rows.push_back(std::move(row));
    t.row_classes.push_back(r.position == "IR" ? "ir" : "");
  }
  return t;
}

std::string groups_html(const SiteLeague& league, const std::vector<PlayerRecord>& records, bool with_team) {
  std::string out;
  for (const StatGroup& g : kStatGroups) {
    const HtmlTable t = group_table(league, g, records, with_team);
    // A group without records leaves no table. If no record fits any group the result is an empty
    // string, which the week and team pages test for to show a sentence instead.
    if (!t.rows.empty()) out += table_html(t);
  }
  return out;
}

// Both name and text go into the HTML unescaped, so pass only plain file names and fixed wording,
// never a name from the league files.
std::string csv_link(std::string_view name, std::string_view text = "This table as CSV") {
  return "<p class=\"csv\">" + element("a", text, "href=\"" + std::string(name) + "\"") + "</p>\n";
}

// Players as the statistics sheet lays them out (sheet/stat_sheet.h), each
// with his numbers in his scoring family's columns, and his points last.
std::string players_csv(const std::vector<PlayerRecord>& records) {
  std::vector<std::string> header = stat_sheet_header();
  header.push_back("POINTS");
  std::string out = csv_record(header);
  for (const PlayerRecord& r : records) {
    // The sheet's first four columns name the player.
    std::vector<std::string> row = {number(r.owner), r.position, r.name, r.pro_team};
    // Widens the row to the full sheet with empty cells, so a statistic outside the player's
    // family stays blank, while one inside it that is zero shows 0.
    row.resize(header.size());
    for (const StatField& f : stat_form(scoring_family(r.position, r.name)).fields) {
      // Values are placed by column name, not by position, since each family uses its own part of
      // the sheet. A column that the sheet's header lacks is passed over.
      const auto at = std::find(header.begin(), header.end(), f.column);
      if (at != header.end()) row[static_cast<std::size_t>(at - header.begin())] = number(values_of(r)[f.slot]);
    }
    // POINTS was appended to the header last, so the row's last cell belongs to it.
    row.back() = number(r.points);
    out += csv_record(row);
  }
  return out;
}

// The records of every group, the groups in their order: the pages' tables
// one after another, as one sheet.
std::vector<PlayerRecord> grouped(const std::vector<PlayerRecord>& records) {
  // Within a group the incoming order is kept, so records sorted by points come out by group, then
  // by points. A record whose position is in no group is left out, as it is from the page's
  // tables.
  std::vector<PlayerRecord> out;
  for (const StatGroup& g : kStatGroups) {
    for (const PlayerRecord& r : records) {
      if (has_code(g.codes, r.position)) out.push_back(r);
    }
  }
  return out;
}

// Each team's points in each week of the ledger, by team number; 0 where a
// week does not name the team.
std::vector<std::vector<float>> weekly_points(const SiteLeague& league) {
  // The first index is the team's place in league.owners, not its number; the number serves only
  // to find the team in each week's list. The second index is the week's place in league.weeks.
  // Should a week name a team twice, the later record counts.
  std::vector<std::vector<float>> points(league.owners.size(), std::vector<float>(league.weeks.size(), 0));
  for (std::size_t t = 0; t < league.owners.size(); ++t) {
    for (std::size_t w = 0; w < league.weeks.size(); ++w) {
      for (const OwnerRecord& o : league.weeks[w].teams) {
        if (o.team == league.owners[t].team) points[t][w] = o.weekly_points;
      }
    }
  }
  return points;
}

// Season points after each week, worked back from the owner file's totals.
std::vector<ChartSeries> season_series(const SiteLeague& league, const std::vector<std::vector<float>>& weekly) {
  std::vector<ChartSeries> series;
  for (std::size_t t = 0; t < league.owners.size(); ++t) {
    ChartSeries s{league.owners[t].team_name, std::vector<float>(league.weeks.size(), 0)};
    // Walks from the last week to the first, storing the total and then taking that week's points
    // off. A season total of 60 with weeks of 10, 20 and 30 gives 60 for the third week, 30 for
    // the second and 10 for the first. Points in the total that no listed week accounts for stay
    // in every value: a total of 65 would give 15, 35 and 65. The running value is a double to
    // keep rounding small.
    double after = league.owners[t].season_points;
    for (std::size_t w = league.weeks.size(); w-- > 0;) {
      s.values[w] = static_cast<float>(after);
      after -= weekly[t][w];
    }
    series.push_back(std::move(s));
  }
  return series;
}

std::vector<std::string> week_labels(const SiteLeague& league) {
  std::vector<std::string> labels;
  for (const SiteWeek& w : league.weeks) labels.push_back("Week " + std::to_string(w.number));
  return labels;
}

std::vector<PageLink> navigation(const SiteLeague& league) {
  std::vector<PageLink> links = {{"index.html", "Standings"}, {"players.html", "Players"}};
  for (const SiteWeek& w : league.weeks) links.push_back({week_page(w.number), "Week " + std::to_string(w.number)});
  for (const OwnerRecord& o : league.owners) links.push_back({team_page(static_cast<long>(o.team)), o.team_name});
  return links;
}

std::string saved_note(const SiteLeague& league) {
  // Must come before back(), which needs at least one week.
  if (league.weeks.empty()) return "<p class=\"note\">No week is in the ledger yet.</p>\n";
  const SiteWeek& last = league.weeks.back();
  return "<p class=\"note\">After week " + std::to_string(last.number) + " (" + escaped(last.date) + "), saved " +
         escaped(last.saved) + ".</p>\n";
}

// The standings as HTML table and as CSV, filled in one pass so that both have the same order and
// ranks.
struct Standings {
  HtmlTable table;
  std::string csv;
};

Standings standings(const SiteLeague& league, const std::vector<std::vector<float>>& weekly) {
  Standings s;
  s.table.caption = "Teams by season points";
  s.table.header = {"Rank", "Team", "Owner"};
  if (league.with_phones) s.table.header.push_back("Telephone");
  s.table.header.push_back("Season points");
  s.table.header.push_back("Last week");
  s.table.numeric.assign(s.table.header.size(), false);
  // The two points columns are counted from the end because the telephone column shifts them: they
  // are 3 and 4 without it, 4 and 5 with it.
  s.table.numeric[0] = s.table.numeric[s.table.header.size() - 1] = s.table.numeric[s.table.header.size() - 2] = true;
  std::vector<std::string> csv_header = {"RANK", "TEAM", "TEAM_NAME", "OWNER"};
  if (league.with_phones) csv_header.push_back("TELEPHONE");
  csv_header.push_back("SEASON_POINTS");
  csv_header.push_back("LAST_WEEK_POINTS");
  s.csv = csv_record(csv_header);
  const std::vector<OwnerRecord> order = by_season_points(league.owners);
  long rank = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const OwnerRecord& o = order[i];
    // Equal points share a rank.
    if (i == 0 || order[i - 1].season_points != o.season_points) rank = static_cast<long>(i) + 1;
    std::string last;
    if (!league.weeks.empty()) {
      // The sorted order no longer matches the rows of weekly, so the team is found again by
      // number in league.owners. Without any weeks the text stays empty and the column is shown
      // blank.
      for (std::size_t t = 0; t < league.owners.size(); ++t) {
        if (league.owners[t].team == o.team) last = number(weekly[t].back());
      }
    }
    std::vector<Cell> row = {std::to_string(rank), Cell(o.team_name, team_page(static_cast<long>(o.team))), o.owner_name};
    std::vector<std::string> csv_row = {std::to_string(rank), number(o.team), o.team_name, o.owner_name};
    if (league.with_phones) {
      row.push_back(o.telephone);
      csv_row.push_back(o.telephone);
    }
    row.push_back(number(o.season_points));
    row.push_back(last);
    csv_row.push_back(number(o.season_points));
    csv_row.push_back(last);
    s.table.rows.push_back(std::move(row));
    s.csv += csv_record(csv_row);
  }
  return s;
}

// A table of teams by week, and its CSV: the numbers behind a chart, or a
// team's weekly points.
struct ByWeek {
  HtmlTable table;
  std::string csv;
};

// Relies on series[t] belonging to league.owners[t] and holding one value per week in
// league.weeks; otherwise names or week headings would not match the numbers.
ByWeek teams_by_week(const SiteLeague& league, const std::vector<ChartSeries>& series, std::string caption) {
  ByWeek b;
  b.table.caption = std::move(caption);
  b.table.header = {"Team"};
  std::vector<std::string> csv_header = {"TEAM", "TEAM_NAME"};
  for (const SiteWeek& w : league.weeks) {
    b.table.header.push_back("Week " + std::to_string(w.number));
    csv_header.push_back("WEEK_" + two_digits(w.number));
  }
  b.table.numeric.assign(b.table.header.size(), true);
  b.table.numeric[0] = false;
  b.csv = csv_record(csv_header);
  for (std::size_t t = 0; t < series.size(); ++t) {
    const OwnerRecord& o = league.owners[t];
    std::vector<Cell> row = {Cell(o.team_name, team_page(static_cast<long>(o.team)))};
    std::vector<std::string> csv_row = {number(o.team), o.team_name};
    for (const float v : series[t].values) {
      row.push_back(number(v));
      csv_row.push_back(number(v));
    }
    b.table.rows.push_back(std::move(row));
    b.csv += csv_record(csv_row);
  }
  return b;
}

// Returns the page and appends standings.csv, and season.csv if there are weeks, to files. The
// charts stand behind the check for weeks because the weekly rows are empty without them and
// back() needs a value.
std::string index_page(const SiteLeague& league, std::vector<SiteFile>& files,
                       const std::vector<std::vector<float>>& weekly) {
  const Standings s = standings(league, weekly);
  files.push_back({"standings.csv", s.csv});
  std::string body = saved_note(league) + table_html(s.table) + csv_link("standings.csv");
  if (!league.weeks.empty()) {
    // Chart, legend, table and CSV all take this one series, so their numbers and the order of the
    // teams agree.
    const std::vector<ChartSeries> season = season_series(league, weekly);
    body += "<h2>Season points after each week</h2>\n<figure>\n" +
            line_chart_svg("season-chart", "Season points of each team after each week", week_labels(league), season) +
            legend_html(season) + "<figcaption>The same numbers stand in the table below.</figcaption>\n</figure>\n";
    const ByWeek numbers = teams_by_week(league, season, "Season points after each week");
    files.push_back({"season.csv", numbers.csv});
    body += table_html(numbers.table) + csv_link("season.csv");
    std::vector<ChartSeries> last;
    // One value per series, as the bar chart draws just the first.
    for (std::size_t t = 0; t < league.owners.size(); ++t) last.push_back({league.owners[t].team_name, {weekly[t].back()}});
    const std::string title = "Points of week " + std::to_string(league.weeks.back().number);
    body += "<h2>" + escaped(title) + "</h2>\n<figure>\n" + bar_chart_svg("week-chart", title, last) +
            "<figcaption>The same numbers stand in the standings' last column, and on " +
            element("a", "the week's page", "href=\"" + week_page(league.weeks.back().number) + "\"") +
            ".</figcaption>\n</figure>\n";
  }
  return page_html("Standings", navigation(league), body);
}

// Returns only the inside of the page; the caller wraps it with title and navigation. The week's
// two CSVs are appended to files on the way.
std::string week_body(const SiteLeague& league, const SiteWeek& w, std::vector<SiteFile>& files) {
  HtmlTable teams;
  teams.caption = "Team points, games of " + w.date;
  teams.header = {"#", "Owner", "Team", "Points"};
  teams.numeric = {true, false, false, true};
  std::string teams_csv = csv_record(std::vector<std::string>{"TEAM", "OWNER", "TEAM_NAME", "WEEK_POINTS"});
  for (const OwnerRecord& o : w.teams) {
    teams.rows.push_back({number(o.team), o.owner_name, Cell(o.team_name, team_page(static_cast<long>(o.team))),
                          number(o.weekly_points)});
    teams_csv += csv_record(std::vector<std::string>{number(o.team), o.owner_name, o.team_name, number(o.weekly_points)});
  }
  // For week 3 the stem is "week-03", giving week-03-teams.csv and week-03.csv beside the page
  // week-03.html.
  const std::string stem = "week-" + two_digits(w.number);
  files.push_back({stem + "-teams.csv", teams_csv});
  // Ranked once and used for both the CSV and the tables, so the sheet lists the entries in the
  // page's order.
  const std::vector<PlayerRecord> ranked = by_points(w.entries);
  files.push_back({stem + ".csv", players_csv(grouped(ranked))});
  std::string body = "<p class=\"note\">Games of " + escaped(w.date) + ", saved " + escaped(w.saved) + ".</p>\n" +
                     table_html(teams) + csv_link(stem + "-teams.csv") + "<h2>Entries</h2>\n";
  const std::string entries = groups_html(league, ranked, true);
  body += entries.empty() ? "<p>No entries.</p>\n" : entries + csv_link(stem + ".csv", "The entries as CSV");
  return body;
}

// index is the place of o in league.owners and picks its row of weekly; it is not the team's
// number.
std::string team_body(const SiteLeague& league, const OwnerRecord& o, std::size_t index,
                      const std::vector<std::vector<float>>& weekly) {
  std::string body = "<p class=\"note\">Owner " + escaped(o.owner_name);
  if (league.with_phones) body += ", telephone " + escaped(o.telephone);
  body += ". Season points: " + number(o.season_points) + ".</p>\n<h2>Roster</h2>\n";
  // The roster is not sorted by points: within each group the players stand in the order of the
  // player file.
  std::vector<PlayerRecord> roster;
  for (const PlayerRecord& p : league.players) {
    if (p.owner == o.team) roster.push_back(p);
  }
  const std::string groups = groups_html(league, roster, false);
  body += groups.empty() ? "<p>No players.</p>\n" : groups + csv_link("rosters.csv", "Every roster as CSV");
  // weekly-points.csv is written under this same condition in league_site, so the link appears
  // only when the file exists.
  if (!league.weeks.empty()) {
    HtmlTable t;
    t.caption = "Points in each week";
    t.header = {"Week", "Games of", "Points"};
    t.numeric = {true, false, true};
    for (std::size_t w = 0; w < league.weeks.size(); ++w) {
      t.rows.push_back({Cell(std::to_string(league.weeks[w].number), week_page(league.weeks[w].number)),
                        league.weeks[w].date, number(weekly[index][w])});
    }
    body += "<h2>Week by week</h2>\n" + table_html(t) + csv_link("weekly-points.csv");
  }
  return "<section class=\"team\">\n" + body + "</section>\n";
}

}  // namespace

// Both the file list and the links take page names from these two functions, so a change of
// pattern here reaches both. The site's tests name the files literally.
std::string week_page(long week) { return "week-" + two_digits(week) + ".html"; }
std::string team_page(long team) { return "team-" + two_digits(team) + ".html"; }

std::vector<SiteFile> league_site(const SiteLeague& league) {
  std::vector<SiteFile> files = {{kSiteMarker, "Written by ffleague --publish; the whole folder is replaced at each.\n"},
                                 {"style.css", std::string(kSiteStyle)}};
  const std::vector<std::vector<float>> weekly = weekly_points(league);
  // The argument is built in full before push_back runs, so the CSVs that index_page appends to
  // the same vector are already in place and stand ahead of index.html.
  files.push_back({"index.html", index_page(league, files, weekly)});
  const std::vector<PageLink> nav = navigation(league);
  for (const SiteWeek& w : league.weeks) {
    const std::string body = week_body(league, w, files);
    files.push_back({week_page(w.number), page_html("Week " + std::to_string(w.number), nav, body)});
  }
  std::vector<ChartSeries> per_week;
  // Plain points of each week rather than running totals, in the form teams_by_week takes. Only
  // the CSV of its result is used, hence the empty caption.
  for (std::size_t t = 0; t < league.owners.size(); ++t) per_week.push_back({league.owners[t].team_name, weekly[t]});
  if (!league.weeks.empty()) files.push_back({"weekly-points.csv", teams_by_week(league, per_week, "").csv});
  for (std::size_t t = 0; t < league.owners.size(); ++t) {
    const OwnerRecord& o = league.owners[t];
    // Left unescaped because page_html escapes the title in both places where it puts it.
    const std::string title = "Team " + number(o.team) + ": " + o.team_name;
    files.push_back({team_page(static_cast<long>(o.team)), page_html(title, nav, team_body(league, o, t, weekly))});
  }
  // Every player in file order, whatever his position, unlike players.csv, which is ranked and
  // goes by group.
  files.push_back({"rosters.csv", players_csv(league.players)});
  const std::vector<PlayerRecord> ranked = by_points(league.players);
  files.push_back({"players.csv", players_csv(grouped(ranked))});
  files.push_back({"players.html", page_html("Player totals", nav,
                                             groups_html(league, ranked, true) +
                                                 csv_link("players.csv", "The player totals as CSV"))});
  return files;
}

}  // namespace ffl
