#pragma once
// A small season for the tests of every writer: two teams, three players,
// last week's work files and an earlier printout; and what a run left.

#include <filesystem>
#include <map>
#include <string>

#include "testing/harness.h"
#include "testing/temp_folder.h"

namespace ffl::testing {

using Files = std::map<std::string, std::string>;

inline const Files& small_season() {
  static const Files season = {
      {"OWNERFBL", "1,\"ANN\",\"555-0101\",\"BEARS\",100\r\n2,\"BOB\",\"555-0102\",\"LIONS\",20\r\n0,\"\",\"\",\"\",0\r\n"},
      {"FBPLAYER",
       "1,\"QB\",\"QUARTERBACKS\",\"DALLAS COWBOYS\"\r\n10,200,2,1,227\r\n"
       "2,\"WR\",\"IRVIN\",\"DALLAS COWBOYS\"\r\n0,50,0,0,50\r\n"
       "1,\"DF\",\"DEFENSE\",\"N.Y. JETS\"\r\n20,0,1,2,36\r\n"
       "0,\"\",\"\",\"\",0,0,0,0,0\r\n"},
      {"FBSTATS.TMP", "2,\"WR\",\"IRVIN\",\"DALLAS COWBOYS\"\r\n0,50,0,0,50\r\n"},
      {"DAYFBTOT.TMP", "\"OCT 1\"\r\n1,\"ANN\",\"BEARS\",0\r\n2,\"BOB\",\"LIONS\",50\r\n0,\"\",\"\",0\r\n"},
      {"PRINTER.TXT", "AN EARLIER PRINTOUT\n"},
  };
  return season;
}

inline void put_files(const TempFolder& folder, const Files& files) {
  for (const auto& [name, bytes] : files) folder.put(name, bytes);
}

// Every entry of `folder`, a file by its bytes, anything else as "(not a file)".
inline Files files_in(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    files[name] = entry.is_regular_file() ? read_file(entry.path()) : "(not a file)";
  }
  return files;
}

// Whether the run ended with a handler's message and its key wait.
inline bool shows_failure(const Outcome& out) {
  if (out.waits.empty()) return false;
  const Screen& last = out.waits.back();
  return text_at(last, last.row - 1, 10, 25) == "PRESS ANY KEY TO CONTINUE";
}

}  // namespace ffl::testing
