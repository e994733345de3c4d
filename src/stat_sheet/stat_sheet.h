#pragma once
// A week's statistics as a spreadsheet: the template written from the player
// file, and a filled sheet read back into the week's selections, checked as
// the game-stats screens check typed values. Pure: bytes and tables in,
// bytes, selections and messages out.
//
// The sheet has one header row: OWNER, POS, NAME and TEAM, then every
// statistics column of stat_columns(), in any order, separated by commas,
// semicolons or tabs. A row names its player by POS, NAME and TEAM, in any
// capitals, and by OWNER where those name several players; it holds numbers
// in the columns of its player's scoring family only, with the sheet's one
// decimal mark; an empty cell there is 0, as a bare Enter is. A row without
// a number is a player not selected.

#include <string>
#include <string_view>
#include <vector>

#include "league/tables.h"
#include "league/week_credit.h"

namespace ffl {

// The header row's names, in the template's order.
std::vector<std::string> stat_sheet_header();

// The header, then players 1 to count in file order: owner number, position,
// name and pro team, every statistics cell empty. CR LF line ends.
std::string stats_template(const PlayerTable& players, long count);

struct StatSheet {
  std::vector<Selection> selections;  // in player file order, one entry line each
  // "row N: ..." or "row N, COLUMN: ...", in row order; or one line that says
  // what the file is when it is no sheet at all (a workbook, a picture).
  std::vector<std::string> errors;
  std::vector<std::string> notes;  // how the sheet was read, where the user should know it
};

// Reads a filled sheet, as any of the encodings decode_sheet() knows,
// against players 1 to count. Any error leaves the selections meaningless:
// the caller credits nothing then.
StatSheet read_stat_sheet(std::string_view bytes, const PlayerTable& players, long count);

}  // namespace ffl
