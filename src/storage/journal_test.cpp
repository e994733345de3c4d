/*
 * Checks the journal by round trip, against bytes written out by hand, and by damage. The damage
 * test walks through every length and every position of one valid journal, so the first line, the
 * paths, the count and the checksum are all covered.
 */
#include "storage/journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ffl {
namespace {

TEST(Journal, ReadsBackWhatItWrote) {
  const std::vector<std::vector<Rename>> cases = {
      {},
      {{"OWNERFBL.NEW", "OWNERFBL"}},
      {{".season-2026-12-22-0613.part", "season-2026-12-22-0613"}, {"/elsewhere/FBPLAYER.NEW", "/elsewhere/FBPLAYER"}},
  };
  for (const auto& renames : cases) {
    const auto back = decode_journal(encode_journal(renames));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, renames);
  }
}

TEST(Journal, TheBytesOfOneRenameAreWorkedOutByHand) {
  const Rename one[] = {{"A.NEW", "A"}};
  const std::string bytes = encode_journal(one);
  EXPECT_EQ(bytes.substr(0, bytes.rfind('\n', bytes.size() - 2) + 1), "FFLEAGUE SAVE 1\nA.NEW\nA\n");
  // Just the count and the blank are compared here; the checksum digits are left to the round
  // trip.
  EXPECT_EQ(bytes.substr(bytes.rfind('\n', bytes.size() - 2) + 1, 2), "1 ");
}

// A journal cut short anywhere, or with any byte changed, is no journal: the
// save it began never happened.
TEST(Journal, ACutOrChangedJournalIsNone) {
  const Rename renames[] = {{"OWNERFBL.NEW", "OWNERFBL"}, {"FBPLAYER.NEW", "FBPLAYER"}};
  const std::string whole = encode_journal(renames);
  for (std::size_t n = 0; n < whole.size(); ++n) {
    EXPECT_FALSE(decode_journal(whole.substr(0, n)).has_value()) << "cut to " << n;
    std::string changed = whole;
    changed[n] = static_cast<char>(changed[n] ^ 0x01);
    EXPECT_FALSE(decode_journal(changed).has_value()) << "byte " << n << " changed";
  }
  // The added "x" becomes the last line, and having no blank it is refused before any sum is
  // compared.
  EXPECT_FALSE(decode_journal(whole + "x\n").has_value());
}

}  // namespace
}  // namespace ffl
