#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "errors/errors.h"
#include "storage/files.h"
#include "testing/failure_code.h"
#include "testing/file_faults.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;

using Folder = testing::TempFolder;
using testing::code_of;
using Step = SystemStep;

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
  const std::vector<Step> steps = {Step::kStat,  Step::kOpen,  Step::kStat, Step::kWrite,
                                   Step::kWrite, Step::kFlush, Step::kClose};
  EXPECT_EQ(testing::kinds_of(faults), steps);
  EXPECT_EQ(folder.get("PRINTER.TXT"), "page 1\nline 1\nline 2\n");
}

// A failed step reports the code of the file's device; what was appended
// before it stays.
TEST(AppendFile, AFailedStepIsReportedForItsDevice) {
  // 1 the name's stat, 2 the open, 3 the file's stat, 4 and 5 the writes, 6 the close.
  const struct {
    int at, err;
    Device device;
    int code;
    std::string_view left;
  } cases[] = {
      {1, EIO, Device::kDisk, kDiskNotReady, "old\n"},
      {2, ENOSPC, Device::kDisk, kDiskFull, "old\n"},
      {3, EIO, Device::kDisk, kDiskNotReady, "old\n"},
      {4, ENOSPC, Device::kDisk, kDiskFull, "old\n"},
      {5, EROFS, Device::kDisk, kWriteProtected, "old\na\n"},
      {6, EIO, Device::kDisk, kDiskNotReady, "old\na\nb\n"},
      {2, ENOENT, Device::kDisk, kOtherFileError, "old\n"},
      {4, ENOENT, Device::kDisk, kOtherFileError, "old\n"},
      {6, ENOENT, Device::kDisk, kOtherFileError, "old\na\nb\n"},
      {2, ENOENT, Device::kPrinter, kNoPrinter, "old\n"},
      {4, EIO, Device::kPrinter, kPrinterFault, "old\n"},
      {5, ENOSPC, Device::kPrinter, kDiskFull, "old\na\n"},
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

// Appended whole or not at all: a failure at any step of the append, the
// file's stat, the write, the flush or the close, leaves the file byte for
// byte as it was, and is told for the file's device.
TEST(AppendWhole, AFailedStepLeavesTheFileAsItWas) {
  for (const Device device : {Device::kDisk, Device::kPrinter}) {
    for (int at = 1; at <= 4; ++at) {
      SCOPED_TRACE("step " + std::to_string(at) + " of the append");
      Folder folder;
      folder.put("PRINTER.TXT", "EARLIER\n");
      FileFaults faults;
      const DataDir dir{folder.path, testing::hook(&faults)};
      AppendFile file = open_append(dir, "PRINTER.TXT", device);
      faults.fail_at = faults.steps + at;
      faults.error = ENOSPC;
      EXPECT_EQ(code_of([&] { append_whole(dir, file, "A REPORT\n"); }), kDiskFull);
      EXPECT_EQ(folder.get("PRINTER.TXT"), "EARLIER\n");
      EXPECT_FALSE(file.is_open());
    }
  }
}

TEST(AppendWhole, IsFlushedAndClosed) {
  Folder folder;
  folder.put("FBSTATS.TMP", "ENTRY\r\n");
  FileFaults faults;
  append_data_file(DataDir{folder.path, testing::hook(&faults)}, "FBSTATS.TMP", "END\r\n");
  const std::vector<Step> steps = {Step::kStat,  Step::kOpen,  Step::kStat,
                                   Step::kStat,  Step::kWrite, Step::kFlush, Step::kClose};
  EXPECT_EQ(testing::kinds_of(faults), steps);
  EXPECT_EQ(folder.get("FBSTATS.TMP"), "ENTRY\r\nEND\r\n");
}

// A real full disk: past a file-size limit the write comes back short, then
// fails; the part that went in is cut off again.
TEST(AppendWhole, APartWrittenAppendIsCutBack) {
  Folder folder;
  const std::string entry = "2,\"WR\",\"RICE\",\"ATLANTA FALCONS\"\r\n0,112,1,1,119\r\n";
  folder.put("FBSTATS.TMP", entry);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = entry.size() + 6;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int code = code_of([&] { append_data_file(DataDir{folder.path}, "FBSTATS.TMP", "0,\"\",\"\",\"\",0,0,0,0,0\r\n"); });
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(code, kDiskFull);
  EXPECT_EQ(folder.get("FBSTATS.TMP"), entry);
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
  append_whole(dir, device, "line\n");
  EXPECT_FALSE(device.is_open());
}

// Appends follow a link only as a save does: the user's own link to the
// user's own file. The printer's link may lead to a device of the system's.
TEST(AppendDataFile, FollowsOnlyTheUsersOwnLinks) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make a file another user's; CI runs as root";
  constexpr uid_t kNobody = 65534;
  Folder folder;
  Folder elsewhere;
  elsewhere.put("passwd", "root:x:0:0\n");
  ASSERT_EQ(::chown((elsewhere / "passwd").c_str(), kNobody, kNobody), 0);
  fs::create_symlink(elsewhere / "passwd", folder / "FBSTATS.TMP");
  fs::create_symlink(elsewhere / "passwd", folder / "PRINTER.TXT");
  EXPECT_EQ(code_of([&] { append_data_file(DataDir{folder.path}, "FBSTATS.TMP", "0\r\n"); }), kNotADataFile);
  EXPECT_EQ(code_of([&] { open_append(DataDir{folder.path}, "PRINTER.TXT", Device::kPrinter); }), kNoPrinter);
  EXPECT_EQ(elsewhere.get("passwd"), "root:x:0:0\n");
  fs::create_symlink("/dev/null", folder / "DEVICE");
  AppendFile device = open_append(DataDir{folder.path}, "DEVICE", Device::kPrinter);
  EXPECT_TRUE(device.is_open());
}

}  // namespace
}  // namespace ffl
