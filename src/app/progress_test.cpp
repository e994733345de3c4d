// The progress texts reach the terminal before the slow file work starts:
// each is sent even when the read or rewrite after it fails at once.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "app/menus.h"
#include "testing/harness.h"
#include "testing/player_records.h"

namespace ffl {
namespace {

using testing::Script;

struct ProgressCase {
  const char* what;
  long choice;
  const char* owners;   // OWNERFBL before the run, or nullptr for none
  const char* players;  // FBPLAYER before the run, or nullptr for none
  int fail_at;          // the rewrite step that fails, 0 for none
  std::vector<std::string_view> keys;
  int row, col;
  std::string_view text;
  std::string_view message;  // the handler's first line at row 10, column 10
};

const char kNoOwners[] = "0,\"\",\"\",\"\",0\r\n";

const ProgressCase kCases[] = {
    {"new year, before the first file", 1, nullptr, nullptr, 1, {"Y"}, 10, 15, "CREATING FILES FOR NEW YEAR", "DISK IS FULL, YOU "},
    {"team owners, before the rewrite", 2, kNoOwners, nullptr, 1, {"A", "B", "C", "N"}, 10, 10, "WRITING TO FILES", "DISK IS FULL, YOU "},
    {"team players, before the read", 3, nullptr, nullptr, 0, {}, 10, 25, "READING FILES", "THERE ARE NO FILES"},
    {"team players, before the rewrite", 3, nullptr, testing::kPlayerFileEnd, 1, {"1", "WR", "X", "1", "N"}, 10, 10,
     "SORTING BY TEAM AND WRITING TO FILES", "DISK IS FULL, YOU "},
};

TEST(Progress, TheTextIsSentBeforeTheFileWork) {
  for (const ProgressCase& c : kCases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder dir;
    if (c.owners != nullptr) dir.put("OWNERFBL", c.owners);
    if (c.players != nullptr) dir.put("FBPLAYER", c.players);
    FileFaults faults{c.fail_at, ENOSPC};
    Session session = testing::make_session(dir.path, &faults);
    Script script;
    for (std::string_view k : c.keys) script.line(k);
    const MenuRow& row = kMainMenu.rows[static_cast<std::size_t>(c.choice - 1)];
    const testing::Outcome out = testing::run_operation(session, row.operation, script.key('x'), row.handler);

    ASSERT_FALSE(out.shown.empty());
    const Screen& sent = out.shown.back();
    EXPECT_EQ(text_at(sent, c.row, c.col, static_cast<int>(c.text.size())), c.text);
    // The failure came after it: its message is what the run ended with.
    EXPECT_EQ(text_at(out.last, 10, 10, static_cast<int>(c.message.size())), c.message);
  }
}

}  // namespace
}  // namespace ffl
