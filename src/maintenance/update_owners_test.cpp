#include "maintenance/update_owners.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "testing/harness.h"
#include "testing/screen_rows.h"

namespace ffl {
namespace {

using testing::blanks;
using testing::cells;
using testing::Outcome;
using testing::Script;

// Team number 0 marks the end of the list, so a file holding just this record counts as having no
// teams.
const std::string kTerminator = "0,\"\",\"\",\"\",0\r\n";
// Five teams whose season points must come back exactly as read.
const std::string kTeam1 = "1,\"ADAMS\",\"555-0101\",\"RAMS FANS\",37\r\n";
const std::string kTeam2 = "2,\"BAKER\",\"555-0102\",\"BEARS DEN\",-3\r\n";
// The comma inside the quotes must not split the field, and the empty telephone must come back as
// a pair of quotes.
const std::string kTeam3 = "3,\"CLARK\",\"\",\"CLARK, INC\",12.5\r\n";
const std::string kTeam4 = "4,\"DAVIS\",\"555-0104\",\"DAVIS DOGS\",0\r\n";
const std::string kTeam5 = "5,\"EVANS\",\"555-0105\",\"EVANS ELEVEN\",1250\r\n";
const std::string kFiveTeams = kTeam1 + kTeam2 + kTeam3 + kTeam4 + kTeam5 + kTerminator;

constexpr std::string_view kSearchPrompt = "FANTASY TEAM NUMBER TO SEARCH FOR ";
constexpr std::string_view kChangePrompt = "NUMBER TO CHANGE 1 TO 4 : ";

// A row holding `text` from column 5 and blanks elsewhere.
std::string dialogue_row(std::string_view text) { return cells({{5, text}}); }

// The prompt has 34 characters and starts in column 5, so the cursor waits in column 5 + 34 = 39.
// Comparing the whole row also proves that an earlier answer has been wiped from behind the
// prompt.
bool asks_search(const Screen& s) {
  return s.row == 2 && s.col == 39 && row_text(s, 2) == dialogue_row(kSearchPrompt);
}

// Here the prompt has 26 characters, which puts the cursor in column 31. Row 12 must be blank
// because the question for a new value appears there and has to be gone when the menu asks again.
bool asks_change(const Screen& s) {
  return s.row == 11 && s.col == 31 && row_text(s, 11) == dialogue_row(kChangePrompt) &&
         row_text(s, 12) == blanks(80);
}

struct UpdateOwnersTest : ::testing::Test {
  testing::TempFolder dir;
  FileFaults faults;
  // Declared after dir and faults because members are initialized in this order and the session is
  // built from both. It keeps the address of faults, so a test can arm a failure afterwards by
  // assigning to that member.
  Session session = testing::make_session(dir.path, &faults);

  void put_owners(const std::string& bytes) { testing::write_file(dir / "OWNERFBL", bytes); }
  std::string owners_file() { return testing::read_file(dir / "OWNERFBL"); }
  Outcome update(const Script& script) { return testing::run_operation(session, update_owner_file, script); }
};

TEST_F(UpdateOwnersTest, RecordAndChangeMenu) {
  put_owners(kFiveTeams);
  const Outcome out = update(Script().lines({"2", "4"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 2u);

  ASSERT_FALSE(out.shown.empty());
  EXPECT_EQ(row_text(out.shown.front(), 10), blanks(24) + "READING FILES" + blanks(43));

  const Screen& search = out.waits[0];
  EXPECT_TRUE(asks_search(search));
  EXPECT_EQ(search.cursor_top, 1);
  EXPECT_EQ(search.cursor_bottom, 31);
  for (int r : {1, 3, 4, 10}) EXPECT_EQ(row_text(search, r), blanks(80)) << r;

  const Screen& menu = out.waits[1];
  EXPECT_EQ(row_text(menu, 1), blanks(80));
  EXPECT_EQ(row_text(menu, 2), dialogue_row("FANTASY TEAM NUMBER TO SEARCH FOR 2"));
  // Two blanks come before the 2: the label ends with one, and the number format puts another in
  // the place of a minus sign.
  EXPECT_EQ(row_text(menu, 5), dialogue_row("NO CHANGE OWNER NUMBER  2 "));
  EXPECT_EQ(row_text(menu, 6), dialogue_row("1 CHANGE OWNER NAME    BAKER"));
  EXPECT_EQ(row_text(menu, 7), dialogue_row("2 CHANGE TELEPHONE NUMBER  555-0102"));
  EXPECT_EQ(row_text(menu, 8), dialogue_row("3 CHANGE TEAM NAME     BEARS DEN"));
  EXPECT_EQ(row_text(menu, 9), dialogue_row("4 NO MORE CHANGES"));
  EXPECT_TRUE(asks_change(menu));
  EXPECT_EQ(menu.cursor_top, 1);
  EXPECT_EQ(menu.cursor_bottom, 31);
  EXPECT_EQ(menu.at(6, 28).fg, kYellow);
  EXPECT_EQ(menu.at(6, 28).bg, kBlue);

  // Choice 4 at once: the same file, points and all.
  EXPECT_EQ(row_text(out.shown.back(), 10), blanks(9) + "WRITING TO FILES" + blanks(55));
  EXPECT_EQ(owners_file(), kFiveTeams);
}

// Refused answers bring the search question back, accepted ones lead to the change menu. 5.2 is
// refused although it would round to 5, so the upper limit applies to the number as typed; 0.5 and
// 0.99, above 0 but below 1, get the message about the range instead of the one about the record.
TEST_F(UpdateOwnersTest, SearchAnswers) {
  const struct {
    const char* typed;
    const char* row1;  // at column 5 when asked again
    const char* row4;
  } refused[] = {
      {"6", "NO RECORD FOUND", ""},     {"0", "NO RECORD FOUND", ""},  {"-3", "NO RECORD FOUND", ""},
      {"5.2", "NO RECORD FOUND", ""},   {"ABC", "NO RECORD FOUND", ""}, {"", "NO RECORD FOUND", ""},
      {"0.5", "", "NUMBERS 1 TO 20 ONLY"}, {"0.99", "", "NUMBERS 1 TO 20 ONLY"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed);
    put_owners(kFiveTeams);
    // The 1 and 4 after the tested answer finish the run, which gives three waits: the first
    // question, the repeated one and the menu of team 1.
    const Outcome out = update(Script().lines({c.typed, "1", "4"}));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 3u);
    const Screen& again = out.waits[1];
    EXPECT_TRUE(asks_search(again));
    EXPECT_EQ(row_text(again, 1), dialogue_row(c.row1));
    EXPECT_EQ(row_text(again, 4), dialogue_row(c.row4));
    EXPECT_EQ(row_text(out.waits[2], 5), dialogue_row("NO CHANGE OWNER NUMBER  1 "));
  }

  // Accepted fractions are rounded, with halves going to the even neighbour: 2.5 selects team 2,
  // 3.5 selects team 4 and 4.9 selects team 5.
  const struct {
    const char* typed;
    const char* team;  // the number shown on row 5
    const char* owner;
  } selected[] = {
      {"1", " 1 ", "ADAMS"}, {"2.5", " 2 ", "BAKER"}, {"3.5", " 4 ", "DAVIS"}, {"5", " 5 ", "EVANS"},
      {"4.9", " 5 ", "EVANS"}, {"1E0", " 1 ", "ADAMS"},
  };
  for (const auto& c : selected) {
    SCOPED_TRACE(c.typed);
    put_owners(kFiveTeams);
    const Outcome out = update(Script().lines({c.typed, "4"}));
    ASSERT_EQ(out.waits.size(), 2u);
    EXPECT_EQ(text_at(out.waits[1], 5, 5, 26), std::string("NO CHANGE OWNER NUMBER ") + c.team);
    EXPECT_EQ(text_at(out.waits[1], 6, 28, 5), c.owner);
  }
}

TEST_F(UpdateOwnersTest, MessagesStayUntilTheRecordIsShown) {
  put_owners(kFiveTeams);
  const Outcome out = update(Script().lines({"6", "0.5", "3", "4"}));
  ASSERT_EQ(out.waits.size(), 4u);
  // The number message comes after the clearing of "NO RECORD FOUND", which stays.
  EXPECT_EQ(row_text(out.waits[2], 1), dialogue_row("NO RECORD FOUND"));
  EXPECT_EQ(row_text(out.waits[2], 4), dialogue_row("NUMBERS 1 TO 20 ONLY"));
  // The record blanks rows 3 to 5 but not row 1.
  const Screen& menu = out.waits[3];
  EXPECT_EQ(row_text(menu, 1), dialogue_row("NO RECORD FOUND"));
  EXPECT_EQ(row_text(menu, 4), blanks(80));
  EXPECT_EQ(row_text(menu, 5), dialogue_row("NO CHANGE OWNER NUMBER  3 "));
  EXPECT_EQ(row_text(menu, 8), dialogue_row("3 CHANGE TEAM NAME     CLARK, INC"));
  EXPECT_EQ(owners_file(), kFiveTeams);
}

// After the search, the waits alternate between the menu at odd indexes and the question for a new
// value at even ones: waits[2] asks for the first name, and waits[3] is the menu showing it.
TEST_F(UpdateOwnersTest, ChangesReplaceEarlierAnswers) {
  put_owners(kFiveTeams);
  const Outcome out = update(Script()
                                 .lines({"2", "1", "ZEDEKIAH WORTHINGTONS", "1", "YOUNG"})
                                 .lines({"2", "\"555, EXT 9\"", "3", "", "4"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 10u);

  const Screen& name = out.waits[2];
  EXPECT_EQ(row_text(name, 11), dialogue_row("NUMBER TO CHANGE 1 TO 4 : 1"));
  EXPECT_EQ(row_text(name, 12), dialogue_row("ENTER NEW OWNER NAME : "));
  EXPECT_EQ(name.col, 28);

  EXPECT_EQ(row_text(out.waits[3], 6), dialogue_row("1 CHANGE OWNER NAME    ZEDEKIAH WORTHINGTONS"));
  EXPECT_TRUE(asks_change(out.waits[3]));
  // The second name replaces all of the first, also past 20 columns.
  EXPECT_EQ(row_text(out.waits[5], 6), dialogue_row("1 CHANGE OWNER NAME    YOUNG"));

  EXPECT_EQ(row_text(out.waits[6], 12), dialogue_row("ENTER NEW TELEPHONE NUMBER : "));
  // The typed quotes keep the comma in the text; without them the answer would end at 555.
  EXPECT_EQ(row_text(out.waits[7], 7), dialogue_row("2 CHANGE TELEPHONE NUMBER  555, EXT 9"));
  EXPECT_EQ(row_text(out.waits[8], 12), dialogue_row("ENTER NEW TEAM NAME : "));
  const Screen& last = out.waits[9];
  // An empty answer is taken as the new value and clears the name instead of leaving the old one.
  EXPECT_EQ(row_text(last, 8), dialogue_row("3 CHANGE TEAM NAME"));
  EXPECT_EQ(row_text(last, 6), dialogue_row("1 CHANGE OWNER NAME    YOUNG"));
  EXPECT_EQ(row_text(last, 5), dialogue_row("NO CHANGE OWNER NUMBER  2 "));

  EXPECT_EQ(owners_file(), kTeam1 + "2,\"YOUNG\",\"555, EXT 9\",\"\",-3\r\n" + kTeam3 + kTeam4 + kTeam5 + kTerminator);
}

TEST_F(UpdateOwnersTest, OtherChoicesAskAgain) {
  for (const char* typed : {"7", "0", "5", "1.5", "3.9", "-1", "ABC", ""}) {
    SCOPED_TRACE(typed);
    put_owners(kFiveTeams);
    const Outcome out = update(Script().lines({"4", typed, "4"}));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 3u);
    EXPECT_TRUE(asks_change(out.waits[2]));
    EXPECT_EQ(owners_file(), kFiveTeams);
  }
}

TEST_F(UpdateOwnersTest, FifteenTeamsAreAllReachable) {
  std::string full;
  for (int k = 1; k <= 15; ++k) {
    full += std::to_string(k) + ",\"O" + std::to_string(k) + "\",\"\",\"T\"," + std::to_string(10 * k) + "\r\n";
  }
  // The terminator after the fifteenth team is never read.
  for (const std::string& on_file : {full + kTerminator, full}) {
    for (int k = 1; k <= 15; ++k) {
      SCOPED_TRACE(k);
      put_owners(on_file);
      const std::string n = std::to_string(k);
      const Outcome out = update(Script().lines({n, "1", "NEW", "4"}));
      EXPECT_FALSE(out.ran_out_of_keys);
      ASSERT_EQ(out.waits.size(), 4u);
      EXPECT_EQ(text_at(out.waits[1], 5, 5, 27), "NO CHANGE OWNER NUMBER  " + n + " " + blanks(k < 10 ? 1 : 0));
      std::string expected;
      for (int j = 1; j <= 15; ++j) {
        expected += std::to_string(j) + ",\"" + (j == k ? std::string("NEW") : std::string("O").append(std::to_string(j))) + "\",\"\",\"T\"," +
                    std::to_string(10 * j) + "\r\n";
      }
      EXPECT_EQ(owners_file(), expected + kTerminator);
    }
  }
  put_owners(full + kTerminator);
  const Outcome out = update(Script().lines({"16", "15.2", "15", "4"}));
  ASSERT_EQ(out.waits.size(), 4u);
  for (int i : {1, 2}) EXPECT_TRUE(asks_search(out.waits[static_cast<std::size_t>(i)])) << i;
  EXPECT_EQ(text_at(out.waits[2], 1, 5, 15), "NO RECORD FOUND");
  EXPECT_EQ(text_at(out.waits[3], 5, 5, 27), "NO CHANGE OWNER NUMBER  15 ");
}

TEST_F(UpdateOwnersTest, NothingToUpdate) {
  const struct {
    const char* file;  // nullptr: no owner file
    const char* line1;
    const char* line2;
    int key_row;  // the line before the key wait
    const char* key_text;
  } cases[] = {
      {nullptr, "THERE ARE NO FILES", "PLEASE USE OPTION 1 IN MAIN MENU", 13, "PRESS ANY KEY TO CONTINUE"},
      {"0,\"\",\"\",\"\",0\r\n", "THERE ARE NO RECORDS", "PLEASE USE OPTION 2 IN MAIN MENU", 12,
       "HIT ANY KEY TO RETURN TO MAIN MENU "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line1);
    // Each case needs its own folder, since the first one depends on OWNERFBL being absent, and
    // its own counter starting from 0.
    testing::TempFolder folder;
    FileFaults counted;
    Session fresh = testing::make_session(folder.path, &counted);
    if (c.file != nullptr) testing::write_file(folder / "OWNERFBL", c.file);
    const Outcome out = testing::run_operation(fresh, update_owner_file, Script().key('k'));
    EXPECT_FALSE(out.ran_out_of_keys);
    ASSERT_EQ(out.waits.size(), 1u);
    const Screen& s = out.waits[0];
    EXPECT_EQ(row_text(s, 10), blanks(9) + c.line1 + blanks(71 - static_cast<int>(std::strlen(c.line1))));
    EXPECT_EQ(text_at(s, 11, 10, 32), c.line2);
    const std::string key_text = c.key_text;
    EXPECT_EQ(text_at(s, c.key_row, 10, static_cast<int>(key_text.size())), key_text);
    EXPECT_EQ(counted.steps, 0);  // nothing written
    EXPECT_EQ(folder.names().size(), c.file != nullptr ? 1u : 0u);
  }
}

// The first file step fails with ENOSPC after a name has been changed in memory. The fifth wait is
// the notice, and the single key after the four lines answers it.
TEST_F(UpdateOwnersTest, FailedWriteKeepsTheOldFile) {
  put_owners(kFiveTeams);
  faults = FileFaults{.fail_at = 1, .error = ENOSPC};
  const Outcome out = update(Script().lines({"1", "1", "LOST", "4"}).key('k'));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 5u);
  EXPECT_EQ(text_at(out.waits[4], 10, 10, 18), "DISK IS FULL, YOU ");
  EXPECT_EQ(owners_file(), kFiveTeams);
  // Just OWNERFBL is left, so no partly written file stays behind.
  EXPECT_EQ(dir.names().size(), 1u);
}

}  // namespace
}  // namespace ffl
