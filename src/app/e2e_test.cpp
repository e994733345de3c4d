// The real program in a real terminal: tmux runs it at 80 x 25, types keys
// and reads the screen back. Every wait polls with a generous limit, so a
// loaded machine makes the tests slower, not flaky.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "storage/journal.h"
#include "testing/pro_team_names.h"
#include "testing/tmux_program.h"

namespace {

using namespace ffl::testing;
using Program = TmuxProgram;

// How long `line(" --version")` takes: the same shell, timeout and program
// start-up (slow under the sanitizers and on a loaded machine), but a program
// that prints one line and ends without reading anything.
template <typename Line>
Clock::duration time_to_start(const Line& line) {
  const auto begun = Clock::now();
  run(line(" --version"));
  return Clock::now() - begun;
}

// Runs `line("")` and checks that it ends with status 0 without waiting: at
// most a second more than the start-up alone, measured before and after.
template <typename Line>
void ends_without_waiting(const Line& line) {
  const auto start_up = time_to_start(line);
  const auto begun = Clock::now();
  const Result r = run(line(""));
  const auto took = Clock::now() - begun;
  EXPECT_EQ(r.status, 0);
  EXPECT_LT(took, std::max(start_up, time_to_start(line)) + 1s);
}

// ANSI colour numbers as tmux reports them.
constexpr int kYellow = 93;
constexpr int kLightRed = 91;
constexpr int kBlueBg = 44;

TEST_F(Program, WelcomeScreenShowsItsTextsInYellowOnBlue) {
  start("exec " + quote(kBinary));
  Pane p;
  ASSERT_TRUE(wait_for_text("PRESS ANY KEY TO CONTINUE", &p));
  struct Text {
    int row, col;
    std::string text;
  };
  const Text texts[] = {
      {7, 35, "WELCOME TO "},
      {8, 25, "VORLANE'S FANTASY FOOTBALL LEAGUE"},
      {20, 30, "VERSION 2.0"},
      {22, 28, "PRESS ANY KEY TO CONTINUE"},
  };
  for (const Text& t : texts) {
    EXPECT_EQ(p.text(t.row, t.col, static_cast<int>(t.text.size())), t.text) << "row " << t.row;
    for (int i = 0; i < static_cast<int>(t.text.size()); ++i) {
      const Colour c = p.colour(t.row, t.col + i);
      EXPECT_EQ(c.fg, kYellow) << "row " << t.row << " col " << t.col + i;
      EXPECT_EQ(c.bg, kBlueBg) << "row " << t.row << " col " << t.col + i;
    }
  }
  // The screen was cleared before the colours were set: only the texts are
  // blue, the cells around them in the terminal's own colours. tmux reports
  // an erased cell's colours only where text follows it on its row.
  for (const auto& [row, col] : {std::pair{7, 34}, std::pair{8, 1}, std::pair{22, 27}}) {
    EXPECT_EQ(p.colour(row, col).fg, -1) << "row " << row << " col " << col;
    EXPECT_EQ(p.colour(row, col).bg, -1) << "row " << row << " col " << col;
  }
  EXPECT_NE(p.colour(1, 1).bg, kBlueBg);
  EXPECT_NE(p.colour(25, 80).bg, kBlueBg);
}

TEST_F(Program, AnyKeyLeadsToTheMainMenu) {
  start("exec " + quote(kBinary));
  ASSERT_TRUE(wait_for_text("PRESS ANY KEY TO CONTINUE"));
  type("q");
  Pane p;
  ASSERT_TRUE(wait_for_menu(&p));
  // The rows' texts are pinned in the program's own screen test; here the
  // terminal shows them numbered from 1 at column 10 of row 4 on, the exit
  // row last, and nothing else on their rows but blanks.
  const std::string end = p.end_choice();
  ASSERT_FALSE(end.empty());
  const int last_row = 3 + std::stoi(end);
  for (int row = 4; row <= last_row; ++row) {
    const std::string number = std::to_string(row - 3) + ".";
    EXPECT_EQ(p.text(row, 1, 9), std::string(9, ' ')) << "row " << row;
    EXPECT_EQ(p.text(row, 10, static_cast<int>(number.size())), number) << "row " << row;
  }
  EXPECT_EQ(p.trimmed(last_row), std::string(9, ' ') + end + ".  END");
  EXPECT_EQ(p.trimmed(2), "          MAIN MENU");
  EXPECT_EQ(p.colour(2, 11).fg, kYellow);
  const int entry = p.entry_row();
  EXPECT_EQ(entry, last_row + 2);
  EXPECT_EQ(p.text(entry, 10, 24), "ENTER SELECTION NUMBER: ");
  for (int col = 10; col < 33; ++col) {
    EXPECT_EQ(p.colour(entry, col).fg, kLightRed) << "col " << col;
    EXPECT_EQ(p.colour(entry, col).bg, kBlueBg) << "col " << col;
  }
  // The first clearing of the menu turns the whole screen blue. tmux reports
  // the colours of an erased cell only where text follows it on its row.
  EXPECT_EQ(p.colour(2, 1).bg, kBlueBg);
  EXPECT_EQ(p.colour(last_row, 9).bg, kBlueBg);
  EXPECT_EQ(p.colour(entry, 1).bg, kBlueBg);
}

TEST_F(Program, RefusedEntriesRedrawTheMenuAndTheExitRowEndsWithStatusZero) {
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  const std::string end = end_choice();
  const std::string refused[] = {"0", "X3", std::to_string(std::stoi(end) + 1), "-1", end + ".4", ""};
  for (const std::string& entry : refused) {
    const std::string shown = "ENTER SELECTION NUMBER: " + entry;
    type(entry);
    const auto typed = [&](const Pane& p) {
      return p.entry_row() > 0 && p.text(p.entry_row(), 10, static_cast<int>(shown.size())) == shown;
    };
    ASSERT_TRUE(wait_for(typed)) << entry;
    key("Enter");
    // Without a key wait the message is gone with the next clearing.
    if (!entry.empty()) {
      Pane p;
      ASSERT_TRUE(wait_for_menu(&p)) << entry;
      EXPECT_EQ(p.trimmed(p.entry_row() + 2), "") << entry;
      EXPECT_FALSE(p.shows("NUMBERS 1 TO " + end + " ONLY")) << entry;
    }
  }
  type(end);
  key("Enter");
  ASSERT_TRUE(wait_for_text("EXIT=0"));
  EXPECT_TRUE(folder_is_empty());
}

TEST_F(Program, TheExitRowLeavesTheTerminalAsItWas) {
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  type(end_choice());
  key("Enter");
  Pane p;
  ASSERT_TRUE(wait_for_text("MODES=", &p));
  EXPECT_EQ(p.trimmed(1), "BEFORE");
  EXPECT_EQ(p.trimmed(2), "EXIT=0");
  EXPECT_EQ(p.trimmed(3), "MODES=5");  // line editing, echo and CR translation are back
  EXPECT_FALSE(p.shows("MAIN MENU"));
  EXPECT_FALSE(p.shows("WELCOME"));
  EXPECT_EQ(pane_format("#{alternate_on}"), "0");
  EXPECT_EQ(pane_format("#{cursor_flag}"), "1");
  EXPECT_TRUE(folder_is_empty());
}

TEST_F(Program, ClosedInputEndsAtOnceWritingNothing) {
  // Outside a terminal: the welcome key, then the menu finds no more input.
  const auto line = [&](const std::string& args) {
    return "cd " + quote(folder.string()) + " && printf x | timeout 10 " + quote(kBinary) + args +
           " >/dev/null";
  };
  ends_without_waiting(line);
  EXPECT_TRUE(folder_is_empty());

  // On a terminal screen: the terminal comes back as it was.
  start_wrapped("printf x | ");
  Pane p;
  ASSERT_TRUE(wait_for_text("MODES=", &p));
  EXPECT_EQ(p.trimmed(1), "BEFORE");
  EXPECT_EQ(p.trimmed(2), "EXIT=0");
  EXPECT_FALSE(p.shows("MAIN MENU"));
  EXPECT_EQ(pane_format("#{alternate_on}"), "0");
  EXPECT_TRUE(folder_is_empty());
}

// A small season: every data file and an earlier printout.
const std::pair<const char*, const char*> kSmallSeason[] = {
    {"OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n0,\"\",\"\",\"\",0\r\n"},
    {"FBPLAYER", "1,\"QB\",\"AIKMAN\",\"DALLAS COWBOYS\"\r\n10,200,2,1,227\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n"},
    {"FBSTATS.TMP", "1,\"QB\",\"AIKMAN\",\"DALLAS COWBOYS\"\r\n0,50,0,0,50\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n"},
    {"DAYFBTOT.TMP", "\"OCT 1\"\r\n1,\"ANN\",\"BEARS\",50\r\n0,\"\",\"\",0\r\n"},
    {"PRINTER.TXT", "AN EARLIER PRINTOUT\n"},
};

TEST_F(Program, ASecondCopyInTheSameFolderTouchesNothing) {
  for (const auto& [name, bytes] : kSmallSeason) write_file(folder / name, bytes);
  start_wrapped();
  ASSERT_TRUE(wait_for_text("PRESS ANY KEY TO CONTINUE"));
  // Typed into the second copy: a new year, which would empty the league.
  const Result r = run("cd " + quote(folder.string()) + " && printf 'x1\\nY\\n' | timeout 10 " +
                       quote(kBinary) + " 2>&1 >/dev/null");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("already open in another window"), std::string::npos) << r.out;
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    ++files;
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
  }
  EXPECT_EQ(files, std::size(kSmallSeason)) << "a file was added";
  for (const auto& [name, bytes] : kSmallSeason) EXPECT_EQ(read_if_present(folder / name), bytes) << name;
  // The first copy goes on as before.
  type("x");
  EXPECT_TRUE(wait_for_menu());
}

// The lock goes with the process, even one killed without a chance to let go.
TEST_F(Program, ACopyKilledOutrightLeavesTheFolderFreeForTheNext) {
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  const pid_t pid = program_pid();
  ASSERT_EQ(kill(pid, SIGKILL), 0);
  ASSERT_TRUE(wait_for_text("EXIT=" + std::to_string(128 + SIGKILL)));
  const Result r = run("cd " + quote(folder.string()) + " && printf x | timeout 10 " + quote(kBinary) +
                       " 2>&1 >/dev/null");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
}

// Inside an operation the typed work is lost: not a silent success.
TEST_F(Program, InputEndingInsideAnOperationIsStatusOne) {
  write_file(folder / "OWNERFBL", "0,\"\",\"\",\"\",0\r\n");
  const Result r = run("cd " + quote(folder.string()) + " && printf 'x2\\nSMITH\\n' | timeout 10 " +
                       quote(kBinary) + " 2>&1 >/dev/null");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("input ended before the operation was finished"), std::string::npos) << r.out;
  EXPECT_EQ(read_if_present(folder / "OWNERFBL"), "0,\"\",\"\",\"\",0\r\n");
}

// A script's keys are UTF-8 in any locale: only a terminal sends the
// locale's character set (the C locale's, Latin-1, would make the two bytes
// of u with diaeresis two letters).
TEST_F(Program, PipedKeysAreUtf8InTheCLocaleToo) {
  write_file(folder / "OWNERFBL", "0,\"\",\"\",\"\",0\r\n");
  const Result r = run("cd " + quote(folder.string()) + " && printf 'x2\\nM\\303\\274LLER\\n555\\nBEARS\\nN\\n9\\n' | " +
                       "LC_ALL=C timeout 10 " + quote(kBinary) + " 2>&1 >/dev/null");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(read_if_present(folder / "OWNERFBL"), "1,\"MuLLER\",\"555\",\"BEARS\",0\r\n0,\"\",\"\",\"\",0\r\n");
}

// NEW YEAR has saved before its last key wait: input ending there loses nothing.
TEST_F(Program, InputEndingAfterNewYearHasSavedIsStatusZero) {
  const Result r = run("cd " + quote(folder.string()) + " && printf 'x1\\nY\\n' | timeout 10 " + quote(kBinary) +
                       " 2>&1 >/dev/null");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("nothing was lost"), std::string::npos) << r.out;
  EXPECT_EQ(read_if_present(folder / "OWNERFBL"), "0,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(read_if_present(folder / "FBPLAYER"), "0,\"\",\"\",\"\",0,0,0,0,0\r\n");
}

// A save cut off after its commit is completed when the program starts, one
// cut off before it is undone, before anything is read.
TEST_F(Program, TheStartUpCompletesOrUndoesASaveThatWasCutOff) {
  for (const bool committed : {true, false}) {
    SCOPED_TRACE(committed ? "committed" : "not committed");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    write_file(folder / "OWNERFBL", "0,\"\",\"\",\"\",0\r\n");
    const std::string staged = "1,\"ANN\",\"\",\"BEARS\",0\r\n0,\"\",\"\",\"\",0\r\n";
    write_file(folder / "OWNERFBL.NEW", staged);
    write_file(folder / "FBPLAYER.NEW", "half");
    if (committed) {
      const ffl::Rename renames[] = {{"OWNERFBL.NEW", "OWNERFBL", ffl::fingerprint_of(staged)}};
      write_file(folder / "SAVING.JNL", ffl::encode_journal(renames));
    }
    const Result r = run("cd " + quote(folder.string()) + " && printf '' | timeout 10 " + quote(kBinary) +
                         " 2>&1 >/dev/null");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_if_present(folder / "OWNERFBL"), committed ? "1,\"ANN\",\"\",\"BEARS\",0\r\n0,\"\",\"\",\"\",0\r\n"
                                                             : "0,\"\",\"\",\"\",0\r\n");
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.insert(entry.path().filename());
    EXPECT_EQ(left, std::set<std::string>{"OWNERFBL"});
  }
}

TEST_F(Program, FailingOutputEndsTheProgramInsteadOfWaiting) {
  // The keyboard stays open but sends nothing; only the screen output cannot
  // be written.
  const auto line = [&](const std::string& args) {
    const std::string script = "exec 3< <(sleep 20 2>/dev/null); keyboard=$!; timeout 10 " +
                               quote(kBinary) + args +
                               " <&3 >/dev/full; status=$?; kill $keyboard; exit $status";
    return "cd " + quote(folder.string()) + " && bash -c " + quote(script);
  };
  ends_without_waiting(line);
  EXPECT_TRUE(folder_is_empty());
}

TEST_F(Program, KeysFromATerminalButTheScreenIntoAFileIsRefused) {
  start_wrapped("", " > screen.out");
  Pane p;
  ASSERT_TRUE(wait_for_text("MODES=", &p));
  EXPECT_EQ(p.trimmed(2),
            "ffleague: standard output is not a terminal; run ffleague in a terminal window");
  EXPECT_EQ(p.trimmed(3), "EXIT=2");
  EXPECT_EQ(p.trimmed(4), "MODES=5");
  EXPECT_EQ(read_if_present(folder / "screen.out"), "");
}

TEST_F(Program, LineEntryEditingKeys) {
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  const std::string end = end_choice();
  const auto entry_is = [this](const std::string& typed) {
    return wait_for([&](const Pane& p) {
      return p.entry_row() > 0 && p.trimmed(p.entry_row()) == kEmptyEntryRow + (typed.empty() ? "" : " " + typed);
    });
  };
  struct Step {
    const char* key;      // a tmux key name, or nullptr to type `text`
    const char* text;
    const char* shown;    // the entry afterwards
  };
  const Step steps[] = {
      {nullptr, "123", "123"},
      {"Left", nullptr, "12"},
      {"Up", nullptr, "12"},
      {"Right", nullptr, "12"},
      {"F5", nullptr, "12"},
      {"Home", nullptr, "12"},
      {nullptr, "\xc3\xa9", "12e"},  // e acute is typed as its plain letter
      {nullptr, "\xe2\x82\xac", "12e"},  // the euro sign is no letter: ignored
      {"BSpace", nullptr, "12"},
      {"BSpace", nullptr, "1"},
      {nullptr, "45", "145"},
      {"Escape", nullptr, ""},  // a lone Esc, told apart by its pause
      {nullptr, "7", "7"},
      {"C-h", nullptr, ""},
  };
  for (const Step& st : steps) {
    if (st.key != nullptr) {
      key(st.key);
    } else {
      type(st.text);
    }
    ASSERT_TRUE(entry_is(st.shown)) << (st.key != nullptr ? st.key : st.text);
  }
  // Esc and a key right after it are two keys, not a sequence.
  type("88");
  key("Escape");
  type(end);
  ASSERT_TRUE(entry_is(end));
  key("Enter");
  ASSERT_TRUE(wait_for_text("EXIT=0"));
}

class ProgramSignal : public Program, public ::testing::WithParamInterface<int> {};

TEST_P(ProgramSignal, EndsTheProgramByThatSignalAndRestoresTheTerminal) {
  const int sig = GetParam();
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  type("12");
  ASSERT_TRUE(wait_for_text("NUMBER: 12"));
  const pid_t pid = program_pid();
  const auto sent = Clock::now();
  ASSERT_EQ(kill(pid, sig), 0);
  // Within a second of the signal, wherever the program waits.
  ASSERT_TRUE(wait_until([&] { return has_ended(pid); }));
  EXPECT_LT(Clock::now() - sent, 1s);
  Pane p;
  ASSERT_TRUE(wait_for_text("MODES=", &p));
  EXPECT_EQ(p.trimmed(1), "BEFORE");
  // The shell sees a death by the signal itself (and may say so on a line).
  const int exit_row = p.row_of("EXIT=");
  ASSERT_GT(exit_row, 1);
  EXPECT_EQ(p.trimmed(exit_row), "EXIT=" + std::to_string(128 + sig));
  EXPECT_EQ(p.trimmed(exit_row + 1), "MODES=5");
  EXPECT_FALSE(p.shows("MAIN MENU"));
  EXPECT_EQ(pane_format("#{alternate_on}"), "0");
  EXPECT_EQ(pane_format("#{cursor_flag}"), "1");
  EXPECT_TRUE(folder_is_empty());
}

std::string signal_name(const ::testing::TestParamInfo<int>& param) {
  switch (param.param) {
    case SIGTERM: return "Term";
    case SIGHUP: return "HangUp";
    case SIGINT: return "Interrupt";
    default: return "Signal" + std::to_string(param.param);
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         signal_name);

TEST_F(Program, TooSmallWindowShowsANoticeAndDropsKeys) {
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  type("4");
  Pane menu;
  ASSERT_TRUE(wait_for_text("NUMBER: 4", &menu));
  run(tmux("resize-window -x 60 -y 20"));
  Pane p;
  ASSERT_TRUE(wait_for_text("THE WINDOW IS 60 X 20; IT NEEDS 80 X 25", &p));
  EXPECT_EQ(p.trimmed(1), "THE WINDOW IS 60 X 20; IT NEEDS 80 X 25");
  EXPECT_EQ(p.trimmed(2), "CTRL-C ENDS THE PROGRAM");
  EXPECT_FALSE(p.shows("MAIN MENU"));
  // Typed while the screen cannot be seen: ignored. Nothing on the screen
  // shows that the two keys were read and dropped; the program's count of
  // bytes read does, and once it is asleep again and the pane holds no unread
  // key, it is back waiting with the keys dropped.
  const pid_t pid = program_pid();
  long before = -1;
  ASSERT_TRUE(wait_until([&] {  // settled after the resize
    const long now = bytes_read(pid);
    const bool settled = now == before && process_state(pid) == 'S';
    before = now;
    if (!settled) std::this_thread::sleep_for(100ms);
    return settled;
  }));
  ASSERT_GE(before, 0);
  type("7");
  key("Enter");
  ASSERT_TRUE(wait_until([&] {
    return bytes_read(pid) >= before + 2 && unread_keys() == 0 && process_state(pid) == 'S';
  }));
  run(tmux("resize-window -x 80 -y 25"));
  ASSERT_TRUE(wait_for_text("MAIN MENU", &p));
  // Drawn again in full, with the entry as it was before the window shrank.
  EXPECT_EQ(p.rows, menu.rows);
  EXPECT_EQ(p.trimmed(p.entry_row()), kEmptyEntryRow + " 4");
  EXPECT_EQ(p.colour(p.entry_row(), 1).bg, kBlueBg);
  EXPECT_FALSE(p.shows("THE WINDOW IS"));
  key("BSpace");
  type(p.end_choice());
  key("Enter");
  ASSERT_TRUE(wait_for_text("EXIT=0"));
}

TEST_F(Program, CtrlZStopsAndFgRedrawsThenCtrlCEnds) {
  // An interactive shell with job control, as a user would have.
  start("env -i PATH=/usr/bin:/bin TERM=screen HOME=" + quote(base.string()) +
        " HISTFILE=/dev/null PS1='$ ' bash --norc --noprofile -i");
  ASSERT_TRUE(wait_for_text("$"));
  type("echo BEFORE; " + quote(kBinary));
  key("Enter");
  ASSERT_TRUE(reach_menu());
  type("12");
  Pane menu;
  ASSERT_TRUE(wait_for_text("NUMBER: 12", &menu));
  key("C-z");
  Pane p;
  ASSERT_TRUE(wait_for_text("Stopped", &p));
  EXPECT_TRUE(p.shows("BEFORE"));
  EXPECT_FALSE(p.shows("MAIN MENU"));
  // Back in the foreground: everything is drawn again.
  type("fg");
  key("Enter");
  ASSERT_TRUE(wait_for([](const Pane& q) { return q.shows("MAIN MENU"); }, &p));
  EXPECT_EQ(p.rows, menu.rows);
  EXPECT_EQ(p.trimmed(p.entry_row()), kEmptyEntryRow + " 12");
  EXPECT_EQ(p.colour(4, 1).bg, kBlueBg);
  key("C-c");
  // An interrupted job ends the shell's command line; ask for its status.
  ASSERT_TRUE(
      wait_for([](const Pane& q) { return !q.shows("MAIN MENU") && q.row_of("$ fg") > 0; }));
  type("echo STATUS=$?");
  key("Enter");
  ASSERT_TRUE(wait_for_text("STATUS=130", &p));
  EXPECT_TRUE(p.shows("BEFORE"));
  EXPECT_TRUE(folder_is_empty());
}

TEST_F(Program, KeysInLineEntrySendOnlyTheirEcho) {
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  // Everything the program writes from here on goes to a file as well.
  const fs::path sent = base / "sent.out";
  ASSERT_EQ(run(tmux("pipe-pane -O " + quote("cat > " + quote(sent.string())))).status, 0);
  // Once as much as expected has come, a quiet spell shows whether more follows.
  const auto sent_is = [&](const std::string& want) {
    const auto give_up = Clock::now() + kPatience;
    while (read_if_present(sent).size() < want.size() && Clock::now() < give_up) {
      std::this_thread::sleep_for(20ms);
    }
    std::string seen = read_if_present(sent);
    for (auto quiet_since = Clock::now(); Clock::now() - quiet_since < 500ms && Clock::now() < give_up;) {
      std::this_thread::sleep_for(20ms);
      std::string now = read_if_present(sent);
      if (now != seen) {
        seen = std::move(now);
        quiet_since = Clock::now();
      }
    }
    return seen == want;
  };
  type("1");
  ASSERT_TRUE(wait_for_text("NUMBER: 1"));
  EXPECT_TRUE(sent_is("1")) << read_if_present(sent);
  // Back, a blank, back again.
  key("BSpace");
  EXPECT_TRUE(sent_is("1\b \b")) << read_if_present(sent);
  run(tmux("pipe-pane"));
  type(end_choice());
  key("Enter");
  ASSERT_TRUE(wait_for_text("EXIT=0"));
  EXPECT_TRUE(folder_is_empty());
}

TEST_F(Program, SmallSeasonSetUpReachesTheFiles) {
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  // Types `text` once `prompt` shows, then Enter.
  const auto answer = [this](std::string_view prompt, std::string_view text) {
    ASSERT_TRUE(wait_for_text(prompt)) << prompt;
    type(text);
    key("Enter");
  };
  // Waits until the screen no longer shows `text`.
  const auto gone = [this](std::string_view text) {
    return wait_for([&](const Pane& p) { return !p.shows(text); });
  };

  answer("ENTER SELECTION NUMBER:", "1");
  answer("ARE YOU SURE YOU WANT A NEW YEAR (Y/N)", "y");
  ASSERT_TRUE(wait_for_text("HIT ANY KEY TO RETURN TO MAIN MENU"));
  type(" ");
  ASSERT_TRUE(wait_for_menu());

  answer("ENTER SELECTION NUMBER:", "2");
  const char* const teams[][4] = {{"SMITH", "555-0101", "RAIDERS", "Y"}, {"JONES", "555-0102", "\"BEARS, OLD\"", "N"}};
  for (const auto& team : teams) {
    answer("ENTER OWNER NAME:", team[0]);
    answer("ENTER OWNER TELEPHONE #:", team[1]);
    answer("ENTER FANTASY TEAM NAME:", team[2]);
    answer("(Y/N)", team[3]);
    if (team[3][0] == 'Y') {
      ASSERT_TRUE(wait_for_text("THIS IS FANTASY TEAM NUMBER:  2"));
    }
  }
  ASSERT_TRUE(wait_for_menu());

  answer("ENTER SELECTION NUMBER:", "3");
  const char* const players[][5] = {{"1", "qb", nullptr, "27", "y"}, {"2", "WR", "RICE", "1", "Y"},
                                    {"1", "df", nullptr, "9", "n"}};
  int record = 1;
  for (const auto& player : players) {
    ASSERT_TRUE(wait_for_text("RECORD #  " + std::to_string(record++)));
    answer("ENTER TEAM OWNER NUMBER:", player[0]);
    answer("ENTER POSITION (QB,WR,RB,DF,KR,IR):", player[1]);
    if (player[2] != nullptr) {
      answer("ENTER PLAYER NAME :", player[2]);
    }
    answer("ENTER PLAYER TEAM NUMBER:", player[3]);
    answer("DO YOU WANT TO ENTER MORE  (Y/N)?", player[4]);
    ASSERT_TRUE(gone("TEAM NAME IS :"));
  }
  ASSERT_TRUE(end_at_menu());

  EXPECT_EQ(read_if_present(folder / "OWNERFBL"),
            "1,\"SMITH\",\"555-0101\",\"RAIDERS\",0\r\n"
            "2,\"JONES\",\"555-0102\",\"BEARS, OLD\",0\r\n"
            "0,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(read_if_present(folder / "FBPLAYER"),
            "2,\"WR\",\"RICE\",\"ATLANTA FALCONS\"\r\n0,0,0,0,0\r\n"
            "1,\"DF\",\"DEFENSE\",\"G.B.PACKERS\"\r\n0,0,0,0,0\r\n"
            "1,\"QB\",\"QUARTERBACKS\",\"T.B. BUCCANEERS\"\r\n0,0,0,0,0\r\n"
            "0,\"\",\"\",\"\",0,0,0,0,0\r\n");
}

// GNU screen as installed: no background-colour erase, no alternate screen.
// tmux runs screen, which runs the program; the pane shows what screen drew.
TEST_F(Program, InGnuScreenEveryCellIsBlueAndTheEndLeavesNoMenu) {
  if (run("command -v screen >/dev/null").status != 0) {
    if (std::getenv("FFLEAGUE_SCREEN_REQUIRED") != nullptr) {
      FAIL() << "GNU screen is not installed, though FFLEAGUE_SCREEN_REQUIRED is set";
    }
    GTEST_SKIP() << "GNU screen is not installed";
  }
  const fs::path screens = base / "screens";
  fs::create_directories(screens);
  fs::permissions(screens, fs::perms::owner_all);
  // Its own home and socket folder, so that no one's settings or sessions count.
  start("HOME=" + quote(base.string()) + " SCREENDIR=" + quote(screens.string()) + " exec screen -q sh -c " +
        quote(quote(kBinary) + "; echo EXIT=$?; sleep 60"));
  ASSERT_TRUE(reach_menu());
  const auto all_blue = [](const Pane& p) {
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 1; c <= kCols; ++c) {
        if (p.colour(r, c).bg != kBlueBg) return false;
      }
    }
    return true;
  };
  Pane p;
  EXPECT_TRUE(wait_for(all_blue, &p)) << "row 1: " << p.trimmed(1);
  EXPECT_FALSE(p.end_choice().empty()) << "the menu's rows are not shown";
  // A name with a blank in it, then Esc over it: the entry is empty and blue.
  type("JERRY RICE");
  ASSERT_TRUE(wait_for_text("NUMBER: JERRY RICE"));
  key("Escape");
  ASSERT_TRUE(wait_for_menu(&p));
  EXPECT_TRUE(wait_for(all_blue, &p)) << "the prompt row: " << p.trimmed(p.entry_row());
  type(p.end_choice());
  key("Enter");
  ASSERT_TRUE(wait_for_text("EXIT=0", &p));
  for (int r = 1; r <= kRows; ++r) {
    EXPECT_EQ(p.trimmed(r), r == 1 ? "EXIT=0" : "") << "row " << r;
  }
}

// Without a terminal type the screens cannot be drawn: a message and status 2.
TEST_F(Program, AnUnsetOrDumbTerminalTypeIsRefused) {
  for (const char* term : {"unset TERM", "TERM=dumb; export TERM"}) {
    SCOPED_TRACE(term);
    start(std::string(term) + "; " + quote(kBinary) + " 2>&1; echo EXIT=$?; sleep 60");
    Pane p;
    ASSERT_TRUE(wait_for_text("EXIT=2", &p));
    EXPECT_TRUE(p.shows("ffleague: TERM does not name a terminal")) << p.trimmed(1);
    ASSERT_TRUE(stop_server()) << "the first tmux server did not end";
  }
}

// Rows 1 to 12 of the three-column pro team list of today's 32 teams: three
// numbered names a row at columns 1, 28 and 55, row 5 left free.
std::vector<std::string> todays_list_rows() {
  std::vector<std::string> rows(12);
  for (int number = 1; number <= 32; ++number) {
    const int index = (number - 1) / 3;
    std::string& row = rows[static_cast<std::size_t>(index < 4 ? index : index + 1)];
    const std::size_t col = static_cast<std::size_t>((number - 1) % 3) * 27;
    row.resize(col, ' ');
    row.append(" ").append(std::to_string(number)).append("  ");
    row += kCurrentProTeamNames[static_cast<std::size_t>(number - 1)];
  }
  return rows;
}

TEST_F(Program, TodaysThirtyTwoTeamsChosenForTheFolder) {
  const Result written = run("cd " + quote(folder.string()) + " && " + quote(kBinary) + " --pro-teams current");
  ASSERT_EQ(written.status, 0);
  start_wrapped();
  ASSERT_TRUE(reach_menu());
  const auto answer = [this](std::string_view prompt, std::string_view text) {
    ASSERT_TRUE(wait_for_text(prompt)) << prompt;
    type(text);
    key("Enter");
  };
  // The list whole on rows 1 to 12, nothing else written over it.
  const auto shows_list = [](const Pane& p) {
    const std::vector<std::string> rows = todays_list_rows();
    for (int row = 1; row <= 12; ++row) {
      if (p.trimmed(row).substr(0, rows[static_cast<std::size_t>(row - 1)].size()) != rows[static_cast<std::size_t>(row - 1)]) {
        return false;
      }
    }
    return true;
  };
  answer("ENTER SELECTION NUMBER:", "1");
  answer("ARE YOU SURE YOU WANT A NEW YEAR (Y/N)", "y");
  ASSERT_TRUE(wait_for_text("HIT ANY KEY TO RETURN TO MAIN MENU"));
  type(" ");
  ASSERT_TRUE(wait_for_menu());
  answer("ENTER SELECTION NUMBER:", "2");
  answer("ENTER OWNER NAME:", "SMITH");
  answer("ENTER OWNER TELEPHONE #:", "555-0101");
  answer("ENTER FANTASY TEAM NAME:", "RAIDERS");
  answer("(Y/N)", "N");
  ASSERT_TRUE(wait_for_menu());

  answer("ENTER SELECTION NUMBER:", "3");
  ASSERT_TRUE(wait_for_text("RECORD #  1"));
  Pane p;
  ASSERT_TRUE(wait_for(shows_list, &p));
  EXPECT_EQ(p.trimmed(5), "RECORD #  1");
  EXPECT_EQ(p.colour(12, 33).fg, kLightRed);  // in WASH. COMMANDERS
  answer("ENTER TEAM OWNER NUMBER:", "1");
  answer("ENTER POSITION (QB,WR,RB,DF,KR,IR):", "qb");
  // 33 and 0 name no team: asked again in place.
  for (const char* refused : {"33", "0"}) {
    answer("ENTER PLAYER TEAM NUMBER:", refused);
    ASSERT_TRUE(wait_for([](const Pane& pane) { return pane.trimmed(18) == "ENTER PLAYER TEAM NUMBER:"; })) << refused;
  }
  answer("ENTER PLAYER TEAM NUMBER:", "32");
  ASSERT_TRUE(wait_for_text("TEAM NAME IS :WASH. COMMANDERS", &p));
  EXPECT_TRUE(shows_list(p));
  answer("DO YOU WANT TO ENTER MORE  (Y/N)?", "y");
  const char* const more[][5] = {{"1", "WR", "RICE", "1", "Y"}, {"1", "DF", nullptr, "19", "N"}};
  for (const auto& player : more) {
    ASSERT_TRUE(wait_for([](const Pane& pane) { return !pane.shows("TEAM NAME IS :"); }));
    answer("ENTER TEAM OWNER NUMBER:", player[0]);
    answer("ENTER POSITION (QB,WR,RB,DF,KR,IR):", player[1]);
    if (player[2] != nullptr) answer("ENTER PLAYER NAME :", player[2]);
    answer("ENTER PLAYER TEAM NUMBER:", player[3]);
    answer("DO YOU WANT TO ENTER MORE  (Y/N)?", player[4]);
  }
  ASSERT_TRUE(wait_for_menu());
  // Sorted by the new names.
  EXPECT_EQ(read_if_present(folder / "FBPLAYER"),
            "1,\"WR\",\"RICE\",\"ARIZONA CARDINALS\"\r\n0,0,0,0,0\r\n"
            "1,\"DF\",\"DEFENSE\",\"L.V. RAIDERS\"\r\n0,0,0,0,0\r\n"
            "1,\"QB\",\"QUARTERBACKS\",\"WASH. COMMANDERS\"\r\n0,0,0,0,0\r\n"
            "0,\"\",\"\",\"\",0,0,0,0,0\r\n");

  // RICE moves to SEATTLE SEAHAWKS through the change menu.
  answer("ENTER SELECTION NUMBER:", "5");
  answer("TO SELECT PLAYER", "");
  answer("NUMBER TO CHANGE 1 TO 5 :", "4");
  ASSERT_TRUE(wait_for(shows_list, &p));
  EXPECT_EQ(p.trimmed(15), "ENTER PLAYER TEAM NUMBER:");
  answer("ENTER PLAYER TEAM NUMBER:", "33");
  answer("ENTER PLAYER TEAM NUMBER:", "0");
  ASSERT_TRUE(wait_for([](const Pane& pane) { return pane.trimmed(17) == "ENTER PLAYER TEAM NUMBER:"; }, &p));
  EXPECT_TRUE(shows_list(p));
  EXPECT_EQ(p.trimmed(15), "ENTER PLAYER TEAM NUMBER: 33");
  EXPECT_EQ(p.trimmed(16), "ENTER PLAYER TEAM NUMBER: 0");
  type("29");
  key("Enter");
  ASSERT_TRUE(wait_for_text("4 CHANGE PLAYER TEAM  SEATTLE SEAHAWKS"));
  answer("NUMBER TO CHANGE 1 TO 5 :", "5");
  answer("DO YOU WANT TO CHANGE MORE  (Y/N)?", "N");
  ASSERT_TRUE(end_at_menu());
  EXPECT_EQ(read_if_present(folder / "FBPLAYER"),
            "1,\"DF\",\"DEFENSE\",\"L.V. RAIDERS\"\r\n0,0,0,0,0\r\n"
            "1,\"WR\",\"RICE\",\"SEATTLE SEAHAWKS\"\r\n0,0,0,0,0\r\n"
            "1,\"QB\",\"QUARTERBACKS\",\"WASH. COMMANDERS\"\r\n0,0,0,0,0\r\n"
            "0,\"\",\"\",\"\",0,0,0,0,0\r\n");
  // NEW YEAR left the folder's list in place.
  EXPECT_EQ(read_if_present(folder / "PROTEAMS.TXT").substr(0, 19), "ARIZONA CARDINALS\r\n");
}

}  // namespace
