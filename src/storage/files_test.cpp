#include "storage/files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "errors/errors.h"
#include "testing/failure_code.h"
#include "testing/file_faults.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;

using Folder = testing::TempFolder;

int code_of_replace(const DataDir& dir, std::string_view name, std::string_view contents) {
  return testing::code_of([&] { replace_data_file(dir, name, contents); });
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
  try {
    read_data_file(DataDir{folder.path}, "OWNERFBL");
    ADD_FAILURE() << "read a missing file";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code, kFileNotFound);
  }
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

TEST(ReplaceDataFile, ARewriteIsThirteenSteps) {
  Folder folder;
  FileFaults faults;
  const DataDir dir{folder.path, testing::hook(&faults)};
  // The new file opened, written, flushed and closed; the journal the same
  // and the folder flushed; the rename, a folder flush, the journal
  // removed, a folder flush.
  replace_data_file(dir, "OWNERFBL", kOld);
  EXPECT_EQ(faults.steps, 13);
  // Steps count on across rewrites; an empty file needs no write.
  replace_data_file(dir, "OWNERFBL", "");
  EXPECT_EQ(faults.steps, 25);
}

// Every step that can fail, with each kind of failure: up to the commit the
// right code and the old file as it was; after it no failure, as the step is
// tried again, and the new file whole. Nothing else is left in the folder.
TEST(ReplaceDataFile, AFailedStepLeavesAWholeFileAndNoOther) {
  const struct {
    int err;
    int code;
  } failures[] = {{ENOSPC, kDiskFull}, {EACCES, kWriteProtected}, {EROFS, kWriteProtected}, {EIO, kDiskNotReady}};
  constexpr int kCommit = 9;
  for (int at = 1; at <= 13; ++at) {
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
  for (int at = 1; at <= 9; ++at) {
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

}  // namespace
}  // namespace ffl

namespace ffl {
namespace {

using testing::code_of;

// Three files replaced together, each step failed in turn: up to the commit
// every old file stays; after it every file is new.
TEST(ReplaceDataFiles, NoFileIsReplacedUntilEveryNewOneIsOnDisk) {
  const std::string names[] = {"OWNERFBL", "DAYFBTOT.TMP", "FBPLAYER"};
  const NewContents files[] = {{names[0], "new 1"}, {names[1], "new 2"}, {names[2], "new 3"}};
  // Each file: open, write, flush, close; the journal the same, and the
  // folder flush that commits; three renames, a flush, the journal removed, a flush.
  constexpr int kCommit = 17, kSteps = 23;
  for (int at = 1; at <= kSteps; ++at) {
    SCOPED_TRACE("step " + std::to_string(at));
    Folder folder;
    for (const auto& name : names) folder.put(name, "old " + name);
    FileFaults faults{at, ENOSPC};
    const DataDir dir{folder.path, testing::hook(&faults)};
    EXPECT_EQ(code_of([&] { replace_data_files(dir, files); }), at <= kCommit ? kDiskFull : 0);
    for (int i = 0; i < 3; ++i) {
      const std::string& name = names[i];
      EXPECT_EQ(folder.get(name), at > kCommit ? std::string(files[i].contents) : "old " + name) << name;
    }
    EXPECT_EQ(folder.names(), std::set<std::string>(std::begin(names), std::end(names)));
  }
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

TEST(AppendDataFile, AddsToTheEndAndCreatesAMissingFile) {
  Folder folder;
  const DataDir dir{folder.path};
  append_data_file(dir, "FBSTATS.TMP", "one\r\n");
  append_data_file(dir, "FBSTATS.TMP", "two\r\n");
  EXPECT_EQ(folder.get("FBSTATS.TMP"), "one\r\ntwo\r\n");
}

TEST(AppendFile, StaysOpenForManyAppendsThenFlushesAndCloses) {
  Folder folder;
  folder.put("PRINTER.TXT", "page 1\n");
  FileFaults faults;
  const DataDir dir{folder.path, testing::hook(&faults)};
  AppendFile file = open_append(dir, "PRINTER.TXT", Device::kPrinter);
  append(dir, file, "line 1\n");
  append(dir, file, "line 2\n");
  flush_append(dir, file);
  close_append(dir, file);
  EXPECT_FALSE(file.is_open());
  // open, two writes, the flush, the close
  EXPECT_EQ(faults.steps, 5);
  EXPECT_EQ(folder.get("PRINTER.TXT"), "page 1\nline 1\nline 2\n");
}

// A failed step reports the code of the file's device; what was appended
// before it stays.
TEST(AppendFile, AFailedStepIsReportedForItsDevice) {
  const struct {
    int at, err;
    Device device;
    int code;
    std::string_view left;
  } cases[] = {
      {1, ENOSPC, Device::kDisk, kDiskFull, "old\n"},
      {2, ENOSPC, Device::kDisk, kDiskFull, "old\n"},
      {3, EROFS, Device::kDisk, kWriteProtected, "old\na\n"},
      {4, EIO, Device::kDisk, kDiskNotReady, "old\na\nb\n"},
      {1, ENOENT, Device::kDisk, kOtherFileError, "old\n"},
      {2, ENOENT, Device::kDisk, kOtherFileError, "old\n"},
      {4, ENOENT, Device::kDisk, kOtherFileError, "old\na\nb\n"},
      {1, ENOENT, Device::kPrinter, kNoPrinter, "old\n"},
      {2, EIO, Device::kPrinter, kPrinterFault, "old\n"},
      {3, ENOSPC, Device::kPrinter, kDiskFull, "old\na\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.at) + ", errno " + std::to_string(c.err));
    Folder folder;
    folder.put("F", "old\n");
    FileFaults faults{c.at, c.err};
    const DataDir dir{folder.path, testing::hook(&faults)};
    EXPECT_EQ(code_of([&] {
                AppendFile file = open_append(dir, "F", c.device);
                append(dir, file, "a\n");
                append(dir, file, "b\n");
                close_append(dir, file);
              }),
              c.code);
    EXPECT_EQ(folder.get("F"), c.left);
  }
}

// As with a rewrite, a data folder that vanished is not a missing league:
// not 53, whose message sends the user to NEW YEAR. A printer in a folder
// that is gone is still no printer.
TEST(AppendDataFile, AMissingFolderIsNotAMissingLeague) {
  Folder folder;
  const DataDir gone{folder.path / "GONE"};
  EXPECT_EQ(code_of([&] { append_data_file(gone, "FBSTATS.TMP", "x"); }), kOtherFileError);
  EXPECT_EQ(code_of([&] { open_append(gone, "FBSTATS.TMP"); }), kOtherFileError);
  EXPECT_EQ(code_of([&] { open_append(gone, "PRINTER.TXT", Device::kPrinter); }), kNoPrinter);
  EXPECT_FALSE(fs::exists(gone.folder));
}

}  // namespace
}  // namespace ffl

namespace ffl {
namespace {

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

TEST(AppendDataFile, ADataFileMustBeRegularButAPrinterNeedNot) {
  Folder folder;
  fs::create_symlink("/dev/null", folder / "NULL");
  ASSERT_EQ(::mkfifo((folder / "FIFO").c_str(), 0644), 0);
  fs::create_directory(folder / "DIR");
  for (const char* name : {"NULL", "FIFO", "DIR"}) {
    EXPECT_EQ(code_of([&] { append_data_file(DataDir{folder.path}, name, "x"); }), kNotADataFile) << name;
  }
  // No reader: refused at once rather than waited for.
  EXPECT_EQ(code_of([&] { open_append(DataDir{folder.path}, "FIFO", Device::kPrinter); }), kNoPrinter);
  // A link to a device that is not there is no printer; nothing is made there.
  fs::create_symlink(folder / "GONE", folder / "LINK");
  EXPECT_EQ(code_of([&] { open_append(DataDir{folder.path}, "LINK", Device::kPrinter); }), kNoPrinter);
  EXPECT_FALSE(fs::exists(folder / "GONE"));
  const DataDir dir{folder.path};
  AppendFile device = open_append(dir, "NULL", Device::kPrinter);
  append(dir, device, "line\n");
  close_append(dir, device);
}

// A rewrite keeps the file's permission bits; a file without write
// permission is not replaced, also for a user whom the system lets write.
TEST(ReplaceDataFile, KeepsTheFilesProtection) {
  Folder folder;
  folder.put("OWNERFBL", kOld);
  fs::permissions(folder / "OWNERFBL", fs::perms(0640));
  replace_data_file(DataDir{folder.path}, "OWNERFBL", kNew);
  EXPECT_EQ(folder.get("OWNERFBL"), kNew);
  EXPECT_EQ(static_cast<int>(fs::status(folder / "OWNERFBL").permissions()), 0640);

  fs::permissions(folder / "OWNERFBL", fs::perms(0444));
  EXPECT_EQ(code_of_replace(DataDir{folder.path}, "OWNERFBL", kOld), kWriteProtected);
  EXPECT_EQ(folder.get("OWNERFBL"), kNew);
  EXPECT_EQ(static_cast<int>(fs::status(folder / "OWNERFBL").permissions()), 0444);
  EXPECT_EQ(folder.names(), std::set<std::string>{"OWNERFBL"});
}

TEST(ReplaceDataFile, AFileThatVanishesDuringTheSaveIsNotAMissingLeague) {
  constexpr int kRename = 5;
  Folder folder;
  folder.put("OWNERFBL", kOld);
  FileFaults faults{kRename, ENOENT};
  EXPECT_EQ(code_of_replace(DataDir{folder.path, testing::hook(&faults)}, "OWNERFBL", kNew), kOtherFileError);
  EXPECT_EQ(folder.get("OWNERFBL"), kOld);
}

}  // namespace
}  // namespace ffl

namespace ffl {
namespace {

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
  FailingFrom failing{.from = 14};  // two files staged (1-8), the journal (9-12), the commit (13)
  const DataDir broken{folder.path, {failing_from, &failing}};
  const NewContents both[] = {{"OWNERFBL", kNew}, {"FBPLAYER", "new players"}};
  EXPECT_EQ(code_of([&] { replace_data_files(broken, both); }), 0);
  EXPECT_EQ(folder.get("OWNERFBL"), kOld);
  EXPECT_TRUE(folder.names().count("SAVING.JNL"));
  // While the disk stays broken, a read says so rather than read a mix.
  EXPECT_EQ(code_of([&] { read_data_file(broken, "FBPLAYER"); }), kDiskNotReady);
  const DataDir mended{folder.path};
  EXPECT_EQ(read_data_file(mended, "FBPLAYER"), "new players");
  EXPECT_EQ(folder.get("OWNERFBL"), kNew);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"FBPLAYER", "OWNERFBL"}));
}

// What a start-up finds: a whole journal is completed; a torn one, or none,
// means the save never happened, and what it staged is removed.
TEST(Save, TheStartUpCompletesACommittedSaveAndUndoesAnyOther) {
  const Rename renames[] = {{"OWNERFBL.NEW", "OWNERFBL"}, {".season-1.part", "season-1"}};
  const std::string journal = encode_journal(renames);
  const struct {
    const char* what;
    std::string journal;  // empty: none
    bool rolled_forward;
  } cases[] = {
      {"whole journal", journal, true},
      {"torn journal", journal.substr(0, journal.size() - 3), false},
      {"no journal", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    folder.put("OWNERFBL", kOld);
    folder.put("OWNERFBL.NEW", kNew);
    folder.put("FBPLAYER.NEW", "staged, not in the journal");
    fs::create_directory(folder / ".season-1.part");
    folder.put(".season-1.part/OWNERFBL", kOld);
    if (!c.journal.empty()) folder.put("SAVING.JNL", c.journal);
    const std::string_view names[] = {"OWNERFBL", "FBPLAYER"};
    EXPECT_TRUE(recover_data_folder(DataDir{folder.path}, names));
    EXPECT_EQ(folder.get("OWNERFBL"), c.rolled_forward ? kNew : kOld);
    std::set<std::string> left{"OWNERFBL"};
    if (c.rolled_forward) left.insert("season-1");
    EXPECT_EQ(folder.names(), left);
    if (c.rolled_forward) {
      EXPECT_EQ(folder.get("season-1/OWNERFBL"), kOld);
    }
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
  EXPECT_EQ(fs::status(folder / "real/OWNERFBL").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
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

}  // namespace
}  // namespace ffl
