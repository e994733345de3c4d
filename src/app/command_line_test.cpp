// The real binary started with arguments: what it writes where, and how it
// ends. Standard input is never a terminal here, so a program that wrongly
// goes on to its screens ends at once with status 0.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/menus.h"
#include "storage/journal.h"
#include "testing/pdf_text.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

using testing::TempFolder;

const std::string kBinary = FFLEAGUE_BINARY;
// The main menu's exit row chosen, as piped keys.
const std::string kEnd = std::to_string(exit_number(kMainMenu)) + "\r";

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
// `environment` (NAME=VALUE words, quoted) set for it, and standard output
// into `out` when one is named.
Ended run(const TempFolder& folder, const std::vector<std::string>& args,
          const std::string& keys = "", const std::string& environment = "",
          const std::string& out = "") {
  std::string command = "cd " + quote(folder.path.string()) + " && printf %s " + quote(keys) +
                        " | " + environment + " " + quote(kBinary);
  for (const std::string& a : args) command.append(" ").append(quote(a));
  command += " >" + quote(out.empty() ? (folder / ".out").string() : out) + " 2>" +
             quote((folder / ".err").string());
  Ended r;
  const int status = std::system(command.c_str());
  if (status != -1 && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  if (out.empty()) r.out = folder.get(".out");
  r.err = folder.get(".err");
  std::filesystem::remove(folder / ".out");
  std::filesystem::remove(folder / ".err");
  return r;
}

const std::string kUsageStart = "Usage: ffleague [-C DIR] [--print-command CMD [--print-format text|pdf]]\n";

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
    const Ended r = run(dir, {"-C", c.folder}, std::string("x") + kEnd);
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
  const std::string keys = std::string("x1\ry\r ") + kEnd;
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

// The import is refused while another copy holds the league, and a bad
// sheet is told line by line on standard error; either way status 1 and the
// files untouched.
TEST(CommandLine, AnImportTakesTheFolderLockAndTellsEachError) {
  TempFolder dir;
  const std::string owners = "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n0,\"\",\"\",\"\",0\r\n";
  const std::string players = "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n0,0,0,0,0\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n";
  dir.put("OWNERFBL", owners);
  dir.put("FBPLAYER", players);
  dir.put("week.csv",
          "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP\r\n"
          "1,QB,QUARTERBACKS,DALLAS COWBOYS,x,,,,,,,,,,\r\n"
          "1,QB,QUARTERBACKS,DALLAS COWBOYS,1,,,,,,,,,,\r\n");
  const int held = ::open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const Ended locked = run(dir, {"--import-stats", "week.csv"});
  ::close(held);
  EXPECT_EQ(locked.status, 1);
  EXPECT_EQ(locked.err, "ffleague: this league is already open in another window; finish there first\n");

  const Ended bad = run(dir, {"--import-stats", "week.csv", "--date", "OCT 8"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  const std::string sheet = (dir / "week.csv").string();
  EXPECT_EQ(bad.err, "ffleague: " + sheet + ": row 2, RUSH_YDS: \"x\" is not a number\n" + "ffleague: " + sheet +
                         ": row 3: the same player as row 2\n");
  EXPECT_EQ(dir.get("OWNERFBL"), owners);
  EXPECT_EQ(dir.get("FBPLAYER"), players);
  EXPECT_EQ(dir.names(), (std::set<std::string>{"FBPLAYER", "OWNERFBL", "week.csv"}));
}

// The ledger's modes take the folder as the program does: refused while
// another copy holds it. Without a ledger there is nothing to list, take
// back or print again.
TEST(CommandLine, TheLedgersModesTakeTheFolderLock) {
  TempFolder dir;
  dir.put("OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",0\r\n0,\"\",\"\",\"\",0\r\n");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out, err;
  } cases[] = {
      {{"--weeks"}, 0, "The ledger holds no week yet.\n", ""},
      {{"--weeks", "2"}, 1, "", "ffleague: there is no week 2 in the ledger, which holds no week\n"},
      {{"--undo-week"}, 1, "", "ffleague: the ledger holds no week to take back\n"},
      {{"--weekly-report", "1"}, 1, "", "ffleague: there is no week 1 in the ledger, which holds no week\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const Ended r = run(dir, c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    const int held = ::open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const Ended locked = run(dir, c.args);
    ::close(held);
    EXPECT_EQ(locked.status, 1);
    EXPECT_EQ(locked.err, "ffleague: this league is already open in another window; finish there first\n");
    EXPECT_EQ(dir.names(), std::set<std::string>{"OWNERFBL"});
  }
}

// Before it reads the league, an import puts right what a cut-off save left,
// as the program's start does: the committed owner file is put in place, a
// stray staged file and a half-made season copy are removed. ANN's 200 on
// the committed file and the quarterback's 1 yard make 201; a week saved
// whole, but with no standard output to show it on, is still status 0.
TEST(CommandLine, AnImportFirstCompletesASaveThatWasCutOff) {
  const std::string players = "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n0,0,0,0,0\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n";
  const std::string sheet =
      "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP\r\n"
      "1,QB,QUARTERBACKS,DALLAS COWBOYS,1,,,,,,,,,,\r\n";
  const std::string credited = "1,\"ANN\",\"555-0101\",\"BEARS\",201\r\n0,\"\",\"\",\"\",0\r\n";
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "no output");
    TempFolder dir;
    dir.put("OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n0,\"\",\"\",\"\",0\r\n");
    const std::string staged = "1,\"ANN\",\"555-0101\",\"BEARS\",200\r\n0,\"\",\"\",\"\",0\r\n";
    dir.put("OWNERFBL.NEW", staged);
    const Rename renames[] = {{"OWNERFBL.NEW", "OWNERFBL", fingerprint_of(staged)}};
    dir.put("SAVING.JNL", encode_journal(renames));
    dir.put("FBPLAYER", players);
    dir.put("PROTEAMS.TXT.NEW", "half");
    std::filesystem::create_directory(dir / ".season-2026-12-22-0613.part");
    dir.put("week.csv", sheet);
    const Ended r = run(dir, {"--import-stats", "week.csv", "--date", "OCT 8"}, "", "", shown ? "" : "/dev/full");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, shown ? "1 BEARS: 1 this week, 201 this season\n" : "");
    EXPECT_EQ(r.err, shown ? "" : "ffleague: standard output cannot be written; what was done stands\n");
    EXPECT_EQ(dir.get("OWNERFBL"), credited);
    EXPECT_EQ(dir.get("FBPLAYER"), "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n1,0,0,0,1\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n");
    EXPECT_EQ(dir.names(),
              (std::set<std::string>{"DAYFBTOT.TMP", "FBPLAYER", "FBSTATS.TMP", "OWNERFBL", "week.csv", "weeks"}));
  }
}

// A journal the start must not complete stops it, for every mode that takes
// the folder: it says so, naming the journal, with a status of its own, and
// leaves the journal and every file, in the folder and out of it, as it was.
TEST(CommandLine, AJournalThatMustNotBeCompletedStopsTheStart) {
  TempFolder elsewhere;
  elsewhere.put("secret", "someone else's\n");
  const std::string owners = "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n0,\"\",\"\",\"\",0\r\n";
  const std::string staged = "0,\"\",\"\",\"\",0\r\n";
  const struct {
    const char* what;
    std::vector<Rename> renames;
    std::string err;
  } cases[] = {
      {"naming a file of another folder",
       {{"OWNERFBL.NEW", "OWNERFBL", fingerprint_of(staged)},
        {(elsewhere / "secret").string(), "FBPLAYER", fingerprint_of("someone else's\n")}},
       "ffleague: SAVING.JNL names files that are not this league's own; nothing was renamed, and it is kept as it "
       "is\n"},
      {"whose staged file is not as saved",
       {{"OWNERFBL.NEW", "OWNERFBL", fingerprint_of("other bytes")}},
       "ffleague: SAVING.JNL names a new file that is missing or not as it was saved; nothing more was renamed, and it "
       "is kept as it is\n"},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--stats-template", "week.csv"}, {"--pro-teams", "current"}}) {
      SCOPED_TRACE(std::string(c.what) + (args.empty() ? "" : ", " + args[0]));
      TempFolder dir;
      dir.put("OWNERFBL", owners);
      dir.put("OWNERFBL.NEW", staged);
      const std::string journal = encode_journal(c.renames);
      dir.put("SAVING.JNL", journal);
      const Ended r = run(dir, args);
      EXPECT_EQ(r.status, 3);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, c.err);
      EXPECT_EQ(dir.get("OWNERFBL"), owners);
      EXPECT_EQ(dir.get("SAVING.JNL"), journal);
      EXPECT_EQ(dir.names(), (std::set<std::string>{"OWNERFBL", "OWNERFBL.NEW", "SAVING.JNL"}));
      EXPECT_EQ(elsewhere.get("secret"), "someone else's\n");
    }
  }
}

// Keys read from something that cannot be read end the program with a line
// and status 1, not as if the input had ended.
TEST(CommandLine, KeysThatCannotBeReadEndWithStatusOne) {
  TempFolder dir;
  const std::string command = "cd " + quote(dir.path.string()) + " && " + quote(kBinary) + " < . > /dev/null 2>" +
                              quote((dir / ".err").string());
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // A folder read as a file: EISDIR, which has no code of its own.
  EXPECT_EQ(dir.get(".err"), "ffleague: the keys cannot be read (error code 75)\n");
}

// A first line of each list, so that the whole file need not be spelt here.
// What was written is told on standard output; a list written with no
// output to tell it on still ends with status 0.
TEST(CommandLine, ProTeamsWritesTheChosenListOnceAndEndsWithZero) {
  const struct {
    std::string list;
    std::string first_lines;
    std::size_t lines;
    std::string told;
  } cases[] = {
      {"current", "ARIZONA CARDINALS\r\nATLANTA FALCONS\r\nBALTIMORE RAVENS\r\n", 32,
       "PROTEAMS.TXT written: 32 pro teams, ARIZONA CARDINALS to WASH. COMMANDERS\n"},
      {"classic", "ATLANTA FALCONS\r\nBUFFALO BILLS\r\nCHICAGO BEARS\r\n", 28,
       "PROTEAMS.TXT written: 28 pro teams, ATLANTA FALCONS to WASH. REDSKINS\n"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "2026");
    const Ended r = run(dir, {"--pro-teams", c.list, "-C", "2026"});
    EXPECT_EQ(r.status, 0) << c.list;
    EXPECT_EQ(r.out, c.told) << c.list;
    EXPECT_EQ(r.err, "") << c.list;
    const std::string written = testing::read_file(dir / "2026" / "PROTEAMS.TXT");
    EXPECT_EQ(written.substr(0, c.first_lines.size()), c.first_lines) << c.list;
    EXPECT_EQ(static_cast<std::size_t>(std::count(written.begin(), written.end(), '\n')), c.lines) << c.list;
    EXPECT_TRUE(written.ends_with(c.list == "current" ? "\r\nWASH. COMMANDERS\r\n" : "\r\nWASH. REDSKINS\r\n"));

    // Never over a list that is there: the folder's own stays as it is.
    const Ended again = run(dir, {"-C", "2026", "--pro-teams=classic"});
    EXPECT_EQ(again.status, 2) << c.list;
    EXPECT_EQ(again.err,
              "ffleague: PROTEAMS.TXT is already in this folder and is kept as it is; remove it first to write "
              "another\n");
    EXPECT_EQ(testing::read_file(dir / "2026" / "PROTEAMS.TXT"), written) << c.list;
    EXPECT_EQ(dir.names(), std::set<std::string>{"2026"});

    std::filesystem::remove(dir / "2026" / "PROTEAMS.TXT");
    const Ended untold = run(dir, {"-C", "2026", "--pro-teams", c.list}, "", "", "/dev/full");
    EXPECT_EQ(untold.status, 0) << c.list;
    EXPECT_EQ(untold.err, "ffleague: standard output cannot be written; what was done stands\n") << c.list;
    EXPECT_EQ(testing::read_file(dir / "2026" / "PROTEAMS.TXT"), written) << c.list;
  }
}

// Refused before the screen starts: nothing on standard output, no file made.
TEST(CommandLine, ABrokenProTeamListIsNamedWithItsLineAndEndsWithTwo) {
  std::string thirty_three;
  for (int i = 1; i <= 33; ++i) thirty_three += "TEAM " + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\r\n";
  const struct {
    std::string contents;
    std::string message;
  } cases[] = {
      {"", "ffleague: PROTEAMS.TXT line 1: the file is empty; it needs 1 to 32 names, one a line\n"},
      {thirty_three, "ffleague: PROTEAMS.TXT line 33: more than 32 names\n"},
      {"A\r\nABCDEFGHIJKLMNOPQRSTU\r\n", "ffleague: PROTEAMS.TXT line 2: a name longer than 20 characters\n"},
      {"A\r\nB\x1b[2J\r\n", "ffleague: PROTEAMS.TXT line 2: a character that is not printable ASCII (byte 0x1B)\n"},
      {"TENN. TITANS\nL.V. RAIDERS\n",
       "ffleague: PROTEAMS.TXT line 2: comes before the name on line 1; the names must ascend in character order\n"},
      {"A\nB\nC\nC\n", "ffleague: PROTEAMS.TXT line 4: the same name as line 3\n"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    dir.put("PROTEAMS.TXT", c.contents);
    const Ended r = run(dir, {}, std::string("x") + kEnd);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(dir.names(), std::set<std::string>{"PROTEAMS.TXT"});
  }
  TempFolder dir;
  std::filesystem::create_directory(dir / "PROTEAMS.TXT");
  const Ended r = run(dir, {}, std::string("x") + kEnd);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "ffleague: cannot read PROTEAMS.TXT (error code 64)\n");
}

// Good lists of 1, 28 and 32 names let the program go on: with no terminal
// it ends at once, with status 0 and no complaint.
TEST(CommandLine, AGoodProTeamListStartsTheProgram) {
  std::string twenty_eight;
  for (int i = 1; i <= 28; ++i) twenty_eight += "TEAM " + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n";
  std::string thirty_two = twenty_eight;
  for (int i = 29; i <= 32; ++i) thirty_two += "TEAM " + std::to_string(i) + "\r\n";
  for (const std::string& contents : {std::string("L.V. RAIDERS"), twenty_eight, thirty_two}) {
    TempFolder dir;
    dir.put("PROTEAMS.TXT", contents);
    const Ended r = run(dir, {}, "");
    EXPECT_EQ(r.status, 0) << contents;
    EXPECT_EQ(r.err, "") << contents;
  }
}

// The printer reports go to the command of the option, else of the
// environment, and then not to PRINTER.TXT; each report is one job.
TEST(CommandLine, PrinterReportsGoToThePrintCommand) {
  const std::string owners = "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n0,\"\",\"\",\"\",0\r\n";
  // Welcome key, the owner totals on the printer from the print menu twice
  // (each report ends in the main menu), END.
  const std::string keys = std::string("x7\r4\r7\r4\r") + kEnd;
  // The feed takes the place of the last line's end and of the two empty
  // lines after it.
  const std::string page = "\n" + std::string(33, ' ') + "OWNER TOTALS\n\nOWN\n" +
                           "  #  OWNER NAME          FANTASY TEAM NAME   TEAM TOTALS\n" + std::string(78, '-') +
                           "\n  1  ANN                 BEARS                    100 \f";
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
    EXPECT_EQ(dir.get(c.job), page + page);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"OWNERFBL", c.job}));
  }
}

std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) out.insert(entry.path().filename().string());
  return out;
}

// Each printer report a PDF of its own in the --pdf folder, named from where
// the program was started; the sheets from --paper, else from the locale,
// which here chooses none: Letter.
TEST(CommandLine, PrinterReportsGoToPdfFiles) {
  const std::string owners = "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n0,\"\",\"\",\"\",0\r\n";
  const std::string keys = "x7\r4\r7\r4\r9\r";
  const struct {
    std::vector<std::string> paper;
    double height;
  } cases[] = {{{}, 792}, {{"--paper", "a4"}, 841.89}, {{"--paper=letter"}, 792}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    TempFolder dir;
    std::filesystem::create_directory(dir / "league");
    std::filesystem::create_directory(dir / "pdfs");
    dir.put("league/OWNERFBL", owners);
    std::vector<std::string> args = {"-C", "league", "--pdf", "pdfs"};
    args.insert(args.end(), c.paper.begin(), c.paper.end());
    const Ended r = run(dir, args, keys, "env -u LC_ALL -u LC_PAPER -u LANG FFLEAGUE_PRINT_COMMAND=false");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(names_in(dir / "league"), std::set<std::string>{"OWNERFBL"});
    const std::set<std::string> pdfs = names_in(dir / "pdfs");
    ASSERT_EQ(pdfs.size(), 2u);
    for (const std::string& name : pdfs) {
      SCOPED_TRACE(name);
      EXPECT_EQ(name.substr(0, 13), "owner-totals-");
      const std::vector<testing::PdfSheet> sheets = testing::pdf_sheets(dir / "pdfs" / name);
      ASSERT_EQ(sheets.size(), 1u);
      EXPECT_NEAR(sheets[0].height, c.height, 0.01);
      EXPECT_EQ(testing::words_per_line(sheets[0].text),
                (std::vector<std::string>{"OWNER TOTALS", "OWN", "# OWNER NAME FANTASY TEAM NAME TEAM TOTALS",
                                          std::string(78, '-'), "1 ANN BEARS 100"}));
    }
  }
}

// Where the printer reports go is checked before anything else happens.
TEST(CommandLine, APrinterChoiceThatCannotWorkIsRefused) {
  const struct {
    std::vector<std::string> args;
    std::string message;
    bool usage;
  } cases[] = {
      {{"--pdf", "nowhere"}, "ffleague: cannot use 'nowhere' for the PDFs: No such file or directory\n", false},
      {{"--pdf", "OWNERFBL"}, "ffleague: cannot use 'OWNERFBL' for the PDFs: not a folder\n", false},
      {{"--paper", "a4"}, "ffleague: option --paper goes with --pdf or --print-format pdf\n", true},
      {{"--print-format", "pdf"},
       "ffleague: option --print-format needs a print command (--print-command or FFLEAGUE_PRINT_COMMAND)\n", true},
      {{"--pdf", ".", "--print-command", "lp"},
       "ffleague: options --pdf and --print-command print to different places: give one\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TempFolder dir;
    dir.put("OWNERFBL", "0,\"\",\"\",\"\",0\r\n");
    const Ended r = run(dir, c.args, "x9\r");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.substr(0, c.message.size()), c.message);
    EXPECT_EQ(r.err.find("Usage: ") != std::string::npos, c.usage);
    EXPECT_EQ(dir.names(), std::set<std::string>{"OWNERFBL"});
  }
}

}  // namespace
}  // namespace ffl
