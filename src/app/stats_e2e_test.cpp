// A week in from a spreadsheet against the same week typed: a league of 15
// teams and 199 players, its template written by the real program, filled in
// here with a planned week and imported; the same week typed into GAME STATS
// in a real terminal on a copy of the league. The four data files must then
// be the same byte for byte, and so must the weekly report printed from each.
//
// The roster, pro team by pro team: pro team t = 1 to 28 has seven players,
// the quarterback unit, the defense, the kicker, a WR, an RB, a WR (an IR
// player on every fourth pro team) and a DF who is not the defense unit;
// WASH. REDSKINS (28) has three more WRs after them. Player p belongs to
// fantasy team (p - 1) mod 15 + 1 and starts the season with p points; team
// k starts with 100 k.
//
// The week: every player p with p mod 3 = 1 plays, 67 of them:
//   quarterback               rush p, pass 100, 1 TD, 1 int      p + 107
//   rushing/receiving         rec p, 1 TD                        p + 10
//   defense, typed as         1 int, p yards; then 5 yards, 1 TD
//     two lines, in the       sheet as 1 int, p + 5 yards, 1 TD  p + 18
//   kicker                    2 FG, p yards, 1 XP                p + 13
// The other 132 have no numbers in the sheet and are stepped past on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "testing/pro_team_names.h"
#include "testing/tmux_program.h"

namespace {

using namespace ffl::testing;

constexpr int kTeams = 15;
constexpr int kPlayers = 199;
const char* const kWeekFiles[] = {"OWNERFBL", "FBPLAYER", "FBSTATS.TMP", "DAYFBTOT.TMP"};
const std::string kDate = "09/09/90, OPENING DAY";

enum class Kind { kQuarterback, kDefense, kKicker, kRushRec };

struct Player {
  int pro_team;
  std::string position, name;
  Kind kind;
  int owner;
};

Player player(int p) {
  const int team = p <= 196 ? (p - 1) / 7 + 1 : 28;
  const int place = p <= 196 ? (p - 1) % 7 : 7;
  const int owner = (p - 1) % kTeams + 1;
  const std::string n = std::to_string(p);
  switch (place) {
    case 0: return {team, "QB", "QUARTERBACKS", Kind::kQuarterback, owner};
    case 1: return {team, "DF", "DEFENSE", Kind::kDefense, owner};
    case 2: return {team, "KR", "KICKER", Kind::kKicker, owner};
    case 3: return {team, "WR", p == 4 ? "SMITH, JR." : "WIDE " + n, Kind::kRushRec, owner};
    case 4: return {team, "RB", p == 5 ? "MULLER" : "BACK " + n, Kind::kRushRec, owner};
    case 5: return {team, team % 4 == 0 ? "IR" : "WR", "END " + n, Kind::kRushRec, owner};
    case 6: return {team, "DF", "LINEMAN " + n, Kind::kRushRec, owner};
    default: return {team, "WR", "EXTRA " + n, Kind::kRushRec, owner};
  }
}

bool plays(int p) { return p % 3 == 1; }

// The week's points of player p, by the plan above.
int points(int p) {
  switch (player(p).kind) {
    case Kind::kQuarterback: return p + 107;
    case Kind::kDefense: return p + 18;
    case Kind::kKicker: return p + 13;
    case Kind::kRushRec: break;
  }
  return p + 10;
}

std::string owner_file() {
  std::string out;
  for (int k = 1; k <= kTeams; ++k) {
    const std::string n = std::to_string(k);
    out += n + ",\"OWNER " + n + "\",\"555-01" + (k < 10 ? "0" : "") + n + "\",\"TEAM " + n + "\"," +
           std::to_string(100 * k) + "\r\n";
  }
  return out + "0,\"\",\"\",\"\",0\r\n";
}

std::string player_file() {
  std::string out;
  for (int p = 1; p <= kPlayers; ++p) {
    const Player pl = player(p);
    out += std::to_string(pl.owner) + ",\"" + pl.position + "\",\"" + pl.name + "\",\"" +
           std::string(pro_team_name(pl.pro_team)) + "\"\r\n0,0,0,0," + std::to_string(p) + "\r\n";
  }
  return out + "0,\"\",\"\",\"\",0,0,0,0,0\r\n";
}

// A template row as the program must write it: the four texts, a comma-holding
// name quoted, then eleven empty cells.
std::string template_row(int p) {
  const Player pl = player(p);
  const std::string name = pl.name.find(',') != std::string::npos ? "\"" + pl.name + "\"" : pl.name;
  return std::to_string(pl.owner) + "," + pl.position + "," + name + "," + std::string(pro_team_name(pl.pro_team)) +
         ",,,,,,,,,,,\r\n";
}

const std::string kHeader = "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP";

// The week's numbers by column, as the commissioner fills them in.
std::map<std::string, std::string> filled_cells(int p) {
  const std::string n = std::to_string(p);
  switch (player(p).kind) {
    case Kind::kQuarterback: return {{"RUSH_YDS", n}, {"PASS_YDS", "100"}, {"TD", "1"}, {"INT_FUM", "1"}};
    case Kind::kDefense: return {{"DEF_INT_FUM", "1"}, {"DEF_YDS", std::to_string(p + 5)}, {"DEF_TD", "1"}};
    case Kind::kKicker: return {{"FG", "2"}, {"FG_YDS", n}, {"XP", "1"}};
    case Kind::kRushRec: break;
  }
  return {{"REC_YDS", n}, {"TD", "1"}};
}

std::vector<std::string> split(std::string_view text, char by) {
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == by) {
      parts.emplace_back();
    } else {
      parts.back() += ch;
    }
  }
  return parts;
}

// Fills the template's rows by their column names, as a script would: the
// rows of players who play get their numbers, and MULLER's name is written
// as a spreadsheet would keep it, with its accent.
std::string fill(const std::string& sheet) {
  std::vector<std::string> lines = split(sheet, '\n');
  const std::vector<std::string> header = split(lines[0].substr(0, lines[0].size() - 1), ',');
  std::string out = lines[0] + "\n";
  for (int p = 1; p <= kPlayers; ++p) {
    std::string line = lines[static_cast<std::size_t>(p)];
    line.pop_back();  // the CR
    // Only one name holds a comma: the cells before it are fixed.
    std::vector<std::string> cells = p == 4 ? std::vector<std::string>{} : split(line, ',');
    if (p == 4) {
      const std::size_t quote_end = line.find('"', line.find('"') + 1);
      cells = split(line.substr(quote_end + 2), ',');
      cells.insert(cells.begin(), {"4", "WR", "\"SMITH, JR.\""});
    }
    if (p == 5) cells[2] = "M\xC3\x9CLLER";
    if (plays(p)) {
      for (const auto& [column, value] : filled_cells(p)) {
        for (std::size_t c = 0; c < header.size(); ++c) {
          if (header[c] == column) cells[c] = value;
        }
      }
    }
    for (std::size_t c = 0; c < cells.size(); ++c) out += (c == 0 ? "" : ",") + cells[c];
    out += "\r\n";
  }
  return out;
}

// The keys of one player at the browse line: Enter and his numbers when he
// plays, the next player otherwise; after the last one the run ends itself.
std::string keys_of(int p) {
  if (!plays(p)) return "N\r";
  const std::string n = std::to_string(p);
  std::string keys = "\r";
  switch (player(p).kind) {
    case Kind::kQuarterback: keys += n + "\r100\r1\r1\r"; break;
    case Kind::kDefense: keys += "1\r" + n + "\r0\rY\r0\r5\r1\rN\r"; break;
    case Kind::kKicker: keys += "2\r" + n + "\r1\rN\r"; break;
    case Kind::kRushRec: keys += "0\r" + n + "\r1\r0\r"; break;
  }
  return keys + (p == kPlayers ? "" : "Y\r");
}

class StatsSheet : public TmuxProgram {
 protected:
  void put_league(const fs::path& where) const {
    fs::create_directories(where);
    write_file(where / "OWNERFBL", owner_file());
    write_file(where / "FBPLAYER", player_file());
  }

  std::map<std::string, std::string> week_files(const fs::path& where) const {
    std::map<std::string, std::string> files;
    for (const char* name : kWeekFiles) files[name] = read_if_present(where / name);
    return files;
  }

  // The browse line on the quarterbacks of pro team `team`, its first player.
  bool browsing(int team) const {
    const std::string_view name = pro_team_name(team);
    return wait_for([&](const Pane& p) {
      return p.text(8, 31, 12) == "QUARTERBACKS" && p.text(8, 52, static_cast<int>(name.size())) == name &&
             p.text(10, 1, 3) == "<N>";
    });
  }

  // Main-menu choice 7, then the weekly report on the printer, then the end.
  void print_weekly_report_and_end() {
    type("7\r8");
    ASSERT_TRUE(print_menu_with('8'));
    type("\r");
    ASSERT_TRUE(end_at_menu());
  }
};

TEST_F(StatsSheet, AnImportedWeekIsTheTypedWeekByteForByte) {
  const fs::path imported = base / "imported";
  put_league(folder);
  put_league(imported);

  // The template of the whole roster, and nothing else changed.
  const fs::path sheet = base / "week.csv";
  const Result made = run(quote(kBinary) + " -C " + quote(imported.string()) + " --stats-template " +
                          quote(sheet.string()) + " 2>&1");
  ASSERT_EQ(made.status, 0) << made.out;
  EXPECT_EQ(made.out, "");
  std::string expected_template = kHeader + "\r\n";
  for (int p = 1; p <= kPlayers; ++p) expected_template += template_row(p);
  const std::string written = read_if_present(sheet);
  ASSERT_EQ(written, expected_template);
  EXPECT_EQ(week_files(imported), week_files(folder));

  // Filled in and imported from another folder than the league's.
  write_file(base / "filled.csv", fill(written));
  const Result in = run("cd " + quote(base.string()) + " && " + quote(kBinary) + " -C imported --import-stats filled.csv --date " +
                        quote(kDate) + " 2>&1");
  std::string told;
  for (int k = 1; k <= kTeams; ++k) {
    int week = 0;
    for (int p = 1; p <= kPlayers; ++p) {
      if (plays(p) && player(p).owner == k && player(p).position != "IR") week += points(p);
    }
    told += std::to_string(k) + " TEAM " + std::to_string(k) + ": " + std::to_string(week) + " this week, " +
            std::to_string(100 * k + week) + " this season\n";
  }
  EXPECT_EQ(in.status, 0);
  EXPECT_EQ(in.out, told);

  // The same week typed, pro team by pro team.
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  type("6\r" + kDate + "\r");
  for (int team = 1; team <= 28; ++team) {
    ASSERT_TRUE(browsing(team)) << "pro team " << team;
    std::string keys;
    const int last = team == 28 ? kPlayers : team * 7;
    for (int p = (team - 1) * 7 + 1; p <= last; ++p) keys += keys_of(p);
    type(keys);
  }
  ASSERT_TRUE(wait_for_menu());
  const auto typed = week_files(folder);
  EXPECT_EQ(week_files(imported), typed);
  // Spot checks by hand: the kicker 10 of team 10 (2 FG, 10 yards, 1 XP: 23)
  // and the defense 16 of team 1 (1 int, 21 yards, 1 TD: 34), with the
  // yards in slot 1 and the takeaways in slot 4.
  EXPECT_NE(typed.at("FBSTATS.TMP").find("10,\"KR\",\"KICKER\",\"BUFFALO BILLS\"\r\n10,2,1,0,23\r\n"),
            std::string::npos);
  EXPECT_NE(typed.at("FBSTATS.TMP").find("1,\"DF\",\"DEFENSE\",\"CHICAGO BEARS\"\r\n21,0,1,1,34\r\n"),
            std::string::npos);
  EXPECT_EQ(std::count(typed.at("FBSTATS.TMP").begin(), typed.at("FBSTATS.TMP").end(), '\n'), 2 * 67);
  ASSERT_NO_FATAL_FAILURE(print_weekly_report_and_end());
  const std::string typed_report = read_if_present(folder / "PRINTER.TXT");
  ASSERT_FALSE(typed_report.empty());

  // The weekly report of the imported week.
  ASSERT_TRUE(stop_server()) << "the first tmux server did not end";
  folder = imported;
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  ASSERT_NO_FATAL_FAILURE(print_weekly_report_and_end());
  EXPECT_EQ(read_if_present(imported / "PRINTER.TXT"), typed_report);
}

}  // namespace
