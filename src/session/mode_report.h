#pragma once
// What a command-line mode did, for the caller to put on standard output
// and standard error; such a mode draws no screen.

#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"

namespace ffl {

struct ModeReport {
  int status = 0;                   // 0 done, 1 nothing written
  std::string out;                  // for standard output
  std::vector<std::string> errors;  // each one line for standard error, printable
};

// A mode that did nothing, for this reason. Text from files and sheets
// reaches the terminal as printable characters only.
inline ModeReport mode_failure(std::string_view message) {
  ModeReport report;
  report.status = 1;
  report.errors.push_back(printable_text(message));
  return report;
}

}  // namespace ffl
