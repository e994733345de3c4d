#include "league/pro_teams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "testing/failure_code.h"
#include "testing/pro_team_names.h"

namespace ffl {
namespace {

using testing::code_of;

// A template because it joins both vectors and the testing header's arrays. The last name gets a
// line end too.
template <typename List>
std::string joined(const List& names, std::string_view line_end) {
  std::string text;
  for (std::string_view name : names) text += std::string(name) + std::string(line_end);
  return text;
}

TEST(ProTeams, BuiltInNamesAreCharacterForCharacter) {
  NflTeamTable teams;
  fill_nfl_teams(teams, classic_pro_teams());
  ASSERT_EQ(teams.count, 28);
  for (long k = 1; k <= 28; ++k) EXPECT_EQ(teams[k], testing::pro_team_name(static_cast<int>(k))) << k;

  fill_nfl_teams(teams, current_pro_teams());
  ASSERT_EQ(teams.count, 32);
  // Slots count from 1 and the array from 0, hence k - 1.
  for (long k = 1; k <= 32; ++k) EXPECT_EQ(teams[k], testing::kCurrentProTeamNames[static_cast<std::size_t>(k - 1)]) << k;
}

// Sorting players by team name must also sort them by team number: both
// built-in lists pass the checks a folder's own list must pass.
TEST(ProTeams, BuiltInListsPassTheirOwnChecks) {
  for (const ProTeamNames& names : {classic_pro_teams(), current_pro_teams()}) {
    // Writing and reading back tests both directions at once: a name out of order, too long or
    // repeated would give a line other than 0.
    const ProTeamListRead read = read_pro_team_list(pro_team_list_text(names));
    EXPECT_EQ(read.line, 0) << read.rule;
    EXPECT_EQ(read.names, names);
  }
  EXPECT_EQ(pro_team_list_text({"L.A. RAMS", "N.Y. JETS"}), "L.A. RAMS\r\nN.Y. JETS\r\n");
}

// Each filling starts again from the list: a shorter one leaves no slot of a
// longer one reachable.
TEST(ProTeams, FillingSetsTheSlotsAndTheCount) {
  NflTeamTable teams;
  fill_nfl_teams(teams, current_pro_teams());
  // A changed slot shows whether the next filling really writes it: slot 9 must become
  // G.B.PACKERS, the ninth classic team.
  teams[9] = "CHANGED";
  EXPECT_EQ(teams[32], "WASH. COMMANDERS");
  fill_nfl_teams(teams, classic_pro_teams());
  EXPECT_EQ(teams[9], "G.B.PACKERS");
  // Slot 29 was filled by the list of 32, but the count is now 28, so reaching for it fails with
  // code 9 instead of giving the old name.
  EXPECT_EQ(code_of([&] { (void)teams[29]; }), 9);
  fill_nfl_teams(teams, {"TENN. TITANS"});
  EXPECT_EQ(teams[1], "TENN. TITANS");
  EXPECT_EQ(code_of([&] { (void)teams[2]; }), 9);
  EXPECT_EQ(code_of([&] { (void)teams[0]; }), 9);
}

// Halves round to the even number: 27.5 and 28.5 both give 28, while 28.6 gives 29, which is past
// a count of 28. The count decides as well: 29 is refused of 28 and accepted of 32, and 1.5 rounds
// to 2, which a list of one team does not have.
TEST(ProTeams, TypedNumberToSlot) {
  const struct {
    float typed;
    long count;
    std::optional<long> slot;
  } cases[] = {
      {1, 28, 1},    {9, 28, 9},           {28, 28, 28},         {28.4f, 28, 28},      {0.6f, 28, 1},
      {1.5f, 28, 2}, {2.5f, 28, 2},        {27.5f, 28, 28},      {28.5f, 28, 28},      {28.6f, 28, std::nullopt},
      {29, 28, std::nullopt},              {29, 32, 29},         {32, 32, 32},         {32.5f, 32, 32},
      {32.6f, 32, std::nullopt},           {33, 32, std::nullopt}, {1, 1, 1},          {1.5f, 1, std::nullopt},
      // Up to one half rounds to 0, which names no team.
      {0, 32, std::nullopt},               {-0.0f, 32, std::nullopt}, {0.5f, 32, std::nullopt},
      {-0.4f, 32, std::nullopt},           {-1, 32, std::nullopt}, {NAN, 32, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(pro_team_slot(c.typed, c.count), c.slot) << c.typed << " of " << c.count;
}

TEST(ProTeamList, GoodListsAreReadWhole) {
  const std::vector<std::string> classic(testing::kProTeamNames.begin(), testing::kProTeamNames.end());
  const std::vector<std::string> current(testing::kCurrentProTeamNames.begin(), testing::kCurrentProTeamNames.end());
  std::string current_text = joined(current, "\n");
  current_text.pop_back();  // the last line without its line end
  // Blanks at either end of a name are kept, not trimmed, and a list may mix LF with CR LF. The
  // name of exactly 20 characters stands at the upper limit.
  const struct {
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"N.Y. JETS\n", {"N.Y. JETS"}},
      {"N.Y. JETS", {"N.Y. JETS"}},
      {joined(classic, "\r\n"), classic},
      {current_text, current},
      // Line ends of both kinds, a byte order mark, and blanks, a comma and
      // 20 characters within a name.
      {"\xEF\xBB\xBF" "A\r\nB, C\nD\r\n", {"A", "B, C", "D"}},
      {" LEADING\nTRAILING \nTWENTY CHARACTERS 20\n", {" LEADING", "TRAILING ", "TWENTY CHARACTERS 20"}},
      {"Z\na\n", {"Z", "a"}},  // character order: upper case first
  };
  for (const auto& c : cases) {
    const ProTeamListRead read = read_pro_team_list(c.text);
    // The rule is printed with the text, so a good list that is refused shows the reason.
    EXPECT_EQ(read.line, 0) << c.text << read.rule;
    EXPECT_EQ(read.names, c.names) << c.text;
  }
}

TEST(ProTeamList, TheFirstLineThatBreaksARuleIsNamed) {
  std::string long_list = joined(testing::kCurrentProTeamNames, "\r\n") + "ZURICH ZEBRAS\r\n";
  const struct {
    std::string text;
    long line;
    const char* rule;
  } cases[] = {
      {"", 1, "the file is empty; it needs 1 to 32 names, one a line"},
      {"\xEF\xBB\xBF", 1, "the file is empty; it needs 1 to 32 names, one a line"},
      {long_list, 33, "more than 32 names"},
      {"A\nTWENTY-ONE CHARACTERS\n", 2, "a name longer than 20 characters"},
      {"A\nB\tC\n", 2, "a character that is not printable ASCII (byte 0x09)"},
      {"A\rB\n", 1, "a character that is not printable ASCII (byte 0x0D)"},
      {"A\nB\r", 2, "a character that is not printable ASCII (byte 0x0D)"},
      {"A\nB\x7F\n", 2, "a character that is not printable ASCII (byte 0x7F)"},
      {"A\nB\nCAF\xC3\xA9\n", 3, "a character that is not printable ASCII (byte 0xC3)"},
      {std::string("A\nB\0C\n", 6), 2, "a character that is not printable ASCII (byte 0x00)"},
      {"N.Y. JETS\nN.Y. GIANTS\n", 2, "comes before the name on line 1; the names must ascend in character order"},
      {"a\nZ\n", 2, "comes before the name on line 1; the names must ascend in character order"},
      {"A\nB\nB\n", 3, "the same name as line 2"},
      {"A\n\nB\n", 2, "an empty line; every line names one team"},
      {"\n", 1, "an empty line; every line names one team"},
      {"A\r\n\r\n", 2, "an empty line; every line names one team"},
      {"A\nTHE \"B\"\n", 2, "a double quote, which the player file cannot keep"},
  };
  for (const auto& c : cases) {
    const ProTeamListRead read = read_pro_team_list(c.text);
    EXPECT_EQ(read.line, c.line) << c.text;
    EXPECT_EQ(read.rule, c.rule) << c.text;
    // The names accepted before the bad line must be gone too: "A\nB\nB\n" gives no names at all,
    // not A and B, so a caller cannot use half a list by mistake.
    EXPECT_TRUE(read.names.empty()) << c.text;
  }
}

}  // namespace
}  // namespace ffl
