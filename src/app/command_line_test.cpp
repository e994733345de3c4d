// The real binary started with arguments: what it writes where, and how it
// ends. Standard input is never a terminal here, so a program that wrongly
// goes on to its screens ends at once with status 0.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "testing/temp_folder.h"

namespace ffl {
namespace {

using testing::TempFolder;

const std::string kBinary = FFLEAGUE_BINARY;

std::string quote(std::string_view s) {
  std::string out = "'";
  for (char ch : s) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

struct Ended {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the binary in `folder` with `args`, `keys` as standard input, and
// `environment` (NAME=VALUE words, quoted) set for it.
Ended run(const TempFolder& folder, const std::vector<std::string>& args,
          const std::string& keys = "", const std::string& environment = "") {
  std::string command = "cd " + quote(folder.path.string()) + " && printf %s " + quote(keys) +
                        " | " + environment + " " + quote(kBinary);
  for (const std::string& a : args) command += " " + quote(a);
  command += " >" + quote((folder / ".out").string()) + " 2>" + quote((folder / ".err").string());
  Ended r;
  const int status = std::system(command.c_str());
  if (status != -1 && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  r.out = folder.get(".out");
  r.err = folder.get(".err");
  std::filesystem::remove(folder / ".out");
  std::filesystem::remove(folder / ".err");
  return r;
}

const std::string kUsageStart = "Usage: ffleague [-C DIR] [--print-command CMD]\n";

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndEndWithZero) {
  TempFolder dir;
  for (const char* help : {"--help", "-h"}) {
    const Ended r = run(dir, {help});
    EXPECT_EQ(r.status, 0) << help;
    EXPECT_EQ(r.out.substr(0, kUsageStart.size()), kUsageStart) << help;
    EXPECT_NE(r.out.find("-C DIR"), std::string::npos) << help;
    EXPECT_EQ(r.err, "") << help;
  }
  // The same version as the welcome screen's "VERSION 2.0".
  const Ended r = run(dir, {"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "ffleague 2.0\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(dir.names(), std::set<std::string>{});
}

TEST(CommandLine, MistakesShowTheUsageOnStandardErrorAndEndWithTwo) {
  TempFolder dir;
  const struct {
    std::vector<std::string> args;
    std::string first_line;
  } cases[] = {
      {{"--bogus"}, "ffleague: unknown option '--bogus'\n"},
      {{"league"}, "ffleague: unexpected argument 'league'\n"},
      {{"-C"}, "ffleague: option -C needs a folder\n"},
  };
  for (const auto& c : cases) {
    const Ended r = run(dir, c.args);
    EXPECT_EQ(r.status, 2) << c.first_line;
    EXPECT_EQ(r.out, "") << c.first_line;
    const std::string start = c.first_line + kUsageStart;
    EXPECT_EQ(r.err.substr(0, start.size()), start) << c.first_line;
  }
  EXPECT_EQ(dir.names(), std::set<std::string>{});
}

TEST(CommandLine, AFolderThatCannotBeUsedIsNamedAndEndsWithTwo) {
  TempFolder dir;
  dir.put("notes", "not a folder");
  const struct {
    std::string folder;
    std::string message;
  } cases[] = {
      {"missing", "ffleague: cannot use 'missing' as the data folder: No such file or directory\n"},
      {"notes", "ffleague: cannot use 'notes' as the data folder: Not a directory\n"},
  };
  for (const auto& c : cases) {
    const Ended r = run(dir, {"-C", c.folder}, "x9\r");
    EXPECT_EQ(r.status, 2) << c.folder;
    EXPECT_EQ(r.out, "") << c.folder;  // no screen drawn
    EXPECT_EQ(r.err, c.message);
  }
  EXPECT_EQ(dir.names(), std::set<std::string>{"notes"});
}

TEST(CommandLine, TheDataFilesGoIntoTheFolderOfC) {
  TempFolder dir;
  std::filesystem::create_directories(dir / "seasons" / "2027");
  // Welcome key, NEW YEAR, yes, any key, END.
  const std::string keys = "x1\ry\r 9\r";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-C", "seasons/2027"}, {"-Cseasons", "-C2027"}}) {
    std::filesystem::remove(dir / "seasons" / "2027" / "OWNERFBL");
    const Ended r = run(dir, args, keys);
    EXPECT_EQ(r.status, 0) << args[0];
    EXPECT_EQ(r.err, "") << args[0];
    EXPECT_EQ(testing::read_file(dir / "seasons" / "2027" / "OWNERFBL"), "0,\"\",\"\",\"\",0\r\n")
        << args[0];
    EXPECT_EQ(dir.names(), std::set<std::string>{"seasons"}) << args[0];
  }
}

// The printer reports go to the command of the option, else of the
// environment, and then not to PRINTER.TXT; each report is one job.
TEST(CommandLine, PrinterReportsGoToThePrintCommand) {
  const std::string owners = "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n0,\"\",\"\",\"\",0\r\n";
  // Welcome key, the owner totals on the printer from the print menu twice
  // (each report ends in the main menu), END.
  const std::string keys = "x7\r4\r7\r4\r9\r";
  const std::string page = "\n" + std::string(33, ' ') + "OWNER TOTALS\n\nOWN\n" +
                           "  #  OWNER NAME          FANTASY TEAM NAME   TEAM TOTALS\n" + std::string(78, '-') +
                           "\n  1  ANN                 BEARS                    100 \n\n";
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string environment;
    const char* job;  // the file that gets the jobs
  } cases[] = {
      {"option", {"--print-command", "cat >> option.job"}, "", "option.job"},
      {"environment", {}, "FFLEAGUE_PRINT_COMMAND='cat >> env.job'", "env.job"},
      {"both", {"--print-command=cat >> option.job"}, "FFLEAGUE_PRINT_COMMAND='cat >> env.job'", "option.job"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    dir.put("OWNERFBL", owners);
    const Ended r = run(dir, c.args, keys, c.environment);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.get(c.job), page + "\f" + page + "\f");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"OWNERFBL", c.job}));
  }
}

}  // namespace
}  // namespace ffl
