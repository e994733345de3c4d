// The league's pages made by the real program from a league of three weeks,
// each week imported from a sheet, then read back: from a real headless
// Chromium, by tidy, and byte by byte for telephone numbers.
//
// The league: three teams, six players in the order of the player file.
//   team 1 BEARS FANS, SMITH, 555-0101
//   team 2 <b>R&D 'OLD'</b>, JONES, 555-0102   (typed "OLD", kept with ' as
//                                               the files keep a double quote)
//   team 3 SUPERCALIFRAGILISTIC, O'BRIEN & MULLER, 555-0103
//                                              (20 letters; the owner typed
//                                               MÜLLER, kept folded)
//   1 QB QUARTERBACKS   CHICAGO BEARS    team 1
//   3 KR KICKER         DALLAS COWBOYS   team 3
//   2 DF DEFENSE        N.Y. JETS        team 2
//   2 IR WALKER <HURT>  N.Y. JETS        team 2 (his points are not the team's)
//   1 WR RICE           S.F. 49ERS       team 1
//   3 RB CRAIG          S.F. 49ERS       team 3
// The weeks, each entry's points by hand (yards 1, touchdowns 10,
// interceptions and fumbles -3; a defense 3 a takeaway; a kicker 5 a field
// goal and 3 an extra point):
//   week 1, 09/10/89: QB 10 rush, 200 pass, 2 TD, 1 int     227
//                     KICKER 2 FG, 80 yards, 3 XP            99
//                     DEFENSE 2 takeaways, 30 yards, 1 TD    46
//                     WALKER 20 rush                         20
//   week 2, 09/17/89: RICE 120 rec, 1 TD                    130
//                     CRAIG 90 rush, 15 rec, 1 TD, 1 fumble 112
//                     DEFENSE 1 takeaway, -5 yards           -2
//   week 3, 09/24/89: QB 150 pass, 1 TD, 2 int              154
//                     KICKER 1 FG, 45 yards, 2 XP            56
//                     CRAIG 50 rush                          50
//                     DEFENSE 60 yards, 2 TD                 80
// Team weeks: BEARS FANS 227, 130, 154 (511); <b>R&D 'OLD'</b> 46, -2, 80
// (124); SUPERCALIFRAGILISTIC 99, 112, 106 (317).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using ffl::testing::read_file;
using ffl::testing::TempFolder;
using ffl::testing::write_file;

const std::string kBinary = FFLEAGUE_BINARY;
const std::string kBrowserScript = FFLEAGUE_SITE_BROWSER;
const std::string kScreenshot = FFLEAGUE_SCREENSHOT;

std::string quote(const std::string& s) {
  std::string out = "'";
  for (const char ch : s) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

struct Ran {
  int status = -1;
  std::string out, err;
};

// `command` run by the shell in `folder`, its output kept.
Ran run_in(const fs::path& folder, const std::string& command) {
  const fs::path out = folder / ".out";
  const fs::path err = folder / ".err";
  const int status = std::system(("cd " + quote(folder.string()) + " && " + command + " >" + quote(out.string()) +
                                  " 2>" + quote(err.string()) + " </dev/null")
                                     .c_str());
  Ran r;
  if (status != -1 && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  r.out = read_file(out);
  r.err = read_file(err);
  fs::remove(out);
  fs::remove(err);
  return r;
}

bool on_path(const fs::path& folder, const std::string& name) {
  return run_in(folder, "command -v " + quote(name)).status == 0;
}

// Debian's own Python, which has Selenium; another one first on the PATH may not.
std::string python() { return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3"; }

const std::string kOwners =
    "1,\"SMITH\",\"555-0101\",\"BEARS FANS\",0\r\n"
    "2,\"JONES\",\"555-0102\",\"<b>R&D 'OLD'</b>\",0\r\n"
    "3,\"O'BRIEN & MULLER\",\"555-0103\",\"SUPERCALIFRAGILISTIC\",0\r\n"
    "0,\"\",\"\",\"\",0\r\n";
const std::string kPlayers =
    "1,\"QB\",\"QUARTERBACKS\",\"CHICAGO BEARS\"\r\n0,0,0,0,0\r\n"
    "3,\"KR\",\"KICKER\",\"DALLAS COWBOYS\"\r\n0,0,0,0,0\r\n"
    "2,\"DF\",\"DEFENSE\",\"N.Y. JETS\"\r\n0,0,0,0,0\r\n"
    "2,\"IR\",\"WALKER <HURT>\",\"N.Y. JETS\"\r\n0,0,0,0,0\r\n"
    "1,\"WR\",\"RICE\",\"S.F. 49ERS\"\r\n0,0,0,0,0\r\n"
    "3,\"RB\",\"CRAIG\",\"S.F. 49ERS\"\r\n0,0,0,0,0\r\n"
    "0,\"\",\"\",\"\",0,0,0,0,0\r\n";
const std::string kHeader =
    "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP\r\n";
const struct {
  const char* date;
  std::string sheet;
} kWeeks[] = {
    {"09/10/89", kHeader + "1,QB,QUARTERBACKS,CHICAGO BEARS,10,200,,2,1,,,,,,\r\n"
                           "3,KR,KICKER,DALLAS COWBOYS,,,,,,,,,2,80,3\r\n"
                           "2,DF,DEFENSE,N.Y. JETS,,,,,,2,30,1,,,\r\n"
                           "2,IR,WALKER <HURT>,N.Y. JETS,20,,,,,,,,,,\r\n"},
    {"09/17/89", kHeader + "1,WR,RICE,S.F. 49ERS,,,120,1,,,,,,,\r\n"
                           "3,RB,CRAIG,S.F. 49ERS,90,,15,1,1,,,,,,\r\n"
                           "2,DF,DEFENSE,N.Y. JETS,,,,,,1,-5,,,,\r\n"},
    {"09/24/89", kHeader + "1,QB,QUARTERBACKS,CHICAGO BEARS,0,150,,1,2,,,,,,\r\n"
                           "3,KR,KICKER,DALLAS COWBOYS,,,,,,,,,1,45,2\r\n"
                           "3,RB,CRAIG,S.F. 49ERS,50,,,,,,,,,,\r\n"
                           "2,DF,DEFENSE,N.Y. JETS,,,,,,,60,2,,,\r\n"},
};
const char* const kPhones[] = {"555-0101", "555-0102", "555-0103"};
const char* const kPages[] = {"index.html",   "players.html", "team-01.html", "team-02.html",
                              "team-03.html", "week-01.html", "week-02.html", "week-03.html"};

using Tree = std::map<std::string, std::string>;

// Every entry under `folder`, hidden ones too, a file with its bytes.
Tree tree_of(const fs::path& folder) {
  Tree tree;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    tree[fs::relative(e.path(), folder).string()] = e.is_directory() ? "/" : read_file(e.path());
  }
  return tree;
}

// The league's folder "league" in a scratch folder, its three weeks
// imported; the commands run in the scratch folder.
class PublishedLeague : public ::testing::Test {
 protected:
  TempFolder temp;
  fs::path root = fs::canonical(temp.path);

  void SetUp() override {
    fs::create_directory(root / "league");
    write_file(root / "league/OWNERFBL", kOwners);
    write_file(root / "league/FBPLAYER", kPlayers);
    for (int w = 0; w < 3; ++w) {
      const std::string sheet = "week" + std::to_string(w + 1) + ".csv";
      write_file(root / sheet, kWeeks[w].sheet);
      const Ran r = ffleague("--import-stats " + sheet + " --date " + kWeeks[w].date);
      ASSERT_EQ(r.status, 0) << r.err;
    }
  }

  Ran ffleague(const std::string& args) const { return run_in(root, quote(kBinary) + " -C league " + args); }

  // The pages in `site`, telephone numbers shown or not, checked for what the command says.
  void publish(const std::string& site, bool phones) const {
    const Ran r = ffleague("--publish " + site + (phones ? " --with-phones" : ""));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "wrote the league's pages into " + (root / site).string() +
                         ": 3 teams, 3 weeks, telephone numbers " + (phones ? "shown" : "left out") + "; open " +
                         (root / site / "index.html").string() + "\n");
  }
};

// The folder is taken from where the command runs, not from -C; the same
// league gives the same bytes.
TEST_F(PublishedLeague, WrittenWhereTheCommandRunsTheSameBytesEachTime) {
  publish("site", false);
  publish("again", false);
  EXPECT_FALSE(fs::exists(root / "league/site"));
  const Tree site = tree_of(root / "site");
  EXPECT_EQ(site, tree_of(root / "again"));
  std::set<std::string> names;
  for (const auto& [name, bytes] : site) names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{".ffleague-site", "index.html", "players.csv", "players.html",
                                          "rosters.csv", "season.csv", "standings.csv", "style.css",
                                          "team-01.html", "team-02.html", "team-03.html", "week-01-teams.csv",
                                          "week-01.csv", "week-01.html", "week-02-teams.csv", "week-02.csv",
                                          "week-02.html", "week-03-teams.csv", "week-03.csv", "week-03.html",
                                          "weekly-points.csv"}));
  // The standings as a spreadsheet reads them, the most points first.
  EXPECT_EQ(site.at("standings.csv"),
            "RANK,TEAM,TEAM_NAME,OWNER,SEASON_POINTS,LAST_WEEK_POINTS\r\n"
            "1,1,BEARS FANS,SMITH,511,154\r\n"
            "2,3,SUPERCALIFRAGILISTIC,O'BRIEN & MULLER,317,106\r\n"
            "3,2,<b>R&D 'OLD'</b>,JONES,124,80\r\n");
  // Nothing is fetched from anywhere: no address, no import in the stylesheet.
  for (const auto& [name, bytes] : site) {
    for (const char* outside : {"http:", "https:", "//", "url(", "@import", "<script"}) {
      EXPECT_EQ(bytes.find(outside), std::string::npos) << name << " holds " << outside;
    }
  }
}

TEST_F(PublishedLeague, RefusedWhereItDidNotWriteWithNothingChanged) {
  fs::create_directory(root / "notes");
  write_file(root / "notes/todo.txt", "call BOB");
  write_file(root / "index.html", "<p>mine</p>");
  const Tree before = tree_of(root);
  const std::string another = "; name another folder for the pages";
  const struct {
    std::string site;
    std::string error;
  } cases[] = {
      {"league", root.string() + "/league is the data folder" + another},
      {"notes", root.string() + "/notes holds files that ffleague did not write (there is no .ffleague-site in it)" +
                    another + ", or an empty one"},
      {"index.html", root.string() + "/index.html is there and is not a folder" + another},
  };
  for (const auto& c : cases) {
    const Ran r = ffleague("--publish " + c.site);
    EXPECT_EQ(r.status, 1) << c.site;
    EXPECT_EQ(r.out, "") << c.site;
    EXPECT_EQ(r.err, "ffleague: " + c.error + "\n") << c.site;
  }
  EXPECT_EQ(tree_of(root), before);
}

// Over every byte of every file, hidden ones too: without the option no
// telephone number, with it each one.
TEST_F(PublishedLeague, NoTelephoneNumberWithoutTheOption) {
  publish("site", false);
  publish("phones", true);
  for (const auto& [name, bytes] : tree_of(root / "site")) {
    for (const char* phone : kPhones) EXPECT_EQ(bytes.find(phone), std::string::npos) << name << " " << phone;
  }
  const Tree phones = tree_of(root / "phones");
  for (const char* file : {"index.html", "standings.csv"}) {
    for (const char* phone : kPhones) EXPECT_NE(phones.at(file).find(phone), std::string::npos) << file << phone;
  }
  EXPECT_NE(phones.at("team-02.html").find("555-0102"), std::string::npos);
}

// Each hostile name as the files keep it, and as it must stand in the pages'
// source to show exactly so.
TEST_F(PublishedLeague, TidyFindsNothingAndHostileNamesAreEscaped) {
  publish("site", false);
  publish("phones", true);
  const struct {
    const char* stored;
    const char* source;
    const char* page;
  } names[] = {
      {"<b>R&D 'OLD'</b>", "&lt;b&gt;R&amp;D &#39;OLD&#39;&lt;/b&gt;", "index.html"},
      {"O'BRIEN & MULLER", "O&#39;BRIEN &amp; MULLER", "team-03.html"},
      {"SUPERCALIFRAGILISTIC", "SUPERCALIFRAGILISTIC", "week-02.html"},
      {"WALKER <HURT>", "WALKER &lt;HURT&gt;", "players.html"},
  };
  for (const auto& n : names) {
    EXPECT_NE(read_file(root / "site" / n.page).find(n.source), std::string::npos) << n.stored;
    for (const char* page : kPages) {
      if (std::string(n.stored) != n.source) {
        EXPECT_EQ(read_file(root / "site" / page).find(n.stored), std::string::npos) << page << " " << n.stored;
      }
    }
  }
  if (!on_path(root, "tidy")) {
    if (std::getenv("FFLEAGUE_TIDY_REQUIRED") != nullptr) FAIL() << "tidy is not installed, though FFLEAGUE_TIDY_REQUIRED is set";
    GTEST_SKIP() << "tidy is not installed (Debian: apt-get install tidy): the pages are not checked by it";
  }
  for (const char* site : {"site", "phones"}) {
    for (const char* page : kPages) {
      const Ran r = run_in(root, "tidy -q -e -utf8 " + quote(std::string(site) + "/" + page));
      EXPECT_EQ(r.status, 0) << site << "/" << page << "\n" << r.err;
      EXPECT_EQ(r.out + r.err, "") << site << "/" << page;
    }
  }
}

using Rows = std::vector<std::vector<std::string>>;

std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
  return fields;
}

// What the browser script printed, by kind of line.
struct Rendered {
  std::map<std::string, std::map<std::string, Rows>> tables;  // page, caption, rows
  std::vector<std::vector<std::string>> pages, refs, widths, media, shots;
};

Rendered rendered(const std::string& out) {
  Rendered r;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f = fields_of(line);
    if (f.empty()) continue;
    const std::string kind = f[0];
    f.erase(f.begin());
    if (kind == "table" && f.size() >= 2) {
      r.tables[f[0]][f[1]].push_back(std::vector<std::string>(f.begin() + 2, f.end()));
    } else if (kind == "page") {
      r.pages.push_back(f);
    } else if (kind == "ref") {
      r.refs.push_back(f);
    } else if (kind == "width") {
      r.widths.push_back(f);
    } else if (kind == "media") {
      r.media.push_back(f);
    } else if (kind == "shot") {
      r.shots.push_back(f);
    }
  }
  return r;
}

const std::string kTeam2 = "<b>R&D 'OLD'</b>";
const std::string kTeam3 = "SUPERCALIFRAGILISTIC";
const std::string kOwner3 = "O'BRIEN & MULLER";

TEST_F(PublishedLeague, ReadBackFromAHeadlessBrowser) {
  publish("site", false);
  const Ran r = run_in(root, python() + " " + quote(kBrowserScript) + " site " + quote(kScreenshot));
  if (r.status == 3) {
    if (std::getenv("FFLEAGUE_BROWSER_REQUIRED") != nullptr) {
      FAIL() << r.err << "though FFLEAGUE_BROWSER_REQUIRED is set";
    }
    GTEST_SKIP() << r.err << "(Debian: apt-get install chromium chromium-driver python3-selenium): "
                 << "the pages are not read back from a browser";
  }
  ASSERT_EQ(r.status, 0) << r.err;
  const Rendered got = rendered(r.out);

  // The standings and the season's numbers, as the line chart draws them.
  EXPECT_EQ(got.tables.at("index.html"), (std::map<std::string, Rows>{
                                             {"Teams by season points",
                                              {{"1", "BEARS FANS", "SMITH", "511", "154"},
                                               {"2", kTeam3, kOwner3, "317", "106"},
                                               {"3", kTeam2, "JONES", "124", "80"}}},
                                             {"Season points after each week",
                                              {{"BEARS FANS", "227", "357", "511"},
                                               {kTeam2, "46", "44", "124"},
                                               {kTeam3, "99", "211", "317"}}},
                                         }));
  // Every week's team points under its date.
  const struct {
    const char* page;
    const char* caption;
    const char *bears, *rd, *super;
  } weeks[] = {{"week-01.html", "Team points, games of 09/10/89", "227", "46", "99"},
               {"week-02.html", "Team points, games of 09/17/89", "130", "-2", "112"},
               {"week-03.html", "Team points, games of 09/24/89", "154", "80", "106"}};
  for (const auto& w : weeks) {
    EXPECT_EQ(got.tables.at(w.page).at(w.caption), (Rows{{"1", "SMITH", "BEARS FANS", w.bears},
                                                         {"2", "JONES", kTeam2, w.rd},
                                                         {"3", kOwner3, kTeam3, w.super}}))
        << w.page;
  }
  // Week 1's entries by position, each with its statistics and points.
  EXPECT_EQ(got.tables.at("week-01.html").size(), 5u);
  EXPECT_EQ(got.tables.at("week-01.html").at("Defenses"),
            (Rows{{kTeam2, "DF", "DEFENSE", "N.Y. JETS", "2", "30", "1", "46"}}));
  EXPECT_EQ(got.tables.at("week-01.html").at("Kickers"),
            (Rows{{kTeam3, "KR", "KICKER", "DALLAS COWBOYS", "2", "80", "3", "99"}}));
  EXPECT_EQ(got.tables.at("week-01.html").at("Quarterbacks"),
            (Rows{{"BEARS FANS", "QB", "QUARTERBACKS", "CHICAGO BEARS", "10", "200", "2", "1", "227"}}));
  EXPECT_EQ(got.tables.at("week-01.html").at("Receivers and backs"),
            (Rows{{kTeam2, "IR", "WALKER <HURT> (injured reserve)", "N.Y. JETS", "20", "0", "0", "0", "20"}}));
  // One roster with the season's statistics, and the team's weeks.
  EXPECT_EQ(got.tables.at("team-02.html"),
            (std::map<std::string, Rows>{
                {"Defenses", {{"DF", "DEFENSE", "N.Y. JETS", "3", "85", "3", "124"}}},
                {"Receivers and backs", {{"IR", "WALKER <HURT> (injured reserve)", "N.Y. JETS", "20", "0", "0", "0", "20"}}},
                {"Points in each week", {{"1", "09/10/89", "46"}, {"2", "09/17/89", "-2"}, {"3", "09/24/89", "80"}}},
            }));

  // Every page in English and UTF-8, with no script.
  std::set<std::string> pages;
  for (const auto& p : got.pages) {
    ASSERT_EQ(p.size(), 5u);
    pages.insert(p[0]);
    EXPECT_EQ(p[1], "en") << p[0];
    EXPECT_EQ(p[2], "UTF-8") << p[0];
    EXPECT_EQ(p[3], "0") << p[0];
    if (p[0] == "team-02.html") {
      EXPECT_EQ(p[4], "Team 2: " + kTeam2);
    }
  }
  EXPECT_EQ(pages, std::set<std::string>(std::begin(kPages), std::end(kPages)));
  // Every link and the stylesheet a file of the folder, named as such.
  EXPECT_GT(got.refs.size(), 8u * 9u);
  for (const auto& ref : got.refs) {
    ASSERT_EQ(ref.size(), 4u);
    EXPECT_EQ(ref[2].find_first_of(":/"), std::string::npos) << ref[0] << " " << ref[2];
    EXPECT_EQ(ref[3], "ok") << ref[0] << " " << ref[2];
  }
  // No sideways scrolling of a page, on a phone or a desktop: on a phone
  // the player totals' wide tables scroll inside their frames, on a desktop
  // none needs to.
  EXPECT_EQ(got.widths.size(), 2 * pages.size());
  for (const auto& w : got.widths) {
    ASSERT_EQ(w.size(), 5u);
    const std::string at = w[0] + " at " + w[1] + " x " + w[2];
    EXPECT_TRUE(w[1] == "360" || w[1] == "1280") << at;
    EXPECT_LE(std::stol(w[3]), std::stol(w[1])) << at;
    if (w[1] == "1280") {
      EXPECT_EQ(w[4], "0") << at;
    } else if (w[0] == "players.html") {
      EXPECT_GE(std::stol(w[4]), 1) << at;
    }
  }
  // The stylesheet's light and dark page, and paper without the navigation.
  EXPECT_EQ(got.media, (Rows{{"index.html", "screen/light", "rgb(255, 255, 255)", "block"},
                             {"index.html", "screen/dark", "rgb(22, 24, 29)", "block"},
                             {"index.html", "print/light", "rgb(255, 255, 255)", "none"}}));
  // The standings on the screen: not one colour all over.
  ASSERT_EQ(got.shots.size(), 1u);
  ASSERT_EQ(got.shots[0].size(), 4u);
  EXPECT_EQ(got.shots[0][1], "1280");
  EXPECT_GE(std::stol(got.shots[0][3]), 10) << "ink in a thousand";
  std::cout << "The standings' screenshot: " << kScreenshot << "\n";
}

}  // namespace
