#include "storage/folder_swap.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "errors/errors.h"
#include "testing/failure_code.h"
#include "testing/file_faults.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Every entry under `folder`, by path, with a file's bytes ("/" for a folder).
std::map<std::string, std::string> tree_of(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  if (!fs::exists(fs::symlink_status(folder))) return tree;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string path = fs::relative(e.path(), folder).string();
    tree[path] = e.is_directory() ? "/" : testing::read_file(e.path());
  }
  return tree;
}

const SwapFile kNew[] = {{"index.html", "<p>new</p>\n"}, {"style.css", "p {}\n"}, {".marker", "m\n"}};
const std::map<std::string, std::string> kNewTree = {
    {"site", "/"}, {"site/index.html", "<p>new</p>\n"}, {"site/style.css", "p {}\n"}, {"site/.marker", "m\n"}};

// A parent folder with an old site of two files.
struct OldSite {
  TempFolder parent;
  OldSite() {
    fs::create_directory(parent / "site");
    parent.put("site/index.html", "<p>old</p>\n");
    parent.put("site/team-01.html", "<p>a team gone since</p>\n");
  }
};

TEST(ReplaceFolder, MakesTheFolderWhenMissing) {
  TempFolder parent;
  replace_folder(DataDir{parent.path}, "site", kNew);
  EXPECT_EQ(tree_of(parent.path), kNewTree);
}

TEST(ReplaceFolder, ReplacesTheOldFolderWholeAndKeepsItsPermissions) {
  for (const unsigned mode : {0750u, 0555u}) {
    OldSite old;
    fs::permissions(old.parent / "site", fs::perms(mode));
    replace_folder(DataDir{old.parent.path}, "site", kNew);
    EXPECT_EQ(tree_of(old.parent.path), kNewTree) << std::oct << mode;
    struct stat st{};
    ASSERT_EQ(::stat((old.parent / "site").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    fs::permissions(old.parent / "site", fs::perms(0755));
  }
}

// The steps of a replacement: the look at the old folder, mkdir, each
// file's open, write, flush and close, chmod, the folder's flush, the swap,
// the parent's flush. Failing any
// step up to the swap leaves the old folder byte for byte and nothing
// else; failing the parent's flush, after the swap, leaves the new one.
TEST(ReplaceFolder, AFailureAtEachStepUpToTheSwapLeavesTheOldFolder) {
  const int steps = 1 + 1 + 3 * 4 + 1 + 1 + 1 + 1;
  FileFaults count;
  {
    OldSite old;
    replace_folder(DataDir{old.parent.path, testing::hook(&count)}, "site", kNew);
    ASSERT_EQ(count.steps, steps);
  }
  for (int k = 1; k <= steps; ++k) {
    OldSite old;
    const auto before = tree_of(old.parent.path);
    FileFaults faults{.fail_at = k, .error = ENOSPC};
    const int code =
        testing::code_of([&] { replace_folder(DataDir{old.parent.path, testing::hook(&faults)}, "site", kNew); });
    if (k < steps) {
      EXPECT_EQ(code, kDiskFull) << "step " << k;
      EXPECT_EQ(tree_of(old.parent.path), before) << "step " << k;
    } else {
      EXPECT_EQ(code, 0) << "step " << k;
      EXPECT_EQ(tree_of(old.parent.path), kNewTree) << "step " << k;
    }
  }
}

// A file system without the exchange (EINVAL) gets the old folder set
// aside and the new one renamed in: a failure at either rename leaves the
// old folder as well.
struct NoExchange {
  int steps = 0;
  int exchange_at = 0;
  int fail_at = 0;
};

int no_exchange_step(void* context) {
  NoExchange& n = *static_cast<NoExchange*>(context);
  ++n.steps;
  if (n.steps == n.exchange_at) return EINVAL;
  return n.steps == n.fail_at ? EIO : 0;
}

TEST(ReplaceFolder, WithoutTheExchangeTheOldFolderIsSetAsideAndKeptOnFailure) {
  const int exchange = 1 + 1 + 3 * 4 + 1 + 1 + 1;
  // The two renames, then the parent's flush.
  for (const int k : {0, exchange + 1, exchange + 2, exchange + 3}) {
    OldSite old;
    const auto before = tree_of(old.parent.path);
    NoExchange faults{.exchange_at = exchange, .fail_at = k};
    const int code = testing::code_of([&] {
      replace_folder(DataDir{old.parent.path, StepHook{no_exchange_step, &faults}}, "site", kNew);
    });
    EXPECT_EQ(faults.steps, k == 0 || k == exchange + 3 ? exchange + 3 : k) << "step " << k;
    if (k == exchange + 1 || k == exchange + 2) {
      EXPECT_EQ(code, kDiskNotReady) << "step " << k;
      EXPECT_EQ(tree_of(old.parent.path), before) << "step " << k;
    } else {
      EXPECT_EQ(code, 0) << "step " << k;
      EXPECT_EQ(tree_of(old.parent.path), kNewTree) << "step " << k;
    }
  }
}

TEST(ReplaceFolder, WhatStandsInTheWay) {
  const struct {
    const char* what;
    void (*set_up)(const TempFolder&);
    bool replaced;
  } cases[] = {
      // A run cut off left its building folder of files: cleared.
      {"leftover files",
       [](const TempFolder& p) {
         fs::create_directory(p / ".site.part");
         p.put(".site.part/index.html", "half");
       },
       true},
      // A folder inside is not ours to remove.
      {"leftover folder", [](const TempFolder& p) { fs::create_directories(p / ".site.part/mine"); }, false},
      // A link is never followed out of the parent: what it points at stays.
      {"leftover link",
       [](const TempFolder& p) {
         fs::create_directory(p / "elsewhere");
         p.put("elsewhere/keep", "kept");
         fs::create_directory_symlink(p / "elsewhere", p / ".site.part");
       },
       false},
      {"a file under the name", [](const TempFolder& p) { p.put("site", "a file"); }, false},
  };
  for (const auto& c : cases) {
    TempFolder parent;
    c.set_up(parent);
    auto before = tree_of(parent.path);
    const int code = testing::code_of([&] { replace_folder(DataDir{parent.path}, "site", kNew); });
    if (c.replaced) {
      EXPECT_EQ(code, 0) << c.what;
      EXPECT_EQ(tree_of(parent.path), kNewTree) << c.what;
    } else {
      EXPECT_EQ(code, kOtherFileError) << c.what;
      EXPECT_EQ(tree_of(parent.path), before) << c.what;
    }
  }
}

}  // namespace
}  // namespace ffl
