#pragma once
// Leagues whose printouts have the longest pages, for the tests that print
// them on sheets of paper.

#include <string>

#include "testing/player_records.h"
#include "testing/report_fixture.h"
#include "testing/temp_folder.h"

namespace ffl::testing {

// A week whose weekly report has a first page of 67 printed lines, as long
// as its layout allows, and a second of 5. 15 teams and 30 defenses fill the
// count to 64; the kickers' header and the first kicker then come on the
// same page, which prints 8 + 15 + 2 lines of owner totals, 3 of title,
// 4 + 30 of defenses and 4 + 1 of kickers.
inline void week_with_a_page_of_67_lines(const TempFolder& dir) {
  std::string totals = "\"WEEK 3\"\r\n";
  for (int k = 1; k <= 15; ++k) {
    totals += std::to_string(k) + ",\"OWNER " + std::to_string(k) + "\",\"TEAM " + std::to_string(k) + "\",5\r\n";
  }
  dir.put("DAYFBTOT.TMP", totals + "0,\"\",\"\",0\r\n");
  std::string week;
  for (int i = 1; i <= 30; ++i) {
    week += player_record("1", "DF", "DEFENSE", "ATLANTA FALCONS", "0,0,0,0," + std::to_string(100 + i));
  }
  week += times(2, player_record("2", "KR", "KICKER", "BUFFALO BILLS", "0,0,0,0,7"));
  dir.put("FBSTATS.TMP", week);
}

// A week whose weekly report has a second page of 68 printed lines, the
// longest of any report but a roster of large teams: after the first page
// (63 lines) the title is printed again but counted 3, the defenses go on to
// a count of 64, and the kickers' header and first kicker come on the same
// page: 3 lines of title, 4 + 56 of defenses, 4 + 1 of kickers. The third
// page has the other kicker under its header.
inline void week_with_a_page_of_68_lines(const TempFolder& dir) {
  dir.put("DAYFBTOT.TMP", "\"WEEK 3\"\r\n1,\"OWNER\",\"TEAM\",5\r\n0,\"\",\"\",0\r\n");
  std::string week;
  for (int i = 1; i <= 101; ++i) {
    week += player_record("1", "DF", "DEFENSE", "ATLANTA FALCONS", "0,0,0,0," + std::to_string(200 + i));
  }
  week += times(2, player_record("1", "KR", "KICKER", "BUFFALO BILLS", "0,0,0,0,7"));
  dir.put("FBSTATS.TMP", week);
}

// Players whose player totals have a first page of 64 printed lines, as
// long as that report's pages get, and a second of 18. 52 defenses fill the
// count to 61; the kickers' header and the first kicker then come on the
// same page, which prints 3 lines of title, 4 + 52 of defenses and 4 + 1 of
// kickers. The second page has the other kicker, a quarterback and a
// receiver, whose printed lines are 79 characters wide, each under its
// header.
inline void league_of_56_players(const TempFolder& dir) {
  std::string players;
  for (int i = 1; i <= 52; ++i) {
    players += player_record("1", "DF", "DEFENSE", "DALLAS COWBOYS", "0,0,0,0," + std::to_string(100 + i));
  }
  players += times(2, player_record("3", "KR", "KICKER", "DALLAS COWBOYS", "0,0,0,0,50"));
  players += player_record("2", "QB", "QUARTERBACK", "BUFFALO BILLS", "95,2345,3,2,30");
  players += player_record("12", "WR", "ABCDEFGHIJKLMNOPQRST", "PHOENIX CARDINALS", "1234,56,7,1,-15");
  dir.put("FBPLAYER", players + kPlayerFileEnd);
}

}  // namespace ffl::testing
