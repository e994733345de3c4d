/*
 * Writes and reads WEEK.TXT. Both directions go through the same fixed order of names, so a line
 * added to one must be added to the other at the same place. Decoding asks a Reader for each name
 * in turn; after the first problem the Reader gives no more values, so the decoder can run
 * straight down without returning early and the problem told is that of the first bad line. The
 * two sheet lines are written and expected only when the source is imported.
 */
#include "ledger/week_text.h"

#include <algorithm>

#include "console/screen.h"

namespace ffl {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The most entries a week has is the players on file; far more is damage.
constexpr long kMostEntries = 9999;

// Holds whether char is signed or not: a byte from 0x80 up is either negative and fails the first
// test, or large and fails the second.
bool is_printable(char c) { return c >= 0x20 && c < 0x7f; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_hex_digest(std::string_view s) {
  return s.size() == 64 &&
         std::all_of(s.begin(), s.end(), [](char c) { return is_digit(c) || (c >= 'a' && c <= 'f'); });
}

// A count in its shortest decimal form, from `least` to `most`.
bool read_count(std::string_view s, long least, long most, long& count) {
  // At most four digits reach stol, so it can neither throw nor overflow. "0" is a count, but "03"
  // is not, so each number has one spelling.
  if (s.empty() || s.size() > 4 || !std::all_of(s.begin(), s.end(), is_digit) || (s.size() > 1 && s[0] == '0')) {
    return false;
  }
  count = std::stol(std::string(s));
  return count >= least && count <= most;
}

// "2026-10-08 21:14"
bool is_saved_time(std::string_view s) {
  // A 0 stands for any digit and the other characters for themselves. Only the shape is checked,
  // not the calendar.
  constexpr std::string_view kShape = "0000-00-00 00:00";
  if (s.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (kShape[i] == '0' ? !is_digit(s[i]) : s[i] != kShape[i]) return false;
  }
  return true;
}

// printable_text turns CR and LF into '?' as well, so a value cannot end its line early and pass
// for the next one.
void put(std::string& out, std::string_view name, std::string_view value) {
  out.append(name).append(": ").append(printable_text(value)).append(kLineEnd);
}

// The lines of the file, one "name: value" after the other.
struct Reader {
  // A view into the caller's bytes, as are the values given out, so those bytes must outlive the
  // Reader.
  std::string_view rest;
  int line = 0;
  std::string problem{};

  // The value of the next line, which must be `name`'s; false, with the
  // problem told, when it is not.
  bool value(std::string_view name, std::string_view& value) {
    if (!problem.empty()) return false;
    ++line;
    if (rest.empty()) return fault(named(name, " is missing"));
    const std::size_t nl = rest.find('\n');
    std::string_view text = rest.substr(0, nl);
    // The last line may lack its line end; then all that is left is the line.
    rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // The size is tested before the colon is looked at, so a line of just "week" is not read past
    // its end. "weekly: 3" fails because an 'l' stands where the colon should.
    if (text.substr(0, name.size()) != name || text.size() == name.size() || text[name.size()] != ':') {
      return fault(named(name, " expected"));
    }
    value = text.substr(name.size() + 1);
    // One blank is the separator; a second one belongs to the value.
    if (!value.empty() && value[0] == ' ') value.remove_prefix(1);
    if (!std::all_of(value.begin(), value.end(), is_printable)) return fault("a byte that is not printable ASCII");
    return true;
  }

  // "'week:' expected", appended piece by piece: g++ 12 at -O2 warns falsely
  // (-Wrestrict) on "'" + string.
  static std::string named(std::string_view name, std::string_view what) {
    std::string text = "'";
    text.append(name).append(":'").append(what);
    return text;
  }

  // Returns false so that `value` can tell the problem and fail in one step.
  bool fault(const std::string& what) {
    problem = "line " + std::to_string(line) + ": " + what;
    return false;
  }
};

}  // namespace

std::string encode_week_text(const WeekText& week) {
  std::string out;
  put(out, "week", std::to_string(week.week));
  put(out, "date", week.date);
  put(out, "saved", week.saved);
  put(out, "source", week.imported ? "imported" : "typed");
  if (week.imported) {
    put(out, "sheet", week.sheet);
    put(out, "sha256", week.sheet_sha256);
  }
  put(out, "entries", std::to_string(week.entries));
  put(out, "owners", week.owners);
  put(out, "players", week.players);
  return out;
}

WeekTextRead decode_week_text(std::string_view bytes) {
  WeekTextRead read;
  WeekText& w = read.week;
  Reader in{bytes};
  std::string_view v;
  if (in.value("week", v) && !read_count(v, 1, 999, w.week)) in.fault("the week is not a number from 1 to 999");
  if (in.value("date", v)) w.date = v;
  if (in.value("saved", v)) {
    if (is_saved_time(v)) {
      w.saved = v;
    } else {
      in.fault("the time of the save is not YYYY-MM-DD HH:MM");
    }
  }
  if (in.value("source", v)) {
    w.imported = v == "imported";
    if (!w.imported && v != "typed") in.fault("the source is neither typed nor imported");
  }
  // A source that was not read leaves `imported` false, so no sheet is asked for.
  if (w.imported && in.value("sheet", v)) w.sheet = v;
  if (w.imported && in.value("sha256", v)) {
    if (is_hex_digest(v)) {
      w.sheet_sha256 = v;
    } else {
      in.fault("the sheet's SHA-256 is not 64 lower-case hex digits");
    }
  }
  if (in.value("entries", v) && !read_count(v, 0, kMostEntries, w.entries)) in.fault("the entries are not a count");
  // Each name goes with the field it fills, so both digests pass through the same check.
  for (const auto& [name, digest] : {std::pair{"owners", &w.owners}, std::pair{"players", &w.players}}) {
    if (!in.value(name, v)) break;
    if (!is_hex_digest(v)) {
      in.fault("the SHA-256 of the file is not 64 lower-case hex digits");
      break;
    }
    *digest = v;
  }
  if (in.problem.empty()) {
    ++in.line;
    if (in.rest.find_first_not_of("\r\n") != std::string_view::npos) in.fault("nothing may follow 'players:'");
  }
  // After a problem the week still holds what was read before it, so a caller must look at
  // `problem` first.
  read.problem = in.problem;
  return read;
}

}  // namespace ffl
