// The program's own screens, frame by frame as a typist who waits for each
// one sees them, drawn into a terminal that applies the renderer's bytes.

#include <gtest/gtest.h>

#include <vector>

#include "console/render.h"
#include "testing/season_walk.h"
#include "testing/terminal_model.h"

namespace ffl {
namespace {

TEST(Frames, SeasonSetUpLeavesEveryScreenExactlyOnTheTerminal) {
  testing::TempFolder dir;
  const testing::SeasonWalk walk = testing::season_walk(3, 12);
  const std::vector<Screen> frames = testing::key_frames(dir.path, walk.script);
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

}  // namespace
}  // namespace ffl
