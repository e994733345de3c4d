/*
 * Checks the player file's text in both directions: a table encoded to exact bytes, bytes decoded
 * into table slots, and both through a temporary data folder. Where it matters what a load leaves
 * alone, slots hold a marker record beforehand. Errors arrive as a thrown Failure, and the tests
 * compare its code. The decoder keeps its last successful input in a static that outlives a test,
 * so an earlier decode can decide whether the next one parses or copies.
 */
#include "league/player_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "errors/errors.h"
#include "testing/damaged_files.h"
#include "testing/temp_folder.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;

using Folder = testing::TempFolder;

// The arguments follow the field order of PlayerRecord, since the result is built as an aggregate;
// a field moved there must be moved here too. Numbers left out are 0.
PlayerRecord player(float owner, std::string position, std::string name, std::string pro_team, float rushing = 0,
                    float pass_rec = 0, float touchdowns = 0, float int_fumbles = 0, float points = 0) {
  return {owner, std::move(position), std::move(name), std::move(pro_team), rushing, pass_rec, touchdowns, int_fumbles,
          points};
}

// No input in these tests holds this record, so a slot that still equals it was not written by the
// load.
const PlayerRecord kMarker = player(99, "XX", "MARKER", "MARKER", 9, 9, 9, 9, 9);
// What a load leaves in the slot after the last player: that slot is filled, but it is not part of
// the count.
const PlayerRecord kTerminator = player(0, "", "", "");
const PlayerRecord kRice = player(12, "WR", "RICE, JERRY", "S.F. 49ERS", 12, 1250.5f, 9, -1, 187.5f);
const PlayerRecord kPackers = player(3, "QB", "QUARTERBACKS", "G.B.PACKERS");

// Compares field by field, so a failure names the field that differs. The floats must be exactly
// equal, with no tolerance.
void expect_player(const PlayerRecord& r, const PlayerRecord& want) {
  EXPECT_EQ(r.owner, want.owner);
  EXPECT_EQ(r.position, want.position);
  EXPECT_EQ(r.name, want.name);
  EXPECT_EQ(r.pro_team, want.pro_team);
  EXPECT_EQ(r.rushing_yards, want.rushing_yards);
  EXPECT_EQ(r.pass_rec_yards, want.pass_rec_yards);
  EXPECT_EQ(r.touchdowns, want.touchdowns);
  EXPECT_EQ(r.int_fumbles, want.int_fumbles);
  EXPECT_EQ(r.points, want.points);
}

// Expected output of the encoder and input of the decoder, so the two cannot drift apart
// unnoticed. The comma in the second name shows that quoted text is not split.
constexpr std::string_view kTwoPlayers =
    "3,\"QB\",\"QUARTERBACKS\",\"G.B.PACKERS\"\r\n"
    "0,0,0,0,0\r\n"
    "12,\"WR\",\"RICE, JERRY\",\"S.F. 49ERS\"\r\n"
    "12,1250.5,9,-1,187.5\r\n"
    "0,\"\",\"\",\"\",0,0,0,0,0\r\n";

// Gives the code of the Failure thrown, or 0 when the bytes load. The table is dropped, so this
// suits only tests that care about the outcome.
int decode_failure(std::string_view bytes) {
  PlayerTable players;
  try {
    decode_player_file(bytes, players);
  } catch (const Failure& f) {
    return f.code;
  }
  return 0;
}

// The name and points of player k both carry k, so the record found in a slot tells which one it
// was: slot 199 must hold P199 with 199 points. Callers add whatever should follow.
std::string players_without_terminator(int count) {
  std::string out;
  for (int k = 1; k <= count; ++k) out += "1,\"RB\",\"P" + std::to_string(k) + "\",\"N.Y. JETS\"\r\n0,0,0,0," + std::to_string(k) + "\r\n";
  return out;
}

TEST(PlayerFile, TwoPlayersAreFiveLines) {
  PlayerTable players;
  players[1] = kPackers;
  players[3] = kRice;  // slot 2 is empty and left out
  // Slot 4 lies beyond the 3 slots asked for, so it must not show in the output although it has an
  // owner number.
  players[4] = kMarker;
  EXPECT_EQ(encode_player_file(players, 3), kTwoPlayers);
}

// A record of the longest numbers a float writes, every one of them.
TEST(PlayerFile, TheLongestNumbersAreWrittenWhole) {
  PlayerTable players;
  // Written without an exponent this is a sign and 39 digits, 40 characters. The record holds six
  // such numbers, the owner number included, so a buffer sized for ordinary values would cut it.
  const float most = -FLT_MAX;
  players[1] = player(most, "QB", "X", "Y", most, most, most, most, most);
  const std::string digits = "-340282346638528859811704183484516925440";
  EXPECT_EQ(encode_player_file(players, 1), digits + ",\"QB\",\"X\",\"Y\"\r\n" + digits + "," + digits + "," + digits + "," +
                                                digits + "," + digits + "\r\n" + std::string(kPlayerTerminator));
}

TEST(PlayerFile, NewYearFileIsTheTerminatorAndLoadsNoPlayers) {
  Folder folder;
  const DataDir dir{folder.path};
  // What NEW YEAR saves.
  replace_data_file(dir, kPlayerFileName, kPlayerTerminator);
  EXPECT_EQ(folder.get("FBPLAYER"), "0,\"\",\"\",\"\",0,0,0,0,0\r\n");

  PlayerTable players;
  // The terminator must overwrite this: slot 1 is filled even though the count is 0.
  players[1] = kMarker;
  const LoadResult loaded = load_player_file(dir, players);
  EXPECT_EQ(loaded.count, 0);
  EXPECT_FALSE(loaded.hit_limit);
  expect_player(players[1], kTerminator);
}

TEST(PlayerFile, WriteThenLoadGivesTheTableBack) {
  Folder folder;
  const DataDir dir{folder.path};
  PlayerTable players;
  players[1] = kPackers;
  // Values that are hard to print: 0.1 has no exact float, and the last two are very small and
  // very large. Each must be written with enough digits to read back as the same float.
  players[2] = player(4, "KR", "KICKER", "L.A. RAMS", 0.1f, 2.5f, -3, 1e-20f, 10000000000.0f);
  players[3] = player(5, "IR", "O'BRIEN \"OB\"", "");
  write_player_file(dir, players, 3);
  // Text fields stand between double quotes, so a double quote inside a name is written as a
  // single one. The change is lasting, which is why slot 3 is compared below with the altered name
  // and not with the original record.
  EXPECT_NE(folder.get("FBPLAYER").find("\"O'BRIEN 'OB'\""), std::string::npos);

  PlayerTable back;
  EXPECT_EQ(load_player_file(dir, back).count, 3);
  expect_player(back[1], players[1]);
  expect_player(back[2], players[2]);
  expect_player(back[3], player(5, "IR", "O'BRIEN 'OB'", ""));
  expect_player(back[4], kTerminator);
}

TEST(PlayerFile, MissingFileIs53) {
  Folder folder;
  PlayerTable players;
  try {
    load_player_file(DataDir{folder.path}, players);
    // Reached only when nothing was thrown; without it, a load that wrongly succeeded would pass
    // the test.
    ADD_FAILURE() << "loaded a missing file";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code, kFileNotFound);
  }
}

TEST(PlayerFile, RecordsFillSlotsFromOneAndLeaveTheRestAlone) {
  PlayerTable players;
  players[4] = kMarker;
  const LoadResult loaded = decode_player_file(kTwoPlayers, players);
  EXPECT_EQ(loaded.count, 2);
  EXPECT_FALSE(loaded.hit_limit);
  expect_player(players[1], kPackers);
  expect_player(players[2], kRice);
  expect_player(players[3], kTerminator);
  expect_player(players[4], kMarker);
}

// A report decodes the same file again and again; each time the slots are
// filled as by the first decode, into whatever table, and no others, also
// after other bytes or a damaged file came in between.
TEST(PlayerFile, TheSameBytesAgainFillTheSameSlots) {
  // A full table has no terminator slot, so a repeated decode must copy 199 slots and not 200.
  const std::string full = players_without_terminator(199);
  for (int round = 0; round < 2; ++round) {
    PlayerTable players;
    // All four slots are marked, so the first three prove they were written in this round and the
    // fourth that it was not.
    for (long slot = 1; slot <= 4; ++slot) players[slot] = kMarker;
    EXPECT_EQ(decode_player_file(kTwoPlayers, players).count, 2);
    expect_player(players[1], kPackers);
    expect_player(players[2], kRice);
    expect_player(players[3], kTerminator);
    expect_player(players[4], kMarker);

    PlayerTable whole;
    whole[200] = kMarker;
    // The first pass parses, as other bytes came just before; the second finds the same bytes and
    // copies the kept slots. Both must give the same count and limit flag and leave slot 200
    // alone.
    for (int again = 0; again < 2; ++again) {
      const LoadResult loaded = decode_player_file(full, whole);
      EXPECT_EQ(loaded.count, 199);
      EXPECT_TRUE(loaded.hit_limit);
      EXPECT_EQ(whole[199].name, "P199");
      EXPECT_EQ(whole[199].points, 199);
      expect_player(whole[200], kMarker);
    }
    // The cut falls inside the first player's name, before its closing quote. The failed decode
    // also empties what was kept, so the next round has to parse again.
    EXPECT_EQ(decode_failure(std::string(kTwoPlayers).substr(0, 20)), kReadPastEnd);
  }
}

// Nine fields a record, whatever the lines.
TEST(PlayerFile, AnyLineLayoutLoadsTheSame) {
  const struct {
    const char* what;
    std::string_view bytes;
  } layouts[] = {
      {"as written", "12,\"WR\",\"RICE, JERRY\",\"S.F. 49ERS\"\r\n12,1250.5,9,-1,187.5\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n"},
      {"nine fields a line", "12,\"WR\",\"RICE, JERRY\",\"S.F. 49ERS\",12,1250.5,9,-1,187.5\r\n0,\"\",\"\",\"\",0\r\n0,0,0,0\r\n"},
      {"a field a line",
       "12\r\n\"WR\"\r\n\"RICE, JERRY\"\r\n\"S.F. 49ERS\"\r\n12\r\n1250.5\r\n9\r\n-1\r\n187.5\r\n"
       "0\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n0\r\n0\r\n0\r\n0"},
  };
  // A line end separates fields just as a comma does, and the last field needs no line end after
  // it.
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.what);
    PlayerTable players;
    EXPECT_EQ(decode_player_file(layout.bytes, players).count, 1);
    expect_player(players[1], kRice);
    expect_player(players[2], kTerminator);
  }
}

TEST(PlayerFile, AFileCutShortIs62) {
  const std::string_view cut[] = {
      "",
      "3,\"QB\",\"QUARTERBACKS\"",
      "3,\"QB\",\"QUARTERBACKS\",\"G.B.PACKERS\"\r\n",  // second line missing
      "3,\"QB\",\"QUARTERBACKS\",\"G.B.PACKERS\"\r\n0,0,0,0",
      "3,\"QB\",\"QUARTERBACKS\",\"G.B.PACKERS\"\r\n0,0,0,0,0\r\n",  // no terminator
      "3,\"QB\",\"QUARTERBACKS\",\"G.B.PACKERS\"\r\n0,0,0,0,0\r\n0,\"\",\"\",\"\",0\r\n",
  };
  // The terminator needs all nine fields as well: the last case stops after its fifth and still
  // counts as cut short.
  for (std::string_view bytes : cut) EXPECT_EQ(decode_failure(bytes), kReadPastEnd) << bytes;
}

// Only the unreadable fields become 0: of 5, MANY, 7, ? and a lone minus sign, the 5 and the 7
// keep their places.
TEST(PlayerFile, ANonNumberReadsZero) {
  PlayerTable players;
  EXPECT_EQ(decode_player_file("2,\"RB\",\"A\",\"B\"\r\n5,MANY,7,?,-\r\n0,\"\",\"\",\"\",0,0,0,0,0\r\n", players).count, 1);
  expect_player(players[1], player(2, "RB", "A", "B", 5, 0, 7, 0, 0));
}

TEST(PlayerFile, The199thPlayerStopsTheLoad) {
  // After the 199th player the file may end, hold the terminator, or hold the terminator and a
  // blank line. None of these may fill slot 200.
  for (std::string_view after : {"", "0,\"\",\"\",\"\",0,0,0,0,0\r\n", "0,\"\",\"\",\"\",0,0,0,0,0\r\n \r\n"}) {
    SCOPED_TRACE(after);
    PlayerTable players;
    players[200] = kMarker;
    const LoadResult loaded = decode_player_file(players_without_terminator(199) + std::string(after), players);
    EXPECT_EQ(loaded.count, 199);
    EXPECT_TRUE(loaded.hit_limit);
    expect_player(players[199], player(1, "RB", "P199", "N.Y. JETS", 0, 0, 0, 0, 199));
    expect_player(players[200], kMarker);
  }
}

// The same rule as for the owner file, on the two-line layout.
TEST(PlayerFile, AnythingAfterWhereLoadingStoppedIsDamage) {
  // A string and not a view, because the cases below join it to literals with +.
  const std::string two(kTwoPlayers);
  const struct {
    const char* what;
    std::string bytes;
    int code;  // 0: loads
  } cases[] = {
      {"a byte-order mark first", "\xEF\xBB\xBF" + two, 0},
      {"an end-of-file byte and line ends after the terminator", two + "\r\n\x1a", 0},
      {"NaN as an owner number", "NaN,\"RB\",\"A\",\"B\"\r\n0,0,0,0,0\r\n" + two, kDamagedFile},
      {"a record after the terminator", two + "1,\"RB\",\"A\",\"B\"\r\n0,0,0,0,0\r\n", kDamagedFile},
      {"a 200th player", players_without_terminator(199) + "1,\"RB\",\"A\",\"B\"\r\n0,0,0,0,0\r\n", kDamagedFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decode_failure(c.bytes), c.code);
  }
}

TEST(PlayerFile, WritingUpToTheLastTableSlotSkipsItWhenEmpty) {
  PlayerTable players;
  for (long k = 1; k <= 199; ++k) {
    players[k] = player(1, "RB", std::string("P").append(std::to_string(k)), "N.Y. JETS", 0, 0, 0, 0, static_cast<float>(k));
  }
  // Slot 200 is still in the table but has no owner number, so it adds nothing before the
  // terminator; slot 201 is outside and must fail.
  EXPECT_EQ(encode_player_file(players, 200), players_without_terminator(199) + "0,\"\",\"\",\"\",0,0,0,0,0\r\n");
  try {
    encode_player_file(players, 201);
    ADD_FAILURE() << "wrote beyond the table";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code, kSlotOutOfRange);
  }
}

// Damaged files either load or fail with 62, and never read out of bounds.
TEST(PlayerFile, DamagedFilesLoadOrFailAsDamaged) {
  testing::expect_loads_or_fails_as_damaged(kTwoPlayers, kMaxPlayers, 11, [](std::string_view bytes) {
    // A new table for each input, so no slot carries over from one damaged file to the next.
    PlayerTable table;
    return decode_player_file(bytes, table);
  });
}

}  // namespace
}  // namespace ffl
