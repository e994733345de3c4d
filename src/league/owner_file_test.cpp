/*
 * Checks the owner file's text form and its trip to disk and back. The tests of layout, limits and
 * damage work on strings through the encoder and decoder; those that save or load by name make a
 * temporary folder of their own, so no test depends on another's files. Markers put in table slots
 * beforehand show how far a load writes. Bad input is judged by the code of the failure thrown,
 * with 0 for a load that succeeds.
 */
#include "league/owner_file.h"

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

// The last member, weekly points, is fixed at 0 because the file has only five fields per owner,
// so a record built here can be compared directly with a loaded one.
OwnerRecord owner(float team, std::string name, std::string phone, std::string team_name, float points) {
  return {team, std::move(name), std::move(phone), std::move(team_name), points, 0};
}

// Something loading must leave alone.
const OwnerRecord kMarker = owner(99, "MARKER", "M", "M", 99);

// Points are compared exactly, with no tolerance, since a saved value must come back as the same
// float. Weekly points are included although the file lacks them, to show that a load resets them.
void expect_owner(const OwnerRecord& r, const OwnerRecord& want) {
  EXPECT_EQ(r.team, want.team);
  EXPECT_EQ(r.owner_name, want.owner_name);
  EXPECT_EQ(r.telephone, want.telephone);
  EXPECT_EQ(r.team_name, want.team_name);
  EXPECT_EQ(r.season_points, want.season_points);
  EXPECT_EQ(r.weekly_points, want.weekly_points);
}

// A load stores the terminator record in the table too, in the slot after the last owner, so tests
// expect this value there.
const OwnerRecord kTerminator = owner(0, "", "", "", 0);

// Covers a comma inside quotes, empty strings, and negative and fractional points.
constexpr std::string_view kThreeOwners =
    "1,\"SMITH\",\"555-1234\",\"RAIDERS\",12\r\n"
    "2,\"JONES, BOB\",\"555-9876\",\"BEARS\",-3\r\n"
    "3,\"LEE\",\"\",\"\",2.5\r\n"
    "0,\"\",\"\",\"\",0\r\n";

// Returns 0 when the bytes load, so that good and bad input can share one table of cases. The
// loaded owners are dropped; only the outcome counts.
int decode_failure(std::string_view bytes) {
  OwnerTable owners;
  try {
    decode_owner_file(bytes, owners);
  } catch (const Failure& f) {
    return f.code;
  }
  return 0;
}

// Fifteen whole owner lines and no terminator.
std::string fifteen_owners() {
  std::string out;
  for (int k = 1; k <= 15; ++k) {
    const std::string n = std::to_string(k);
    // The points are 0 on each line, so the text matches a table whose owners have not scored.
    out += n + ",\"OWNER" + n + "\",\"PHONE" + n + "\",\"TEAM" + n + "\",0\r\n";
  }
  return out;
}

TEST(OwnerFile, EncodesOneLinePerTeamThenTheTerminator) {
  OwnerTable owners;
  // Slot 2 stays empty and gets no line, while slot 4 is filled but lies beyond n = 3. The double
  // quotes inside a name come out as single ones, so they cannot end the field early.
  owners[1] = owner(1, "SMITH", "555-1234", "RAIDERS", 0);
  owners[3] = owner(3, "JONES, BOB", "", "THE \"BEST\"", -3);
  owners[4] = owner(4, "NOT", "WRITTEN", "BEYOND N", 1);
  EXPECT_EQ(encode_owner_file(owners, 3),
            "1,\"SMITH\",\"555-1234\",\"RAIDERS\",0\r\n"
            "3,\"JONES, BOB\",\"\",\"THE 'BEST'\",-3\r\n"
            "0,\"\",\"\",\"\",0\r\n");
}

// Whole values carry no decimal point, and negative zero loses its sign.
TEST(OwnerFile, SeasonPointsInShortestForm) {
  const struct {
    float points;
    const char* line;
  } cases[] = {
      {0, "1,\"\",\"\",\"\",0\r\n"},       {-3, "1,\"\",\"\",\"\",-3\r\n"},
      {120, "1,\"\",\"\",\"\",120\r\n"},   {2.5f, "1,\"\",\"\",\"\",2.5\r\n"},
      {-0.0f, "1,\"\",\"\",\"\",0\r\n"},
  };
  for (const auto& c : cases) {
    OwnerTable owners;
    owners[1] = owner(1, "", "", "", c.points);
    EXPECT_EQ(encode_owner_file(owners, 1), std::string(c.line) + "0,\"\",\"\",\"\",0\r\n") << c.points;
  }
}

TEST(OwnerFile, WritingUpToTheLastTableSlotSkipsItWhenEmpty) {
  OwnerTable owners;
  for (long k = 1; k <= 15; ++k) {
    const std::string n = std::to_string(k);
    owners[k] = owner(static_cast<float>(k), "OWNER" + n, "PHONE" + n, "TEAM" + n, 0);
  }
  // Slot 16 exists but has no team number, so n = 16 adds no line; n = 17 is past the table and
  // must fail rather than read beyond it.
  EXPECT_EQ(encode_owner_file(owners, 16), fifteen_owners() + "0,\"\",\"\",\"\",0\r\n");
  try {
    encode_owner_file(owners, 17);
    ADD_FAILURE() << "wrote beyond the table";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code, kSlotOutOfRange);
  }
}

TEST(OwnerFile, NewYearFileIsTheTerminatorAndLoadsNoOwners) {
  Folder folder;
  const DataDir dir{folder.path};
  // What NEW YEAR saves.
  replace_data_file(dir, kOwnerFileName, kOwnerTerminator);
  EXPECT_EQ(folder.get("OWNERFBL"), "0,\"\",\"\",\"\",0\r\n");

  OwnerTable owners;
  // The marker must be gone after the load: a count of 0 still means that slot 1 was overwritten,
  // by the terminator.
  owners[1] = kMarker;
  const LoadResult loaded = load_owner_file(dir, owners);
  EXPECT_EQ(loaded.count, 0);
  EXPECT_FALSE(loaded.hit_limit);
  expect_owner(owners[1], kTerminator);
}

TEST(OwnerFile, WriteThenLoadGivesTheTableBack) {
  Folder folder;
  const DataDir dir{folder.path};
  OwnerTable owners;
  // 0.1 has no exact binary form, so this passes only if enough digits are written to read the
  // same float back. The next owner's leading and trailing blanks must survive inside the quotes.
  owners[1] = owner(1, "SMITH, JOHN", "555-1234", "RAIDERS", 0.1f);
  owners[2] = owner(2, " LEAD", "TRAIL ", "", -3);
  owners[3] = owner(3, "A", "B", "C", 10000000000.0f);
  write_owner_file(dir, owners, 3);

  OwnerTable back;
  const LoadResult loaded = load_owner_file(dir, back);
  EXPECT_EQ(loaded.count, 3);
  for (long k = 1; k <= 3; ++k) expect_owner(back[k], owners[k]);
  expect_owner(back[4], kTerminator);
}

TEST(OwnerFile, MissingFileIs53) {
  Folder folder;
  OwnerTable owners;
  try {
    // The failure comes from reading the file, before any decoding. A file that exists but is
    // empty gives kReadPastEnd instead.
    load_owner_file(DataDir{folder.path}, owners);
    ADD_FAILURE() << "loaded a missing file";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code, kFileNotFound);
  }
}

TEST(OwnerFile, ThreeRecordsFillSlotsOneToThreeAndTheTerminatorFour) {
  OwnerTable owners;
  // Three owners take slots 1 to 3 and the terminator slot 4, so slot 5 is the first one the load
  // must not touch.
  owners[5] = kMarker;
  owners[2].weekly_points = 7;  // not in the file, so a load clears it
  const LoadResult loaded = decode_owner_file(kThreeOwners, owners);
  EXPECT_EQ(loaded.count, 3);
  EXPECT_FALSE(loaded.hit_limit);
  expect_owner(owners[1], owner(1, "SMITH", "555-1234", "RAIDERS", 12));
  expect_owner(owners[2], owner(2, "JONES, BOB", "555-9876", "BEARS", -3));
  expect_owner(owners[3], owner(3, "LEE", "", "", 2.5f));
  expect_owner(owners[4], kTerminator);
  expect_owner(owners[5], kMarker);
}

// Readers go by fields, not lines.
TEST(OwnerFile, AnyLineLayoutLoadsTheSame) {
  const struct {
    const char* what;
    std::string_view bytes;
  } layouts[] = {
      {"as written", "1,\"SMITH, J\",\"555\",\"RAIDERS\",12\r\n0,\"\",\"\",\"\",0\r\n"},
      {"a field a line", "1\r\n\"SMITH, J\"\r\n\"555\"\r\n\"RAIDERS\"\r\n12\r\n0\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n"},
      {"one line, no line end", "1,\"SMITH, J\",\"555\",\"RAIDERS\",12,0,\"\",\"\",\"\",0"},
      {"LF only, blanks around fields", "  1 , \"SMITH, J\" ,\"555\"\n\"RAIDERS\",  12\n0,\"\",\"\",\"\",0\n"},
  };
  // Each layout holds the same ten fields, two records of five. Blanks around a field are dropped,
  // but the one inside the quotes of "SMITH, J" stays.
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.what);
    OwnerTable owners;
    const LoadResult loaded = decode_owner_file(layout.bytes, owners);
    EXPECT_EQ(loaded.count, 1);
    expect_owner(owners[1], owner(1, "SMITH, J", "555", "RAIDERS", 12));
    expect_owner(owners[2], kTerminator);
  }
}

// A comma before the line end leaves the season points empty: the next line
// is the next team, not the rest of this one.
TEST(OwnerFile, AnEmptyLastFieldDoesNotShiftTheFile) {
  // If the reader skipped the line end to find a value, it would take the 2 as team 1's points and
  // "D" as the next team number.
  OwnerTable owners;
  const LoadResult loaded =
      decode_owner_file("1,\"A\",\"B\",\"C\",\r\n2,\"D\",\"E\",\"F\",7\r\n0,\"\",\"\",\"\",0\r\n", owners);
  EXPECT_EQ(loaded.count, 2);
  expect_owner(owners[1], owner(1, "A", "B", "C", 0));
  expect_owner(owners[2], owner(2, "D", "E", "F", 7));
  expect_owner(owners[3], kTerminator);
}

// Season points far beyond single precision load at its limits and are
// written back as plain numbers: 0 for what was too small, the largest value
// (2^128 - 2^104, as whole digits) with its sign for what was too large.
TEST(OwnerFile, SeasonPointsBeyondTheRangeAreRewrittenAtTheLimits) {
  Folder folder;
  const DataDir dir{folder.path};
  // Exponents may be written with E or D, in either case. The sixth value is 1E-400 spelled out:
  // 399 zeros after the point, then a 1.
  folder.put(kOwnerFileName,
             "1,\"A\",\"\",\"\",1E-400\r\n"
             "2,\"B\",\"\",\"\",1d-400\r\n"
             "3,\"C\",\"\",\"\",-1D400\r\n"
             "4,\"D\",\"\",\"\",1e+400\r\n"
             "5,\"E\",\"\",\"\",-1E-400\r\n"
             "6,\"F\",\"\",\"\",0." + std::string(399, '0') + "1\r\n"
             "0,\"\",\"\",\"\",0\r\n");
  OwnerTable owners;
  const LoadResult loaded = load_owner_file(dir, owners);
  ASSERT_EQ(loaded.count, 6);
  // This comparison cannot tell -0 from 0; the rewritten text for the fifth owner below shows that
  // no sign is kept.
  const float points[] = {0, 0, -FLT_MAX, FLT_MAX, 0, 0};
  for (long k = 1; k <= 6; ++k) EXPECT_EQ(owners[k].season_points, points[k - 1]) << k;

  write_owner_file(dir, owners, loaded.count);
  EXPECT_EQ(folder.get(kOwnerFileName),
            "1,\"A\",\"\",\"\",0\r\n"
            "2,\"B\",\"\",\"\",0\r\n"
            "3,\"C\",\"\",\"\",-340282346638528859811704183484516925440\r\n"
            "4,\"D\",\"\",\"\",340282346638528859811704183484516925440\r\n"
            "5,\"E\",\"\",\"\",0\r\n"
            "6,\"F\",\"\",\"\",0\r\n"
            "0,\"\",\"\",\"\",0\r\n");
}

TEST(OwnerFile, AFileCutShortIs62) {
  // The cuts fall before the first field, between fields, inside a quoted string, between records
  // and inside the terminator. The last one shows that a team number of 0 is not enough to end the
  // file: the record's other four fields must be there too.
  const std::string_view cut[] = {
      "",
      "1,\"SMITH\",\"555\"",
      "1,\"SMI",
      "1,\"SMITH\",\"555\",\"RAIDERS\",12\r\n",
      "1,\"SMITH\",\"555\",\"RAIDERS\",12\r\n0,\"\",\"\",\"\"",
  };
  for (std::string_view bytes : cut) EXPECT_EQ(decode_failure(bytes), kReadPastEnd) << bytes;
}

TEST(OwnerFile, ANonNumberReadsZero) {
  OwnerTable owners;
  // A bad number raises no error. LOTS costs the owner only the points, and the record still
  // counts.
  EXPECT_EQ(decode_owner_file("1,\"A\",\"B\",\"C\",LOTS\r\n0,\"\",\"\",\"\",0\r\n", owners).count, 1);
  EXPECT_EQ(owners[1].season_points, 0);
  // A team number that is no number reads 0, which ends the file.
  EXPECT_EQ(decode_owner_file("X,\"A\",\"B\",\"C\",5\r\n", owners).count, 0);
}

// The last usable slot filled: the load stops there, and only the terminator
// may follow; anything else is told apart below as damage.
TEST(OwnerFile, FifteenOwnersStopTheLoad) {
  for (std::string_view after : {"", "0,\"\",\"\",\"\",0\r\n", "0,\"\",\"\",\"\",0\r\n\x1a"}) {
    SCOPED_TRACE(after);
    OwnerTable owners;
    // Slot 16 must keep its marker even when a terminator follows the fifteenth owner: that
    // terminator is checked but not stored, unlike one met earlier in the table.
    owners[16] = kMarker;
    const LoadResult loaded = decode_owner_file(fifteen_owners() + std::string(after), owners);
    EXPECT_EQ(loaded.count, 15);
    EXPECT_TRUE(loaded.hit_limit);
    expect_owner(owners[15], owner(15, "OWNER15", "PHONE15", "TEAM15", 0));
    expect_owner(owners[16], kMarker);
  }
}

// Loading stops at the terminator or the last slot; saving then writes what
// was loaded. So whatever else follows that record makes the file damaged,
// and the operation must stop before it cuts the rest away.
TEST(OwnerFile, AnythingAfterWhereLoadingStoppedIsDamage) {
  const std::string three(kThreeOwners);
  // Only blanks, line ends and an end-of-file byte may follow the terminator. With one field too
  // many, "EXTRA" is taken as the second record's team number and reads 0, which ends the load
  // with lines still left, hence damage. A sixteenth owner is refused for the same reason: the
  // load has stopped at slot 15 and saving would drop him.
  const struct {
    const char* what;
    std::string bytes;
    int code;  // 0: loads
  } cases[] = {
      {"as written", three, 0},
      {"a byte-order mark first", "\xEF\xBB\xBF" + three, 0},
      {"a DOS end-of-file byte after the terminator", three + "\x1a", 0},
      {"blanks and line ends after the terminator", three + "  \r\n\n \r", 0},
      {"a byte-order mark anywhere else", three + "\xEF\xBB\xBF", kDamagedFile},
      {"NaN as a team number", "1,\"A\",\"\",\"\",0\r\nNaN,\"B\",\"\",\"\",0\r\n" + three, kDamagedFile},
      {"one field too many", "1,\"A\",\"P\",\"T\",0,\"EXTRA\"\r\n" + three, kDamagedFile},
      {"a record after the terminator", three + "4,\"D\",\"\",\"\",0\r\n", kDamagedFile},
      {"an unclosed quote after the fifteenth owner", fifteen_owners() + "\"unclosed", kDamagedFile},
      {"a sixteenth owner", fifteen_owners() + "16,\"P\",\"\",\"\",0\r\n0,\"\",\"\",\"\",0\r\n", kDamagedFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decode_failure(c.bytes), c.code);
  }
}

TEST(OwnerFile, FourteenOwnersAndTheTerminatorAreNotTheLimit) {
  std::string bytes = fifteen_owners();
  // The first "15," in the text starts the fifteenth line, because inside the strings a quote
  // follows the number. Erasing from there leaves fourteen whole lines.
  bytes.erase(bytes.find("15,"));
  OwnerTable owners;
  const LoadResult loaded = decode_owner_file(bytes + "0,\"\",\"\",\"\",0\r\n", owners);
  EXPECT_EQ(loaded.count, 14);
  EXPECT_FALSE(loaded.hit_limit);
  // The terminator takes the last usable slot here, so the load ended by reading it and not by
  // running out of room.
  expect_owner(owners[15], kTerminator);
}

// Damaged files either load or fail with 62, and never read out of bounds.
TEST(OwnerFile, DamagedFilesLoadOrFailAsDamaged) {
  testing::expect_loads_or_fails_as_damaged(kThreeOwners, kMaxOwners, 7, [](std::string_view bytes) {
    // A new table for each call keeps slots filled by one input from showing up in the result of
    // the next.
    OwnerTable table;
    return decode_owner_file(bytes, table);
  });
}

}  // namespace
}  // namespace ffl
