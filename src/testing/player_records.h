#pragma once
// Player file bytes for tests, written out as a reader checks them by eye.

#include <string>
#include <string_view>

namespace ffl::testing {

// One player as the file holds it: the texts on one line, the five numbers on
// the next.
inline std::string player_record(std::string_view owner, std::string_view position, std::string_view name,
                                 std::string_view team, std::string_view stats = "0,0,0,0,0") {
  std::string out(owner);
  out += ",\"" + std::string(position) + "\",\"" + std::string(name) + "\",\"" + std::string(team) + "\"\r\n";
  out += std::string(stats) + "\r\n";
  return out;
}

// The record that ends the player file and the weekly stats file.
inline constexpr char kPlayerFileEnd[] = "0,\"\",\"\",\"\",0,0,0,0,0\r\n";

}  // namespace ffl::testing
