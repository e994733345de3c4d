#include "screens/record_line.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/screen_rows.h"
#include "testing/screen_text.h"

namespace ffl {
namespace {

using testing::blanks;

TEST(RecordLine, FieldsStandAtTheirColumnsCutToTheirPlaces) {
  const struct {
    PlayerRecord player;
    std::string row8;
  } cases[] = {
      {{3, "QB", "QUARTERBACKS", "ATLANTA FALCONS", 0, 0, 0, 0, 0},
       blanks(5) + " 3 " + blanks(11) + "QB" + blanks(9) + "QUARTERBACKS" + blanks(9) + "ATLANTA FALCONS" + blanks(14)},
      {{12.5f, "WR", "RICE", "N.Y. JETS", 0, 0, 0, 0, 0},
       blanks(5) + " 12.5 " + blanks(8) + "WR" + blanks(9) + "RICE" + blanks(17) + "N.Y. JETS" + blanks(20)},
      // A name longer than its place leaves nothing of its tail after a short team.
      {{2, "WR", "MICHAEL IRVIN THE PLAYMAKER FROM MIAMI U", "N.Y. JETS", 0, 0, 0, 0, 0},
       blanks(5) + " 2 " + blanks(11) + "WR" + blanks(9) + "MICHAEL IRVIN THE PLA" + "N.Y. JETS" + blanks(20)},
      // Texts from a damaged file: each ends where the next field starts, the team at column 80.
      {{-1, "QUARTERBACKS", "X", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 0, 0, 0, 0, 0},
       blanks(5) + "-1 " + blanks(11) + "QUARTERBACK" + "X" + blanks(20) + "ABCDEFGHIJKLMNOPQRSTUVWXYZ012"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player.name);
    Screen s;
    clear_screen(s);
    write_record_header(s);
    write_record_line(s, c.player);
    EXPECT_EQ(row_text(s, 7), "   OWNER #    PLAYER CODE     PLAYER NAME               TEAM NAME" + blanks(15));
    EXPECT_EQ(row_text(s, 8), c.row8);
    EXPECT_EQ(row_text(s, 9), blanks(80));
  }
}

}  // namespace
}  // namespace ffl
