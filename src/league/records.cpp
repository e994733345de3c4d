#include "league/records.h"

#include <initializer_list>
#include <string_view>

namespace ffl {
namespace {

// A record's lines are written into room for their longest form at the end
// of `out`, then cut to their length. Room for `numbers` numbers and these
// texts, each with its separator, and for two line ends, which take one
// character more than the separator they stand for; where it starts.
char* room_for(std::string& out, std::size_t numbers, std::initializer_list<std::string_view> texts) {
  std::size_t most = numbers * (kLongestDecimal + 1) + 2;
  for (std::string_view text : texts) most += text.size() + 3;
  const std::size_t from = out.size();
  out.resize(from + most);
  return out.data() + from;
}

void cut_at(std::string& out, const char* end) { out.resize(static_cast<std::size_t>(end - out.data())); }

char* put_number(char* at, float value, char after) {
  at = put_decimal(at, value);
  *at++ = after;
  return at;
}

char* put_text(char* at, std::string_view text, char after) {
  at = put_quoted(at, text);
  *at++ = after;
  return at;
}

// The separator after a line's last field gives way to its line end.
char* end_line(char* at) {
  at[-1] = '\r';
  *at++ = '\n';
  return at;
}

}  // namespace

std::string_view without_byte_order_mark(std::string_view bytes) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kMark)) bytes.remove_prefix(kMark.size());
  return bytes;
}

bool only_trailing_filler(std::string_view rest) {
  // An empty rest counts as filler too, since nothing is found in it.
  return rest.find_first_not_of(" \t\r\n\x1A") == std::string_view::npos;
}

void read_owner(FieldReader& in, OwnerRecord& r) {
  r.team = read_number_field(in);
  read_text_field(in, r.owner_name);
  read_text_field(in, r.telephone);
  read_text_field(in, r.team_name);
  r.season_points = read_number_field(in);
  r.weekly_points = 0;
}

void write_owner(std::string& out, const OwnerRecord& r) {
  char* at = room_for(out, 2, {r.owner_name, r.telephone, r.team_name});
  at = put_number(at, r.team, ',');
  at = put_text(at, r.owner_name, ',');
  at = put_text(at, r.telephone, ',');
  at = put_text(at, r.team_name, ',');
  at = put_number(at, r.season_points, ',');
  cut_at(out, end_line(at));
}

void read_player(FieldReader& in, PlayerRecord& r) {
  r.owner = read_number_field(in);
  read_text_field(in, r.position);
  read_text_field(in, r.name);
  read_text_field(in, r.pro_team);
  r.rushing_yards = read_number_field(in);
  r.pass_rec_yards = read_number_field(in);
  r.touchdowns = read_number_field(in);
  r.int_fumbles = read_number_field(in);
  r.points = read_number_field(in);
}

void write_player(std::string& out, const PlayerRecord& r) {
  char* at = room_for(out, 6, {r.position, r.name, r.pro_team});
  at = put_number(at, r.owner, ',');
  at = put_text(at, r.position, ',');
  at = put_text(at, r.name, ',');
  at = put_text(at, r.pro_team, ',');
  at = end_line(at);
  for (float value : {r.rushing_yards, r.pass_rec_yards, r.touchdowns, r.int_fumbles, r.points}) {
    at = put_number(at, value, ',');
  }
  cut_at(out, end_line(at));
}

void read_weekly_owner(FieldReader& in, OwnerRecord& r) {
  r.team = read_number_field(in);
  read_text_field(in, r.owner_name);
  read_text_field(in, r.team_name);
  r.weekly_points = read_number_field(in);
}

void write_weekly_owner(std::string& out, const OwnerRecord& r) {
  char* at = room_for(out, 2, {r.owner_name, r.team_name});
  at = put_number(at, r.team, ',');
  at = put_text(at, r.owner_name, ',');
  at = put_text(at, r.team_name, ',');
  at = put_number(at, r.weekly_points, ',');
  cut_at(out, end_line(at));
}

}  // namespace ffl
