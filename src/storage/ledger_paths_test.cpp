#include "storage/ledger_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "storage/journal.h"
#include "testing/local_time.h"

namespace ffl {
namespace {

TEST(LedgerPaths, WeekFolderNames) {
  const struct {
    long week;
    const char* name;
  } cases[] = {{1, "01"}, {9, "09"}, {10, "10"}, {99, "99"}, {100, "100"}, {999, "999"}};
  for (const auto& c : cases) {
    EXPECT_EQ(week_folder_name(c.week), c.name);
    EXPECT_EQ(week_of_folder_name(c.name), c.week) << c.name;
  }
  // One week has one name: no other spelling is read as a week.
  for (const char* other : {"", "1", "00", "001", "099", "1000", "0a", "+1", " 1", "03.undone-2026-10-08-2114", ".03.part"}) {
    EXPECT_EQ(week_of_folder_name(other), 0) << other;
  }
  std::tm when = testing::local_time(2026, 10, 8, 21, 4);
  EXPECT_EQ(time_stamp(when), "2026-10-08-2104");
  EXPECT_EQ(week_path(3), "weeks/03");
  EXPECT_EQ(staged_week_path(3), "weeks/.03.part");
  EXPECT_EQ(undone_week_path(12, when), "weeks/12.undone-2026-10-08-2104");
}

// The ledger's saves make these renames and no others into or out of its
// folders; a journal of the league's completes none of the others.
TEST(LedgerPaths, TheJournalTakesTheLedgersOwnRenamesOnly) {
  const std::string_view names[] = {"OWNERFBL", "FBPLAYER", "FBSTATS.TMP", "DAYFBTOT.TMP"};
  const Rename links[] = {{"/elsewhere/weeks.NEW", "/elsewhere/weeks"}};
  const JournalScope league{names, links};
  const struct {
    Rename rename;
    bool taken;
  } cases[] = {
      // The week's save, the first time and after.
      {{".weeks.part", "weeks"}, true},
      {{"weeks/.03.part", "weeks/03"}, true},
      {{"weeks/.100.part", "weeks/100"}, true},
      // An undo, and a file the week had made going with it.
      {{"weeks/03", "weeks/03.undone-2026-10-08-2114"}, true},
      {{"weeks/03", "weeks/03.undone-2026-10-08-2114-2"}, true},
      {{"FBSTATS.TMP", "weeks/03.undone-2026-10-08-2114/FBSTATS.TMP"}, true},
      {{"DAYFBTOT.TMP", "weeks/03.undone-2026-10-08-2114-3/DAYFBTOT.TMP"}, true},
      // NEW YEAR.
      {{"weeks", "season-2026-12-22-0613/weeks"}, true},
      {{"weeks", "season-2026-12-22-0613-2/weeks"}, true},
      // The league's own files are no business of the ledger's.
      {{"OWNERFBL.NEW", "OWNERFBL"}, true},
      {{".season-2026-12-22-0613.part", "season-2026-12-22-0613"}, true},
      {{"/elsewhere/weeks.NEW", "/elsewhere/weeks"}, true},
      // Anything else that touches the ledger.
      {{"weeks/.03.part", "weeks/04"}, false},
      {{"weeks/.03.part", "OWNERFBL"}, false},
      {{"OWNERFBL.NEW", "weeks/03/BEFORE/OWNERFBL"}, false},
      {{"weeks/03/BEFORE/OWNERFBL", "OWNERFBL"}, false},
      {{"weeks/03", "weeks/04.undone-2026-10-08-2114"}, false},
      {{"weeks/03", "weeks/03.undone-2026-10-08"}, false},
      {{"weeks/03", "weeks/03.undone-2026-10-08-2114-1"}, false},
      {{"weeks/03", "weeks/03.undone-2026-10-08-2114-100"}, false},
      {{"weeks/3", "weeks/3.undone-2026-10-08-2114"}, false},
      {{"OWNERFBL", "weeks/03.undone-2026-10-08-2114/OWNERFBL"}, false},
      {{"FBSTATS.TMP", "weeks/03.undone-2026-10-08-2114/DAYFBTOT.TMP"}, false},
      {{"FBSTATS.TMP", "weeks/03/FBSTATS.TMP"}, false},
      {{"weeks", "season-2026-12-22-0613/other"}, false},
      {{"weeks", "elsewhere/weeks"}, false},
      {{".weeks.part", "season-2026-12-22-0613/weeks"}, false},
      {{"weeks/../OWNERFBL", "OWNERFBL"}, false},
      {{"season-2026-12-22-0613/weeks", "weeks"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rename.from + " -> " + c.rename.to);
    EXPECT_EQ(journal_rename_is_ours(c.rename, league), c.taken);
  }
}

}  // namespace
}  // namespace ffl
