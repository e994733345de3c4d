#include "league/records.h"

namespace ffl {
namespace {

void put_number(std::string& out, float value, char after) {
  append_decimal(out, value);
  out += after;
}

void put_text(std::string& out, std::string_view text, char after) {
  append_quoted(out, text);
  out += after;
}

void end_line(std::string& out) {
  out.back() = '\r';
  out += '\n';
}

}  // namespace

std::string_view without_byte_order_mark(std::string_view bytes) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kMark)) bytes.remove_prefix(kMark.size());
  return bytes;
}

bool only_trailing_filler(std::string_view rest) {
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
  put_number(out, r.team, ',');
  put_text(out, r.owner_name, ',');
  put_text(out, r.telephone, ',');
  put_text(out, r.team_name, ',');
  put_number(out, r.season_points, ',');
  end_line(out);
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
  put_number(out, r.owner, ',');
  put_text(out, r.position, ',');
  put_text(out, r.name, ',');
  put_text(out, r.pro_team, ',');
  end_line(out);
  for (float value : {r.rushing_yards, r.pass_rec_yards, r.touchdowns, r.int_fumbles, r.points}) {
    put_number(out, value, ',');
  }
  end_line(out);
}

void read_weekly_owner(FieldReader& in, OwnerRecord& r) {
  r.team = read_number_field(in);
  read_text_field(in, r.owner_name);
  read_text_field(in, r.team_name);
  r.weekly_points = read_number_field(in);
}

void write_weekly_owner(std::string& out, const OwnerRecord& r) {
  put_number(out, r.team, ',');
  put_text(out, r.owner_name, ',');
  put_text(out, r.team_name, ',');
  put_number(out, r.weekly_points, ',');
  end_line(out);
}

}  // namespace ffl
