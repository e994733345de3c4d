// The least a program can do for a season's set-up typed through a pipe:
// read every key, then make the same saves through the same file layer (so
// with the same flushes): the two empty files of the new year in one save, as
// NEW YEAR makes them, then the owner file and the player file. The contents are those a real run left in
// the folder named by the first argument.
//
//   ffleague_floor REFERENCE_FOLDER < keys

#include <unistd.h>

#include <cstdio>
#include <string>

#include "storage/files.h"

namespace {

// An empty data file holds just the terminator, the last line of a full one.
std::string last_line(const std::string& file) {
  const std::size_t end = file.size() >= 2 ? file.size() - 2 : 0;
  const std::size_t start = file.rfind("\r\n", end == 0 ? 0 : end - 1);
  return start == std::string::npos ? file : file.substr(start + 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: ffleague_floor REFERENCE_FOLDER < keys\n", stderr);
    return 2;
  }
  const ffl::DataDir reference{argv[1]};
  const std::string owners = ffl::read_data_file(reference, "OWNERFBL");
  const std::string players = ffl::read_data_file(reference, "FBPLAYER");

  char buf[4096];
  long keys = 0;
  for (ssize_t n; (n = read(STDIN_FILENO, buf, sizeof buf)) > 0;) keys += n;

  const ffl::DataDir here{"."};
  const std::string empty_owners = last_line(owners);
  const std::string empty_players = last_line(players);
  const ffl::NewContents empty[] = {{"OWNERFBL", empty_owners}, {"FBPLAYER", empty_players}};
  ffl::replace_data_files(here, empty);
  ffl::replace_data_file(here, "OWNERFBL", owners);
  ffl::replace_data_file(here, "FBPLAYER", players);
  return keys > 0 ? 0 : 1;
}
