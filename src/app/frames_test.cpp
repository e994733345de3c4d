// The program's own screens, frame by frame as a typist who waits for each
// one sees them, drawn into a terminal that applies the renderer's bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus.h"
#include "app/shell.h"
#include "console/render.h"
#include "testing/season_walk.h"
#include "testing/terminal_model.h"

namespace ffl {
namespace {

constexpr int kTeams = 3;
constexpr int kPlayers = 12;

TEST(Frames, NamedKeysOfTheSetUpLeadWhereTheirNamesSay) {
  testing::TempFolder dir;
  const testing::SeasonWalk walk = testing::season_walk(kTeams, kPlayers, exit_number(kMainMenu));
  const std::vector<Screen> frames = testing::key_frames(ffl::run_program, dir.path, walk.script);
  ASSERT_EQ(frames.size(), walk.script.keys.size());

  // The keys the benchmark names lead where their names say.
  const auto after = [&](std::size_t key) { return frames.at(key + 1); };
  EXPECT_EQ(text_at(after(walk.welcome_to_menu), 2, 10, 10), " MAIN MENU");
  EXPECT_EQ(text_at(after(walk.menu_to_owners), 6, 4, 18), "ENTER OWNER NAME: ");
  EXPECT_EQ(text_at(after(walk.menu_to_players), 15, 1, 25), "ENTER TEAM OWNER NUMBER: ");
  EXPECT_EQ(text_at(after(walk.next_player), 5, 1, 12), "RECORD #  2 ");
  EXPECT_EQ(text_at(after(walk.escape), 6, 4, 28), "ENTER OWNER NAME:           ");
  EXPECT_EQ(text_at(after(walk.typed), 6, 22, 2), "X ");
  EXPECT_EQ(text_at(after(walk.backspace), 6, 22, 2), "  ");
}

// A text some frame of a walk must show, so that the walk is known to have
// gone where it was meant to.
struct Landmark {
  int row, col;
  std::string text;
};

// A script of the whole program from its welcome screen, typed after
// `before` (whose frames are not looked at) in the same folder.
struct Walk {
  const char* name;
  testing::Script before;
  testing::Script script;
  std::vector<Landmark> landmarks;
};

std::vector<Walk> walks() {
  const testing::Script set_up = testing::season_walk(kTeams, kPlayers, exit_number(kMainMenu)).script;
  return {
      {"set-up", {}, set_up,
       {{10, 10, "ALL OLD TEAM FILES WILL BE LOST"}, {6, 4, "ENTER OWNER NAME: "}, {5, 1, "RECORD #  12 "}}},
      {"week and updates", set_up, testing::season_week(kPlayers, exit_number(kMainMenu)),
       {
           {10, 1, "PLEASE ENTER DATE OF GAME STATS BEING ENTERED :"},
           {19, 1, "  RUSH    PASS    TDS    FMBLS        TOTALS"},
           {19, 1, "  RUSH    REC     TDS    FMBLS       TOTALS"},
           {18, 47, "DEFENSE GRAND TOTALS"},
           {18, 47, "KICKING GRAND TOTALS"},
           {20, 5, "ENTER NEXT PLAYERS STATS (Y/N)? "},
           {9, 5, "4 NO MORE CHANGES"},
           {6, 5, "1 CHANGE OWNER NAME    NEW OWNER"},
           {17, 5, "5 NO MORE CHANGES"},
           {15, 1, "ENTER PLAYER TEAM NUMBER: "},
           {2, 34, "OWNER TOTALS"},
       }},
  };
}

bool shown(const std::vector<Screen>& frames, const Landmark& mark) {
  for (const Screen& s : frames) {
    if (text_at(s, mark.row, mark.col, static_cast<int>(mark.text.size())) == mark.text) return true;
  }
  return false;
}

TEST(Frames, EveryScreenOfTheRealProgramLandsExactlyOnTheTerminal) {
  for (const Walk& walk : walks()) {
    SCOPED_TRACE(walk.name);
    testing::TempFolder dir;
    if (!walk.before.keys.empty()) {
      ASSERT_FALSE(testing::run_scripted(ffl::run_program, dir.path, walk.before).ran_out_of_keys);
    }
    const std::vector<Screen> frames = testing::key_frames(ffl::run_program, dir.path, walk.script);
    // One frame before every key, and the program ended on the last one.
    ASSERT_EQ(frames.size(), walk.script.keys.size());
    for (const Landmark& mark : walk.landmarks) {
      EXPECT_TRUE(shown(frames, mark)) << mark.text << " at " << mark.row << ", " << mark.col;
    }

    struct Size {
      int rows, cols;
    };
    for (const Size size : {Size{kRows, kCols}, Size{27, 90}}) {
      testing::TerminalModel term = testing::make_terminal(size.rows, size.cols);
      Display display;
      display.fits_exactly = size.rows == kRows && size.cols == kCols;
      for (std::size_t i = 0; i < frames.size(); ++i) {
        testing::apply(term, render(display, frames[i]));
        ASSERT_EQ(testing::difference(term, frames[i]), "") << size.cols << " x " << size.rows << ", frame " << i;
      }
    }
  }
}

}  // namespace
}  // namespace ffl
