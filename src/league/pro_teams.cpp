/*
 * Holds the two built-in team lists, copies a chosen list into the team table, turns a typed
 * number into a slot, and converts a list to and from text. A team's number is its place in its
 * list: index 0 becomes slot 1. A list read from text is handed out only when its lines keep the
 * rules, so it has the same strict order as the built-in ones.
 */
#include "league/pro_teams.h"

#include <array>
#include <cstdio>

#include "league/records.h"
#include "numbers/number.h"

namespace ffl {
namespace {

// Numbered in these orders; each is also ascending by name, so sorting
// players by team name sorts them by team number too.
constexpr std::array<std::string_view, kClassicNflTeams> kClassic = {
    "ATLANTA FALCONS",    "BUFFALO BILLS",     "CHICAGO BEARS",    "CINCINNATI BENGALS",
    "CLEVELAND BROWNS",   "DALLAS COWBOYS",    "DENVER BRONCOS",   "DETROIT LIONS",
    "G.B.PACKERS",        "HOUSTON OILERS",    "INDIANAPOLIS COLTS", "K.C. CHIEFS",
    "L.A. RAIDERS",       "L.A. RAMS",         "MIAMI DOLPHINS",   "MINNESOTA VIKINGS",
    "N.E. PATRIOTS",      "N.O. SAINTS",       "N.Y. GIANTS",      "N.Y. JETS",
    "PHIL. EAGLES",       "PHOENIX CARDINALS", "PITT. STEELERS",   "S.D. CHARGERS",
    "S.F. 49ERS",         "SEATTLE SEAHAWKS",  "T.B. BUCCANEERS",  "WASH. REDSKINS",
};

// Numbers differ between the lists: DALLAS COWBOYS is 6 in kClassic and 9 here, so a number means
// something only together with the list that filled the table.
constexpr std::array<std::string_view, kNflTeamTableSize> kCurrent = {
    "ARIZONA CARDINALS", "ATLANTA FALCONS",   "BALTIMORE RAVENS",   "BUFFALO BILLS",
    "CAROLINA PANTHERS", "CHICAGO BEARS",     "CINCINNATI BENGALS", "CLEVELAND BROWNS",
    "DALLAS COWBOYS",    "DENVER BRONCOS",    "DETROIT LIONS",      "G.B.PACKERS",
    "HOUSTON TEXANS",    "INDIANAPOLIS COLTS", "JACKSONVILLE JAGUARS", "K.C. CHIEFS",
    "L.A. CHARGERS",     "L.A. RAMS",         "L.V. RAIDERS",       "MIAMI DOLPHINS",
    "MINNESOTA VIKINGS", "N.E. PATRIOTS",     "N.O. SAINTS",        "N.Y. GIANTS",
    "N.Y. JETS",         "PHIL. EAGLES",      "PITT. STEELERS",     "S.F. 49ERS",
    "SEATTLE SEAHAWKS",  "T.B. BUCCANEERS",   "TENN. TITANS",       "WASH. COMMANDERS",
};

template <std::size_t N>
ProTeamNames names_of(const std::array<std::string_view, N>& list) {
  return ProTeamNames(list.begin(), list.end());
}

// What is wrong with one name, or nothing. A double quote would come back
// from the player file as an apostrophe.
std::string name_fault(std::string_view name) {
  if (name.empty()) return "an empty line; every line names one team";
  for (char ch : name) {
    // Where char is signed, a byte such as 0xC3 would be negative and would print with more than
    // two hex digits.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte > 0x7E) {
      char shown[8];
      std::snprintf(shown, sizeof shown, "0x%02X", byte);
      return std::string("a character that is not printable ASCII (byte ") + shown + ")";
    }
    if (ch == '"') return "a double quote, which the player file cannot keep";
  }
  // Tested last, so an overlong name that also holds a tab is reported for the tab.
  if (name.size() > kLongestProTeamName) return "a name longer than 20 characters";
  return "";
}

ProTeamListRead refused(long line, std::string rule) { return ProTeamListRead{{}, line, std::move(rule)}; }

}  // namespace

ProTeamNames classic_pro_teams() { return names_of(kClassic); }
ProTeamNames current_pro_teams() { return names_of(kCurrent); }

void fill_nfl_teams(NflTeamTable& teams, const ProTeamNames& names) {
  // The count goes first, because the table refuses a slot past its count; after a shorter list,
  // the extra slots could not be filled otherwise.
  teams.count = static_cast<long>(names.size());
  for (long slot = 1; slot <= teams.count; ++slot) teams[slot] = names[static_cast<std::size_t>(slot - 1)];
}

std::optional<long> pro_team_slot(float typed, long count) {
  // Judged by the number it rounds to: up to one half rounds to 0, which
  // names no team, while 28.4 still stands for team 28. NaN rounds far out.
  const long slot = round_half_even(typed);
  if (slot < 1 || slot > count) return std::nullopt;
  return slot;
}

ProTeamListRead read_pro_team_list(std::string_view text) {
  // The mark goes before the test for emptiness, so a file that holds nothing else is refused as
  // empty.
  text = without_byte_order_mark(text);
  if (text.empty()) return refused(1, "the file is empty; it needs 1 to 32 names, one a line");
  ProTeamListRead read;
  long line = 0;
  while (!text.empty()) {
    ++line;
    const std::size_t end = text.find('\n');
    std::string_view name = text.substr(0, end);
    // On a last line without LF, `end` is npos and the name above is all that remains. Adding 1 to
    // npos would wrap to 0, remove nothing and keep the loop going forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // CR is dropped only as part of CR LF. A CR at the very end of the text stays in the name and
    // is refused as byte 0x0D.
    if (end != std::string_view::npos && name.ends_with('\r')) name.remove_suffix(1);

    if (std::string fault = name_fault(name); !fault.empty()) return refused(line, std::move(fault));
    if (line > kNflTeamTableSize) return refused(line, "more than 32 names");
    if (!read.names.empty()) {
      // The previous name is enough to compare with: in a strictly ascending list, a repeat can
      // only stand next to its twin.
      const std::string& before = read.names.back();
      const std::string previous = std::to_string(line - 1);
      if (name == before) return refused(line, "the same name as line " + previous);
      if (name < before) {
        return refused(line, "comes before the name on line " + previous + "; the names must ascend in character order");
      }
    }
    read.names.emplace_back(name);
  }
  // The counter `line` is separate from read.line, which is still 0 here and so marks the list as
  // good.
  return read;
}

std::string pro_team_list_text(const ProTeamNames& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\r\n";
  return text;
}

}  // namespace ffl
