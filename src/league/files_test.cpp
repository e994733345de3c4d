#include "league/files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "console/failure.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;

using Folder = testing::TempFolder;

int code_of_replace(const DataDir& dir, std::string_view name, std::string_view contents) {
  try {
    replace_data_file(dir, name, contents);
  } catch (const Failure& f) {
    return f.code;
  }
  return 0;
}

const std::string kOld = "1,\"OLD\",\"\",\"\",4\r\n0,\"\",\"\",\"\",0\r\n";
const std::string kNew = "0,\"\",\"\",\"\",0\r\n";

TEST(ErrorCodeForErrno, MapsSystemErrorsToTheHandlersCodes) {
  const struct {
    int err;
    int code;
  } cases[] = {
      {ENOENT, kFileNotFound},   {ENOSPC, kDiskFull},        {EDQUOT, kDiskFull},
      {EFBIG, kDiskFull},        {EACCES, kWriteProtected},  {EPERM, kWriteProtected},
      {EROFS, kWriteProtected},  {EIO, kDiskNotReady},       {ENXIO, kDiskNotReady},
      {ENODEV, kDiskNotReady},   {EBUSY, kFileAlreadyOpen},  {EISDIR, kOtherFileError},
      {EINVAL, kOtherFileError}, {0, kOtherFileError},
  };
  for (const auto& c : cases) EXPECT_EQ(error_code_for_errno(c.err), c.code) << c.err;
}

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

TEST(ReplaceDataFile, ARewriteIsSixSteps) {
  Folder folder;
  FileFaults faults;
  const DataDir dir{folder.path, &faults};
  // open, write, flush, close, rename, folder flush
  replace_data_file(dir, "OWNERFBL", kOld);
  EXPECT_EQ(faults.steps, 6);
  // Steps count on across rewrites; an empty file needs no write.
  replace_data_file(dir, "OWNERFBL", "");
  EXPECT_EQ(faults.steps, 11);
}

// Every step that can fail, with each kind of failure: the right code, the
// old file as it was (or, once renamed, the new one whole) and nothing else
// left in the folder.
TEST(ReplaceDataFile, AFailedStepLeavesAWholeFileAndNoOther) {
  const struct {
    int err;
    int code;
  } failures[] = {{ENOSPC, kDiskFull}, {EACCES, kWriteProtected}, {EROFS, kWriteProtected}, {EIO, kDiskNotReady}};
  constexpr int kRename = 5;
  for (int at = 1; at <= 6; ++at) {
    for (const auto& failure : failures) {
      SCOPED_TRACE("step " + std::to_string(at) + ", errno " + std::to_string(failure.err));
      Folder folder;
      folder.put("OWNERFBL", kOld);
      FileFaults faults{at, failure.err};
      EXPECT_EQ(code_of_replace(DataDir{folder.path, &faults}, "OWNERFBL", kNew), failure.code);
      EXPECT_EQ(folder.get("OWNERFBL"), at <= kRename ? kOld : kNew);
      EXPECT_EQ(folder.names(), std::set<std::string>{"OWNERFBL"});
    }
  }
}

TEST(ReplaceDataFile, AFailureWithNoPreviousFileLeavesNone) {
  for (int at = 1; at <= 5; ++at) {
    SCOPED_TRACE(at);
    Folder folder;
    FileFaults faults{at, ENOSPC};
    EXPECT_EQ(code_of_replace(DataDir{folder.path, &faults}, "FBPLAYER", kNew), kDiskFull);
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

TEST(ReplaceDataFile, AMissingFolderIsReported) {
  Folder folder;
  EXPECT_EQ(code_of_replace(DataDir{folder.path / "GONE"}, "OWNERFBL", kNew), kFileNotFound);
}

}  // namespace
}  // namespace ffl
