#pragma once
// Data files for report tests, and expected lines laid out by column.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "league/owner_file.h"
#include "league/player_file.h"
#include "reports/print_menu.h"
#include "testing/harness.h"
#include "testing/temp_folder.h"

namespace ffl::testing {

// The texts placed from their columns (counted from 1), blanks between
// them, and blanks after the last up to `width`.
inline std::string at_columns(std::initializer_list<std::pair<int, std::string_view>> items, std::size_t width = 0) {
  std::string line(width, ' ');
  for (const auto& [col, text] : items) {
    const auto start = static_cast<std::size_t>(col - 1);
    if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
    line.replace(start, text.size(), text);
  }
  return line;
}

// The records as slots 1, 2, ... of the file, then its terminator.
inline void put_players(const TempFolder& dir, const std::vector<PlayerRecord>& records) {
  auto table = std::make_unique<PlayerTable>();
  for (std::size_t i = 0; i < records.size(); ++i) (*table)[static_cast<long>(i + 1)] = records[i];
  dir.put(kPlayerFileName, encode_player_file(*table, static_cast<long>(records.size())));
}

inline void put_owners(const TempFolder& dir, const std::vector<OwnerRecord>& records) {
  auto table = std::make_unique<OwnerTable>();
  for (std::size_t i = 0; i < records.size(); ++i) (*table)[static_cast<long>(i + 1)] = records[i];
  dir.put(kOwnerFileName, encode_owner_file(*table, static_cast<long>(records.size())));
}

// The screen holds each text at the start of its row, blanks after it, and
// every row not listed is blank.
inline void expect_screen(const Screen& s, std::initializer_list<std::pair<int, std::string>> rows) {
  std::vector<std::string> want(kRows, std::string(kCols, ' '));
  for (const auto& [row, text] : rows) {
    want[static_cast<std::size_t>(row - 1)] = text;
    want[static_cast<std::size_t>(row - 1)].resize(kCols, ' ');
  }
  for (int r = 1; r <= kRows; ++r) EXPECT_EQ(row_text(s, r), want[static_cast<std::size_t>(r - 1)]) << "row " << r;
}

// A data folder, a session on it, and print-menu choices started directly.
struct ReportTest : ::testing::Test {
  TempFolder dir;
  Session session = make_session(dir.path);

  Outcome run(std::size_t choice, const Script& script = Script()) {
    return run_entry(session, kPrintMenu.at(choice - 1), script);
  }
  std::string printout() const { return dir.get("PRINTER.TXT"); }
  bool printed() const { return std::filesystem::exists(dir / "PRINTER.TXT"); }
};

// Lines of a printout, each with its line feed.
inline std::string text_lines(std::initializer_list<std::string_view> texts) {
  std::string out;
  for (std::string_view t : texts) {
    out += t;
    out += '\n';
  }
  return out;
}

}  // namespace ffl::testing
