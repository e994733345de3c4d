#include "print/command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "errors/errors.h"
#include "testing/failure_code.h"
#include "testing/file_faults.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

using testing::code_of;

std::string quoted(const std::filesystem::path& path) { return std::string("'").append(path.string()) + "'"; }

// How a command ends decides what the user is told; the job it read
// before that does not matter.
TEST(PrintCommand, TheWayItEndsGivesThePrinterError) {
  const struct {
    const char* command;
    int code;
  } cases[] = {
      {"cat > /dev/null", 0},
      {"true", 0},  // took none of the job, but says all is well
      {"cat > /dev/null; exit 1", kPrinterFault},
      {"exit 2", kPrinterFault},
      {"cat > /dev/null; kill -TERM $$", kPrinterFault},
      {"kill -KILL $$", kPrinterFault},
      {"no-such-spooler-here -d Office", kNoPrinter},  // the shell's 127
      {"/dev/null", kNoPrinter},                        // found, cannot run: 126
      {"echo request id is Office-1; echo no default destination >&2", 0},  // neither reaches the screen
  };
  // Larger than a pipe holds, so that a command that stops reading is met.
  const std::string job(200000, 'X');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(code_of([&] { run_print_command(c.command, job); }), c.code);
  }
}

TEST(PrintCommand, TheJobIsItsStandardInput) {
  testing::TempFolder folder;
  const std::string job = "A\n\fB\n\f";
  run_print_command("cat > " + quoted(folder / "job"), job);
  EXPECT_EQ(folder.get("job"), job);
}

// A command is started with SIGPIPE as a program expects it, though this
// one ignores it: a pipeline in it ends when its reader does.
TEST(PrintCommand, StartsWithTheSignalsOfAFreshProgram) {
  EXPECT_EQ(code_of([] { run_print_command("yes | head -n 1 > /dev/null", "A\n"); }), 0);
  EXPECT_EQ(code_of([] { run_print_command("trap - PIPE; kill -PIPE $$", "A\n"); }), kPrinterFault);
}

// Steps: the start, then each write. A failed write ends the command
// before its input ends, so it has printed nothing.
TEST(PrintCommand, AFailedStepPrintsNothing) {
  const struct {
    int at, err, code;
  } cases[] = {{1, EIO, kNoPrinter}, {2, EIO, kPrinterFault}, {2, ENOSPC, kDiskFull}};
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.at));
    testing::TempFolder folder;
    FileFaults faults{c.at, c.err};
    // The copy is kept only once the whole job has come in.
    const std::string command = "cat > " + quoted(folder / "part") + " && mv " + quoted(folder / "part") + " " +
                                quoted(folder / "job");
    EXPECT_EQ(code_of([&] { run_print_command(command, "A\n\f", testing::hook(&faults)); }), c.code);
    EXPECT_FALSE(std::filesystem::exists(folder / "job"));
    EXPECT_EQ(faults.steps, c.at);
  }
}

}  // namespace
}  // namespace ffl
