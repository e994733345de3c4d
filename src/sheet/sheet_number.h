#pragma once
// Numbers as spreadsheets write them into a sheet: a decimal point or a
// decimal comma, and digits grouped in threes by the other mark, as a cell
// formatted "#,##0.00" is saved "as shown" ("1,234.50", or "1.234,50" in a
// German spreadsheet). Pure text rules.

#include <optional>
#include <string>
#include <string_view>

namespace ffl {

enum class DecimalMark { kPoint, kComma };

// The text as a plain decimal ("-1234.5") when it reads as a number with
// `mark` for its decimal mark: a sign or none, then digits, either ungrouped
// or grouped in threes by the other mark after a first group of one to three
// (not starting with 0), then the mark and its digits, or none. Nothing when
// it does not read so.
std::optional<std::string> plain_decimal(std::string_view text, DecimalMark mark);

// The one mark with which the text reads as a number ("12,5", "1,234.5",
// "1234,567"), or nothing when it reads with both ("1,234", "12") or neither.
std::optional<DecimalMark> only_mark(std::string_view text);

}  // namespace ffl
