// The program in a real xterm as it comes, typed at through the X server:
// Alt with a letter types nothing, the pointer is no key, a terminal that
// sends Latin-1 is read so, and every way out leaves the terminal's modes as
// they were before, by the terminal's own answers.

#include <gtest/gtest.h>
#include <signal.h>

#include <ostream>
#include <string>
#include <vector>

#include "testing/xterm_program.h"

namespace ffl {
namespace {

using namespace ffl::testing;

const std::string kNoOwners = "0,\"\",\"\",\"\",0\r\n";

// Alt's mode as xterm answers it: 2 is reset, as it comes; 1 is set.
const std::string kMetaReset = "^[[?1036;2$y";
const std::string kMetaSet = "^[[?1036;1$y";

class Xterm : public XtermProgram {
 protected:
  // One team typed into INPUT TEAM OWNERS, whose file is empty, its name
  // by `type_name`, then the program ended with 9: the keys go ahead of the
  // screens, which take them in order.
  template <typename TypeName>
  void add_team_and_end(TypeName type_name) {
    type("x2");
    keys("Return");
    type_name();
    for (const char* answer : {"555-0101", "BEARS", "N", "9"}) {
      keys("Return");
      type(answer);
    }
    keys("Return");
  }
};

TEST_F(Xterm, AltWithALetterTypesNothing) {
  write_file(folder / "OWNERFBL", kNoOwners);
  ASSERT_NO_FATAL_FAILURE(start(""));
  add_team_and_end([this] {
    type("BOB");
    keys("alt+b alt+f alt+x");
  });
  ASSERT_TRUE(wait_until([&] { return ended(); }));
  EXPECT_EQ(exit_status(), 0);
  EXPECT_EQ(read_if_present(folder / "OWNERFBL"), "1,\"BOB\",\"555-0101\",\"BEARS\",0\r\n" + kNoOwners);
  EXPECT_EQ(state("after").meta, kMetaReset);
}

// Started in the C locale, xterm sends Latin-1: é is the byte E9, and Alt
// with a letter the letter with its eighth bit set, unless Esc is asked for.
TEST_F(Xterm, LatinOneFromTheCLocaleIsReadAsLetters) {
  write_file(folder / "OWNERFBL", kNoOwners);
  ASSERT_NO_FATAL_FAILURE(start("", "C"));
  add_team_and_end([this] {
    type("Jos\xc3\xa9");
    keys("alt+b");
    type(" M\xc3\xbcller");
  });
  ASSERT_TRUE(wait_until([&] { return ended(); }));
  EXPECT_EQ(exit_status(), 0);
  EXPECT_EQ(read_if_present(folder / "OWNERFBL"), "1,\"Jose Muller\",\"555-0101\",\"BEARS\",0\r\n" + kNoOwners);
}

// Mode 1003 left on by an earlier program: every move of the pointer would
// be a report. The welcome screen waits for a key all the same, and the
// mouse modes are off when the program has ended.
TEST_F(Xterm, MovingThePointerDoesNotPassTheWelcomeScreen) {
  ASSERT_NO_FATAL_FAILURE(start("\\033[?1003h"));
  EXPECT_EQ(state("before").motion, "^[[?1003;1$y");
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(x("mousemove --sync --window " + window + " " + std::to_string(40 + 30 * i) + " " +
                std::to_string(30 + 20 * i))
                  .status,
              0);
  }
  // A key the welcome screen takes, then Enter at the menu, which only
  // draws it again: the program waits on. Had the pointer gone past the
  // welcome screen, 9 and Enter would have ended it.
  const pid_t pid = program_pid();
  const long before = bytes_read(pid);
  type("9");
  keys("Return");
  ASSERT_TRUE(wait_until([&] { return has_ended(pid) || (bytes_read(pid) >= before + 2 && program_waits()); }));
  EXPECT_FALSE(has_ended(pid));
  type("9");
  keys("Return");
  ASSERT_TRUE(wait_until([&] { return ended(); }));
  EXPECT_EQ(exit_status(), 0);
  EXPECT_EQ(state("after").motion, "^[[?1003;2$y");
  EXPECT_EQ(state("after").mouse, "^[[?1000;2$y");
}

enum class Way { kEnd, kCtrlC, kTerm, kHangUp, kCtrlZ };

struct WayOut {
  const char* name;
  Way way;
  const char* prepare;  // Alt's mode as the user had it
  int status;  // the program's exit status as the shell has it
};

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

class XtermWayOut : public XtermProgram, public ::testing::WithParamInterface<WayOut> {};

// Before and after, the terminal answers the same: Alt's mode as it was
// (whether reset, as xterm comes, or set), the mouse off, the normal screen,
// the cursor shown in the shape the terminal had. The program has put the
// menu on the screen and waits for a key when it is ended.
TEST_P(XtermWayOut, LeavesTheTerminalAsItWas) {
  const WayOut& w = GetParam();
  ASSERT_NO_FATAL_FAILURE(start(w.prepare));
  const TerminalAnswers before = state("before");
  EXPECT_EQ(before.meta, std::string(w.prepare).empty() ? kMetaReset : kMetaSet);
  const pid_t pid = program_pid();
  const long read_before = bytes_read(pid);
  type("x");
  ASSERT_TRUE(wait_until([&] { return bytes_read(pid) > read_before && program_waits(); }));
  switch (w.way) {
    case Way::kEnd:
      type("9");
      keys("Return");
      break;
    case Way::kCtrlC:
      keys("ctrl+c");
      break;
    case Way::kTerm:
      kill(pid, SIGTERM);
      break;
    case Way::kHangUp:
      kill(pid, SIGHUP);
      break;
    case Way::kCtrlZ:
      keys("ctrl+z");
      // Stopped, the shell has the terminal as it was; after fg the program
      // takes it again, and 9 ends it.
      ASSERT_TRUE(wait_until([&] { return fs::exists(base / "stopped") && program_waits(); }));
      type("9");
      keys("Return");
      break;
  }
  ASSERT_TRUE(wait_until([&] { return ended(); }));
  EXPECT_EQ(exit_status(), w.status);
  std::vector<TerminalAnswers> seen = {state("after")};
  if (w.way == Way::kCtrlZ) seen.push_back(state("stopped"));
  for (const TerminalAnswers& s : seen) {
    EXPECT_EQ(s.meta, before.meta);
    EXPECT_EQ(s.mouse, "^[[?1000;2$y");
    EXPECT_EQ(s.motion, "^[[?1003;2$y");
    EXPECT_EQ(s.alternate, "^[[?1049;2$y");
    EXPECT_EQ(s.cursor, "^[[?25;1$y");
    // xterm as it comes has a steady block.
    EXPECT_EQ(s.shape, "^[P1$r2 q^[\\");
    EXPECT_EQ(s.shape, before.shape);
  }
}

const WayOut kWaysOut[] = {
    {"Choice9", Way::kEnd, "", 0},
    {"Choice9AfterAltsModeWasSet", Way::kEnd, "\\033[?1036h", 0},
    {"CtrlC", Way::kCtrlC, "", 128 + SIGINT},
    {"Sigterm", Way::kTerm, "\\033[?1036h", 128 + SIGTERM},
    {"Sighup", Way::kHangUp, "", 128 + SIGHUP},
    {"CtrlZThenFgAnd9", Way::kCtrlZ, "", 0},
};

INSTANTIATE_TEST_SUITE_P(Ways, XtermWayOut, ::testing::ValuesIn(kWaysOut),
                         [](const ::testing::TestParamInfo<WayOut>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ffl
