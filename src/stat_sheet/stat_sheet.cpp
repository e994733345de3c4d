#include "stat_sheet/stat_sheet.h"

#include <algorithm>
#include <array>
#include <optional>

#include "numbers/number.h"
#include "sheet/csv.h"
#include "text/fold.h"

namespace ffl {
namespace {

constexpr std::array<std::string_view, 4> kIdentity = {"OWNER", "POS", "NAME", "TEAM"};
enum Identity { kOwner, kPos, kName, kTeam };

std::string_view trim_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A name as the keyboard would have typed it, blanks at the ends dropped: a
// sheet's "Müller " matches the player typed as MULLER.
std::string folded(std::string_view text) { return std::string(trim_blanks(typed_text(text))); }

// Digits with an optional sign and decimal point, nothing else: what a
// spreadsheet writes for a plain number.
bool is_plain_decimal(std::string_view text) {
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  bool digits = false;
  bool point = false;
  for (const char ch : text) {
    if (ch >= '0' && ch <= '9') {
      digits = true;
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

std::string row_text(long row) { return "row " + std::to_string(row); }

// Where each named column stands in the rows; every column found once.
struct Layout {
  std::array<std::size_t, kIdentity.size()> identity{};
  std::vector<std::optional<std::size_t>> stats;  // by stat_columns() index
  std::size_t width = 0;                          // cells of the header row
  std::vector<bool> named;                        // header cell has a name
};

std::optional<Layout> read_header(const CsvRecord& header, std::vector<std::string>& errors) {
  const auto columns = stat_columns();
  std::vector<std::optional<std::size_t>> identity(kIdentity.size());
  Layout layout;
  layout.stats.resize(columns.size());
  layout.width = header.fields.size();
  const std::size_t before = errors.size();
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const std::string_view name = trim_blanks(header.fields[i]);
    layout.named.push_back(!name.empty());
    if (name.empty()) continue;
    std::optional<std::size_t>* slot = nullptr;
    for (std::size_t k = 0; k < kIdentity.size(); ++k) {
      if (name == kIdentity[k]) slot = &identity[k];
    }
    for (std::size_t k = 0; k < columns.size(); ++k) {
      if (name == columns[k]) slot = &layout.stats[k];
    }
    if (slot == nullptr) {
      errors.push_back(row_text(header.row) + ": unknown column \"" + std::string(name) + "\"");
    } else if (slot->has_value()) {
      errors.push_back(row_text(header.row) + ": column " + std::string(name) + " appears twice");
    } else {
      *slot = i;
    }
  }
  for (std::size_t k = 0; k < kIdentity.size(); ++k) {
    if (!identity[k]) errors.push_back(row_text(header.row) + ": no column " + std::string(kIdentity[k]));
    else layout.identity[k] = *identity[k];
  }
  for (std::size_t k = 0; k < columns.size(); ++k) {
    if (!layout.stats[k]) errors.push_back(row_text(header.row) + ": no column " + std::string(columns[k]));
  }
  if (errors.size() != before) return std::nullopt;
  return layout;
}

std::string_view cell(const CsvRecord& record, std::size_t column) {
  return column < record.fields.size() ? std::string_view(record.fields[column]) : std::string_view();
}

std::string describe_player(std::string_view pos, std::string_view name, std::string_view team) {
  return std::string(pos) + " " + std::string(name) + " (" + std::string(team) + ")";
}

// The player slots whose position, name and pro team match the row's.
std::vector<long> matches(const PlayerTable& players, long count, std::string_view pos, std::string_view name,
                          std::string_view team) {
  std::vector<long> found;
  for (long p = 1; p <= count; ++p) {
    const PlayerRecord& player = players[p];
    if (folded(player.position) == pos && folded(player.name) == name && folded(player.pro_team) == team) {
      found.push_back(p);
    }
  }
  return found;
}

// The field of `family` for a statistics column, if the family asks it.
const StatField* field_of(ScoringFamily family, std::string_view column) {
  for (const StatField& field : stat_form(family).fields) {
    if (field.column == column) return &field;
  }
  return nullptr;
}

// The row's numbers as one entry line; nothing when it has none. Errors for
// cells that are no number, out of the week's range, or in another family's column.
std::optional<StatValues> read_values(const CsvRecord& record, const Layout& layout, ScoringFamily family,
                                      std::vector<std::string>& errors) {
  const auto columns = stat_columns();
  StatValues line{};
  bool any = false;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const std::string_view text = trim_blanks(cell(record, *layout.stats[k]));
    if (text.empty()) continue;
    const std::string where = row_text(record.row) + ", " + std::string(columns[k]) + ": ";
    const StatField* field = field_of(family, columns[k]);
    if (field == nullptr) {
      errors.push_back(where + "not a " + std::string(family_name(family)) + " statistic");
      continue;
    }
    if (!is_plain_decimal(text)) {
      errors.push_back(where + "\"" + std::string(text) + "\" is not a number");
      continue;
    }
    // Read as the keyboard reads a typed value, and held to the same range.
    const float value = parse_number(text);
    if (!field->week.holds(value)) {
      errors.push_back(where + std::string(text) + " is out of range (" + bare_number(field->week.low) + " to " +
                       bare_number(field->week.high) + ")");
      continue;
    }
    line[field->slot] = value;
    any = true;
  }
  if (!any) return std::nullopt;
  return line;
}

}  // namespace

std::vector<std::string> stat_sheet_header() {
  std::vector<std::string> header(kIdentity.begin(), kIdentity.end());
  for (const std::string_view column : stat_columns()) header.emplace_back(column);
  return header;
}

std::string stats_template(const PlayerTable& players, long count) {
  const std::vector<std::string> header = stat_sheet_header();
  std::string out = csv_record(header);
  for (long p = 1; p <= count; ++p) {
    const PlayerRecord& player = players[p];
    std::vector<std::string> row = {bare_number(player.owner), player.position, player.name, player.pro_team};
    row.resize(header.size());
    out += csv_record(row);
  }
  return out;
}

StatSheet read_stat_sheet(std::string_view bytes, const PlayerTable& players, long count) {
  StatSheet sheet;
  const CsvSheet csv = read_csv(bytes);
  std::optional<Layout> layout;
  if (csv.records.empty() || csv.records.front().row != 1 || is_blank(csv.records.front())) {
    if (!csv.error || csv.error->row != 1) sheet.errors.push_back("row 1: no header row");
  } else {
    layout = read_header(csv.records.front(), sheet.errors);
  }
  std::vector<long> row_of_player(static_cast<std::size_t>(count) + 1, 0);
  for (std::size_t r = 1; layout && r < csv.records.size(); ++r) {
    const CsvRecord& record = csv.records[r];
    if (is_blank(record)) continue;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
      const bool named = i < layout->width && layout->named[i];
      if (!named && !trim_blanks(record.fields[i]).empty()) {
        sheet.errors.push_back(row_text(record.row) + ": text in column " + std::to_string(i + 1) +
                               ", which has no name");
      }
    }
    const std::string pos = folded(cell(record, layout->identity[kPos]));
    const std::string name = folded(cell(record, layout->identity[kName]));
    const std::string team = folded(cell(record, layout->identity[kTeam]));
    const std::optional<StatValues> line =
        read_values(record, *layout, scoring_family(pos, name), sheet.errors);
    const std::vector<long> found = matches(players, count, pos, name, team);
    if (found.empty()) {
      sheet.errors.push_back(row_text(record.row) + ": no player " + describe_player(pos, name, team) +
                             " in the player file");
      continue;
    }
    if (found.size() > 1) {
      sheet.errors.push_back(row_text(record.row) + ": " + std::to_string(found.size()) + " players of the player file are " +
                             describe_player(pos, name, team));
      continue;
    }
    long& first_row = row_of_player[static_cast<std::size_t>(found.front())];
    if (first_row != 0) {
      sheet.errors.push_back(row_text(record.row) + ": the same player as row " + std::to_string(first_row));
      continue;
    }
    first_row = record.row;
    if (line) sheet.selections.push_back({found.front(), {*line}});
  }
  if (csv.error) sheet.errors.push_back(row_text(csv.error->row) + ": " + std::string(describe(csv.error->fault)));
  std::sort(sheet.selections.begin(), sheet.selections.end(),
            [](const Selection& a, const Selection& b) { return a.player < b.player; });
  return sheet;
}

}  // namespace ffl
