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
#include <filesystem>
#include <set>
#include <string>

#include "storage/files.h"
#include "testing/failure_code.h"
#include "testing/file_faults.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;
using Folder = testing::TempFolder;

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

// Steps 1-4 the owner file; 5 the hidden folder, 6-9 A, 10 BEFORE, 11-14 B,
// 15-17 BEFORE, the hidden folder and weeks flushed; the journal 18-21 and
// the commit's flush 22; then the two renames 23-24, the data folder and
// weeks flushed 25-26, the journal removed 27 and a last flush 28.
constexpr int kSteps = 28;
constexpr int kCommit = 22;
// A kill, unlike a power cut, leaves what was written: once the journal's
// write is done, the next start completes the save.
constexpr int kJournalWritten = 19;

TEST(FolderSave, EveryStepFailedLeavesAllOldOrAllNew) {
  for (int at = 1; at <= kSteps + 1; ++at) {
    SCOPED_TRACE("step " + std::to_string(at));
    Folder folder;
    put_league(folder);
    FileFaults faults{at, EIO};
    const int code = testing::code_of([&] { save_week_folder(DataDir{folder.path, testing::hook(&faults)}); });
    EXPECT_EQ(code, at <= kCommit ? kDiskNotReady : 0);
    EXPECT_EQ(all_new(folder), at > kCommit);
    // A failure after the commit is a step tried again.
    EXPECT_EQ(faults.steps, at <= kCommit ? at : at <= kSteps ? kSteps + 1 : kSteps);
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
      save_week_folder(DataDir{folder.path, testing::hook(&faults)});
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string_view names[] = {"OWNERFBL"};
    ASSERT_TRUE(recover_data_folder(DataDir{folder.path}, names));
    EXPECT_EQ(all_new(folder), at > kJournalWritten);
  }
}

TEST(FolderSave, TheFolderKeepsTheBitsItIsToldOf) {
  Folder folder;
  put_league(folder);
  const mode_t mask = ::umask(022);
  save_week_folder(DataDir{folder.path});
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
    Save dropped = begin_save(DataDir{folder.path});
    stage_move(dropped, "weeks/03", "weeks/03.undone-2026-10-08-2114");
  }
  EXPECT_EQ(names_in(folder / "weeks"), std::set<std::string>{"03"});

  const DataDir dir{folder.path};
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
  const DataDir dir{folder.path};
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

// What a cut-off week's save left in the ledger goes at the next start; a
// week in place stays.
TEST(FolderSave, TheStartUpRemovesAHalfBuiltWeek) {
  Folder folder;
  fs::create_directories(folder / "weeks/.04.part/BEFORE");
  fs::create_directories(folder / "weeks/03");
  fs::create_directories(folder / ".weeks.part/01");
  const std::string_view names[] = {"OWNERFBL"};
  ASSERT_TRUE(recover_data_folder(DataDir{folder.path}, names));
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
}

}  // namespace
}  // namespace ffl
