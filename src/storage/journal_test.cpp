#include "storage/journal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ffl {
namespace {

TEST(Journal, ReadsBackWhatItWrote) {
  const Fingerprint some{12, 0xabc};
  const std::vector<std::vector<Rename>> cases = {
      {},
      {{"OWNERFBL.NEW", "OWNERFBL", some}},
      {{".season-2026-12-22-0613.part", "season-2026-12-22-0613", Fingerprint{0, 1}},
       {"/elsewhere/FBPLAYER.NEW", "/elsewhere/FBPLAYER", some}},
  };
  for (const auto& renames : cases) {
    const auto back = decode_journal(encode_journal(renames));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, renames);
  }
}

// The format line, the two names, the size and the checksum in hex.
TEST(Journal, TheBytesOfOneRenameAreWorkedOutByHand) {
  const Rename one[] = {{"A.NEW", "A", Fingerprint{3, 0x1f}}};
  const std::string bytes = encode_journal(one);
  const std::size_t tail = bytes.rfind('\n', bytes.size() - 2) + 1;
  EXPECT_EQ(bytes.substr(0, tail), "FFLEAGUE SAVE 2\nA.NEW\nA\n3 1f\n");
  EXPECT_EQ(bytes.substr(tail, 2), "1 ");
}

// A journal the program wrote before it recorded what each staged file
// holds still reads, its renames without a fingerprint.
TEST(Journal, TheFirstFormatStillReads) {
  // Its body, and the checksum of it taken from the same FNV-1a the format uses.
  std::string body = "FFLEAGUE SAVE 1\nOWNERFBL.NEW\nOWNERFBL\n";
  std::uint32_t h = 2166136261u;
  for (const char c : body) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  char sum[16];
  std::snprintf(sum, sizeof sum, "%x", h);
  const auto renames = decode_journal(body + "1 " + sum + "\n");
  ASSERT_TRUE(renames.has_value());
  EXPECT_EQ(*renames, (std::vector<Rename>{{"OWNERFBL.NEW", "OWNERFBL", std::nullopt}}));
}

// A journal cut short anywhere, or with any byte changed, is no journal: the
// save it began never happened.
TEST(Journal, ACutOrChangedJournalIsNone) {
  const Rename renames[] = {{"OWNERFBL.NEW", "OWNERFBL", Fingerprint{40, 7}}, {"FBPLAYER.NEW", "FBPLAYER", Fingerprint{}}};
  const std::string whole = encode_journal(renames);
  for (std::size_t n = 0; n < whole.size(); ++n) {
    EXPECT_FALSE(decode_journal(whole.substr(0, n)).has_value()) << "cut to " << n;
    std::string changed = whole;
    changed[n] = static_cast<char>(changed[n] ^ 0x01);
    EXPECT_FALSE(decode_journal(changed).has_value()) << "byte " << n << " changed";
  }
  EXPECT_FALSE(decode_journal(whole + "x\n").has_value());
}

TEST(Fingerprint, TellsContentsApart) {
  EXPECT_EQ(fingerprint_of("").size, 0u);
  EXPECT_EQ(fingerprint_of("abc").size, 3u);
  EXPECT_NE(fingerprint_of("abc"), fingerprint_of("abd"));
  EXPECT_EQ(fingerprint_of("c", fingerprint_of("ab")), fingerprint_of("abc"));
  EXPECT_EQ(fingerprint_of(""), Fingerprint{});
  const FolderEntry a{"OWNERFBL", fingerprint_of("owners")};
  const FolderEntry b{"FBPLAYER", fingerprint_of("players")};
  // The order the folder lists them in does not count; a name or a file changed does.
  EXPECT_EQ(fingerprint_of_folder({a, b}), fingerprint_of_folder({b, a}));
  EXPECT_EQ(fingerprint_of_folder({a, b}).size, 13u);
  EXPECT_NE(fingerprint_of_folder({a, b}), fingerprint_of_folder({a}));
  EXPECT_NE(fingerprint_of_folder({a}), fingerprint_of_folder({{"OWNERFBX", a.print}}));
  EXPECT_NE(fingerprint_of_folder({a}), fingerprint_of_folder({{"OWNERFBL", fingerprint_of("owner5")}}));
}

// Only the renames a save of this league makes are its own; a journal that
// names anything else is not one of the program's, whatever its checksum.
TEST(JournalScope, AcceptsOnlyTheLeaguesOwnRenames) {
  const std::string_view names[] = {"OWNERFBL", "FBPLAYER"};
  const Rename links[] = {{"/home/ann/real/FBPLAYER.NEW", "/home/ann/real/FBPLAYER"}};
  const JournalScope scope{names, links};
  const struct {
    const char* from;
    const char* to;
    bool ours;
  } cases[] = {
      {"OWNERFBL.NEW", "OWNERFBL", true},
      {"FBPLAYER.NEW", "FBPLAYER", true},
      {"PRINTER.TXT.NEW", "PRINTER.TXT", false},  // not one of the saved files
      {"OWNERFBL.NEW", "FBPLAYER", false},
      {"OWNERFBL", "OWNERFBL.NEW", false},
      {"/tmp/x/OWNERFBL.NEW", "/tmp/x/OWNERFBL", false},
      {"../OWNERFBL.NEW", "../OWNERFBL", false},
      {"sub/OWNERFBL.NEW", "sub/OWNERFBL", false},
      {"/etc/passwd", "OWNERFBL", false},
      {".season-2026-12-22-0613.part", "season-2026-12-22-0613", true},
      {".season-2026-12-22-0613-2.part", "season-2026-12-22-0613-2", true},
      {".season-1.part", "season-2", false},
      {".season-.part", "season-", false},
      {".season-../x.part", "season-../x", false},
      {".season-1.part", "/etc/season-1", false},
      {"/home/ann/real/FBPLAYER.NEW", "/home/ann/real/FBPLAYER", true},
      {"/home/ann/real/OWNERFBL.NEW", "/home/ann/real/OWNERFBL", false},
      {"/home/ann/real/FBPLAYER.NEW", "/home/ann/real/OWNERFBL", false},
      // The week ledger's own paths.
      {"weeks/.07.part", "weeks/07", true},
      {"weeks/.123.part", "weeks/123", true},
      {"weeks/.7.part", "weeks/7", false},
      {"weeks/.07.part", "weeks/08", false},
      {"weeks/.0x.part", "weeks/0x", false},
      {".weeks.part", "weeks", true},
      {".weeks.part", "/weeks", false},
      {"weeks/07", "weeks/07.undone-2026-12-22-0613", true},
      {"weeks/07", "weeks/08.undone-1", false},
      {"weeks/07", "weeks/07.undone-", false},
      {"weeks/07", "weeks/07.undone-../../etc", false},
      {"weeks/../07", "weeks/../07.undone-1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(journal_rename_is_ours({c.from, c.to}, scope), c.ours) << c.from << " -> " << c.to;
  }
}

}  // namespace
}  // namespace ffl
