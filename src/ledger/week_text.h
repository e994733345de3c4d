#pragma once
// WEEK.TXT, the record of one week in the ledger: lines of "name: value",
// written with CR LF (LF alone is read as well), in this order:
//
//   week: 3
//   date: 10/08/89                the date as saved in DAYFBTOT.TMP
//   saved: 2026-10-08 21:14       the local time of the save
//   source: typed                 or imported, and then:
//   sheet: week.csv                 the sheet as named on the command line
//   sha256: <64 hex digits>         of the sheet's bytes
//   entries: 42                   the week's records in FBSTATS.TMP
//   owners: <64 hex digits>       SHA-256 of OWNERFBL as the week left it
//   players: <64 hex digits>      SHA-256 of FBPLAYER as the week left it
//
// Every value is printable ASCII; hex digits are lower case. Pure.

#include <string>
#include <string_view>

namespace ffl {

struct WeekText {
  long week = 0;
  std::string date;
  std::string saved;  // "2026-10-08 21:14"
  bool imported = false;
  std::string sheet;   // imported only
  std::string sheet_sha256;  // imported only
  long entries = 0;
  std::string owners;
  std::string players;
  bool operator==(const WeekText&) const = default;
};

// The file's bytes; a byte of a text that is not printable ASCII is written as '?'.
std::string encode_week_text(const WeekText& week);

struct WeekTextRead {
  WeekText week;
  std::string problem;  // empty when the bytes are one whole WEEK.TXT; else "line N: ..."
};
WeekTextRead decode_week_text(std::string_view bytes);

}  // namespace ffl
