#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ffl {
namespace {

struct Case {
  std::vector<std::string_view> args;
  Action action;
  std::string folder_or_error;  // the folder to run in, or the mistake
};

TEST(ParseOptions, Table) {
  const Case cases[] = {
      {{}, Action::kRun, ""},
      {{"-C", "league"}, Action::kRun, "league"},
      {{"-Cleague"}, Action::kRun, "league"},
      {{"-C", "a", "-C", "b"}, Action::kRun, "a/b"},  // each relative to the one before
      {{"-C", "a", "-C", "/srv/b"}, Action::kRun, "/srv/b"},
      {{"-C", "--help"}, Action::kRun, "--help"},  // the word after -C is always the folder
      {{"--"}, Action::kRun, ""},
      {{"--help"}, Action::kHelp, ""},
      {{"-h"}, Action::kHelp, ""},
      {{"--version"}, Action::kVersion, ""},
      {{"-C", "a", "--version"}, Action::kVersion, ""},
      {{"--help", "--bogus"}, Action::kHelp, ""},  // read no further than the help
      {{"--bogus", "--help"}, Action::kUsageError, "unknown option '--bogus'"},
      {{"-x"}, Action::kUsageError, "unknown option '-x'"},
      {{"--Help"}, Action::kUsageError, "unknown option '--Help'"},
      {{"-C"}, Action::kUsageError, "option -C needs a folder"},
      {{"-C", ""}, Action::kUsageError, "option -C needs a folder"},
      {{"league"}, Action::kUsageError, "unexpected argument 'league'"},
      {{"-"}, Action::kUsageError, "unexpected argument '-'"},
      {{""}, Action::kUsageError, "unexpected argument ''"},
      {{"--", "-C"}, Action::kUsageError, "unexpected argument '-C'"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (std::string_view a : c.args) shown += " [" + std::string(a) + "]";
    const Options got = parse_options(c.args);
    EXPECT_EQ(got.action, c.action) << shown;
    EXPECT_EQ(c.action == Action::kUsageError ? got.error : got.folder, c.folder_or_error) << shown;
  }
}

// The option wins over the environment; an empty one is a mistake, not a
// way back to PRINTER.TXT.
TEST(ParseOptions, PrintCommand) {
  const struct {
    std::vector<std::string_view> args;
    const char* environment;
    std::string command_or_error;
  } cases[] = {
      {{}, nullptr, ""},
      {{}, "lp -d Office", "lp -d Office"},
      {{"--print-command", "lp -d A"}, nullptr, "lp -d A"},
      {{"--print-command=lp -d A"}, "lpr", "lp -d A"},
      {{"--print-command", "lp", "--print-command", "lpr"}, nullptr, "lpr"},
      {{"--print-command", "-C"}, nullptr, "-C"},  // the word after it is always the command
      {{"--print-command"}, nullptr, "option --print-command needs a command"},
      {{"--print-command="}, "lp", "option --print-command needs a command"},
      {{"--print-commands"}, nullptr, "unknown option '--print-commands'"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (std::string_view a : c.args) shown += " [" + std::string(a) + "]";
    const Options got = parse_options(c.args);
    if (got.action == Action::kUsageError) {
      EXPECT_EQ(got.error, c.command_or_error) << shown;
    } else {
      EXPECT_EQ(print_command(got, c.environment), c.command_or_error) << shown;
    }
  }
}

}  // namespace
}  // namespace ffl
