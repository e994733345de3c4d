#include "app/menu.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "errors/errors.h"
#include "screens/error_handlers.h"
#include "testing/harness.h"
#include "testing/report_fixture.h"

namespace ffl {
namespace {

using testing::at_columns;
using testing::Outcome;
using testing::Script;

void first(Session& s) { write_at(s.console.screen, 20, 1, "FIRST RAN"); }
// A code no handler knows: only the main handler shows its number.
void second(Session&) { fail(ErrorCode{99}); }

constexpr MenuRow kTwoRows[] = {{" FIRST", first, main_error_handler}, {"  SECOND ", second, print_menu_error_handler}};

// Two menus of two rows, one of each way of judging a choice.
constexpr Menu kRounding = {{2, 10, " SMALL MENU"}, kTwoRows, "  QUIT", true, 2, true, true};
constexpr Menu kExact = {{2, 20, "EXACT"}, kTwoRows, " BACK ", false, 3, false, false};

TEST(Menu, JudgesAChoiceByItsOwnRule) {
  const struct {
    float value;
    long rounding, exact;
  } cases[] = {
      {1, 1, 1},     {2, 2, 2},    {3, 3, 3},  // the exit row is 3
      {0.99f, 0, 0}, {0, 0, 0},    {-1, 0, 0},   {3.01f, 0, 0}, {4, 0, 0},
      {1.4f, 1, 0},  {1.5f, 2, 0}, {2.5f, 2, 0}, {2.6f, 3, 0},  // halves go to the even number
  };
  for (const auto& c : cases) {
    EXPECT_EQ(judge_choice(kRounding, c.value), c.rounding) << c.value;
    EXPECT_EQ(judge_choice(kExact, c.value), c.exact) << c.value;
  }
}

TEST(Menu, NumbersComeFromTheRowsPlaces) {
  EXPECT_EQ(numbered(3, "  QUIT"), "3.  QUIT");
  EXPECT_EQ(numbered(12, " X"), "12. X");
  EXPECT_EQ(range_warning(kRounding), "NUMBERS 1 TO 3 ONLY");
}

bool g_went_on = false;  // what the last run_menu returned

template <const Menu& kMenu>
void choose_once(Session& s) {
  g_went_on = run_menu(s, kMenu);
}

// One choice typed into each menu: the screen it was typed on, what the
// screen shows after it, and whether the menu goes on.
TEST(Menu, DrawsReadsAndRunsTheRowChosenUnderItsOwnHandler) {
  const struct {
    Operation once;
    const char* entry;
    int row, col;
    const char* after;  // at (row, col) once the choice is made
    bool went_on;
  } cases[] = {
      {choose_once<kRounding>, "1", 20, 1, "FIRST RAN", true},
      {choose_once<kRounding>, "2", 10, 10, "AN ERROR HAS OCCURED", true},
      {choose_once<kRounding>, "3", 20, 1, "         ", false},
      {choose_once<kRounding>, "7", 10, 10, "NUMBERS 1 TO 3 ONLY", true},
      {choose_once<kExact>, "1", 20, 1, "FIRST RAN", true},
      {choose_once<kExact>, "3", 20, 1, "         ", false},
      {choose_once<kExact>, "7", 11, 10, "                   ", true},
      {choose_once<kExact>, "1.5", 20, 1, "         ", true},
  };
  const std::map<int, std::string> rounding = {
      {2, at_columns({{10, " SMALL MENU"}})},
      {4, at_columns({{10, "1. FIRST"}})},
      {5, at_columns({{10, "2.  SECOND "}})},
      {6, at_columns({{10, "3.  QUIT"}})},
      {8, at_columns({{10, "ENTER SELECTION NUMBER: "}})},
  };
  const std::map<int, std::string> exact = {
      {2, at_columns({{20, "EXACT"}})},
      {4, at_columns({{10, "1. FIRST"}})},
      {5, at_columns({{10, "2.  SECOND "}})},
      {6, at_columns({{10, "3. BACK "}})},
      {9, at_columns({{10, "ENTER SELECTION NUMBER: "}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.once == choose_once<kRounding> ? "rounding " : "exact ") + c.entry);
    testing::TempFolder dir;
    Session session = testing::make_session(dir.path);
    g_went_on = !c.went_on;
    const Outcome out = testing::run_operation(session, c.once, Script().line(c.entry).key('x'));
    ASSERT_FALSE(out.waits.empty());
    testing::expect_screen(out.waits[0], c.once == choose_once<kRounding> ? rounding : exact);
    EXPECT_EQ(text_at(out.last, c.row, c.col, static_cast<int>(std::string(c.after).size())), c.after);
    EXPECT_EQ(g_went_on, c.went_on);
  }
}

}  // namespace
}  // namespace ffl
