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

// `width` blanks with each text placed from its column (counted from 1).
inline std::string at_columns(std::initializer_list<std::pair<int, std::string_view>> items, std::size_t width) {
  std::string line(width, ' ');
  for (const auto& [col, text] : items) line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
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

// The 25 rows of a screen, each given as its text without the trailing blanks.
inline void expect_rows(const Screen& s, const std::vector<std::string>& rows) {
  for (int r = 1; r <= kRows; ++r) {
    std::string want = r <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r - 1)] : "";
    want.resize(kCols, ' ');
    EXPECT_EQ(row_text(s, r), want) << "row " << r;
  }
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
