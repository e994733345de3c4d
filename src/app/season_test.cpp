// A season's set-up from the welcome screen: new year, a full league of
// owners, a full player file, then the end of the program.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/menus.h"
#include "app/shell.h"
#include "testing/harness.h"
#include "testing/player_records.h"
#include "testing/pro_team_names.h"

namespace ffl {
namespace {

using testing::Outcome;
using testing::Script;

constexpr int kPlayers = 199;

// Player k (0 to 198) plays for this pro team; stepping by 11 of 28 mixes the
// teams up and reaches every one.
int team_of(int k) { return (k * 11) % 28 + 1; }

// Every player of one pro team is the same record, so the order of ties
// inside a group cannot show in the file.
struct Kind {
  const char* typed;
  const char* code;
  const char* unit;  // nullptr: a typed name
};
constexpr std::array<Kind, 6> kKinds = {{
    {"QB", "QB", "QUARTERBACKS"},
    {"wr", "WR", nullptr},
    {"RB", "RB", nullptr},
    {"ir", "IR", nullptr},
    {"df", "DF", "DEFENSE"},
    {"KR", "KR", "KICKER"},
}};
const Kind& kind_of(int team) { return kKinds[static_cast<std::size_t>(team % 6)]; }
int owner_of(int team) { return team % 15 + 1; }
std::string name_of(int team) {
  const Kind& kind = kind_of(team);
  return kind.unit != nullptr ? kind.unit : "BACK " + std::to_string(team);
}

std::string owner_name(int i) { return i == 1 ? "SMITH, JOHN" : "OWNER " + std::to_string(i); }
std::string telephone(int i) { return "555-01" + std::string(i < 10 ? "0" : "") + std::to_string(i); }
std::string team_name(int i) { return "TEAM " + std::to_string(i); }

Script season_script() {
  Script s;
  s.key(' ');  // the welcome screen
  s.lines({"1", "Y"}).key(' ');
  s.line("2");
  for (int i = 1; i <= 15; ++i) {
    // The comma needs the quotes; after team 15 the entry ends whatever the answer.
    s.lines({i == 1 ? "\"SMITH, JOHN\"" : owner_name(i), telephone(i), team_name(i), "Y"});
  }
  s.line("3");
  for (int k = 0; k < kPlayers; ++k) {
    const int team = team_of(k);
    const Kind& kind = kind_of(team);
    // The same values typed in the ways the entry reads alike.
    const std::string owner = std::to_string(owner_of(team));
    s.line(k % 4 == 1 ? "  " + owner : k % 4 == 3 ? owner + "X" : owner);
    s.line(kind.typed);
    if (kind.unit == nullptr) {
      const std::string name = name_of(team);
      s.line(k % 3 == 1 ? "\"" + name + "\"" : k % 3 == 2 ? name + ",JR" : name);
    }
    s.line(k % 5 == 0 ? std::to_string(team - 1) + ".6" : std::to_string(team));
    s.line(k == kPlayers - 1 ? "Y" : k % 2 == 0 ? "y" : "");
  }
  s.choice(exit_number(kMainMenu));
  return s;
}

std::string expected_owner_file() {
  std::string out;
  for (int i = 1; i <= 15; ++i) {
    out += std::to_string(i) + ",\"" + owner_name(i) + "\",\"" + telephone(i) + "\",\"" + team_name(i) + "\",0\r\n";
  }
  return out + "0,\"\",\"\",\"\",0\r\n";
}

// Grouped by pro team in number order, which is also the order of the names.
std::string expected_player_file() {
  std::array<int, 29> in_team{};
  for (int k = 0; k < kPlayers; ++k) ++in_team[static_cast<std::size_t>(team_of(k))];
  std::string out;
  for (int team = 1; team <= 28; ++team) {
    const std::string record = std::to_string(owner_of(team)) + ",\"" + kind_of(team).code + "\",\"" +
                               name_of(team) + "\",\"" + std::string(testing::pro_team_name(team)) +
                               "\"\r\n0,0,0,0,0\r\n";
    for (int i = 0; i < in_team[static_cast<std::size_t>(team)]; ++i) out += record;
  }
  return out + testing::kPlayerFileEnd;
}

TEST(Season, SetUpFromNewYearToAFullPlayerFile) {
  testing::TempFolder dir;
  const Outcome out = testing::run_scripted(ffl::run_program, dir.path, season_script());
  EXPECT_FALSE(out.ran_out_of_keys);

  EXPECT_EQ(testing::count_waits(out, 5, 4, "THIS IS FANTASY TEAM NUMBER:  15 "), 4);
  EXPECT_EQ(testing::count_waits(out, 23, 1, "DO YOU WANT TO ENTER MORE  (Y/N)? "), kPlayers);
  EXPECT_NE(testing::find_wait(out, 5, 1, "RECORD #  199 "), nullptr);

  EXPECT_EQ(testing::read_file(dir / "OWNERFBL"), expected_owner_file());
  EXPECT_EQ(testing::read_file(dir / "FBPLAYER"), expected_player_file());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 2);
}

}  // namespace
}  // namespace ffl
