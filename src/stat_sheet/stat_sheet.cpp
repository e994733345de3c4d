#include "stat_sheet/stat_sheet.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "numbers/number.h"
#include "sheet/csv.h"
#include "sheet/sheet_number.h"
#include "sheet/sheet_text.h"
#include "text/fold.h"

namespace ffl {
namespace {

constexpr std::array<std::string_view, 4> kIdentity = {"OWNER", "POS", "NAME", "TEAM"};
enum Identity { kOwner, kPos, kName, kTeam };
// What a spreadsheet may put between cells; the header's names tell which.
constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};

// The result is a view into the argument, so that text must outlive it. Text of blanks only gives
// an empty view.
std::string_view trim_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A name as the keyboard would have typed it, blanks at the ends dropped: a
// sheet's "Müller " matches the player typed as MULLER.
std::string folded(std::string_view text) { return std::string(trim_blanks(typed_text(text))); }

// Folded text is ASCII.
std::string upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string row_text(long row) { return "row " + std::to_string(row); }

bool is_known_column(std::string_view name) {
  const auto columns = stat_columns();
  return std::find(kIdentity.begin(), kIdentity.end(), name) != kIdentity.end() ||
         std::find(columns.begin(), columns.end(), name) != columns.end();
}

std::size_t known_columns(const std::vector<std::string>& cells) {
  return static_cast<std::size_t>(
      std::count_if(cells.begin(), cells.end(), [](const std::string& c) { return is_known_column(trim_blanks(c)); }));
}

// The separator under which the first line names the most columns; a comma
// when none names any.
char separator_of(std::string_view text) {
  const std::string_view first_line = text.substr(0, text.find_first_of("\r\n"));
  char best = ',';
  std::size_t most = 0;
  for (const char separator : kSeparators) {
    const CsvSheet header = read_csv(first_line, separator);
    const std::size_t known = header.records.empty() ? 0 : known_columns(header.records.front().fields);
    if (known > most) {
      best = separator;
      most = known;
    }
  }
  return best;
}

// Where each named column stands in the rows; every column found once.
struct Layout {
  std::array<std::size_t, kIdentity.size()> identity{};
  // read_header returns a Layout only when each of these is set, so read_values dereferences them
  // unchecked.
  std::vector<std::optional<std::size_t>> stats;  // by stat_columns() index
  std::size_t width = 0;                          // cells of the header row
  std::vector<bool> named;                        // header cell has a name
};

std::optional<Layout> read_header(const CsvRecord& header, std::vector<std::string>& errors) {
  const auto columns = stat_columns();
  if (known_columns(header.fields) == 0) {
    errors.push_back(row_text(header.row) +
                     ": the first row names none of the sheet's columns; it must hold OWNER, POS, NAME, TEAM and "
                     "the statistics columns, separated by commas, semicolons or tabs");
    return std::nullopt;
  }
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

// A row may be shorter than the header; its missing cells read as empty.
std::string_view cell(const CsvRecord& record, std::size_t column) {
  return column < record.fields.size() ? std::string_view(record.fields[column]) : std::string_view();
}

// The statistics cells of a row, in the order they stand in it.
std::vector<std::size_t> stats_in_sheet_order(const Layout& layout) {
  std::vector<std::size_t> order(layout.stats.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return *layout.stats[a] < *layout.stats[b]; });
  return order;
}

const char* mark_name(DecimalMark mark) { return mark == DecimalMark::kPoint ? "point" : "comma"; }

// The sheet's decimal mark, and the cell that told it, if one did.
struct Marking {
  DecimalMark mark = DecimalMark::kPoint;
  std::string told_by;  // "row 2's \"12,5\"", or empty when the separator told
};

// Decided once for the sheet, by the first number that reads with one mark
// only; without one, by what the separator goes with: a semicolon with a
// decimal comma, a comma or a tab with a point.
Marking marking_of(const std::vector<CsvRecord>& records, const Layout& layout, char separator) {
  const std::vector<std::size_t> order = stats_in_sheet_order(layout);
  for (std::size_t r = 1; r < records.size(); ++r) {
    for (const std::size_t k : order) {
      const std::string_view text = trim_blanks(cell(records[r], *layout.stats[k]));
      if (const std::optional<DecimalMark> mark = only_mark(text)) {
        return {*mark, row_text(records[r].row) + "'s \"" + std::string(text) + "\""};
      }
    }
  }
  return {separator == ';' ? DecimalMark::kComma : DecimalMark::kPoint, {}};
}

// The number a cell holds, read as the keyboard reads a typed value.
std::optional<float> number_in(std::string_view text, const Marking& marking) {
  const std::optional<std::string> plain = plain_decimal(text, marking.mark);
  if (!plain) return std::nullopt;
  return parse_number(*plain);
}

std::string describe_player(std::string_view pos, std::string_view name, std::string_view team) {
  return std::string(pos) + " " + std::string(name) + " (" + std::string(team) + ")";
}

// A player's position, name and pro team as a row's are compared with them.
struct Identifier {
  std::string pos, name, team;  // folded
  std::string key;              // all three in capitals
};

std::string key_of(const std::string& pos, const std::string& name, const std::string& team) {
  // Folded text holds no control byte, so one parts the three.
  return upper(pos + '\x01' + name + '\x01' + team);
}

std::vector<Identifier> identifiers(const PlayerTable& players, long count) {
  std::vector<Identifier> ids(static_cast<std::size_t>(count) + 1);
  for (long p = 1; p <= count; ++p) {
    Identifier& id = ids[static_cast<std::size_t>(p)];
    id.pos = folded(players[p].position);
    id.name = folded(players[p].name);
    id.team = folded(players[p].pro_team);
    id.key = key_of(id.pos, id.name, id.team);
  }
  return ids;
}

// Keeps those of `found` that `keep` takes, unless it takes none.
template <typename Keep>
void narrow(std::vector<long>& found, Keep keep) {
  std::vector<long> kept;
  std::copy_if(found.begin(), found.end(), std::back_inserter(kept), keep);
  if (!kept.empty()) found = std::move(kept);
}

struct Row {
  std::string pos, name, team;  // folded
  std::optional<float> owner;
};

// The players a row names. Capitals do not matter, unless they alone tell
// two players apart; then the owner number may.
std::vector<long> matches(const std::vector<Identifier>& ids, const PlayerTable& players, const Row& row) {
  const std::string key = key_of(row.pos, row.name, row.team);
  std::vector<long> found;
  for (std::size_t p = 1; p < ids.size(); ++p) {
    if (ids[p].key == key) found.push_back(static_cast<long>(p));
  }
  if (found.size() > 1) {
    narrow(found, [&](long p) {
      const Identifier& id = ids[static_cast<std::size_t>(p)];
      return id.pos == row.pos && id.name == row.name && id.team == row.team;
    });
  }
  if (found.size() > 1 && row.owner) narrow(found, [&](long p) { return players[p].owner == *row.owner; });
  return found;
}

// The message for a row that names several players.
std::string ambiguity(const std::vector<Identifier>& ids, const std::vector<long>& found, const Row& row, long at) {
  const std::string who = describe_player(row.pos, row.name, row.team);
  const std::string count = std::to_string(found.size());
  const Identifier& first = ids[static_cast<std::size_t>(found.front())];
  const bool by_capitals = std::any_of(found.begin(), found.end(), [&](long p) {
    const Identifier& id = ids[static_cast<std::size_t>(p)];
    return id.pos != first.pos || id.name != first.name || id.team != first.team;
  });
  if (by_capitals) {
    return row_text(at) + ": " + who + " matches " + count +
           " players of the player file that differ only in capital letters; write it as the player file has it";
  }
  return row_text(at) + ": " + count + " players of the player file are " + who + ", and OWNER does not tell them apart";
}

// The field of `family` for a statistics column, if the family asks it.
const StatField* field_of(ScoringFamily family, std::string_view column) {
  for (const StatField& field : stat_form(family).fields) {
    if (field.column == column) return &field;
  }
  // Null tells read_values that the column is not one of this family's.
  return nullptr;
}

bool has_statistics(const CsvRecord& record, const Layout& layout) {
  return std::any_of(layout.stats.begin(), layout.stats.end(),
                     [&](const std::optional<std::size_t>& at) { return !trim_blanks(cell(record, *at)).empty(); });
}

// What is wrong with a cell that holds no number under the sheet's mark.
std::string no_number(std::string_view text, const Marking& marking) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  const std::optional<DecimalMark> other = only_mark(text);
  if (!other || *other == marking.mark) return quoted + " is not a number";
  return quoted + " has a decimal " + mark_name(*other) + ", but " + marking.told_by + " gave the sheet a decimal " +
         mark_name(marking.mark);
}

// The row's numbers as one entry line; nothing when it has none. Errors for
// cells that are no number, out of the week's range, or in another family's column.
std::optional<StatValues> read_values(const CsvRecord& record, const Layout& layout, ScoringFamily family,
                                      const Marking& marking, std::vector<std::string>& errors) {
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
    const std::optional<float> value = number_in(text, marking);
    if (!value) {
      errors.push_back(where + no_number(text, marking));
      continue;
    }
    // Held to the range the game-stats screen holds a typed value to.
    if (!field->week.holds(*value)) {
      errors.push_back(where + std::string(text) + " is out of range (" + bare_number(field->week.low) + " to " +
                       bare_number(field->week.high) + ")");
      continue;
    }
    line[field->slot] = *value;
    any = true;
  }
  if (!any) return std::nullopt;
  return line;
}

constexpr std::string_view kHowToSave =
    "save the sheet as CSV (in Calc: File > Save As, file type Text CSV; in Excel: CSV UTF-8)";

std::string refusal(NotText what) {
  switch (what) {
    case NotText::kBadUtf16:
    case NotText::kNoConverter:
      return std::string(describe(what)) + "; " + std::string(kHowToSave);
    default:
      break;
  }
  return std::string(describe(what)) + ", not a CSV file; " + std::string(kHowToSave);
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
    // Pads the row with empty strings to the header's width, so each statistics column has its
    // cell.
    row.resize(header.size());
    out += csv_record(row);
  }
  return out;
}

StatSheet read_stat_sheet(std::string_view bytes, const PlayerTable& players, long count) {
  StatSheet sheet;
  const SheetText text = decode_sheet(bytes);
  if (text.refused) {
    sheet.errors.push_back(refusal(*text.refused));
    return sheet;
  }
  if (text.encoding == SheetEncoding::kWindows1252) {
    sheet.notes.emplace_back("not UTF-8 text, so read as Windows-1252 (which holds ISO-8859-1)");
  }
  const char separator = separator_of(text.utf8);
  const CsvSheet csv = read_csv(text.utf8, separator);
  std::optional<Layout> layout;
  if (csv.records.empty() || csv.records.front().row != 1 || is_blank(csv.records.front())) {
    if (!csv.error || csv.error->row != 1) sheet.errors.push_back("row 1: no header row");
  } else {
    layout = read_header(csv.records.front(), sheet.errors);
  }
  const Marking marking = layout ? marking_of(csv.records, *layout, separator) : Marking{};
  const std::vector<Identifier> ids = identifiers(players, count);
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
    const Row row{folded(cell(record, layout->identity[kPos])), folded(cell(record, layout->identity[kName])),
                  folded(cell(record, layout->identity[kTeam])),
                  number_in(trim_blanks(cell(record, layout->identity[kOwner])), marking)};
    const std::vector<long> found = matches(ids, players, row);
    // A player's own family, whatever capitals the row writes him in.
    const ScoringFamily family = found.size() == 1
                                     ? scoring_family(players[found.front()].position, players[found.front()].name)
                                     : scoring_family(upper(row.pos), upper(row.name));
    const std::optional<StatValues> line = read_values(record, *layout, family, marking, sheet.errors);
    if (found.empty()) {
      sheet.errors.push_back(row_text(record.row) + ": no player " + describe_player(row.pos, row.name, row.team) +
                             " in the player file");
      continue;
    }
    if (found.size() > 1) {
      // A row left empty selects none of them, so it need not tell which.
      if (has_statistics(record, *layout)) sheet.errors.push_back(ambiguity(ids, found, row, record.row));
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
