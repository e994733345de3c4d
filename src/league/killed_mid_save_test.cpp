#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <string>

#include "errors/errors.h"
#include "league/league_folder.h"
#include "league/owner_file.h"
#include "league/weekly_files.h"
#include "storage/files.h"
#include "testing/file_faults.h"
#include "testing/temp_folder.h"

// A save cut off by a kill, at any of its steps, leaves league files that
// still read, once the program has started again.

namespace ffl {
namespace {

using Folder = testing::TempFolder;

const std::string kOld = "1,\"OLD\",\"\",\"\",4\r\n0,\"\",\"\",\"\",0\r\n";

// Runs `save` in a child that is killed at its k-th file step; true when it
// was killed there rather than finishing.
template <typename Save>
bool killed_at(const DataDir& dir, int k, Save save) {
  const pid_t pid = fork();
  if (pid == 0) {
    FileFaults faults{.fail_at = k, .kill = true};
    DataDir child = dir;
    child.steps = testing::hook(&faults);
    try {
      save(child);
    } catch (const Failure&) {
      _exit(2);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Killed at every step of a rewrite, then started again: the file is the
// old one or the new one, never a mix, and nothing else is left.
TEST(KilledMidSave, ARewriteLeavesTheOldFileOrTheNew) {
  const std::string old_file = kOld;
  const std::string new_file = "1,\"NEW\",\"\",\"\",9\r\n0,\"\",\"\",\"\",0\r\n";
  int k = 1;
  for (; k <= 20; ++k) {
    SCOPED_TRACE("killed at step " + std::to_string(k));
    Folder folder;
    folder.put("OWNERFBL", old_file);
    const DataDir dir{folder.path};
    const bool killed = killed_at(dir, k, [&](const DataDir& d) { replace_data_file(d, "OWNERFBL", new_file); });
    const int lock = open_league_folder(dir);
    ::close(lock);
    const std::string now = folder.get("OWNERFBL");
    EXPECT_TRUE(now == old_file || now == new_file);
    EXPECT_EQ(folder.names(), std::set<std::string>{"OWNERFBL"});
    if (!killed) break;
  }
  EXPECT_EQ(k, 9);  // eight steps, then the save finished
}

// Killed at every step of a group rewrite, as the week's results are saved,
// then started again: the files are all old or all new, and a kill after the
// journal is written leaves them all new.
TEST(KilledMidSave, AGroupRewriteIsAllOldOrAllNew) {
  const std::string names[] = {"OWNERFBL", "FBPLAYER", "DAYFBTOT.TMP"};
  const std::string old_files[] = {kOld, "old players\r\n", "old totals\r\n"};
  const std::string new_files[] = {"1,\"NEW\",\"\",\"\",9\r\n0,\"\",\"\",\"\",0\r\n", "new players\r\n",
                                   "new totals\r\n"};
  const NewContents group[] = {{names[0], new_files[0]}, {names[1], new_files[1]}, {names[2], new_files[2]}};
  // Three files staged (1-18), their stats and the folder's flush (19-22),
  // then the journal's open and write (23-24).
  constexpr int kJournalWritten = 24;
  int k = 1;
  for (; k <= 40; ++k) {
    SCOPED_TRACE("killed at step " + std::to_string(k));
    Folder folder;
    for (int i = 0; i < 3; ++i) folder.put(names[i], old_files[i]);
    const DataDir dir = league_data_dir(folder.path);
    const bool killed = killed_at(dir, k, [&](const DataDir& d) { replace_data_files(d, group); });
    ::close(open_league_folder(dir));
    const bool all_new = folder.get(names[0]) == new_files[0];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(folder.get(names[i]), all_new ? new_files[i] : old_files[i]) << names[i];
    EXPECT_EQ(all_new, k > kJournalWritten);
    EXPECT_EQ(folder.names(), (std::set<std::string>{names[0], names[1], names[2]}));
    if (!killed) break;
  }
  // Three files staged, their stats and a flush, the journal (4) and the
  // commit's flush, three renames, a flush, the journal removed, a flush;
  // then the save finished.
  EXPECT_EQ(k, 34);
}

// Killed at every step of appending records: each record is there whole or
// not at all, and the file still reads.
TEST(KilledMidSave, AnAppendLeavesWholeRecords) {
  const std::string record = "3,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n25,280,3,2,329\r\n";
  int k = 1;
  for (; k <= 10; ++k) {
    SCOPED_TRACE("killed at step " + std::to_string(k));
    Folder folder;
    folder.put("FBSTATS.TMP", record);
    const DataDir dir{folder.path};
    const bool killed = killed_at(dir, k, [&](const DataDir& d) {
      AppendFile file = open_append(d, "FBSTATS.TMP");
      append(d, file, record);
      append(d, file, record);
      flush_append(d, file);
      close_append(d, file);
    });
    const std::string now = folder.get("FBSTATS.TMP");
    EXPECT_TRUE(now == record || now == record + record || now == record + record + record);
    PlayerTable week;
    EXPECT_EQ(decode_weekly_stats(now + std::string(kPlayerTerminator), week).count,
              static_cast<long>(now.size() / record.size()));
    if (!killed) break;
  }
  EXPECT_EQ(k, 8);  // stat, open, stat, two writes, flush, close, then it finished
}

}  // namespace
}  // namespace ffl
