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
#include "testing/harness.h"
#include "testing/screen_rows.h"
#include "testing/temp_folder.h"

namespace ffl::testing {

inline std::string hyphens(int n) { return std::string(static_cast<std::size_t>(n), '-'); }
// `text` and blanks after it up to `width`.
inline std::string pad(std::string_view text, int width) {
  return std::string(text) + blanks(width - static_cast<int>(text.size()));
}
inline std::string times(int n, std::string_view text) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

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

// The run stopped at one wait: the notice of a file without records, with
// `option`, the line that names the main-menu choice that makes them.
inline void expect_no_records_notice(const Outcome& out, std::string_view option) {
  ASSERT_EQ(out.waits.size(), 1u);
  EXPECT_EQ(text_at(out.waits[0], 10, 10, 20), "THERE ARE NO RECORDS");
  EXPECT_EQ(text_at(out.waits[0], 11, 10, static_cast<int>(option.size())), option);
  EXPECT_EQ(text_at(out.waits[0], 12, 10, 35), "HIT ANY KEY TO RETURN TO MAIN MENU ");
}

// A report started directly, under the print-menu handler.
inline Outcome run_report(Session& session, Operation report, const Script& script = Script()) {
  return run_operation(session, report, script, print_menu_error_handler);
}

// Where a printer report goes: PRINTER.TXT, where pages are counted out
// in empty lines, or a print command, where they end in form feeds.
enum class Paper { kContinuous, kSheets };
constexpr Paper kPapers[] = {Paper::kContinuous, Paper::kSheets};
inline const char* paper_name(Paper paper) { return paper == Paper::kSheets ? "print command" : "PRINTER.TXT"; }

// What ends a page that has `fill` lines left.
inline std::string page_end(Paper paper, int fill) {
  return paper == Paper::kSheets ? "\f" : std::string(static_cast<std::size_t>(fill), '\n');
}
// What ends a whole printout.
inline std::string printout_end(Paper paper) { return paper == Paper::kSheets ? "\f" : ""; }
// A printout composed with page_end() and printout_end() as `paper` has it:
// on sheets each form feed stands in place of the line ends before it.
inline std::string on_paper(Paper paper, std::string text) {
  if (paper != Paper::kSheets) return text;
  std::string out;
  for (char ch : text) {
    if (ch == '\f') {
      while (!out.empty() && out.back() == '\n') out.pop_back();
    }
    out += ch;
  }
  return out;
}

// The session's printer reports go to `paper`: on sheets, to a command that
// adds each job to the file JOB.
inline void print_on(Session& session, const TempFolder& dir, Paper paper) {
  session.printer = {.command = paper == Paper::kSheets ? "cat >> '" + (dir / "JOB").string() + "'" : ""};
}
// What reached `paper` so far, and nothing reached the other.
inline std::string printed_on(const TempFolder& dir, Paper paper) {
  const bool sheets = paper == Paper::kSheets;
  EXPECT_FALSE(std::filesystem::exists(dir / (sheets ? "PRINTER.TXT" : "JOB")));
  return dir.get(sheets ? "JOB" : "PRINTER.TXT");
}

// A data folder, a session on it, and reports started directly.
struct ReportTest : ::testing::Test {
  TempFolder dir;
  Session session = make_session(dir.path);

  Outcome run(Operation report, const Script& script = Script()) { return run_report(session, report, script); }
  std::string printout() const { return dir.get("PRINTER.TXT"); }
  bool printed() const { return std::filesystem::exists(dir / "PRINTER.TXT"); }
  // Starts again with nothing printed, printing on `paper`.
  void print_on(Paper paper) {
    std::filesystem::remove(dir / "PRINTER.TXT");
    std::filesystem::remove(dir / "JOB");
    testing::print_on(session, dir, paper);
  }
  std::string printout(Paper paper) const { return printed_on(dir, paper); }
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

// The headings of the statistics lists, their labels where the columns are
// given for them, and the rules under them.
inline const std::string kDefense1 = at_columns({{1, "OWNR"}, {47, "INT/"}}, 56);
inline const std::string kDefense2 = at_columns({{2, "#"}, {4, "CD"}, {7, "PLAYER NAME"}, {26, "TEAM NAME"},  //
                                                 {47, "FUMB"}, {53, "YRDS"}, {59, "TDS"}, {74, "TTLS"}});
inline const std::string kKicker1 = at_columns({{1, "OWNR"}, {58, "XTRA"}}, 61);
inline const std::string kKicker2 = at_columns({{2, "#"}, {4, "CD"}, {7, "PLAYER NAME"}, {26, "TEAM NAME"},  //
                                                {46, "FGS"}, {52, "YRDS"}, {58, "PTS"}, {74, "TTLS"}});
inline const std::string kOther1 = at_columns({{1, "OWNR"}, {46, "YRDS"}, {53, "YRDS"}, {66, "IT/"}}, 68);
// The weekly player stats and the player names; the player totals have their own.
inline const std::string kOther2 = at_columns({{2, "#"}, {4, "CD"}, {7, "PLAYER NAME"}, {26, "TEAM NAME"},  //
                                               {46, "RUSH"}, {52, "PASS\\REC"}, {62, "TDS"}, {66, "FB"}, {74, "TTLS"}});
inline const std::string kRule77 = hyphens(77);
inline const std::string kRule78 = hyphens(78);

// A group header on paper: an empty line, the two headings and the rule.
inline const std::string kDefenseHeader = text_lines({"", kDefense1, kDefense2, kRule77});
inline const std::string kKickerHeader = text_lines({"", kKicker1, kKicker2, kRule77});
inline const std::string kOthersHeader = text_lines({"", kOther1, kOther2, kRule78});

}  // namespace ffl::testing
