/*
 * Feeds browse_answer small tables of one to five players and checks the step it gives back: the
 * action and the slot that becomes current. players_of builds each table from team names alone, so
 * a case depends only on slot numbers and team changes. The first test runs many answers against
 * one table; the other two look closer at the last player and at a list of one.
 */
#include "screens/browse_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ffl {
namespace {

using enum BrowseAction;

// Players grouped by pro team as the player file keeps them.
std::unique_ptr<PlayerTable> players_of(const std::vector<const char*>& teams) {
  auto players = std::make_unique<PlayerTable>();
  // Slots count from 1, so the count given to browse_answer is also the last slot.
  long slot = 1;
  for (const char* team : teams) (*players)[slot++] = {1, "WR", "NAME", team, 0, 0, 0, 0, 0};
  return players;
}

// T goes to the first later slot with another team: from 1 it passes the second Atlanta player and
// shows 3. Commands are single letters in either case; "NO" or "XX" selects and keeps the slot.
TEST(Browse, AnswersMoveSelectOrEnd) {
  const auto five = players_of({"ATLANTA FALCONS", "ATLANTA FALCONS", "BUFFALO BILLS", "L.A. RAMS", "L.A. RAMS"});
  const struct {
    long current;
    const char* answer;
    BrowseAction action;
    long next;
  } cases[] = {
      {1, "N", kShow, 2},  {4, "n", kShow, 5},  {5, "N", kShow, 5},  {5, "n", kShow, 5},
      {3, "P", kShow, 2},  {2, "p", kShow, 1},  {1, "P", kShow, 1},  {1, "p", kShow, 1},
      {1, "T", kShow, 3},  {2, "t", kShow, 3},  {3, "T", kShow, 4},
      {4, "T", kShow, 5},  // the team runs to the end: stops on the last player
      {5, "T", kEnd, 5},   {5, "t", kEnd, 5},   // past the end
      {2, "X", kEnd, 2},   {2, "x", kEnd, 2},
      {2, "", kSelect, 2}, {2, "Y", kSelect, 2}, {2, "NO", kSelect, 2}, {2, "NN", kSelect, 2},
      {2, "XX", kSelect, 2}, {5, "TEAM", kSelect, 5}, {1, "E", kSelect, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.current << " '" << c.answer << "'");
    const BrowseStep step = browse_answer(*five, 5, c.current, c.answer, TeamNextOnLast::kEnds);
    EXPECT_EQ(step.action, c.action);
    EXPECT_EQ(step.current, c.next);
  }
}

// At slot 2 of 2 only the last argument decides: kEnds gives kEnd, kStays gives kShow, and the
// slot stays 2.
TEST(Browse, TeamNextOnTheLastEndsOrStays) {
  const auto two = players_of({"N.Y. JETS", "N.Y. JETS"});
  for (const char* answer : {"T", "t"}) {
    SCOPED_TRACE(answer);
    const BrowseStep ends = browse_answer(*two, 2, 2, answer, TeamNextOnLast::kEnds);
    EXPECT_EQ(ends.action, kEnd);
    EXPECT_EQ(ends.current, 2);
    const BrowseStep stays = browse_answer(*two, 2, 2, answer, TeamNextOnLast::kStays);
    EXPECT_EQ(stays.action, kShow);
    EXPECT_EQ(stays.current, 2);
    // One before the last, T stops on it.
    EXPECT_EQ(browse_answer(*two, 2, 1, answer, TeamNextOnLast::kStays).current, 2);
  }
}

TEST(Browse, OnePlayerIsFirstAndLast) {
  const auto one = players_of({"N.Y. JETS"});
  EXPECT_EQ(browse_answer(*one, 1, 1, "N", TeamNextOnLast::kEnds).action, kShow);
  EXPECT_EQ(browse_answer(*one, 1, 1, "N", TeamNextOnLast::kEnds).current, 1);
  EXPECT_EQ(browse_answer(*one, 1, 1, "P", TeamNextOnLast::kEnds).current, 1);
  EXPECT_EQ(browse_answer(*one, 1, 1, "T", TeamNextOnLast::kEnds).action, kEnd);
}

}  // namespace
}  // namespace ffl
