#include "screens/record_line.h"

#include <cstddef>
#include <string_view>

namespace ffl {
namespace {

// A text cut to the cells it may fill, so that it never runs into the next
// field or onto row 9, which nothing blanks.
void write_cut(Screen& s, int col, std::string_view text, std::size_t width) {
  write_at(s, kRecordRow, col, text.substr(0, width));
}

}  // namespace

void write_record_header(Screen& s) {
  write_at(s, kHeaderRow, 1, "   OWNER #    PLAYER CODE     PLAYER NAME               TEAM NAME");
}

void write_record_line(Screen& s, const PlayerRecord& player) {
  locate(s, kRecordRow, 6);
  write_number(s, player.owner);
  write_cut(s, 20, player.position, 11);
  write_cut(s, 31, player.name, 21);
  write_cut(s, 52, player.pro_team, kCols - 51);
}

}  // namespace ffl
