#include "storage/ledger_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/journal.h"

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
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 9;
  when.tm_mday = 8;
  when.tm_hour = 21;
  when.tm_min = 4;
  EXPECT_EQ(time_stamp(when), "2026-10-08-2104");
  EXPECT_EQ(week_path(3), "weeks/03");
  EXPECT_EQ(staged_week_path(3), "weeks/.03.part");
  EXPECT_EQ(undone_week_path(12, when), "weeks/12.undone-2026-10-08-2104");
}

// The ledger's saves make these renames and no others into or out of its
// folders; the journal reads back none of the others.
TEST(LedgerPaths, TheJournalTakesTheLedgersOwnRenamesOnly) {
  const struct {
    Rename rename;
    bool ledger;  // a path in the ledger
    bool taken;
  } cases[] = {
      // The week's save, the first time and after.
      {{".weeks.part", "weeks"}, true, true},
      {{"weeks/.03.part", "weeks/03"}, true, true},
      {{"weeks/.100.part", "weeks/100"}, true, true},
      // An undo, and a file the week had made going with it.
      {{"weeks/03", "weeks/03.undone-2026-10-08-2114"}, true, true},
      {{"weeks/03", "weeks/03.undone-2026-10-08-2114-2"}, true, true},
      {{"FBSTATS.TMP", "weeks/03.undone-2026-10-08-2114/FBSTATS.TMP"}, true, true},
      {{"DAYFBTOT.TMP", "weeks/03.undone-2026-10-08-2114-3/DAYFBTOT.TMP"}, true, true},
      // NEW YEAR.
      {{"weeks", "season-2026-12-22-0613/weeks"}, true, true},
      {{"weeks", "season-2026-12-22-0613-2/weeks"}, true, true},
      // The league's own files are no business of the ledger's.
      {{"OWNERFBL.NEW", "OWNERFBL"}, false, true},
      {{".season-2026-12-22-0613.part", "season-2026-12-22-0613"}, false, true},
      {{"/elsewhere/weeks.NEW", "/elsewhere/weeks"}, false, true},
      // Anything else that touches the ledger.
      {{"weeks/.03.part", "weeks/04"}, true, false},
      {{"weeks/.03.part", "OWNERFBL"}, true, false},
      {{"OWNERFBL.NEW", "weeks/03/BEFORE/OWNERFBL"}, true, false},
      {{"weeks/03/BEFORE/OWNERFBL", "OWNERFBL"}, true, false},
      {{"weeks/03", "weeks/04.undone-2026-10-08-2114"}, true, false},
      {{"weeks/03", "weeks/03.undone-2026-10-08"}, true, false},
      {{"weeks/03", "weeks/03.undone-2026-10-08-2114-1"}, true, false},
      {{"weeks/03", "weeks/03.undone-2026-10-08-2114-100"}, true, false},
      {{"weeks/3", "weeks/3.undone-2026-10-08-2114"}, true, false},
      {{"OWNERFBL", "weeks/03.undone-2026-10-08-2114/OWNERFBL"}, true, false},
      {{"FBSTATS.TMP", "weeks/03.undone-2026-10-08-2114/DAYFBTOT.TMP"}, true, false},
      {{"FBSTATS.TMP", "weeks/03/FBSTATS.TMP"}, true, false},
      {{"weeks", "season-2026-12-22-0613/other"}, true, false},
      {{"weeks", "elsewhere/weeks"}, true, false},
      {{".weeks.part", "season-2026-12-22-0613/weeks"}, true, false},
      {{"weeks/../OWNERFBL", "OWNERFBL"}, true, false},
      {{"season-2026-12-22-0613/weeks", "weeks"}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rename.from + " -> " + c.rename.to);
    EXPECT_EQ(is_in_ledger(c.rename.from) || is_in_ledger(c.rename.to), c.ledger);
    EXPECT_EQ(takes_rename(c.rename), c.taken);
    const std::vector<Rename> save = {{"OWNERFBL.NEW", "OWNERFBL"}, c.rename};
    EXPECT_EQ(decode_journal(encode_journal(save)).has_value(), c.taken);
  }
}

}  // namespace
}  // namespace ffl
