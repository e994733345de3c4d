// A whole season in the real program at 80 x 25: new year, 15 fantasy teams,
// 199 players, three weeks of statistics typed for every player, and after
// each week every report, on the screen and on the printer. The statistics are
// planned so that each player's weeks add up to simple totals; the files and
// printouts are checked against values worked out from that plan.
//
// The roster, entered pro team by pro team so that the sort by pro team
// leaves it as typed (player p is the p-th record of the player file):
//   pro team t = 1 to 28 has seven players in a row: a quarterback unit, a
//   defense, a kicker, one player of his own (WR, RB or IR as t mod 3 is 1,
//   2 or 0), two more defenses and one more kicker; WASH. REDSKINS (28) has
//   three more after them: a defense, a kicker and a defense. Player p
//   belongs to fantasy team (p - 1) mod 15 + 1, so teams 1 to 4 have 14
//   players and the others 13, and units of one pro team belong to different
//   fantasy teams. Most of the roster are defenses and kickers because every
//   quarterback or player entry holds its points on the screen for a moment:
//   a roster of those would take minutes to type.
//
// The weeks, for player p (values in the order they are asked):
//            quarterbacks and players     defense lines        kicker lines
//            rush, pass/rec, TD, int      int, yards, TD       FG, yards, XP
//   week 1   p, 20, 1, 0      p + 30      1, p, 0      p + 3   1, p, 2            p + 11
//   week 2   0, p, 0, 1       p - 3       1, 5, 1 and          2, p, 0            p + 10
//                                         0, p, 0     p + 18
//   week 3   10, p, 2, 2      p + 24      2, p, 1     p + 16   1, p, 0 and 0, 0, 3  p + 14
//   season   rush p + 10, pass 2p + 20,   yards 3p + 5, 4 int,  yards 3p, 4 FG, 5 XP,
//            3 TD, 3 int: 3p + 51         2 TD: 3p + 37         3p + 35
// Within each week every position's points rise with p, and the season points
// of the three kinds differ modulo 3, so every sort by points has one answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "testing/pro_team_names.h"
#include "testing/tmux_program.h"

namespace {

using namespace ffl::testing;

constexpr int kPlayers = 199;

// The player of his own of each pro team; one name is longer than the reports show.
constexpr std::array<std::string_view, 28> kOwnPlayers = {
    "ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS", "FOSTER", "GRANT", "HAYES", "IRWIN", "JONES",
    "KEMP", "LEWIS", "MOORE", "NASH", "OWENS", "PRICE", "QUINN", "REED", "SMITH", "TAYLOR",
    "UNDERWOOD-WHITFIELD", "VANCE", "WARD", "XAVIER", "YOUNG", "ZIMMER", "ALLEN", "BELL",
};

struct Owner {
  std::string_view name, telephone, team_typed;
};
// A team name with a comma, typed between quotes; a telephone and a team name
// longer than the reports show; an owner name that fills its field.
constexpr std::array<Owner, 15> kOwners = {{
    {"ALICE MORGAN", "555-0101", "MORGAN MAULERS"},
    {"BOB CHEN", "555-0102", "CHEN CHARGE"},
    {"CARLA DIAZ", "555-0103", "DIAZ DYNAMOS"},
    {"DAN O'NEIL", "555-0104", "\"IRISH, ROVERS\""},
    {"EVE FRANKLIN", "555-0105", "FRANKLIN FLYERS"},
    {"FRANK GOMEZ", "555-0106", "GOMEZ GIANTS"},
    {"GINA HALL", "555-0107", "HALL HAWKS"},
    {"HANK IVES", "555-0108", "IVES IRONMEN"},
    {"IRIS JOHANSSON", "555-0109", "JOHANSSON JETS"},
    {"JACK KOWALCZYK", "555-0110", "KOWALCZYK KINGS OF KRAKOW"},
    {"KATE LINDQVIST", "555-0111", "LINDQVIST LIONS"},
    {"LEO MARTINEZ-OROZCO", "555-0112", "OROZCO OUTLAWS"},
    {"MIA NAKAMURA", "555-0113", "NAKAMURA NINJAS"},
    {"NED OKAFOR", "555-0114", "OKAFOR OWLS"},
    {"OLGA PETROVA", "555-0115 EXT. 4471 OFFICE", "PETROVA PANTHERS"},
}};

// The dates typed for the weeks; the comma ends the first one.
constexpr std::array<std::string_view, 3> kDates = {"09/09/90, OPENING DAY", "09/16/90", "09/23/90"};

struct Player {
  int number;  // p
  int pro_team;
  std::string_view code;
  std::string_view name;  // typed only for a player of his own
  int owner;
};

Player player(int p) {
  constexpr std::string_view kPlaces[] = {"QB", "DF", "KR", "", "DF", "KR", "DF", "DF", "KR", "DF"};
  const int team = p <= 196 ? (p - 1) / 7 + 1 : 28;
  const int place = p <= 196 ? (p - 1) % 7 : p - 190;
  Player pl{p, team, kPlaces[place], "", (p - 1) % 15 + 1};
  if (pl.code.empty()) {
    constexpr std::string_view kOwnCodes[] = {"IR", "WR", "RB"};
    pl.code = kOwnCodes[team % 3];
    pl.name = kOwnPlayers[static_cast<std::size_t>(team - 1)];
  }
  return pl;
}

int first_of_team(int team) { return (team - 1) * 7 + 1; }
int last_of_team(int team) { return team == 28 ? kPlayers : team * 7; }

std::string keys_of_owner(std::size_t i) {
  const Owner& o = kOwners[i];
  const bool last = i + 1 == kOwners.size();
  return std::string(o.name) + "\r" + std::string(o.telephone) + "\r" + std::string(o.team_typed) + "\r" +
         (last ? "N\r" : "Y\r");
}

std::string keys_of_player(const Player& pl) {
  std::string keys = std::to_string(pl.owner) + "\r" + std::string(pl.code) + "\r";
  if (!pl.name.empty()) keys += std::string(pl.name) + "\r";
  keys += std::to_string(pl.pro_team) + "\r";
  return keys + (pl.number == kPlayers ? "N\r" : "Y\r");
}

// The values typed for one selection: one line for a quarterback or a
// player, one or more for a defense or a kicker.
std::vector<std::vector<int>> week_lines(const Player& pl, int week) {
  const int p = pl.number;
  if (pl.code == "DF") {
    if (week == 1) return {{1, p, 0}};
    if (week == 2) return {{1, 5, 1}, {0, p, 0}};
    return {{2, p, 1}};
  }
  if (pl.code == "KR") {
    if (week == 1) return {{1, p, 2}};
    if (week == 2) return {{2, p, 0}};
    return {{1, p, 0}, {0, 0, 3}};
  }
  if (week == 1) return {{p, 20, 1, 0}};
  if (week == 2) return {{0, p, 0, 1}};
  return {{10, p, 2, 2}};
}

// Enter selects the player on the browse line; after the last player the run
// ends by itself.
std::string keys_of_week(const Player& pl, int week) {
  const bool lines = pl.code == "DF" || pl.code == "KR";
  const auto entry = week_lines(pl, week);
  std::string keys = "\r";
  for (std::size_t i = 0; i < entry.size(); ++i) {
    for (int value : entry[i]) keys += std::to_string(value) + "\r";
    if (lines) keys += i + 1 < entry.size() ? "Y\r" : "N\r";
  }
  if (pl.number != kPlayers) keys += "Y\r";
  return keys;
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    lines.emplace_back(text.substr(start, end - start));
  }
  return lines;
}

std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// What each week's reports printed, and the screens worth a look.
struct Reports {
  std::vector<std::string> player_totals, owner_totals, rosters, weekly, names;
  Pane totals_first_page, totals_last_page, standings, first_roster, last_roster, telephones;
};

const std::string kHitAnyKey = "         HIT ANY KEY TO CONTINUE";
const std::string kPressAnyKey = "         PRESS ANY KEY TO CONTINUE";

class WholeSeason : public TmuxProgram {
 protected:
  std::string printer() const { return read_if_present(folder / "PRINTER.TXT"); }

  // The pane once `ok` holds and the screen has stopped changing.
  bool settled(const std::function<bool(const Pane&)>& ok, Pane& pane) const {
    if (!wait_for(ok, &pane)) return false;
    for (int i = 0; i < 100; ++i) {
      std::this_thread::sleep_for(30ms);
      const Pane again = capture();
      if (again.rows == pane.rows) return true;
      pane = again;
    }
    return false;
  }

  bool record_screen(int slot) const {
    const std::string shown = "RECORD #  " + std::to_string(slot) + " ";
    return wait_for([&](const Pane& p) { return p.text(5, 1, static_cast<int>(shown.size())) == shown; });
  }

  // The browse line on the quarterbacks of `team`, the first of its players.
  bool browsing(int team) const {
    const std::string_view name = pro_team_name(team);
    return wait_for([&](const Pane& p) {
      return p.text(8, 31, 12) == "QUARTERBACKS" && p.text(8, 52, static_cast<int>(name.size())) == name &&
             p.text(10, 1, 3) == "<N>";
    });
  }

  void set_up_league() {
    type("1\ry\r");
    ASSERT_TRUE(wait_for_text("HIT ANY KEY TO RETURN TO MAIN MENU"));
    type(" ");
    ASSERT_TRUE(wait_for_menu());
    std::string owners = "2\r";
    for (std::size_t i = 0; i < kOwners.size(); ++i) owners += keys_of_owner(i);
    type(owners + "3\r");
    for (int team = 1; team <= 28; ++team) {
      ASSERT_TRUE(record_screen(first_of_team(team))) << "pro team " << team;
      std::string keys;
      for (int p = first_of_team(team); p <= last_of_team(team); ++p) keys += keys_of_player(player(p));
      type(keys);
    }
    ASSERT_TRUE(wait_for_menu());
  }

  void play_week(int week) {
    type("6\r" + std::string(kDates[static_cast<std::size_t>(week - 1)]) + "\r");
    for (int team = 1; team <= 28; ++team) {
      ASSERT_TRUE(browsing(team)) << "week " << week << ", pro team " << team;
      std::string keys;
      for (int p = first_of_team(team); p <= last_of_team(team); ++p) keys += keys_of_week(player(p), week);
      type(keys);
    }
    ASSERT_TRUE(wait_for_menu()) << "week " << week;
  }

  // Every report of the print menu, then the telephone list.
  void run_reports(Reports& out) {
    std::size_t mark = printer().size();
    const auto printed = [&] {
      const std::string all = printer();
      const std::vector<std::string> lines = lines_of(std::string_view(all).substr(mark));
      mark = all.size();
      return lines;
    };
    type("7\r2");
    ASSERT_TRUE(print_menu_with('2'));
    type("\r7\r4");
    ASSERT_TRUE(print_menu_with('4'));
    out.player_totals = printed();
    type("\r7\r6");
    ASSERT_TRUE(print_menu_with('6'));
    out.owner_totals = printed();
    type("\r7\r7");
    ASSERT_TRUE(print_menu_with('7'));
    out.rosters = printed();
    type("\r7\r8");
    ASSERT_TRUE(print_menu_with('8'));
    out.weekly = printed();
    type("\r7\r1");
    ASSERT_TRUE(print_menu_with('1'));
    out.names = printed();

    // The player totals take 19 screens. A page holds its title, a header
    // and 12 records (line count 6 + 5 + 12 = 23 > 22). The 86 defenses fill
    // 7 pages and 2 records (count 13); the kickers' 5 (18), header (23) and
    // first kicker follow on that page, the other 56 fill 4 pages and 8
    // records (19); the quarterbacks' 5 (24) start a page, and they fill 2
    // pages and 4 records (15); the players' 5 (20), header and first player
    // follow, the other 27 fill 2 pages and 3 records. So 18 keys lead to
    // the last page.
    type("\r");
    const auto totals_page = [](const Pane& p) {
      return p.trimmed(23) == kHitAnyKey && p.text(2, 33, 13) == "PLAYER TOTALS";
    };
    ASSERT_TRUE(settled(totals_page, out.totals_first_page));
    type(std::string(18, ' '));
    ASSERT_TRUE(settled([&](const Pane& p) { return totals_page(p) && p.text(10, 7, 5) == "ADAMS"; },
                        out.totals_last_page));
    type(" ");
    ASSERT_TRUE(wait_for_menu());

    type("7\r3\r");
    ASSERT_TRUE(settled(
        [](const Pane& p) { return p.text(2, 34, 12) == "OWNER TOTALS" && p.shows(kPressAnyKey); },
        out.standings));
    type(" ");
    ASSERT_TRUE(wait_for_menu());

    type("7\r5\r");
    ASSERT_TRUE(settled([](const Pane& p) { return p.shows("  1  ALICE MORGAN") && p.shows(kPressAnyKey); },
                        out.first_roster));
    type(std::string(14, ' '));
    ASSERT_TRUE(settled([](const Pane& p) { return p.shows(" 15  OLGA PETROVA") && p.shows(kPressAnyKey); },
                        out.last_roster));
    type(" ");
    ASSERT_TRUE(wait_for_menu());

    type("8\r");
    ASSERT_TRUE(settled([](const Pane& p) { return p.trimmed(1) == "OWNR" && p.shows(kPressAnyKey); },
                        out.telephones));
    type(" ");
    ASSERT_TRUE(wait_for_menu());
  }
};

// Headings and rules of the reports.
const std::string kDefenseHeading1 = "OWNR                                          INT/      ";
const std::string kDefenseHeading2 =
    " # CD PLAYER NAME        TEAM NAME            FUMB  YRDS  TDS            TTLS";
const std::string kOthersHeading1 = "OWNR                                         YRDS   YRDS         IT/";
const std::string kReceiversHeading2 =
    " # CD PLAYER NAME        TEAM NAME           RUSH PASS\\REC  TDS  FB      TTLS";
const std::string kNamesOthersHeading2 =
    " # CD PLAYER NAME        TEAM NAME           RUSH  PASS\\REC  TDS FB      TTLS";
const std::string kRule77(77, '-');
const std::string kRule78(78, '-');

TEST_F(WholeSeason, ThreeWeeksOfEveryPlayerWithEveryReportAfterEachWeek) {
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  ASSERT_NO_FATAL_FAILURE(set_up_league());
  std::array<Reports, 4> reports;
  for (int week = 1; week <= 3; ++week) {
    ASSERT_NO_FATAL_FAILURE(play_week(week));
    ASSERT_NO_FATAL_FAILURE(run_reports(reports[static_cast<std::size_t>(week)]));
  }
  type(end_choice() + "\r");
  ASSERT_TRUE(wait_for_text("EXIT=0"));

  // Nothing but the league's files and its ledger of the three weeks, and
  // no save left half done.
  const auto names_in = [](const fs::path& where) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(where)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"DAYFBTOT.TMP", "FBPLAYER", "FBSTATS.TMP", "OWNERFBL",
                                                        "PRINTER.TXT", "weeks"}));
  EXPECT_EQ(names_in(folder / "weeks"), (std::vector<std::string>{"01", "02", "03"}));

  // Team season points: 3 x (sum of p) plus 51 per quarterback or player, 37
  // per defense and 35 per kicker, IR players left out. Team 6, for example:
  // kickers 6, 66, 111, 171 (3 x 354 + 140), defenses 21, 51, 96, 126, 156
  // (3 x 450 + 185), quarterbacks 36, 141 (3 x 177 + 102), and IR 81 and 186:
  // 1202 + 1535 + 633 = 3370.
  EXPECT_EQ(read_if_present(folder / "OWNERFBL"),
            "1,\"ALICE MORGAN\",\"555-0101\",\"MORGAN MAULERS\",4703\r\n"
            "2,\"BOB CHEN\",\"555-0102\",\"CHEN CHARGE\",4731\r\n"
            "3,\"CARLA DIAZ\",\"555-0103\",\"DIAZ DYNAMOS\",4260\r\n"
            "4,\"DAN O'NEIL\",\"555-0104\",\"IRISH, ROVERS\",4831\r\n"
            "5,\"EVE FRANKLIN\",\"555-0105\",\"FRANKLIN FLYERS\",4220\r\n"
            "6,\"FRANK GOMEZ\",\"555-0106\",\"GOMEZ GIANTS\",3370\r\n"
            "7,\"GINA HALL\",\"555-0107\",\"HALL HAWKS\",4314\r\n"
            "8,\"HANK IVES\",\"555-0108\",\"IVES IRONMEN\",4351\r\n"
            "9,\"IRIS JOHANSSON\",\"555-0109\",\"JOHANSSON JETS\",3725\r\n"
            "10,\"JACK KOWALCZYK\",\"555-0110\",\"KOWALCZYK KINGS OF KRAKOW\",4429\r\n"
            "11,\"KATE LINDQVIST\",\"555-0111\",\"LINDQVIST LIONS\",4470\r\n"
            "12,\"LEO MARTINEZ-OROZCO\",\"555-0112\",\"OROZCO OUTLAWS\",4136\r\n"
            "13,\"MIA NAKAMURA\",\"555-0113\",\"NAKAMURA NINJAS\",4546\r\n"
            "14,\"NED OKAFOR\",\"555-0114\",\"OKAFOR OWLS\",4587\r\n"
            "15,\"OLGA PETROVA\",\"555-0115 EXT. 4471 OFFICE\",\"PETROVA PANTHERS\",3847\r\n"
            "0,\"\",\"\",\"\",0\r\n");

  // Week 3's points per team, as the season points with 24, 16 and 14 in
  // place of 51, 37 and 35 and p in place of 3p: team 6 has
  // 354 + 56 + 450 + 80 + 177 + 48 = 1165.
  EXPECT_EQ(read_if_present(folder / "DAYFBTOT.TMP"),
            "\"09/23/90\"\r\n"
            "1,\"ALICE MORGAN\",\"MORGAN MAULERS\",1627\r\n"
            "2,\"BOB CHEN\",\"CHEN CHARGE\",1633\r\n"
            "3,\"CARLA DIAZ\",\"DIAZ DYNAMOS\",1464\r\n"
            "4,\"DAN O'NEIL\",\"IRISH, ROVERS\",1671\r\n"
            "5,\"EVE FRANKLIN\",\"FRANKLIN FLYERS\",1459\r\n"
            "6,\"FRANK GOMEZ\",\"GOMEZ GIANTS\",1165\r\n"
            "7,\"GINA HALL\",\"HALL HAWKS\",1495\r\n"
            "8,\"HANK IVES\",\"IVES IRONMEN\",1506\r\n"
            "9,\"IRIS JOHANSSON\",\"JOHANSSON JETS\",1280\r\n"
            "10,\"JACK KOWALCZYK\",\"KOWALCZYK KINGS OF KRAKOW\",1532\r\n"
            "11,\"KATE LINDQVIST\",\"LINDQVIST LIONS\",1547\r\n"
            "12,\"LEO MARTINEZ-OROZCO\",\"OROZCO OUTLAWS\",1424\r\n"
            "13,\"MIA NAKAMURA\",\"NAKAMURA NINJAS\",1571\r\n"
            "14,\"NED OKAFOR\",\"OKAFOR OWLS\",1586\r\n"
            "15,\"OLGA PETROVA\",\"PETROVA PANTHERS\",1324\r\n"
            "0,\"\",\"\",0\r\n");

  // Season values by slot: rushing (or the unit's yards), passing/receiving
  // (or field goals), touchdowns (or extra points), interceptions, points.
  const std::string players = read_if_present(folder / "FBPLAYER");
  const std::string players_first =
      "1,\"QB\",\"QUARTERBACKS\",\"ATLANTA FALCONS\"\r\n11,22,3,3,54\r\n"
      "2,\"DF\",\"DEFENSE\",\"ATLANTA FALCONS\"\r\n11,0,2,4,43\r\n"
      "3,\"KR\",\"KICKER\",\"ATLANTA FALCONS\"\r\n9,4,5,0,44\r\n";
  EXPECT_EQ(players.substr(0, players_first.size()), players_first);
  EXPECT_TRUE(contains(players, "3,\"IR\",\"CLARK\",\"CHICAGO BEARS\"\r\n28,56,3,3,105\r\n"));
  EXPECT_TRUE(contains(players, "9,\"IR\",\"UNDERWOOD-WHITFIELD\",\"PHIL. EAGLES\"\r\n154,308,3,3,483\r\n"));
  EXPECT_TRUE(contains(players, "1,\"WR\",\"VANCE\",\"PHOENIX CARDINALS\"\r\n161,322,3,3,504\r\n"));
  EXPECT_TRUE(players.ends_with("4,\"DF\",\"DEFENSE\",\"WASH. REDSKINS\"\r\n602,0,2,4,634\r\n"
                                "0,\"\",\"\",\"\",0,0,0,0,0\r\n"));
  EXPECT_EQ(std::count(players.begin(), players.end(), '\n'), 2 * kPlayers + 1);

  // Week 3's entries, in browse order, and the one terminator that week's
  // weekly report added.
  const std::string stats = read_if_present(folder / "FBSTATS.TMP");
  const std::string stats_first =
      "1,\"QB\",\"QUARTERBACKS\",\"ATLANTA FALCONS\"\r\n10,1,2,2,25\r\n"
      "2,\"DF\",\"DEFENSE\",\"ATLANTA FALCONS\"\r\n2,0,1,2,18\r\n"
      "3,\"KR\",\"KICKER\",\"ATLANTA FALCONS\"\r\n3,1,3,0,17\r\n";
  EXPECT_EQ(stats.substr(0, stats_first.size()), stats_first);
  EXPECT_TRUE(stats.ends_with("4,\"DF\",\"DEFENSE\",\"WASH. REDSKINS\"\r\n199,0,1,2,215\r\n"
                              "0,\"\",\"\",\"\",0,0,0,0,0\r\n"));
  EXPECT_EQ(std::count(stats.begin(), stats.end(), '\n'), 2 * kPlayers + 1);

  const Reports& last = reports[3];
  // Player totals on paper: the strongest defenses are the last three of WASH.
  // REDSKINS, players 199, 197 and 196.
  ASSERT_GE(last.player_totals.size(), 10u);
  const std::vector<std::string> totals_top(last.player_totals.begin(), last.player_totals.begin() + 10);
  EXPECT_EQ(totals_top, (std::vector<std::string>{
                            "",
                            "                                PLAYER TOTALS",
                            "",
                            "",
                            kDefenseHeading1,
                            kDefenseHeading2,
                            kRule77,
                            " 4 DF   DEFENSE          WASH. REDSKINS        4     602   2              634  ",
                            " 2 DF   DEFENSE          WASH. REDSKINS        4     596   2              628  ",
                            " 1 DF   DEFENSE          WASH. REDSKINS        4     593   2              625  ",
                        }));

  // The standings on paper, whole.
  EXPECT_EQ(last.owner_totals, (std::vector<std::string>{
                                   "",
                                   "                                 OWNER TOTALS",
                                   "",
                                   "OWN",
                                   "  #  OWNER NAME          FANTASY TEAM NAME   TEAM TOTALS",
                                   kRule78,
                                   "  4  DAN O'NEIL          IRISH, ROVERS          4,831 ",
                                   "  2  BOB CHEN            CHEN CHARGE            4,731 ",
                                   "  1  ALICE MORGAN        MORGAN MAULERS         4,703 ",
                                   " 14  NED OKAFOR          OKAFOR OWLS            4,587 ",
                                   " 13  MIA NAKAMURA        NAKAMURA NINJAS        4,546 ",
                                   " 11  KATE LINDQVIST      LINDQVIST LIONS        4,470 ",
                                   " 10  JACK KOWALCZYK      KOWALCZYK KINGS OF K   4,429 ",
                                   "  8  HANK IVES           IVES IRONMEN           4,351 ",
                                   "  7  GINA HALL           HALL HAWKS             4,314 ",
                                   "  3  CARLA DIAZ          DIAZ DYNAMOS           4,260 ",
                                   "  5  EVE FRANKLIN        FRANKLIN FLYERS        4,220 ",
                                   " 12  LEO MARTINEZ-OROZCO OROZCO OUTLAWS         4,136 ",
                                   " 15  OLGA PETROVA        PETROVA PANTHERS       3,847 ",
                                   "  9  IRIS JOHANSSON      JOHANSSON JETS         3,725 ",
                                   "  6  FRANK GOMEZ         GOMEZ GIANTS           3,370 ",
                                   "",
                               }));
  // After weeks 1 and 2 team 4 led as well: 346 + 120 (quarterbacks and
  // players 4, 64, 109, 169), 808 + 21 (defenses 19, 49, 79, 124, 154, 184,
  // 199) and 267 + 33 (kickers 34, 94, 139) make 1595 in week 1.
  ASSERT_GE(reports[1].owner_totals.size(), 7u);
  EXPECT_EQ(reports[1].owner_totals[6], "  4  DAN O'NEIL          IRISH, ROVERS          1,595 ");
  ASSERT_GE(reports[2].owner_totals.size(), 7u);
  EXPECT_EQ(reports[2].owner_totals[6], "  4  DAN O'NEIL          IRISH, ROVERS          3,160 ");

  // Rosters on paper: team 1's players (p = 1, 16, 31, ...) in file order.
  ASSERT_GE(last.rosters.size(), 75u);
  const std::vector<std::string> first_team(last.rosters.begin(), last.rosters.begin() + 29);
  EXPECT_EQ(first_team, (std::vector<std::string>{
                            "",
                            "",
                            "                              OWNERS AND PLAYERS",
                            "",
                            "",
                            "OWNR",
                            "  #  OWNER NAME          FANTASY TEAM NAME",
                            std::string(55, '-'),
                            "  1  ALICE MORGAN        MORGAN MAULERS       ",
                            "",
                            "OWNR",
                            " # CD PLAYER NAME        TEAM NAME           ",
                            std::string(45, '-'),
                            " 1 QB QUARTERBACKS       ATLANTA FALCONS      ",
                            " 1 DF DEFENSE            CHICAGO BEARS        ",
                            " 1 KR KICKER             CLEVELAND BROWNS     ",
                            " 1 WR GRANT              DENVER BRONCOS       ",
                            " 1 DF DEFENSE            G.B.PACKERS          ",
                            " 1 KR KICKER             INDIANAPOLIS COLTS   ",
                            " 1 DF DEFENSE            L.A. RAIDERS         ",
                            " 1 QB QUARTERBACKS       MINNESOTA VIKINGS    ",
                            " 1 DF DEFENSE            N.O. SAINTS          ",
                            " 1 KR KICKER             N.Y. JETS            ",
                            " 1 WR VANCE              PHOENIX CARDINALS    ",
                            " 1 DF DEFENSE            S.D. CHARGERS        ",
                            " 1 KR KICKER             SEATTLE SEAHAWKS     ",
                            " 1 DF DEFENSE            WASH. REDSKINS       ",
                            "",
                            "",
                        }));
  // Team 2 (14 players) ends at line count 27 + 27 = 54, at least 44: after
  // its two empty lines a page feed of 13 and one more, then team 3.
  EXPECT_EQ(last.rosters[34], "  2  BOB CHEN            CHEN CHARGE          ");
  EXPECT_EQ(last.rosters[52], " 2 DF DEFENSE            WASH. REDSKINS       ");
  for (std::size_t i = 53; i < 71; ++i) EXPECT_EQ(last.rosters[i], "") << i;
  EXPECT_EQ(last.rosters[71], "OWNR");
  EXPECT_EQ(last.rosters[74], "  3  CARLA DIAZ          DIAZ DYNAMOS         ");

  // The weekly report of each week: its date, the teams in number order with
  // that week's points, and the week's best defense first (player 199: p + 3,
  // p + 18, p + 16).
  struct WeeklyTop {
    std::string date, team1, team6, team15, best_defense;
  };
  const WeeklyTop weekly_tops[] = {
      {"                        DATE OF GAME STATS:  09/09/90",
       "  1  ALICE MORGAN        MORGAN MAULERS         1,561 ",
       "  6  FRANK GOMEZ         GOMEZ GIANTS           1,100 ",
       " 15  OLGA PETROVA        PETROVA PANTHERS       1,259 ",
       " 4 DF   DEFENSE          WASH. REDSKINS        1     199   0              202  "},
      {"                        DATE OF GAME STATS:  09/16/90",
       "  1  ALICE MORGAN        MORGAN MAULERS         1,515 ",
       "  6  FRANK GOMEZ         GOMEZ GIANTS           1,105 ",
       " 15  OLGA PETROVA        PETROVA PANTHERS       1,264 ",
       " 4 DF   DEFENSE          WASH. REDSKINS        1     204   1              217  "},
      {"                        DATE OF GAME STATS:  09/23/90",
       "  1  ALICE MORGAN        MORGAN MAULERS         1,627 ",
       "  6  FRANK GOMEZ         GOMEZ GIANTS           1,165 ",
       " 15  OLGA PETROVA        PETROVA PANTHERS       1,324 ",
       " 4 DF   DEFENSE          WASH. REDSKINS        2     199   1              215  "},
  };
  for (int week = 1; week <= 3; ++week) {
    SCOPED_TRACE("weekly report of week " + std::to_string(week));
    const WeeklyTop& want = weekly_tops[week - 1];
    const std::vector<std::string>& weekly = reports[static_cast<std::size_t>(week)].weekly;
    ASSERT_GE(weekly.size(), 33u);
    EXPECT_EQ(weekly[0], "");
    EXPECT_EQ(weekly[1], want.date);
    EXPECT_EQ(weekly[3], "                                  WEEKLY OWNER TOTALS");
    EXPECT_EQ(weekly[5], " OWN                                            WEEKLY");
    EXPECT_EQ(weekly[6], "  #  OWNER NAME          FANTASY TEAM NAME   TEAM TOTALS");
    EXPECT_EQ(weekly[7], kRule78);
    EXPECT_EQ(weekly[8], want.team1);
    EXPECT_EQ(weekly[13], want.team6);
    EXPECT_EQ(weekly[22], want.team15);
    EXPECT_EQ(weekly[23], "");
    EXPECT_EQ(weekly[24], "");
    EXPECT_EQ(weekly[25], "");
    EXPECT_EQ(weekly[26], "                           WEEKLY PLAYER STATS");
    EXPECT_EQ(weekly[29], kDefenseHeading1);
    EXPECT_EQ(weekly[30], kDefenseHeading2);
    EXPECT_EQ(weekly[31], kRule77);
    EXPECT_EQ(weekly[32], want.best_defense);
  }
  // Week 3's defenses take the line count from 34 to 65, above 64, after 31
  // of them: 2 empty lines end the page, the title comes again, then the
  // 32nd, player 128.
  const auto& week3 = reports[3].weekly;
  ASSERT_GE(week3.size(), 73u);
  const std::vector<std::string> week3_break(week3.begin() + 62, week3.begin() + 73);
  EXPECT_EQ(week3_break, (std::vector<std::string>{
                             "11 DF   DEFENSE          N.Y. GIANTS           2     131   1              147  ",
                             "",
                             "",
                             "",
                             "                           WEEKLY PLAYER STATS",
                             "",
                             "",
                             kDefenseHeading1,
                             kDefenseHeading2,
                             kRule77,
                             " 8 DF   DEFENSE          N.Y. GIANTS           2     128   1              144  ",
                         }));
  // Week 2 cost ATLANTA's quarterbacks (player 1) 3 points for 1 yard.
  const auto& week2 = reports[2].weekly;
  EXPECT_NE(std::find(week2.begin(), week2.end(),
                      " 1 QB QUARTERBACKS       ATLANTA FALCONS         0      1     0   1         2- "),
            week2.end());

  // Player names on paper: the players of their own before DEFENSE, the
  // defenses over a page feed (line count 20 + 42 = 62 > 61: 5 empty lines),
  // then EVANS to HAYES, another feed at 62, and IRWIN.
  const std::vector<std::string>& by_name = last.names;
  ASSERT_GE(by_name.size(), 127u);
  const std::vector<std::string> names_top(by_name.begin(), by_name.begin() + 14);
  EXPECT_EQ(names_top, (std::vector<std::string>{
                           "",
                           kOthersHeading1,
                           kNamesOthersHeading2,
                           kRule78,
                           " 4 WR ADAMS              ATLANTA FALCONS        14     28     3   3        63 ",
                           " 6 IR ALLEN              T.B. BUCCANEERS       196    392     3   3       609 ",
                           "11 RB BAKER              BUFFALO BILLS          21     42     3   3        84 ",
                           "13 WR BELL               WASH. REDSKINS        203    406     3   3       630 ",
                           " 3 IR CLARK              CHICAGO BEARS          28     56     3   3       105 ",
                           "10 WR DAVIS              CINCINNATI BENGALS     35     70     3   3       126 ",
                           "",
                           kDefenseHeading1,
                           kDefenseHeading2,
                           kRule77,
                       }));
  const std::string defense = "DF   DEFENSE" + std::string(9, ' ');
  for (std::size_t i = 14; i < 56; ++i) EXPECT_EQ(by_name[i].substr(3, 21), defense) << i;
  for (std::size_t i = 56; i < 61; ++i) EXPECT_EQ(by_name[i], "") << i;
  const std::vector<std::string> defense_again(by_name.begin() + 61, by_name.begin() + 65);
  EXPECT_EQ(defense_again, (std::vector<std::string>{"", kDefenseHeading1, kDefenseHeading2, kRule77}));
  for (std::size_t i = 65; i < 109; ++i) EXPECT_EQ(by_name[i].substr(3, 21), defense) << i;
  const std::vector<std::string> names_after(by_name.begin() + 109, by_name.begin() + 127);
  EXPECT_EQ(names_after, (std::vector<std::string>{
                             "",
                             kOthersHeading1,
                             kNamesOthersHeading2,
                             kRule78,
                             " 2 RB EVANS              CLEVELAND BROWNS       42     84     3   3       147 ",
                             " 9 IR FOSTER             DALLAS COWBOYS         49     98     3   3       168 ",
                             " 1 WR GRANT              DENVER BRONCOS         56    112     3   3       189 ",
                             " 8 RB HAYES              DETROIT LIONS          63    126     3   3       210 ",
                             "",
                             "",
                             "",
                             "",
                             "",
                             "",
                             kOthersHeading1,
                             kNamesOthersHeading2,
                             kRule78,
                             "15 IR IRWIN              G.B.PACKERS            70    140     3   3       231 ",
                         }));

  // A name longer than its field is cut to 18 characters.
  EXPECT_NE(std::find(by_name.begin(), by_name.end(),
                      " 9 IR UNDERWOOD-WHITFIEL PHIL. EAGLES          154    308     3   3       483 "),
            by_name.end());

  // Player totals on the screen: the first page after weeks 1 and 3, and the
  // last, with the three weakest players of their own.
  const Pane& first_page = last.totals_first_page;
  EXPECT_EQ(first_page.trimmed(2), "                                PLAYER TOTALS");
  EXPECT_EQ(first_page.trimmed(4), "");
  EXPECT_EQ(first_page.trimmed(5), trimmed(kDefenseHeading1));
  EXPECT_EQ(first_page.trimmed(6), kDefenseHeading2);
  EXPECT_EQ(first_page.trimmed(7), kRule77);
  EXPECT_EQ(first_page.trimmed(8),
            " 4 DF   DEFENSE          WASH. REDSKINS        4     602   2              634");
  EXPECT_EQ(first_page.trimmed(9),
            " 2 DF   DEFENSE          WASH. REDSKINS        4     596   2              628");
  EXPECT_EQ(first_page.trimmed(10),
            " 1 DF   DEFENSE          WASH. REDSKINS        4     593   2              625");
  EXPECT_EQ(first_page.trimmed(20), "");
  EXPECT_EQ(reports[1].totals_first_page.trimmed(8),
            " 4 DF   DEFENSE          WASH. REDSKINS        1     199   0              202");
  const Pane& last_page = last.totals_last_page;
  EXPECT_EQ(last_page.trimmed(2), "                                PLAYER TOTALS");
  EXPECT_EQ(last_page.trimmed(5), kOthersHeading1);
  EXPECT_EQ(last_page.trimmed(6), kReceiversHeading2);
  EXPECT_EQ(last_page.trimmed(7), kRule78);
  EXPECT_EQ(last_page.trimmed(8),
            " 3 IR CLARK              CHICAGO BEARS          28     56    3    3       105");
  EXPECT_EQ(last_page.trimmed(9),
            "11 RB BAKER              BUFFALO BILLS          21     42    3    3        84");
  EXPECT_EQ(last_page.trimmed(10),
            " 4 WR ADAMS              ATLANTA FALCONS        14     28    3    3        63");
  EXPECT_EQ(last_page.trimmed(11), "");

  // The standings on the screen.
  const Pane& standings = last.standings;
  EXPECT_EQ(standings.trimmed(2), "                                 OWNER TOTALS");
  EXPECT_EQ(standings.trimmed(4), "OWNR");
  EXPECT_EQ(standings.trimmed(5), " #   OWNER NAME          FANTASY TEAM NAME   TEAM TOTALS");
  EXPECT_EQ(standings.trimmed(6), kRule78);
  EXPECT_EQ(standings.trimmed(7), "  4  DAN O'NEIL          IRISH, ROVERS          4,831");
  EXPECT_EQ(standings.trimmed(14), "  8  HANK IVES           IVES IRONMEN           4,351");
  EXPECT_EQ(standings.trimmed(21), "  6  FRANK GOMEZ         GOMEZ GIANTS           3,370");
  EXPECT_EQ(standings.trimmed(22), "");
  EXPECT_EQ(standings.trimmed(23), kPressAnyKey);

  // The first roster on the screen, counted up from its closing line, and the last.
  const Pane& roster = last.first_roster;
  const int press = roster.row_of("PRESS ANY KEY TO CONTINUE");
  ASSERT_GE(press, 21);
  EXPECT_EQ(roster.trimmed(press - 20), "  1  ALICE MORGAN        MORGAN MAULERS");
  EXPECT_EQ(roster.trimmed(press - 17), " # CD PLAYER NAME        TEAM NAME");
  EXPECT_EQ(roster.trimmed(press - 15), " 1 QB QUARTERBACKS       ATLANTA FALCONS");
  EXPECT_EQ(roster.trimmed(press - 12), " 1 WR GRANT              DENVER BRONCOS");
  EXPECT_EQ(roster.trimmed(press - 5), " 1 WR VANCE              PHOENIX CARDINALS");
  EXPECT_EQ(roster.trimmed(press - 2), " 1 DF DEFENSE            WASH. REDSKINS");
  EXPECT_EQ(roster.trimmed(press - 1), "");
  EXPECT_TRUE(last.last_roster.shows(" 15  OLGA PETROVA        PETROVA PANTHERS"));

  // The telephone list, whole.
  const Pane& phones = last.telephones;
  const std::string telephone_rows[] = {
      "OWNR",
      " #   OWNER NAME          TELEPHONE NUMBER",
      kRule78,
      "  1  ALICE MORGAN        555-0101",
      "  2  BOB CHEN            555-0102",
      "  3  CARLA DIAZ          555-0103",
      "  4  DAN O'NEIL          555-0104",
      "  5  EVE FRANKLIN        555-0105",
      "  6  FRANK GOMEZ         555-0106",
      "  7  GINA HALL           555-0107",
      "  8  HANK IVES           555-0108",
      "  9  IRIS JOHANSSON      555-0109",
      " 10  JACK KOWALCZYK      555-0110",
      " 11  KATE LINDQVIST      555-0111",
      " 12  LEO MARTINEZ-OROZCO 555-0112",
      " 13  MIA NAKAMURA        555-0113",
      " 14  NED OKAFOR          555-0114",
      " 15  OLGA PETROVA        555-0115 EXT. 4471 O",
      "",
      kPressAnyKey,
  };
  for (int row = 1; row <= 20; ++row) {
    EXPECT_EQ(phones.trimmed(row), telephone_rows[row - 1]) << "row " << row;
  }
}

}  // namespace
