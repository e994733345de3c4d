#include "console/terminfo.h"

#include <gtest/gtest.h>

#include <string>

namespace ffl {
namespace {

const std::string kEsc = "\x1b";
const std::string kMouseOff = kEsc + "[?1000;1002;1003;1006l";
const std::string kHome = kEsc + "[0m" + kEsc + "[2J" + kEsc + "[H" + kEsc + "[?25h";

// What each terminal is sent on the way in and out, from the entries Debian's
// ncurses-base has: xterm's meta mode only where the entry has smm, the
// mouse off where it has kmous, the cursor shape put back with Se where it
// has Ss and Se, nothing of those where it lacks them.
TEST(TerminalModes, EnteringAndLeavingAsEachTerminalsEntryHasThem) {
  const struct {
    const char* term;
    std::string enter, save, leave;
    bool cursor_shapes;
  } cases[] = {
      {"xterm", kEsc + "[?1049h" + kEsc + "[22;0;0t" + kMouseOff + kEsc + "[?1036h", kEsc + "[?1036s",
       kHome + kEsc + "[2 q" + kEsc + "[?1036l" + kEsc + "[?1036r" + kEsc + "[?1049l" + kEsc + "[23;0;0t", true},
      {"tmux", kEsc + "[?1049h" + kMouseOff, "", kHome + kEsc + "[2 q" + kEsc + "[?1049l", true},
      {"screen", kEsc + "[?1049h" + kMouseOff, "", kHome + kEsc + "[?1049l", false},
      {"rxvt-unicode", kEsc + "[?1049h" + kMouseOff, "", kHome + kEsc + "[r" + kEsc + "[?1049l", false},
      {"linux", kMouseOff, "", kHome, false},
      {"vt100", "", "", kHome, false},
      // Unknown to terminfo: xterm's sequences.
      {"no-such-terminal", kEsc + "[?1049h" + kMouseOff + kEsc + "[?1036h", kEsc + "[?1036s",
       kHome + kEsc + "[2 q" + kEsc + "[?1036l" + kEsc + "[?1036r" + kEsc + "[?1049l", true},
  };
  for (const auto& c : cases) {
    const TerminalDescription d = describe_terminal(c.term);
    EXPECT_EQ(enter_sequence(d), c.enter) << c.term;
    EXPECT_EQ(save_modes(d), c.save) << c.term;
    EXPECT_EQ(leave_sequence(d), c.leave) << c.term;
    EXPECT_EQ(d.caps.cursor_shapes, c.cursor_shapes) << c.term;
    EXPECT_TRUE(d.caps.erase_keeps_foreground) << c.term;
  }
  // tmux's erase keeps the background only, also under a TERM of xterm's.
  EXPECT_FALSE(describe_terminal("xterm", true).caps.erase_keeps_foreground);
}

}  // namespace
}  // namespace ffl
