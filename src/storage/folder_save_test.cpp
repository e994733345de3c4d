// A save that builds a folder (stage_folder) and moves what is in place
// (stage_move) besides its files: every step failed and killed, the folder
// there whole or not at all, and nothing of it left when the save does not
// happen.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "storage/files.h"
#include "testing/failure_code.h"
#include "testing/file_faults.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;
using Folder = testing::TempFolder;

// The league's files, for the folders whose journals are completed.
constexpr std::string_view kNames[] = {"OWNERFBL", "FBSTATS.TMP"};

DataDir league(const Folder& folder, StepHook steps = {}) { return DataDir{folder.path, steps, kNames}; }

const std::string kOld = "old owners\r\n";
const std::string kNew = "new owners\r\n";

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The owner file and a week's folder of two files, one in a subfolder and as
// private as the owner file.
void save_week_folder(const DataDir& dir) {
  Save save = begin_save(dir);
  stage_file(save, "OWNERFBL", kNew);
  const FolderFile files[] = {{"A", "a\r\n", {}}, {"BEFORE/B", "b\r\n", "OWNERFBL"}};
  stage_folder(save, "weeks/.03.part", "weeks/03", files);
  commit_save(save);
}

void put_league(const Folder& folder) {
  folder.put("OWNERFBL", kOld);
  ::chmod((folder / "OWNERFBL").c_str(), 0600);
  fs::create_directory(folder / "weeks");
}

// What the folder holds: all old (false) or all new (true); anything else fails.
bool all_new(const Folder& folder) {
  EXPECT_EQ(folder.names(), (std::set<std::string>{"OWNERFBL", "weeks"}));
  const bool saved = folder.get("OWNERFBL") == kNew;
  if (!saved) {
    EXPECT_EQ(folder.get("OWNERFBL"), kOld);
    EXPECT_EQ(names_in(folder / "weeks"), std::set<std::string>{});
    return false;
  }
  EXPECT_EQ(names_in(folder / "weeks"), std::set<std::string>{"03"});
  EXPECT_EQ(names_in(folder / "weeks/03"), (std::set<std::string>{"A", "BEFORE"}));
  EXPECT_EQ(folder.get("weeks/03/A"), "a\r\n");
  EXPECT_EQ(folder.get("weeks/03/BEFORE/B"), "b\r\n");
  return true;
}

// Steps 1-6 the owner file (stat, open, attributes, write, flush, close); 7
// the hidden folder, 8-11 A (open, write, flush, close), 12 BEFORE, 13-18 B
// (the owner file's stat, whose mode it keeps, then as the owner file's),
// 19-20 BEFORE and the hidden folder flushed; 21-22 the staged file's and
// folder's stats, 23-24 the data folder and weeks flushed; the journal 25-28
// and the commit's flush 29; then the two renames 30-31, the data folder and
// weeks flushed 32-33, the journal removed 34 and a last flush 35.
constexpr int kSteps = 35;
constexpr int kJournalOpened = 25;
constexpr int kCommit = 29;
// A kill, unlike a power cut, leaves what was written: once the journal's
// write is done, the next start completes the save.
constexpr int kJournalWritten = 26;

// The steps a save failed at `at` takes: a journal that failed after its
// open is removed and the folder flushed; a step after the commit is tried
// again.
int steps_when_failed_at(int at) {
  if (at <= kJournalOpened) return at;
  if (at <= kCommit) return at + 2;
  return at <= kSteps ? kSteps + 1 : kSteps;
}

TEST(FolderSave, EveryStepFailedLeavesAllOldOrAllNew) {
  for (int at = 1; at <= kSteps + 1; ++at) {
    SCOPED_TRACE("step " + std::to_string(at));
    Folder folder;
    put_league(folder);
    FileFaults faults{at, EIO};
    const int code = testing::code_of([&] { save_week_folder(league(folder, testing::hook(&faults))); });
    EXPECT_EQ(code, at <= kCommit ? kDiskNotReady : 0);
    EXPECT_EQ(all_new(folder), at > kCommit);
    EXPECT_EQ(faults.steps, steps_when_failed_at(at));
  }
}

TEST(FolderSave, AKillAtAnyStepThenAStartLeavesAllOldOrAllNew) {
  for (int at = 1; at <= kSteps; ++at) {
    SCOPED_TRACE("killed at step " + std::to_string(at));
    Folder folder;
    put_league(folder);
    const pid_t pid = fork();
    if (pid == 0) {
      FileFaults faults{.fail_at = at, .kill = true};
      save_week_folder(league(folder, testing::hook(&faults)));
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(recover_data_folder(league(folder)), Recovery::kDone);
    EXPECT_EQ(all_new(folder), at > kJournalWritten);
  }
}

TEST(FolderSave, TheFolderKeepsTheBitsItIsToldOf) {
  Folder folder;
  put_league(folder);
  const mode_t mask = ::umask(022);
  save_week_folder(league(folder));
  ::umask(mask);
  struct stat st{};
  ASSERT_EQ(::stat((folder / "weeks/03/BEFORE/B").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat((folder / "weeks/03/A").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A move is made only by the commit, after the staged renames, and a save
// dropped without its commit leaves what it would have moved where it is.
TEST(FolderSave, AMoveHappensWithTheCommitOnly) {
  Folder folder;
  fs::create_directories(folder / "weeks/03");
  folder.put("FBSTATS.TMP", "week 3\r\n");
  {
    Save dropped = begin_save(league(folder));
    stage_move(dropped, "weeks/03", "weeks/03.undone-2026-10-08-2114");
  }
  EXPECT_EQ(names_in(folder / "weeks"), std::set<std::string>{"03"});

  const DataDir dir = league(folder);
  Save save = begin_save(dir);
  stage_move(save, "weeks/03", "weeks/03.undone-2026-10-08-2114");
  stage_move(save, "FBSTATS.TMP", "weeks/03.undone-2026-10-08-2114/FBSTATS.TMP");
  commit_save(save);
  EXPECT_EQ(names_in(folder / "weeks"), std::set<std::string>{"03.undone-2026-10-08-2114"});
  EXPECT_EQ(folder.get("weeks/03.undone-2026-10-08-2114/FBSTATS.TMP"), "week 3\r\n");
  EXPECT_EQ(folder.names(), std::set<std::string>{"weeks"});
}

// The next start would not read such a journal back, and would leave the
// save half done: it is never written.
TEST(FolderSave, ARenameTheJournalWouldNotTakeIsRefusedBeforeTheCommit) {
  Folder folder;
  fs::create_directories(folder / "weeks/03");
  folder.put("OWNERFBL", kOld);
  const DataDir dir = league(folder);
  const int code = testing::code_of([&] {
    Save save = begin_save(dir);
    stage_file(save, "OWNERFBL", kNew);
    stage_move(save, "weeks/03", "OWNERFBL.OLD");
    commit_save(save);
  });
  EXPECT_EQ(code, kOtherFileError);
  EXPECT_EQ(folder.get("OWNERFBL"), kOld);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"OWNERFBL", "weeks"}));
  EXPECT_EQ(names_in(folder / "weeks"), std::set<std::string>{"03"});
}

// A move is checked as a staged file is: a week set aside that is missing
// or not as it was when the save's commit was made keeps the journal, and
// nothing more is renamed.
TEST(FolderSave, AMovedFolderNotAsItWasSavedStopsTheStart) {
  const struct {
    const char* what;
    void (*change)(const Folder& folder);
  } cases[] = {
      {"a file of the week changed", [](const Folder& f) { f.put("weeks/03/A", "changed\r\n"); }},
      {"a file added to the week", [](const Folder& f) { f.put("weeks/03/B", "b\r\n"); }},
      {"the week gone", [](const Folder& f) { fs::remove_all(f / "weeks/03"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    put_league(folder);
    fs::create_directory(folder / "weeks/03");
    folder.put("weeks/03/A", "a\r\n");
    const pid_t pid = fork();
    if (pid == 0) {
      // Killed at the first rename, the owner file's: the journal is made.
      const StepHook kill_at_rename{nullptr, nullptr, [](void*, SystemStep step, std::string_view) {
                                      if (step == SystemStep::kRename) std::raise(SIGKILL);
                                    }};
      Save save = begin_save(league(folder, kill_at_rename));
      stage_file(save, "OWNERFBL", kNew);
      stage_move(save, "weeks/03", "weeks/03.undone-2026-10-08-2114");
      commit_save(save);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string journal = folder.get("SAVING.JNL");
    c.change(folder);
    EXPECT_EQ(recover_data_folder(league(folder)), Recovery::kChanged);
    EXPECT_EQ(folder.get("SAVING.JNL"), journal);
    EXPECT_EQ(folder.get("OWNERFBL"), kOld);
    EXPECT_FALSE(fs::exists(folder / "weeks/03.undone-2026-10-08-2114"));
  }
}

// What a cut-off week's save left in the ledger goes at the next start; a
// week in place stays.
TEST(FolderSave, TheStartUpRemovesAHalfBuiltWeek) {
  Folder folder;
  fs::create_directories(folder / "weeks/.04.part/BEFORE");
  fs::create_directories(folder / "weeks/03");
  fs::create_directories(folder / ".weeks.part/01");
  ASSERT_EQ(recover_data_folder(league(folder)), Recovery::kDone);
  EXPECT_EQ(names_in(folder / "weeks"), std::set<std::string>{"03"});
  EXPECT_EQ(folder.names(), std::set<std::string>{"weeks"});
}

TEST(FolderSave, UnusedNames) {
  Folder folder;
  fs::create_directories(folder / "weeks/03.undone-2026-10-08-2114");
  const DataDir dir{folder.path};
  EXPECT_EQ(unused_name(dir, "weeks/04.undone-2026-10-08-2114"), "weeks/04.undone-2026-10-08-2114");
  EXPECT_EQ(unused_name(dir, "weeks/03.undone-2026-10-08-2114"), "weeks/03.undone-2026-10-08-2114-2");
  fs::create_directories(folder / "weeks/03.undone-2026-10-08-2114-2");
  EXPECT_EQ(unused_name(dir, "weeks/03.undone-2026-10-08-2114"), "weeks/03.undone-2026-10-08-2114-3");
}

TEST(FolderSave, EntryKinds) {
  Folder folder;
  folder.put("FILE", "x");
  fs::create_directory(folder / "FOLDER");
  fs::create_directory_symlink(folder / "FOLDER", folder / "LINK");
  fs::create_symlink(folder / "NOWHERE", folder / "DANGLING");
  const DataDir dir{folder.path};
  EXPECT_EQ(entry_kind(dir, "FILE"), Entry::kFile);
  EXPECT_EQ(entry_kind(dir, "FOLDER"), Entry::kFolder);
  EXPECT_EQ(entry_kind(dir, "LINK"), Entry::kFolder);
  EXPECT_EQ(entry_kind(dir, "DANGLING"), Entry::kOther);
  EXPECT_EQ(entry_kind(dir, "MISSING"), Entry::kMissing);
  EXPECT_EQ(entry_kind(dir, "FILE/UNDER"), Entry::kMissing);
  // A look that fails is no answer: it fails as a save's would, never "missing".
  FileFaults faults{1, EIO};
  EXPECT_EQ(testing::code_of([&] { entry_kind(DataDir{folder.path, testing::hook(&faults)}, "MISSING"); }),
            kDiskNotReady);
  // A link is followed only when it and what it leads to are the user's own.
  if (::geteuid() != 0) {
    std::fprintf(stderr, "links of another user: skipped, only the superuser can make one; CI runs as root\n");
    return;
  }
  constexpr uid_t kNobody = 65534;
  fs::create_directory(folder / "THEIRS");
  ASSERT_EQ(::chown((folder / "THEIRS").c_str(), kNobody, kNobody), 0);
  fs::create_directory_symlink(folder / "THEIRS", folder / "TO_THEIRS");
  fs::create_directory_symlink(folder / "FOLDER", folder / "THEIR_LINK");
  ASSERT_EQ(::lchown((folder / "THEIR_LINK").c_str(), kNobody, kNobody), 0);
  EXPECT_EQ(entry_kind(dir, "THEIRS"), Entry::kFolder);
  EXPECT_EQ(entry_kind(dir, "TO_THEIRS"), Entry::kOther);
  EXPECT_EQ(entry_kind(dir, "THEIR_LINK"), Entry::kOther);
}

}  // namespace
}  // namespace ffl
