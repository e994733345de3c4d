#pragma once
// The one-player line that the player update and the game-stats entry browse,
// and the change menu shows: a header on row 7, the record on row 8.

#include "console/screen.h"
#include "league/tables.h"

namespace ffl {

constexpr int kHeaderRow = 7;
constexpr int kRecordRow = 8;

void write_record_header(Screen& s);
// The record's fields at their columns on row 8, in the current colours, each
// cut to its place. The caller blanks the row first, so nothing of an earlier
// record stays.
void write_record_line(Screen& s, const PlayerRecord& player);

}  // namespace ffl
