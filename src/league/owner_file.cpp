#include "league/owner_file.h"

#include "league/fields.h"

namespace ffl {
namespace {

constexpr std::string_view kTerminator = "0,\"\",\"\",\"\",0\r\n";

}  // namespace

LoadResult decode_owner_file(std::string_view bytes, OwnerTable& owners) {
  FieldReader in{bytes};
  for (long slot = 1; slot <= kMaxOwners; ++slot) {
    OwnerRecord& r = owners[slot];
    r.team = read_number_field(in);
    r.owner_name = read_text_field(in);
    r.telephone = read_text_field(in);
    r.team_name = read_text_field(in);
    r.season_points = read_number_field(in);
    r.weekly_points = 0;
    if (r.team == 0) return {slot - 1, false};
  }
  return {kMaxOwners, true};
}

LoadResult load_owner_file(const DataDir& dir, OwnerTable& owners) {
  return decode_owner_file(read_data_file(dir, kOwnerFileName), owners);
}

std::string encode_owner_file(const OwnerTable& owners, long n) {
  std::string out;
  for (long slot = 1; slot <= n; ++slot) {
    const OwnerRecord& r = owners[slot];
    if (r.team == 0) continue;
    out += decimal(r.team);
    out += ',';
    out += quoted_text(r.owner_name);
    out += ',';
    out += quoted_text(r.telephone);
    out += ',';
    out += quoted_text(r.team_name);
    out += ',';
    out += decimal(r.season_points);
    out += kLineEnd;
  }
  out += kTerminator;
  return out;
}

void write_owner_file(const DataDir& dir, const OwnerTable& owners, long n) {
  replace_data_file(dir, kOwnerFileName, encode_owner_file(owners, n));
}

void create_empty_owner_file(const DataDir& dir) {
  replace_data_file(dir, kOwnerFileName, kTerminator);
}

}  // namespace ffl
