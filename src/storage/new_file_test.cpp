#include "storage/new_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

#include "testing/file_faults.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

using Folder = testing::TempFolder;
using Names = std::set<std::string>;

TEST(WriteNewFile, PutsTheWholeFileUnderItsName) {
  Folder folder;
  // A stale staged file of this process's name, as a run cut off leaves it.
  folder.put(staged_new_name("A.pdf"), "HALF");
  const NewFileResult r = write_new_file(folder.path, "A.pdf", "%PDF-1.5\nBODY\n");
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(folder.get("A.pdf"), "%PDF-1.5\nBODY\n");
  EXPECT_EQ(folder.names(), Names{"A.pdf"});
}

TEST(WriteNewFile, NeverWritesOverAFileThatIsThere) {
  Folder folder;
  folder.put("A.pdf", "EARLIER");
  FileFaults faults;
  const NewFileResult r = write_new_file(folder.path, "A.pdf", "NEW", testing::hook(&faults));
  EXPECT_EQ(r.error, EEXIST);
  EXPECT_FALSE(r.made);
  EXPECT_EQ(faults.steps, 1);  // the look at the name, and nothing more
  EXPECT_EQ(folder.get("A.pdf"), "EARLIER");
  EXPECT_EQ(folder.names(), Names{"A.pdf"});
}

TEST(WriteNewFile, AFolderThatIsNotThereIsToldAtTheCreate) {
  Folder folder;
  const NewFileResult r = write_new_file(folder / "missing", "A.pdf", "NEW");
  EXPECT_EQ(r.error, ENOENT);
  EXPECT_FALSE(r.made);
}

// The look at the name, the create, one write, the flush, the close, the
// rename and the folder flush: whichever fails, its error comes back and the
// folder holds only what it held before.
TEST(WriteNewFile, AFailedStepLeavesNothing) {
  constexpr int kSteps = 7;
  for (int at = 1; at <= kSteps + 1; ++at) {
    SCOPED_TRACE("step " + std::to_string(at));
    Folder folder;
    folder.put("OTHER.pdf", "KEPT");
    FileFaults faults{at, EIO};
    const NewFileResult r = write_new_file(folder.path, "A.pdf", "NEW", testing::hook(&faults));
    if (at > kSteps) {
      EXPECT_EQ(r.error, 0);
      EXPECT_EQ(folder.names(), (Names{"A.pdf", "OTHER.pdf"}));
      EXPECT_EQ(faults.steps, kSteps);
      continue;
    }
    EXPECT_EQ(r.error, EIO);
    EXPECT_EQ(r.made, at > 2);
    EXPECT_EQ(folder.names(), Names{"OTHER.pdf"});
    EXPECT_EQ(folder.get("OTHER.pdf"), "KEPT");
  }
}

}  // namespace
}  // namespace ffl
