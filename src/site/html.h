#pragma once
// The few pieces of HTML the league pages are made of. Pure text: every
// text from the league files goes through escaped() on its way in.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ffl {

// `text` with &, <, >, " and ' as character references, and every byte that
// is not printable ASCII as a blank.
std::string escaped(std::string_view text);

// <tag attributes>inner</tag>; `inner` is HTML already.
std::string element(std::string_view tag, std::string_view inner, std::string_view attributes = "");

// A table cell: a text (escaped here), a link when `href` is given.
struct Cell {
  Cell(std::string shown = "", std::string link = "") : text(std::move(shown)), href(std::move(link)) {}
  Cell(const char* shown) : text(shown) {}
  std::string text;
  std::string href;
};

// A table: a caption, a header row and the rows; the columns in `numeric`
// are right-aligned numbers. Wide tables scroll inside their frame, never
// the page.
struct HtmlTable {
  std::string caption;
  std::vector<std::string> header;
  std::vector<std::vector<Cell>> rows;
  std::vector<bool> numeric;  // by column; missing: text
  std::vector<std::string> row_classes;  // by row; missing or empty: none
};
std::string table_html(const HtmlTable& table);

// A whole page: the doctype, the language, the title, the stylesheet and
// the navigation, then `body` (HTML).
struct PageLink {
  std::string href;
  std::string text;
};
std::string page_html(std::string_view title, const std::vector<PageLink>& navigation, std::string_view body);

}  // namespace ffl
