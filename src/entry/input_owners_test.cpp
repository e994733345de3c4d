/*
 * Runs input_team_owners with scripted keystrokes on an OWNERFBL file in a temporary folder, then
 * compares the screens captured at each wait and the bytes left in the file. A test first writes
 * the file (or leaves it out), then runs the operation, then reads the file back. The helper that
 * types a team and the one that builds its expected record use the same texts, so the two must be
 * changed together. Refused, damaged and failed cases check that the file is byte for byte what it
 * was.
 */
#include "entry/input_owners.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "testing/harness.h"

namespace ffl {
namespace {

using testing::Outcome;
using testing::Script;

// The record with team number 0 that closes the file; a new team is written in front of it.
const std::string kTerminator = "0,\"\",\"\",\"\",0\r\n";

// The file line of team n as the owner entry below types it.
std::string team_line(int n, int points = 0) {
  // team_line(1, 37) and team_line(1) differ only in the last field, 37 against 0. A newly typed
  // team starts with 0 points, hence the default.
  const std::string k = std::to_string(n);
  return k + ",\"OWNER " + k + "\",\"555-010" + k + "\",\"TEAM " + k + "\"," + std::to_string(points) + "\r\n";
}

// With a count of 0 this would be the closing record alone.
std::string teams_file(int count) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) bytes += team_line(n);
  return bytes + kTerminator;
}

// Types team n's three texts and the answer to "more".
Script& type_team(Script& s, int n, const char* more) {
  // Four lines answer the four prompts of one team; the number is computed and never typed.
  // Returning the script lets a caller add a further key.
  const std::string k = std::to_string(n);
  return s.line("OWNER " + k).line("555-010" + k).line("TEAM " + k).line(more);
}

// The session is given the address of `faults`, so a test can assign new faults later and the
// existing session meets them. Members are initialised in declaration order, so `dir` and `faults`
// must stay above `session`.
struct InputOwnersTest : ::testing::Test {
  testing::TempFolder dir;
  FileFaults faults;
  Session session = testing::make_session(dir.path, &faults);

  void put_owners(const std::string& bytes) { testing::write_file(dir / "OWNERFBL", bytes); }
  std::string owners_file() { return testing::read_file(dir / "OWNERFBL"); }
};

// Only the closing record is on file, so the loaded count is 0 and the first team gets number 0 +
// 1.
TEST_F(InputOwnersTest, FirstTeamAfterNewYear) {
  put_owners(kTerminator);
  Script script;
  const Outcome out = testing::run_operation(session, input_team_owners, script.lines({"SMITH", "555-1234", "RAIDERS", "N"}));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 4u);

  // waits[i] is the screen while answer i is awaited, so an answer is first seen in the wait after
  // it.
  const Screen& name = out.waits[0];
  EXPECT_EQ(text_at(name, 5, 1, 40), "   THIS IS FANTASY TEAM NUMBER:  1      ");
  EXPECT_EQ(text_at(name, 6, 4, 18), "ENTER OWNER NAME: ");
  // The prompt starts at column 4 and is 18 characters long, which leaves the cursor at 4 + 18 =
  // 22.
  EXPECT_EQ(name.col, 22);
  EXPECT_EQ(text_at(out.waits[1], 6, 4, 24), "ENTER OWNER NAME: SMITH ");
  EXPECT_EQ(text_at(out.waits[1], 7, 4, 26), "ENTER OWNER TELEPHONE #:  ");
  EXPECT_EQ(text_at(out.waits[2], 8, 1, 28), "   ENTER FANTASY TEAM NAME: ");
  EXPECT_EQ(text_at(out.waits[3], 10, 4, 33), "DO YOU WANT TO ENTER MORE  (Y/N) ");
  EXPECT_EQ(out.waits[3].col, 37);
  EXPECT_EQ(text_at(out.last, 10, 10, 16), "WRITING TO FILES");

  EXPECT_EQ(owners_file(), "1,\"SMITH\",\"555-1234\",\"RAIDERS\",0\r\n" + kTerminator);
}

// An unquoted comma ends the text, quotes keep it, and an empty text is accepted. Blanks before a
// text are dropped but those after it stay: "  555 " is stored as "555 ".
TEST_F(InputOwnersTest, TextsStopAtACommaUnlessQuoted) {
  put_owners(kTerminator);
  Script script;
  script.lines({"JONES, ED", "", "RAIDERS, OAKLAND", "Y"});
  script.lines({"\"JONES, ED\"", "  555 ", "\"RAIDERS, OAKLAND\"", "n"});
  testing::run_operation(session, input_team_owners, script);
  EXPECT_EQ(owners_file(),
            "1,\"JONES\",\"\",\"RAIDERS\",0\r\n"
            "2,\"JONES, ED\",\"555 \",\"RAIDERS, OAKLAND\",0\r\n" +
                kTerminator);
}

// Texts stand between double quotes in the file, so one typed inside a name is stored as an
// apostrophe.
TEST_F(InputOwnersTest, ADoubleQuoteInsideATextKeepsTheFileWellFormed) {
  put_owners(kTerminator);
  testing::run_operation(session, input_team_owners, Script().lines({"O\"BRIEN", "5", "T", "N"}));
  EXPECT_EQ(owners_file(), "1,\"O'BRIEN\",\"5\",\"T\",0\r\n" + kTerminator);
}

TEST_F(InputOwnersTest, OnlyNStopsAndTheFieldsAreBlankedBetweenTeams) {
  put_owners(kTerminator);
  Script script;
  type_team(script, 1, "y");
  type_team(script, 2, "Y");
  type_team(script, 3, "X");
  type_team(script, 4, "");
  type_team(script, 5, "n");
  const Outcome out = testing::run_operation(session, input_team_owners, script);
  EXPECT_EQ(owners_file(), teams_file(5));

  // Team 2's first prompt: a fresh number, every earlier answer gone.
  const Screen* second = testing::find_wait(out, 5, 4, "THIS IS FANTASY TEAM NUMBER:  2 ");
  // The ASSERT leaves the test before the pointer is used if no such wait was found.
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(text_at(*second, 6, 4, 30), "ENTER OWNER NAME:             ");
  EXPECT_EQ(text_at(*second, 7, 4, 40), "ENTER OWNER TELEPHONE #:" + std::string(16, ' '));
  EXPECT_EQ(text_at(*second, 8, 4, 40), "ENTER FANTASY TEAM NAME:" + std::string(16, ' '));
  EXPECT_EQ(row_text(*second, 10), std::string(80, ' '));
}

// Two teams on file make the new one number 3. Their points, a negative one included, must survive
// the load and the rewrite.
TEST_F(InputOwnersTest, NewTeamsFollowTheOnesOnFileWhosePointsStay) {
  put_owners(team_line(1, 37) + "2,\"B\",\"\",\"\",-3\r\n" + kTerminator);
  Script script;
  const Outcome out = testing::run_operation(session, input_team_owners, type_team(script, 3, "N"));
  EXPECT_EQ(text_at(out.waits[0], 5, 4, 32), "THIS IS FANTASY TEAM NUMBER:  3 ");
  EXPECT_EQ(owners_file(), team_line(1, 37) + "2,\"B\",\"\",\"\",-3\r\n" + team_line(3) + kTerminator);
}

// After N the loop breaks with `next` at 15, after Y it runs out of slots with `next` at 16. Both
// must write the same file, and four waits show that no team 16 is asked for.
TEST_F(InputOwnersTest, FourteenOnFileTakeOnlyTeamFifteen) {
  for (const char* answer : {"N", "Y"}) {
    put_owners(teams_file(14));
    Script script;
    const Outcome out = testing::run_operation(session, input_team_owners, type_team(script, 15, answer));
    EXPECT_FALSE(out.ran_out_of_keys) << answer;
    EXPECT_EQ(text_at(out.waits[0], 5, 4, 33), "THIS IS FANTASY TEAM NUMBER:  15 ");
    EXPECT_EQ(out.waits.size(), 4u);
    EXPECT_EQ(owners_file(), teams_file(15)) << answer;
  }
}

// The load reports the limit, so the operation returns after the notice and writes nothing.
TEST_F(InputOwnersTest, FifteenOnFileShowTheFileFullNotice) {
  const std::string full = teams_file(15);
  put_owners(full);
  const Outcome out = testing::run_operation(session, input_team_owners, Script().line("anything"));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 1u);
  EXPECT_EQ(row_text(out.waits[0], 10), "   FILE FULL UPDATE FILE ONLY" + std::string(51, ' '));
  EXPECT_EQ(text_at(out.waits[0], 11, 1, 25), "PRESS ENTER TO CONTINUE  ");
  EXPECT_EQ(out.waits[0].col, 25);
  EXPECT_EQ(owners_file(), full);
}

// Something after the terminator: the file is damaged, so the entry stops
// with its code before any save could cut that part off.
TEST_F(InputOwnersTest, ADamagedFileStopsTheEntryAndStaysAsItWas) {
  const std::string damaged = teams_file(3) + "4,\"HAND ADDED\",\"\",\"\",0\r\n";
  put_owners(damaged);
  const Outcome out = testing::run_operation(session, input_team_owners, Script().key('x'));
  EXPECT_FALSE(out.ran_out_of_keys);
  ASSERT_EQ(out.waits.size(), 1u);
  EXPECT_EQ(text_at(out.waits[0], 10, 10, 34), "THIS IS THE ERROR CODE NUMBER  63 ");
  EXPECT_EQ(owners_file(), damaged);
}

// Without a file none may be created. A file that ends inside a record gives code 62, unlike the
// 63 for data after the closing record.
TEST_F(InputOwnersTest, MissingOrDamagedFileChangesNothing) {
  Outcome out = testing::run_operation(session, input_team_owners, Script().key(' '));
  ASSERT_EQ(out.waits.size(), 1u);
  EXPECT_EQ(text_at(out.waits[0], 10, 10, 18), "THERE ARE NO FILES");
  EXPECT_EQ(text_at(out.waits[0], 13, 10, 25), "PRESS ANY KEY TO CONTINUE");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path));

  const std::string cut = team_line(1) + "2,\"CUT";
  put_owners(cut);
  out = testing::run_operation(session, input_team_owners, Script().key(' '));
  ASSERT_EQ(out.waits.size(), 1u);
  EXPECT_EQ(text_at(out.waits[0], 10, 10, 34), "THIS IS THE ERROR CODE NUMBER  62 ");
  EXPECT_EQ(owners_file(), cut);
}

TEST_F(InputOwnersTest, AFailedWriteLosesTheTypedTeamsButNotTheFile) {
  const struct {
    int error;
    const char* first_line;
  } cases[] = {{ENOSPC, "DISK IS FULL, YOU"}, {EROFS, "THE DISK IS WRITE PROTECTED"}, {EIO, "THE DISK DOOR IS OPEN"}};
  for (const auto& c : cases) {
    put_owners(teams_file(2));
    faults = FileFaults{.fail_at = 1, .error = c.error};
    Script script;
    // The extra key answers the error notice that follows the four entry waits.
    type_team(script, 3, "N").key(' ');
    const Outcome out = testing::run_operation(session, input_team_owners, script);
    EXPECT_FALSE(out.ran_out_of_keys);
    const std::string first = c.first_line;
    EXPECT_EQ(text_at(out.waits.back(), 10, 10, static_cast<int>(first.size())), first);
    EXPECT_EQ(owners_file(), teams_file(2));
    // One directory entry means the failed write left no second file beside OWNERFBL.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
  }
}

}  // namespace
}  // namespace ffl
