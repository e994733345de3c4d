#include "site/site.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "site/charts.h"
#include "site/html.h"
#include "testing/site_league.h"

namespace ffl {
namespace {

std::map<std::string, std::string> files_of(const SiteLeague& league) {
  std::map<std::string, std::string> files;
  for (SiteFile& f : league_site(league)) {
    EXPECT_TRUE(files.emplace(f.name, f.bytes).second) << "twice: " << f.name;
  }
  return files;
}

TEST(Site, EveryPageAndTable) {
  const auto files = files_of(testing::three_week_league());
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  const std::vector<std::string> expected = {
      ".ffleague-site", "index.html",        "players.csv",      "players.html",       "rosters.csv",
      "season.csv",     "standings.csv",     "style.css",        "team-01.html",       "team-02.html",
      "team-03.html",   "week-01-teams.csv", "week-01.csv",      "week-01.html",       "week-02-teams.csv",
      "week-02.csv",    "week-02.html",      "week-03-teams.csv", "week-03.csv",       "week-03.html",
      "weekly-points.csv"};
  EXPECT_EQ(names, expected);
}

// Worked by hand: 70 for JONES's team, then the two teams of 60 sharing the
// second rank in the order the standings report leaves them; the season
// points after each week worked back from the season's.
TEST(Site, StandingsAndSeasonByHand) {
  const auto files = files_of(testing::three_week_league());
  EXPECT_EQ(files.at("standings.csv"),
            "RANK,TEAM,TEAM_NAME,OWNER,SEASON_POINTS,LAST_WEEK_POINTS\r\n"
            "1,2,\"<b>R&D \"\"OLD\"\"</b>\",JONES,70,40\r\n"
            "2,1,BEARS FANS,SMITH,60,30\r\n"
            "2,3,MULLER 12345678901,O'BRIEN & SONS,60,10\r\n");
  EXPECT_EQ(files.at("season.csv"),
            "TEAM,TEAM_NAME,WEEK_01,WEEK_02,WEEK_03\r\n"
            "1,BEARS FANS,10,30,60\r\n"
            "2,\"<b>R&D \"\"OLD\"\"</b>\",25,30,70\r\n"
            "3,MULLER 12345678901,0,50,60\r\n");
  EXPECT_EQ(files.at("week-02-teams.csv"),
            "TEAM,OWNER,TEAM_NAME,WEEK_POINTS\r\n"
            "1,SMITH,BEARS FANS,20\r\n"
            "2,JONES,\"<b>R&D \"\"OLD\"\"</b>\",5\r\n"
            "3,O'BRIEN & SONS,MULLER 12345678901,50\r\n");
}

// The sheet's columns, each player's numbers in his family's own.
TEST(Site, PlayersAsTheSheetLaysThemOut) {
  const auto files = files_of(testing::three_week_league());
  EXPECT_EQ(files.at("players.csv"),
            "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP,POINTS\r\n"
            "2,DF,DEFENSE,N.Y. JETS,,,,,,2,30,1,,,,46\r\n"
            "3,KR,KICKER,DALLAS COWBOYS,,,,,,,,,2,85,3,104\r\n"
            "1,QB,QUARTERBACKS,CHICAGO BEARS,20,400,,3,1,,,,,,,447\r\n"
            "1,WR,RICE,S.F. 49ERS,0,,112,1,1,,,,,,,119\r\n"
            "2,IR,<SMITH>,N.Y. JETS,5,,10,0,0,,,,,,,15\r\n");
}

// The week's entries in the page's order: by group, then by points.
TEST(Site, AWeeksEntriesAsTheSheetLaysThemOut) {
  const auto files = files_of(testing::three_week_league());
  EXPECT_EQ(files.at("week-01.csv"),
            "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP,POINTS\r\n"
            "2,DF,DEFENSE,N.Y. JETS,,,,,,1,10,0,,,,13\r\n"
            "1,WR,RICE,S.F. 49ERS,0,,40,0,0,,,,,,,40\r\n");
}

// The injured reserve marked on the roster, his numbers in his group's columns.
TEST(Site, TheInjuredReserveMarked) {
  const std::string page = files_of(testing::three_week_league()).at("team-02.html");
  EXPECT_NE(page.find("<tr class=\"ir\"><td>IR</td><td>&lt;SMITH&gt; (injured reserve)</td><td>N.Y. JETS</td>"
                      "<td class=\"n\">5</td><td class=\"n\">10</td><td class=\"n\">0</td><td class=\"n\">0</td>"
                      "<td class=\"n\">15</td></tr>\n"),
            std::string::npos)
      << page;
  EXPECT_LT(page.find("<caption>Defenses</caption>"), page.find("<caption>Receivers and backs</caption>"));
}

// Each name as a team's, in the standings' link to its page: shown exactly
// as stored, a byte that is not printable ASCII as a blank.
TEST(Site, HostileNamesShowAsStored) {
  const struct {
    std::string stored;
    std::string source;
  } names[] = {
      {"<B>", "&lt;B&gt;"},
      {"R&D", "R&amp;D"},
      {"\"OLD\"", "&quot;OLD&quot;"},
      {"O'BRIEN", "O&#39;BRIEN"},
      {"TWENTY LETTERS IN IT", "TWENTY LETTERS IN IT"},
      {"MULLER", "MULLER"},  // typed with an umlaut, kept folded
      {"M\xc3\x9cLLER\t\x7f", "M  LLER  "},
  };
  for (const auto& n : names) {
    SiteLeague league = testing::three_week_league();
    league.owners[0].team_name = n.stored;
    const auto files = files_of(league);
    EXPECT_NE(files.at("index.html").find("<td><a href=\"team-01.html\">" + n.source + "</a></td>"), std::string::npos)
        << n.source;
    EXPECT_NE(files.at("team-01.html").find("<title>Team 1: " + n.source + "</title>"), std::string::npos) << n.source;
    if (n.stored != n.source) {
      for (const auto& [name, bytes] : files) {
        if (name.ends_with(".html")) {
          EXPECT_EQ(bytes.find(n.stored), std::string::npos) << name << " " << n.source;
        }
      }
    }
  }
  const auto files = files_of(testing::three_week_league());
  for (const auto& [name, bytes] : files) {
    if (name.ends_with(".html")) {
      EXPECT_EQ(bytes.find("<SMITH>"), std::string::npos) << name;
    }
  }
  EXPECT_NE(files.at("players.html").find("&lt;SMITH&gt; (injured reserve)"), std::string::npos);
}

// Not a byte of a telephone number leaves without the option.
TEST(Site, TelephonesOnlyWhenAskedFor) {
  SiteLeague league = testing::three_week_league();
  for (const bool with : {false, true}) {
    league.with_phones = with;
    bool seen = false;
    for (const auto& [name, bytes] : files_of(league)) {
      for (const OwnerRecord& o : league.owners) seen = seen || bytes.find(o.telephone) != std::string::npos;
      if (!with) {
        EXPECT_EQ(bytes.find("555-01"), std::string::npos) << name;
      }
    }
    EXPECT_EQ(seen, with);
  }
}

TEST(Site, ALeagueWithoutWeeks) {
  SiteLeague league = testing::three_week_league();
  league.weeks.clear();
  const auto files = files_of(league);
  EXPECT_EQ(files.count("week-01.html"), 0u);
  EXPECT_EQ(files.count("season.csv"), 0u);
  EXPECT_NE(files.at("index.html").find("No week is in the ledger yet."), std::string::npos);
  EXPECT_EQ(files.at("index.html").find("<svg"), std::string::npos);
}

TEST(ChartAxis, RoundSteps) {
  const struct {
    double low, high;
    Axis axis;
  } cases[] = {
      {0, 70, {0, 80, 20}},      {0, 0, {0, 1, 0.2}},        {-13, 40, {-20, 40, 20}},
      {0, 1234, {0, 1500, 500}}, {0, 5, {0, 5, 1}},          {0, 2514, {0, 3000, 1000}},
  };
  for (const auto& c : cases) {
    const Axis a = axis_for(c.low, c.high);
    EXPECT_DOUBLE_EQ(a.low, c.axis.low) << c.low << " " << c.high;
    EXPECT_DOUBLE_EQ(a.high, c.axis.high) << c.low << " " << c.high;
    EXPECT_DOUBLE_EQ(a.step, c.axis.step) << c.low << " " << c.high;
  }
}

// Points placed on the plot by hand: the axis runs 0 to 60, 0 at the bottom
// (296) and 60 at the top (16), the three weeks at 64, 330 and 596.
TEST(ChartLine, PointsWhereTheyBelong) {
  const std::string svg = line_chart_svg("c", "T", {"Week 1", "Week 2", "Week 3"}, {{"A", {10, 30, 60}}});
  EXPECT_NE(svg.find("points=\"64,249.3 330,156 596,16\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<title>A, Week 2: 30</title>"), std::string::npos);
}

// 44 units a label on a plot 532 wide: twelve labels fit, seventeen weeks
// show every second (1, 3, ... 17), thirty every third.
TEST(ChartLine, LabelsWhereThereIsRoom) {
  const struct {
    std::size_t weeks;
    std::size_t shown;
  } cases[] = {{3, 3}, {12, 12}, {13, 7}, {17, 9}, {30, 10}};
  for (const auto& c : cases) {
    std::vector<std::string> labels;
    for (std::size_t w = 1; w <= c.weeks; ++w) labels.push_back("Week " + std::to_string(w));
    const std::string svg = line_chart_svg("c", "T", labels, {{"A", std::vector<float>(c.weeks, 1)}});
    std::size_t shown = 0;
    for (std::size_t at = 0; (at = svg.find("text-anchor=\"middle\">Week ", at)) != std::string::npos; ++at) ++shown;
    EXPECT_EQ(shown, c.shown) << c.weeks;
    EXPECT_NE(svg.find("text-anchor=\"middle\">Week 1<"), std::string::npos) << c.weeks;
  }
}

}  // namespace
}  // namespace ffl
