#include "league/pro_team_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "testing/failure_code.h"
#include "testing/file_faults.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

using testing::TempFolder;

// A link to nothing reads as missing, as the file itself does.
TEST(ProTeamFile, AFolderWithoutOneHasNoList) {
  TempFolder none;
  EXPECT_EQ(read_pro_team_file(DataDir{none.path}), std::nullopt);
  TempFolder dangling;
  std::filesystem::create_symlink(dangling.path / "GONE.TXT", dangling.path / "PROTEAMS.TXT");
  EXPECT_EQ(read_pro_team_file(DataDir{dangling.path}), std::nullopt);
}

TEST(ProTeamFile, IsReadAndChecked) {
  TempFolder folder;
  folder.put("PROTEAMS.TXT", "L.V. RAIDERS\r\nTENN. TITANS\r\n");
  auto read = read_pro_team_file(DataDir{folder.path});
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->line, 0);
  EXPECT_EQ(read->names, (ProTeamNames{"L.V. RAIDERS", "TENN. TITANS"}));

  folder.put("PROTEAMS.TXT", "TENN. TITANS\r\nL.V. RAIDERS\r\n");
  read = read_pro_team_file(DataDir{folder.path});
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->line, 2);
}

// What is there but no file of text is a failure, not a missing list.
TEST(ProTeamFile, AFolderUnderItsNameIsCode64) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "PROTEAMS.TXT");
  EXPECT_EQ(testing::code_of([&] { (void)read_pro_team_file(DataDir{folder.path}); }), 64);
}

TEST(ProTeamFile, IsCreatedWithOneNameALine) {
  TempFolder folder;
  EXPECT_TRUE(create_pro_team_file(DataDir{folder.path}, {"L.A. RAMS", "N.Y. JETS"}));
  EXPECT_EQ(folder.get("PROTEAMS.TXT"), "L.A. RAMS\r\nN.Y. JETS\r\n");
  // Comparing all names in the folder also catches a leftover working file beside the list.
  EXPECT_EQ(folder.names(), std::set<std::string>{"PROTEAMS.TXT"});
}

TEST(ProTeamFile, WhatIsThereAlreadyIsNeverReplaced) {
  TempFolder folder;
  folder.put("PROTEAMS.TXT", "MY OWN\r\n");
  EXPECT_FALSE(create_pro_team_file(DataDir{folder.path}, {"L.A. RAMS"}));
  EXPECT_EQ(folder.get("PROTEAMS.TXT"), "MY OWN\r\n");

  TempFolder linked;
  // The link's target does not exist. A check that followed the link would find nothing and go on
  // to write, so the link must survive and no target may appear.
  std::filesystem::create_symlink("ELSEWHERE.TXT", linked / "PROTEAMS.TXT");
  EXPECT_FALSE(create_pro_team_file(DataDir{linked.path}, {"L.A. RAMS"}));
  EXPECT_TRUE(std::filesystem::is_symlink(linked / "PROTEAMS.TXT"));
  EXPECT_FALSE(std::filesystem::exists(linked / "ELSEWHERE.TXT"));
}

// Written as every new data file is: a failed step (a look at the name
// taken or not, at the file to replace, the open, the write, the flush, the
// close and the new name) leaves no file behind.
TEST(ProTeamFile, AFailedWriteLeavesNoFile) {
  for (int at = 1; at <= 7; ++at) {
    TempFolder folder;
    FileFaults faults{at, ENOSPC};
    EXPECT_EQ(testing::code_of([&] { create_pro_team_file(DataDir{folder.path, testing::hook(&faults)}, {"L.A. RAMS"}); }), 61)
        << at;
    EXPECT_EQ(folder.names(), std::set<std::string>{}) << at;
  }
}

}  // namespace
}  // namespace ffl
