#include "maintenance/record_line.h"

namespace ffl {

void write_record_header(Screen& s) {
  write_at(s, kHeaderRow, 1, "   OWNER #    PLAYER CODE     PLAYER NAME               TEAM NAME");
}

void write_record_line(Screen& s, const PlayerRecord& player) {
  // Each field at its own column, so a long name never pushes the team onto
  // row 9, which nothing blanks.
  locate(s, kRecordRow, 6);
  write_number(s, player.owner);
  write_at(s, kRecordRow, 20, player.position);
  write_at(s, kRecordRow, 31, player.name);
  write_at(s, kRecordRow, 52, player.pro_team);
}

}  // namespace ffl
