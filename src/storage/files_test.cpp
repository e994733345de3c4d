#include "storage/files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "errors/errors.h"
#include "testing/acl_bytes.h"
#include "testing/failure_code.h"
#include "testing/file_faults.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;

using Folder = testing::TempFolder;
using testing::code_of;
using Step = SystemStep;

// The data files of a league, for the folders whose journals are completed.
constexpr std::string_view kNames[] = {"OWNERFBL", "FBPLAYER", "FBSTATS.TMP", "DAYFBTOT.TMP"};

DataDir league(const Folder& folder, StepHook steps = {}) { return DataDir{folder.path, steps, kNames}; }

int code_of_replace(const DataDir& dir, std::string_view name, std::string_view contents) {
  return code_of([&] { replace_data_file(dir, name, contents); });
}

mode_t mode_of(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

const std::string kOld = "1,\"OLD\",\"\",\"\",4\r\n0,\"\",\"\",\"\",0\r\n";
const std::string kNew = "0,\"\",\"\",\"\",0\r\n";

TEST(ReadDataFile, ReturnsEveryByte) {
  Folder folder;
  const std::string bytes("A,\"B\"\r\n\0\x1a\xff\n", 11);
  folder.put("FBPLAYER", bytes);
  EXPECT_EQ(read_data_file(DataDir{folder.path}, "FBPLAYER"), bytes);
}

TEST(ReadDataFile, MissingFileIs53) {
  Folder folder;
  EXPECT_EQ(code_of([&] { read_data_file(DataDir{folder.path}, "OWNERFBL"); }), kFileNotFound);
}

// Only the absence is told by an empty answer; anything else still fails.
TEST(ReadDataFileIfThere, NoneOnlyForAMissingFile) {
  Folder folder;
  folder.put("FBPLAYER", "players");
  fs::create_directory(folder / "DIR");
  const DataDir dir{folder.path};
  EXPECT_EQ(read_data_file_if_there(dir, "OWNERFBL"), std::nullopt);
  EXPECT_EQ(read_data_file_if_there(dir, "FBPLAYER"), "players");
  EXPECT_EQ(code_of([&] { read_data_file_if_there(dir, "DIR"); }), kNotADataFile);
  EXPECT_EQ(code_of([&] { read_data_file_if_there(dir, "FBPLAYER/X"); }), kOtherFileError);
}

TEST(ReplaceDataFile, CreatesTheFileWhenThereWasNone) {
  Folder folder;
  replace_data_file(DataDir{folder.path}, "OWNERFBL", kOld);
  EXPECT_EQ(folder.get("OWNERFBL"), kOld);
  EXPECT_EQ(folder.names(), std::set<std::string>{"OWNERFBL"});
}

// A shorter file must not keep the tail of the longer one it replaces.
TEST(ReplaceDataFile, ReplacesLongerContentsWhole) {
  Folder folder;
  folder.put("OWNERFBL", kOld);
  folder.put("FBPLAYER", "other file");
  replace_data_file(DataDir{folder.path}, "OWNERFBL", kNew);
  EXPECT_EQ(folder.get("OWNERFBL"), kNew);
  EXPECT_EQ(folder.get("FBPLAYER"), "other file");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"FBPLAYER", "OWNERFBL"}));
}

TEST(ReplaceDataFile, EmptyContentsGiveAnEmptyFile) {
  Folder folder;
  folder.put("OWNERFBL", kOld);
  replace_data_file(DataDir{folder.path}, "OWNERFBL", "");
  EXPECT_EQ(folder.get("OWNERFBL"), "");
  EXPECT_EQ(folder.names(), std::set<std::string>{"OWNERFBL"});
}

// A run cut off half-way may have left its new file behind; it must not block
// every later rewrite.
TEST(ReplaceDataFile, ALeftOverNewFileIsReplaced) {
  Folder folder;
  folder.put("OWNERFBL", kOld);
  folder.put("OWNERFBL.NEW", "half written");
  replace_data_file(DataDir{folder.path}, "OWNERFBL", kNew);
  EXPECT_EQ(folder.get("OWNERFBL"), kNew);
  EXPECT_EQ(folder.names(), std::set<std::string>{"OWNERFBL"});
}

// A save of one file needs no journal: its rename is the commit, and two
// flushes make it last, the new file's and its folder's.
TEST(ReplaceDataFile, OneFileIsStagedRenamedAndItsFolderFlushed) {
  Folder folder;
  FileFaults faults;
  const DataDir dir{folder.path, testing::hook(&faults)};
  const std::string owners = (folder / "OWNERFBL").string();
  const std::string staged = owners + ".NEW";
  replace_data_file(dir, "OWNERFBL", kOld);
  // No file there yet: nothing of an old one to keep.
  const std::vector<SeenStep> first = {{Step::kStat, owners},   {Step::kOpen, staged}, {Step::kWrite, ""},
                                       {Step::kFlush, staged},  {Step::kClose, ""},    {Step::kRename, owners},
                                       {Step::kFolderFlush, folder.path.string()}};
  EXPECT_EQ(faults.seen, first);
  // Over the old one, whose owner, group, mode and ACL the new one is given;
  // an empty file needs no write.
  faults.seen.clear();
  replace_data_file(dir, "OWNERFBL", "");
  const std::vector<SeenStep> second = {
      {Step::kStat, owners}, {Step::kOpen, staged},   {Step::kAttributes, staged},
      {Step::kFlush, staged}, {Step::kClose, ""},     {Step::kRename, owners},
      {Step::kFolderFlush, folder.path.string()}};
  EXPECT_EQ(faults.seen, second);
  EXPECT_EQ(folder.names(), std::set<std::string>{"OWNERFBL"});
}

// Every step that can fail, with each kind of failure: up to the rename the
// right code and the old file as it was; after it no failure, as the step is
// tried again, and the new file whole. Nothing else is left in the folder.
TEST(ReplaceDataFile, AFailedStepLeavesAWholeFileAndNoOther) {
  const struct {
    int err;
    int code;
  } failures[] = {{ENOSPC, kDiskFull}, {EACCES, kWriteProtected}, {EROFS, kWriteProtected}, {EIO, kDiskNotReady}};
  // The stat, the open, the attributes, the write, the flush, the close, the
  // rename; then the folder's flush.
  constexpr int kCommit = 7, kSteps = 8;
  for (int at = 1; at <= kSteps; ++at) {
    for (const auto& failure : failures) {
      SCOPED_TRACE("step " + std::to_string(at) + ", errno " + std::to_string(failure.err));
      Folder folder;
      folder.put("OWNERFBL", kOld);
      FileFaults faults{at, failure.err};
      EXPECT_EQ(code_of_replace(DataDir{folder.path, testing::hook(&faults)}, "OWNERFBL", kNew),
                at <= kCommit ? failure.code : 0);
      EXPECT_EQ(folder.get("OWNERFBL"), at <= kCommit ? kOld : kNew);
      EXPECT_EQ(folder.names(), std::set<std::string>{"OWNERFBL"});
    }
  }
}

TEST(ReplaceDataFile, AFailureWithNoPreviousFileLeavesNone) {
  // The stat that finds none, the open, the write, the flush, the close, the rename.
  for (int at = 1; at <= 6; ++at) {
    SCOPED_TRACE(at);
    Folder folder;
    FileFaults faults{at, ENOSPC};
    EXPECT_EQ(code_of_replace(DataDir{folder.path, testing::hook(&faults)}, "FBPLAYER", kNew), kDiskFull);
    EXPECT_TRUE(folder.names().empty());
  }
}

// Far more than any data file holds still arrives whole.
TEST(ReplaceDataFile, WritesLargeContentsWhole) {
  Folder folder;
  std::string big;
  for (int i = 0; big.size() < (1u << 20); ++i) big += std::to_string(i) + ",\"X\"\r\n";
  replace_data_file(DataDir{folder.path}, "FBPLAYER", big);
  EXPECT_EQ(folder.get("FBPLAYER"), big);
}

// A real system failure rather than the seam: past a file-size limit the
// first write comes back short and the next one fails.
TEST(ReplaceDataFile, AFileSizeLimitIsAFullDisk) {
  Folder folder;
  folder.put("FBPLAYER", kOld);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = 100;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int code = code_of_replace(DataDir{folder.path}, "FBPLAYER", std::string(1000, 'X'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(code, kDiskFull);
  EXPECT_EQ(folder.get("FBPLAYER"), kOld);
  EXPECT_EQ(folder.names(), std::set<std::string>{"FBPLAYER"});
}

// Not as 53, whose message sends the user to NEW YEAR, which would empty the
// league: a save that finds its folder or its new file gone is an error of
// its own.
TEST(ReplaceDataFile, AMissingFolderIsReported) {
  Folder folder;
  EXPECT_EQ(code_of_replace(DataDir{folder.path / "GONE"}, "OWNERFBL", kNew), kOtherFileError);
}

// Three files replaced together, each step failed in turn: up to the commit
// every old file stays; after it every file is new.
TEST(ReplaceDataFiles, NoFileIsReplacedUntilEveryNewOneIsOnDisk) {
  const std::string names[] = {"OWNERFBL", "DAYFBTOT.TMP", "FBPLAYER"};
  const NewContents files[] = {{names[0], "new 1"}, {names[1], "new 2"}, {names[2], "new 3"}};
  // Each file: stat, open, attributes, write, flush, close (1-18); each
  // staged file's stat (19-21), the folder's flush (22), the journal's open,
  // write, flush and close (23-26), and the folder's flush that commits
  // (27); three renames, a flush, the journal removed, a flush (28-33).
  constexpr int kCommit = 27, kSteps = 33;
  for (int at = 1; at <= kSteps + 1; ++at) {
    SCOPED_TRACE("step " + std::to_string(at));
    Folder folder;
    for (const auto& name : names) folder.put(name, "old " + name);
    FileFaults faults{at, ENOSPC};
    const DataDir dir = league(folder, testing::hook(&faults));
    EXPECT_EQ(code_of([&] { replace_data_files(dir, files); }), at <= kCommit ? kDiskFull : 0);
    for (int i = 0; i < 3; ++i) {
      const std::string& name = names[i];
      EXPECT_EQ(folder.get(name), at > kCommit ? std::string(files[i].contents) : "old " + name) << name;
    }
    EXPECT_EQ(folder.names(), std::set<std::string>(std::begin(names), std::end(names)));
    if (at > kSteps) {
      EXPECT_EQ(faults.steps, kSteps);
    }
  }
}

// Each flush where POSIX needs it: the folder that holds the staged files
// before the journal names them, and the journal's name before the first
// rename; the renames' folder before the journal goes, and again after.
TEST(ReplaceDataFiles, FlushesTheFoldersBeforeTheJournalNamesTheirFiles) {
  Folder folder;
  folder.put("OWNERFBL", "old owners");
  fs::create_directory(folder / "real");
  folder.put("real/FBPLAYER", "old players");
  fs::create_symlink(fs::path("real") / "FBPLAYER", folder / "FBPLAYER");
  FileFaults faults;
  const DataDir dir = league(folder, testing::hook(&faults));
  const NewContents both[] = {{"OWNERFBL", "new owners"}, {"FBPLAYER", "new players"}};
  replace_data_files(dir, both);
  ASSERT_EQ(folder.get("real/FBPLAYER"), "new players");

  const std::string data = folder.path.string();
  const std::string real = fs::canonical(folder / "real").string();
  const std::string journal = data + "/SAVING.JNL";
  const auto at = [&](Step step, const std::string& path, std::size_t from = 0) {
    const auto it = std::find(faults.seen.begin() + static_cast<long>(from), faults.seen.end(), SeenStep{step, path});
    return static_cast<std::size_t>(it - faults.seen.begin());
  };
  const std::size_t journal_opened = at(Step::kOpen, journal);
  ASSERT_LT(journal_opened, faults.seen.size());
  EXPECT_LT(at(Step::kFolderFlush, data), journal_opened);
  EXPECT_LT(at(Step::kFolderFlush, real), journal_opened);
  const std::size_t committed = at(Step::kFolderFlush, data, journal_opened);
  EXPECT_LT(at(Step::kFlush, journal), committed);
  const std::size_t first_rename = at(Step::kRename, data + "/OWNERFBL");
  EXPECT_EQ(first_rename, committed + 1);
  const std::size_t removed = at(Step::kRemove, journal);
  EXPECT_LT(at(Step::kFolderFlush, data, first_rename), removed);
  EXPECT_LT(at(Step::kFolderFlush, real, first_rename), removed);
  EXPECT_EQ(faults.seen.back(), (SeenStep{Step::kFolderFlush, data}));
}

// A folder, a device or a link to one under a data file's name is refused
// before any file of the group is replaced, and stays as it was.
TEST(ReplaceDataFiles, WhatIsNoRegularFileIsNeverReplaced) {
  Folder folder;
  folder.put("OWNERFBL", "old owners");
  fs::create_directory(folder / "FBPLAYER");
  fs::create_symlink("/dev/null", folder / "DAYFBTOT.TMP");
  fs::create_directory(folder / "ELSEWHERE");
  fs::create_symlink(folder / "ELSEWHERE", folder / "FBSTATS.TMP");
  const DataDir dir{folder.path};
  const NewContents both[] = {{"OWNERFBL", "new owners"}, {"FBPLAYER", "new players"}};
  EXPECT_EQ(code_of([&] { replace_data_files(dir, both); }), kNotADataFile);
  EXPECT_EQ(folder.get("OWNERFBL"), "old owners");
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder / "FBPLAYER")));
  for (const char* link : {"DAYFBTOT.TMP", "FBSTATS.TMP"}) {
    EXPECT_EQ(code_of_replace(dir, link, "new"), kNotADataFile) << link;
    EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
  }
  EXPECT_EQ(folder.names(), (std::set<std::string>{"DAYFBTOT.TMP", "ELSEWHERE", "FBPLAYER", "FBSTATS.TMP", "OWNERFBL"}));
}

// Only a regular file of a season's size is read; anything else is refused
// at once, without blocking and without reading on and on.
TEST(ReadDataFile, RefusesWhatIsNotARegularFileOfASeasonsSize) {
  Folder folder;
  ASSERT_EQ(::mkfifo((folder / "FIFO").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", folder / "ZERO");
  fs::create_directory(folder / "DIR");
  {
    std::ofstream big(folder / "BIG", std::ios::binary);
    big.seekp(kLargestDataFile);
    big.put('x');
  }
  folder.put("SEASON", std::string(static_cast<std::size_t>(kLargestDataFile), ' '));
  for (const char* name : {"FIFO", "ZERO", "DIR", "BIG"}) {
    EXPECT_EQ(code_of([&] { read_data_file(DataDir{folder.path}, name); }), kNotADataFile) << name;
  }
  EXPECT_EQ(read_data_file(DataDir{folder.path}, "SEASON").size(), static_cast<std::size_t>(kLargestDataFile));
}

// A rewrite keeps the file's permission bits; a file without write
// permission is not replaced, also for a user whom the system lets write.
TEST(ReplaceDataFile, KeepsTheFilesProtection) {
  Folder folder;
  folder.put("OWNERFBL", kOld);
  fs::permissions(folder / "OWNERFBL", fs::perms(0640));
  replace_data_file(DataDir{folder.path}, "OWNERFBL", kNew);
  EXPECT_EQ(folder.get("OWNERFBL"), kNew);
  EXPECT_EQ(mode_of(folder / "OWNERFBL"), 0640u);

  fs::permissions(folder / "OWNERFBL", fs::perms(0444));
  EXPECT_EQ(code_of_replace(DataDir{folder.path}, "OWNERFBL", kOld), kWriteProtected);
  EXPECT_EQ(folder.get("OWNERFBL"), kNew);
  EXPECT_EQ(mode_of(folder / "OWNERFBL"), 0444u);
  EXPECT_EQ(folder.names(), std::set<std::string>{"OWNERFBL"});
}

TEST(ReplaceDataFile, AFileThatVanishesDuringTheSaveIsNotAMissingLeague) {
  constexpr int kRename = 7;
  Folder folder;
  folder.put("OWNERFBL", kOld);
  FileFaults faults{kRename, ENOENT};
  EXPECT_EQ(code_of_replace(DataDir{folder.path, testing::hook(&faults)}, "OWNERFBL", kNew), kOtherFileError);
  EXPECT_EQ(folder.get("OWNERFBL"), kOld);
}

// Whatever a step of the save finds, the staged file is never more open
// than the file it becomes: its mode is given in its open, whatever the
// umask. A new owner file is its owner's only, a new season folder too.
TEST(Save, NoStagedFileIsMoreOpenThanItStays) {
  struct Watch {
    fs::path folder;
    std::set<mode_t> staged_modes;
  };
  const auto watch = [](void* context, SystemStep, std::string_view) {
    Watch& w = *static_cast<Watch*>(context);
    for (const auto& entry : fs::directory_iterator(w.folder)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".NEW") || name.ends_with(".part")) w.staged_modes.insert(mode_of(entry.path()));
    }
  };
  const struct {
    const char* what;
    mode_t umask;
    mode_t old_mode;  // 0: no old file
    NewFile new_file;
    mode_t mode;
  } cases[] = {
      {"an owner file of its owner's only", 0, 0600, NewFile::kUmask, 0600},
      {"an owner file readable by the group", 077, 0640, NewFile::kUmask, 0640},
      {"a new owner file", 0, 0, NewFile::kOwnerOnly, 0600},
      {"a new owner file under a narrow umask", 0277, 0, NewFile::kOwnerOnly, 0600},
      {"a new player file", 027, 0, NewFile::kUmask, 0640},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    if (c.old_mode != 0) {
      folder.put("OWNERFBL", kOld);
      fs::permissions(folder / "OWNERFBL", fs::perms(c.old_mode));
    }
    Watch w{folder.path, {}};
    const mode_t saved = ::umask(c.umask);
    replace_data_file(DataDir{folder.path, {nullptr, &w, watch}}, "OWNERFBL", kNew, c.new_file);
    ::umask(saved);
    EXPECT_EQ(mode_of(folder / "OWNERFBL"), c.mode);
    ASSERT_FALSE(w.staged_modes.empty());
    for (const mode_t m : w.staged_modes) EXPECT_EQ(m & ~c.mode, 0u) << std::oct << m;
  }
  // The copy of a season, which holds the telephone numbers.
  Folder folder;
  folder.put("OWNERFBL", kOld);
  Watch w{folder.path, {}};
  const mode_t saved = ::umask(0);
  {
    Save save = begin_save(DataDir{folder.path, {nullptr, &w, watch}});
    const std::string_view names[] = {"OWNERFBL"};
    stage_copies(save, names, "season-1");
    commit_save(save);
  }
  ::umask(saved);
  EXPECT_EQ(mode_of(folder / "season-1"), 0700u);
  for (const mode_t m : w.staged_modes) EXPECT_EQ(m & ~0700u, 0u) << std::oct << m;
}

using testing::acl_bytes;
using testing::kAclGroupObj, testing::kAclMask, testing::kAclNoId, testing::kAclOther, testing::kAclUser,
    testing::kAclUserObj;
constexpr std::uint32_t kDaemon = 1;

// A save keeps the old file's owner and group (the superuser may give both)
// and its access ACL; and where the old file had none, none comes from the
// folder's default.
TEST(Save, KeepsTheOwnerTheGroupAndTheAcl) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file another owner; CI runs as root";
  constexpr uid_t kNobody = 65534;
  Folder folder;
  folder.put("OWNERFBL", kOld);
  ASSERT_EQ(::chown((folder / "OWNERFBL").c_str(), kNobody, kNobody), 0);
  // rw for its owner, r for daemon, nothing for its group, r as the mask.
  const std::string acl =
      acl_bytes({{kAclUserObj, 6, kAclNoId}, {kAclUser, 4, kDaemon}, {kAclGroupObj, 0, kAclNoId}, {kAclMask, 4, kAclNoId},
                 {kAclOther, 0, kAclNoId}});
  if (::setxattr((folder / "OWNERFBL").c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "the temporary folder's file system keeps no ACLs";
  }
  folder.put("FBPLAYER", "old players");
  ASSERT_EQ(::chown((folder / "FBPLAYER").c_str(), kNobody, 0), 0);
  // What the folder gives each new file from now on: all to daemon.
  const std::string given =
      acl_bytes({{kAclUserObj, 7, kAclNoId}, {kAclUser, 7, kDaemon}, {kAclGroupObj, 5, kAclNoId}, {kAclMask, 7, kAclNoId},
                 {kAclOther, 5, kAclNoId}});
  ASSERT_EQ(::setxattr(folder.path.c_str(), "system.posix_acl_default", given.data(), given.size(), 0), 0);
  const NewContents both[] = {{"OWNERFBL", kNew}, {"FBPLAYER", "new players"}};
  replace_data_files(league(folder), both);

  struct stat st {};
  ASSERT_EQ(::stat((folder / "OWNERFBL").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kNobody);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  std::string back(256, '\0');
  const ssize_t n = ::getxattr((folder / "OWNERFBL").c_str(), "system.posix_acl_access", back.data(), back.size());
  ASSERT_GT(n, 0);
  back.resize(static_cast<std::size_t>(n));
  EXPECT_EQ(back, acl);
  ASSERT_EQ(::stat((folder / "FBPLAYER").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, 0u);
  EXPECT_LT(::getxattr((folder / "FBPLAYER").c_str(), "system.posix_acl_access", nullptr, 0), 0);
  EXPECT_EQ(folder.get("OWNERFBL"), kNew);
}

// A data file that is a link is saved through only where the link and the
// file it leads to are the user's own, the superuser's too; otherwise code
// 64, and nothing is written anywhere.
TEST(Save, FollowsOnlyTheUsersOwnLinks) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make a link another user's; CI runs as root";
  constexpr uid_t kNobody = 65534;
  const struct {
    const char* what;
    bool link_ours, target_ours;
  } cases[] = {{"both the user's", true, true}, {"another user's link", false, true}, {"another user's file", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    Folder elsewhere;
    elsewhere.put("passwd", "root:x:0:0\n");
    if (!c.target_ours) {
      ASSERT_EQ(::chown((elsewhere / "passwd").c_str(), kNobody, kNobody), 0);
    }
    fs::create_symlink(elsewhere / "passwd", folder / "OWNERFBL");
    if (!c.link_ours) {
      ASSERT_EQ(::lchown((folder / "OWNERFBL").c_str(), kNobody, kNobody), 0);
    }
    const bool saved = c.link_ours && c.target_ours;
    EXPECT_EQ(code_of_replace(league(folder), "OWNERFBL", kNew), saved ? 0 : kNotADataFile);
    EXPECT_EQ(elsewhere.get("passwd"), saved ? kNew : "root:x:0:0\n");
    EXPECT_EQ(elsewhere.names(), std::set<std::string>{"passwd"});
    EXPECT_TRUE(fs::is_symlink(folder / "OWNERFBL"));
    EXPECT_EQ(folder.names(), std::set<std::string>{"OWNERFBL"});
  }
}

// A data file that is a link to a regular file is replaced through the link,
// which stays; the new file keeps the target's permission bits.
TEST(Save, ALinkToARegularFileStaysALink) {
  Folder folder;
  fs::create_directory(folder / "real");
  folder.put("real/OWNERFBL", kOld);
  fs::permissions(folder / "real/OWNERFBL", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real/OWNERFBL", folder / "OWNERFBL");
  replace_data_file(DataDir{folder.path}, "OWNERFBL", kNew);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "OWNERFBL")));
  EXPECT_EQ(folder.get("real/OWNERFBL"), kNew);
  EXPECT_EQ(mode_of(folder / "real/OWNERFBL"), 0600u);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"OWNERFBL", "real"}));
  EXPECT_EQ(fs::directory_iterator(folder / "real")->path().filename(), "OWNERFBL");
}

// A copy of files is whole under its own name once committed, and leaves
// nothing when its save is dropped.
TEST(Save, CopiesAreAFolderOnlyOnceCommitted) {
  for (const bool committed : {false, true}) {
    SCOPED_TRACE(committed ? "committed" : "dropped");
    Folder folder;
    folder.put("OWNERFBL", kOld);
    fs::create_directory(folder / "season-1");
    const std::string_view names[] = {"OWNERFBL", "FBPLAYER"};
    const DataDir dir{folder.path};
    {
      Save save = begin_save(dir);
      EXPECT_EQ(stage_copies(save, names, "season-1"), "season-1-2");
      if (committed) commit_save(save);
    }
    std::set<std::string> left{"OWNERFBL", "season-1"};
    if (committed) left.insert("season-1-2");
    EXPECT_EQ(folder.names(), left);
    if (committed) {
      EXPECT_EQ(folder.get("season-1-2/OWNERFBL"), kOld);
    }
  }
}

// A stat that fails for any reason but a missing file fails the copy: the
// file is not taken for absent, and nothing is staged.
TEST(Save, AFailedStatFailsTheCopy) {
  const std::string_view names[] = {"OWNERFBL", "FBPLAYER"};
  for (int at = 1; at <= 2; ++at) {
    SCOPED_TRACE(at);
    Folder folder;
    folder.put("OWNERFBL", kOld);
    folder.put("FBPLAYER", "players");
    FileFaults faults{at, EIO};
    const DataDir dir{folder.path, testing::hook(&faults)};
    EXPECT_EQ(code_of([&] {
                Save save = begin_save(dir);
                stage_copies(save, names, "season-1");
                commit_save(save);
              }),
              kDiskNotReady);
    EXPECT_EQ(faults.seen.front().step, Step::kStat);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"FBPLAYER", "OWNERFBL"}));
  }
}

TEST(LockDataFolder, OneHolderAtATime) {
  Folder folder;
  const int first = lock_data_folder(folder.path);
  ASSERT_GE(first, 0);
  EXPECT_EQ(lock_data_folder(folder.path), -1);
  // Another folder is another league.
  Folder other;
  const int elsewhere = lock_data_folder(other.path);
  EXPECT_GE(elsewhere, 0);
  ::close(elsewhere);
  ::close(first);
  const int again = lock_data_folder(folder.path);
  EXPECT_GE(again, 0);
  ::close(again);
}

using testing::FailWhere;
using testing::fail_where;
using testing::tell_where;
using testing::where;

// Every step from the `from`-th on fails with EIO, as on a disk that has gone.
struct FailingFrom {
  int from = 0;
  int steps = 0;
};
int failing_from(void* context) {
  FailingFrom& f = *static_cast<FailingFrom*>(context);
  return ++f.steps >= f.from ? EIO : 0;
}

// A rename that fails on every try after the commit is no failure of the
// save: the journal stays, and the next read completes the save first.
TEST(Save, ARenameThatKeepsFailingIsCompletedBeforeTheNextRead) {
  Folder folder;
  folder.put("OWNERFBL", kOld);
  folder.put("FBPLAYER", "old players");
  // Two files staged (1-12), their stats and the folder's flush (13-15), the
  // journal (16-19), the commit (20).
  FailingFrom failing{.from = 21};
  const DataDir broken = league(folder, {failing_from, &failing});
  const NewContents both[] = {{"OWNERFBL", kNew}, {"FBPLAYER", "new players"}};
  EXPECT_EQ(code_of([&] { replace_data_files(broken, both); }), 0);
  EXPECT_EQ(folder.get("OWNERFBL"), kOld);
  EXPECT_TRUE(folder.names().count("SAVING.JNL"));
  // While the disk stays broken, a read says so rather than read a mix.
  EXPECT_EQ(code_of([&] { read_data_file(broken, "FBPLAYER"); }), kDiskNotReady);
  EXPECT_EQ(read_data_file(league(folder), "FBPLAYER"), "new players");
  EXPECT_EQ(folder.get("OWNERFBL"), kNew);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"FBPLAYER", "OWNERFBL"}));
}

// A journal whose flush failed is taken back, and the failure told, only
// where its removal is sure; one that may still be read has made the save,
// which the next read completes, and no failure is told.
TEST(Save, AFailedJournalIsReportedOnlyOnceItIsGone) {
  const struct {
    const char* what;
    FailWhere removal;  // besides EIO on the journal's flush
    int code;
  } cases[] = {
      {"removed", {Step::kRemove, "SAVING.JNL", 0, 0}, kDiskNotReady},
      {"not removed", {Step::kRemove, "SAVING.JNL", EROFS, 3}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    folder.put("OWNERFBL", kOld);
    folder.put("FBPLAYER", "old players");
    struct Both {
      FailWhere flush{Step::kFlush, "SAVING.JNL", EIO, 1};
      FailWhere removal;
    } both{.removal = c.removal};
    const StepHook hook{+[](void* p) {
                          Both& b = *static_cast<Both*>(p);
                          return fail_where(&b.flush) + fail_where(&b.removal);
                        },
                        &both, +[](void* p, SystemStep step, std::string_view path) {
                          Both& b = *static_cast<Both*>(p);
                          tell_where(&b.flush, step, path);
                          tell_where(&b.removal, step, path);
                        }};
    const NewContents files[] = {{"OWNERFBL", kNew}, {"FBPLAYER", "new players"}};
    EXPECT_EQ(code_of([&] { replace_data_files(league(folder, hook), files); }), c.code);
    EXPECT_EQ(folder.get("OWNERFBL"), kOld);
    EXPECT_EQ(folder.names().count("SAVING.JNL"), c.code == 0 ? 1u : 0u);
    EXPECT_EQ(read_data_file(league(folder), "FBPLAYER"), c.code == 0 ? "new players" : "old players");
    EXPECT_EQ(folder.get("OWNERFBL"), c.code == 0 ? kNew : kOld);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"FBPLAYER", "OWNERFBL"}));
  }
}

// A journal as a save writes it, for what the folder holds now.
std::string journal_for(const Folder& folder, std::vector<Rename> renames) {
  for (Rename& r : renames) {
    const fs::path staged = folder / r.from;
    if (fs::is_directory(staged)) {
      std::vector<FolderEntry> entries;
      for (const auto& e : fs::directory_iterator(staged)) {
        entries.push_back({e.path().filename().string(), fingerprint_of(testing::read_file(e.path()))});
      }
      r.staged = fingerprint_of_folder(entries);
    } else if (fs::exists(staged)) {
      r.staged = fingerprint_of(testing::read_file(staged));
    } else {
      r.staged = fingerprint_of(testing::read_file(folder / r.to));
    }
  }
  return encode_journal(renames);
}

// What a start-up finds: a whole journal is completed; a torn one, or none,
// means the save never happened, and what it staged is removed.
TEST(Save, TheStartUpCompletesACommittedSaveAndUndoesAnyOther) {
  const struct {
    const char* what;
    bool journal;
    bool torn;
  } cases[] = {{"whole journal", true, false}, {"torn journal", true, true}, {"no journal", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    folder.put("OWNERFBL", kOld);
    folder.put("OWNERFBL.NEW", kNew);
    folder.put("FBPLAYER.NEW", "staged, not in the journal");
    fs::create_directory(folder / ".season-1.part");
    folder.put(".season-1.part/OWNERFBL", kOld);
    if (c.journal) {
      const std::string journal = journal_for(folder, {{"OWNERFBL.NEW", "OWNERFBL"}, {".season-1.part", "season-1"}});
      folder.put("SAVING.JNL", c.torn ? journal.substr(0, journal.size() - 3) : journal);
    }
    EXPECT_EQ(recover_data_folder(league(folder)), Recovery::kDone);
    const bool rolled_forward = c.journal && !c.torn;
    EXPECT_EQ(folder.get("OWNERFBL"), rolled_forward ? kNew : kOld);
    std::set<std::string> left{"OWNERFBL"};
    if (rolled_forward) left.insert("season-1");
    EXPECT_EQ(folder.names(), left);
    if (rolled_forward) {
      EXPECT_EQ(folder.get("season-1/OWNERFBL"), kOld);
    }
  }
}

// Given the lock's descriptor, the start-up lists the folder once, and only
// where the listing shows nothing a cut-off save leaves does it stop there:
// each leftover is still removed or completed, and a data file that is a
// link still has its target's staged file removed.
TEST(Save, TheStartUpsOneListingMissesNoLeftover) {
  const auto names_in_folder = [](const fs::path& path) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
    return names;
  };
  const struct {
    const char* what;
    void (*make)(const Folder&);
    std::set<std::string> left;  // in the data folder
  } cases[] = {
      {"nothing", [](const Folder& f) { f.put("OWNERFBL", kOld); }, {"OWNERFBL"}},
      {"a staged file", [](const Folder& f) { f.put("FBPLAYER.NEW", kNew); }, {}},
      {"a folder of copies", [](const Folder& f) { fs::create_directory(f / ".season-1.part"); }, {}},
      {"a whole journal",
       [](const Folder& f) {
         f.put("OWNERFBL", kOld);
         f.put("OWNERFBL.NEW", kNew);
         f.put("SAVING.JNL", journal_for(f, {{"OWNERFBL.NEW", "OWNERFBL"}}));
       },
       {"OWNERFBL"}},
      {"a half-built week", [](const Folder& f) { fs::create_directories(f / "weeks/.02.part"); }, {"weeks"}},
      {"a link to a data file elsewhere",
       [](const Folder& f) {
         fs::create_directory(f / "elsewhere");
         f.put("elsewhere/OWNERFBL", kOld);
         f.put("elsewhere/OWNERFBL.NEW", kNew);
         fs::create_symlink("elsewhere/OWNERFBL", f / "OWNERFBL");
       },
       {"OWNERFBL", "elsewhere"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    c.make(folder);
    FileFaults faults;
    const int lock = lock_data_folder(folder.path);
    ASSERT_GE(lock, 0);
    EXPECT_EQ(recover_data_folder(league(folder, testing::hook(&faults)), lock), Recovery::kDone);
    close(lock);
    EXPECT_EQ(folder.names(), c.left);
    if (c.left.count("OWNERFBL") != 0) {
      EXPECT_EQ(folder.get("OWNERFBL"), std::string_view(c.what) == "a whole journal" ? kNew : kOld);
    }
    if (c.left.count("weeks") != 0) {
      EXPECT_TRUE(names_in_folder(folder / "weeks").empty());
    }
    if (c.left.count("elsewhere") != 0) {
      EXPECT_EQ(names_in_folder(folder / "elsewhere"), std::set<std::string>{"OWNERFBL"});
    }
    // Where there is nothing, nothing but the listing is looked at.
    if (std::string_view(c.what) == "nothing") {
      EXPECT_EQ(faults.steps, 0);
    }
  }
}

// A journal is completed only as it was saved: a staged file found in its
// place as saved was renamed already; one missing, or not as saved, keeps
// the journal, and nothing is renamed rather than a mix made.
TEST(Save, AJournalIsCompletedOnlyAsItWasSaved) {
  const struct {
    const char* what;
    void (*after)(const Folder&);  // done to the folder once the journal is written
    Recovery found;
  } cases[] = {
      {"as saved", [](const Folder&) {}, Recovery::kDone},
      {"one renamed already", [](const Folder& f) { fs::rename(f / "OWNERFBL.NEW", f / "OWNERFBL"); }, Recovery::kDone},
      {"one missing", [](const Folder& f) { fs::remove(f / "FBPLAYER.NEW"); }, Recovery::kChanged},
      {"one changed", [](const Folder& f) { f.put("FBPLAYER.NEW", "new playerz"); }, Recovery::kChanged},
      {"one renamed, then changed",
       [](const Folder& f) {
         fs::rename(f / "OWNERFBL.NEW", f / "OWNERFBL");
         f.put("OWNERFBL", kOld);
       },
       Recovery::kChanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    folder.put("OWNERFBL", kOld);
    folder.put("FBPLAYER", "old players");
    folder.put("OWNERFBL.NEW", kNew);
    folder.put("FBPLAYER.NEW", "new players");
    const std::string journal = journal_for(folder, {{"OWNERFBL.NEW", "OWNERFBL"}, {"FBPLAYER.NEW", "FBPLAYER"}});
    folder.put("SAVING.JNL", journal);
    c.after(folder);
    const std::set<std::string> before = folder.names();
    const std::string owners = folder.get("OWNERFBL");
    EXPECT_EQ(recover_data_folder(league(folder)), c.found);
    if (c.found == Recovery::kDone) {
      EXPECT_EQ(folder.get("OWNERFBL"), kNew);
      EXPECT_EQ(folder.get("FBPLAYER"), "new players");
      EXPECT_EQ(folder.names(), (std::set<std::string>{"FBPLAYER", "OWNERFBL"}));
    } else {
      EXPECT_EQ(folder.names(), before);
      EXPECT_EQ(folder.get("OWNERFBL"), owners);
      EXPECT_EQ(folder.get("FBPLAYER"), "old players");
      EXPECT_EQ(folder.get("SAVING.JNL"), journal);
      // While it runs, a read says so rather than read a mix.
      EXPECT_EQ(code_of([&] { read_data_file(league(folder), "FBPLAYER"); }), kOtherFileError);
    }
  }
}

// A journal with a good checksum that names anything but the league's own
// renames is none of the program's: nothing is renamed, anywhere, and the
// journal stays. One in a folder that is not the league's is never looked at.
TEST(Save, AJournalNamingOtherFilesIsKeptAndNothingRenamed) {
  Folder folder;
  Folder elsewhere;
  elsewhere.put("secret", "someone else's");
  folder.put("OWNERFBL", kOld);
  folder.put("OWNERFBL.NEW", kNew);
  const std::string staged = (elsewhere / "secret").string();
  const Rename renames[] = {{"OWNERFBL.NEW", "OWNERFBL", fingerprint_of(kNew)},
                            {staged, "FBPLAYER", fingerprint_of("someone else's")}};
  const std::string journal = encode_journal(renames);
  folder.put("SAVING.JNL", journal);
  EXPECT_EQ(recover_data_folder(league(folder)), Recovery::kNotOurs);
  EXPECT_EQ(code_of([&] { read_data_file(league(folder), "OWNERFBL"); }), kOtherFileError);
  EXPECT_EQ(folder.get("OWNERFBL"), kOld);
  EXPECT_EQ(folder.get("SAVING.JNL"), journal);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"OWNERFBL", "OWNERFBL.NEW", "SAVING.JNL"}));
  EXPECT_EQ(elsewhere.get("secret"), "someone else's");
  // The same folder seen as a sheet's: read as it stands, the journal untouched.
  EXPECT_EQ(read_data_file(DataDir{folder.path}, "OWNERFBL"), kOld);
  EXPECT_EQ(folder.get("SAVING.JNL"), journal);
}

// A failed stat of the journal is a failure, not "no journal": the journal
// and its staged files stay for the next read, which completes them.
TEST(Save, AFailedStatOfTheJournalKeepsItForTheNextRead) {
  Folder folder;
  folder.put("OWNERFBL", kOld);
  folder.put("OWNERFBL.NEW", kNew);
  folder.put("FBPLAYER", "old players");
  folder.put("FBPLAYER.NEW", "new players");
  folder.put("SAVING.JNL", journal_for(folder, {{"OWNERFBL.NEW", "OWNERFBL"}, {"FBPLAYER.NEW", "FBPLAYER"}}));
  FileFaults faults{1, EIO};
  EXPECT_EQ(recover_data_folder(league(folder, testing::hook(&faults))), Recovery::kNotCompleted);
  EXPECT_EQ(faults.seen.front(), (SeenStep{Step::kStat, (folder / "SAVING.JNL").string()}));
  EXPECT_EQ(folder.names().size(), 5u);
  EXPECT_EQ(read_data_file(league(folder), "OWNERFBL"), kNew);
  EXPECT_EQ(folder.get("FBPLAYER"), "new players");
}

// A new file never takes the place of anything: a file, a link, even one
// that leads nowhere, or a folder of that name is kept, and nothing is
// written; a failed step leaves no file.
TEST(CreateDataFile, MakesOnlyANewFile) {
  Folder folder;
  folder.put("TAKEN", "kept");
  fs::create_symlink(folder / "NOWHERE", folder / "LINK");
  fs::create_directory(folder / "DIR");
  const DataDir dir{folder.path};
  for (const char* name : {"TAKEN", "LINK", "DIR"}) EXPECT_FALSE(create_data_file(dir, name, "new")) << name;
  EXPECT_EQ(folder.get("TAKEN"), "kept");
  EXPECT_FALSE(fs::exists(folder / "NOWHERE"));
  EXPECT_TRUE(create_data_file(dir, "week.csv", "A,B\r\n"));
  EXPECT_EQ(folder.get("week.csv"), "A,B\r\n");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"DIR", "LINK", "TAKEN", "week.csv"}));
  // The name's stat, the stat that finds no old file, the open, the write,
  // the flush, the close and the new name; then the folder's flush.
  for (int at = 1; at <= 7; ++at) {
    SCOPED_TRACE(at);
    Folder empty;
    FileFaults faults{at, ENOSPC};
    EXPECT_EQ(code_of([&] { create_data_file(DataDir{empty.path, testing::hook(&faults)}, "week.csv", "A"); }),
              kDiskFull);
    EXPECT_TRUE(empty.names().empty());
  }
}

}  // namespace
}  // namespace ffl
