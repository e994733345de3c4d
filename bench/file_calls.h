#pragma once
// The file layer's system calls counted where they are made: the benchmark
// and its floor program link their file layer with these wrapped in (the
// linker's --wrap), so the counts follow whatever that layer does.

#include <string>
#include <vector>

namespace ffl::bench {

struct FileCalls {
  long writes = 0;
  long file_flushes = 0;    // fsync or fdatasync of a file
  long folder_flushes = 0;  // of a folder
  long renames = 0;
  std::vector<std::string> renamed_to;  // the names renamed into place, in order
};

// Everything counted since the last take; the counts start again.
FileCalls take_file_calls();

}  // namespace ffl::bench
