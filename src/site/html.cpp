/*
 * Builds HTML as strings, from single elements up to tables and whole pages. Titles, captions,
 * cell texts and link targets are escaped at the point where they are placed, while arguments that
 * are HTML already, such as the inner part of an element or the body of a page, go in unchanged; a
 * caller that escaped a cell's text first would see it escaped twice. Header and body rows share
 * one row builder, told apart by the cell tag.
 */
#include "site/html.h"

namespace ffl {

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      // Bytes from 0x80 up become blanks whether char is signed (they are negative, so below 0x20)
      // or unsigned (above 0x7E). The rule works by byte, so a two-byte UTF-8 letter leaves two
      // blanks.
      default: out += ch >= 0x20 && ch < 0x7F ? ch : ' ';
    }
  }
  return out;
}

// Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on "<" + string.
std::string element(std::string_view tag, std::string_view inner, std::string_view attributes) {
  std::string out = "<";
  out.append(tag);
  if (!attributes.empty()) out.append(" ").append(attributes);
  out.append(">").append(inner).append("</").append(tag).append(">");
  return out;
}

namespace {

// The flags may be fewer than the columns; the bound check makes the rest text columns.
bool is_numeric(const HtmlTable& t, std::size_t column) { return column < t.numeric.size() && t.numeric[column]; }

std::string row_html(const HtmlTable& t, const std::vector<Cell>& cells, std::string_view cell_tag,
                     std::string_view row_class) {
  std::string out = row_class.empty() ? "<tr>" : "<tr class=\"" + std::string(row_class) + "\">";
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const std::string scope = cell_tag == "th" ? " scope=\"col\"" : "";
    const std::string text = escaped(cells[c].text);
    const std::string inner =
        cells[c].href.empty() ? text : element("a", text, "href=\"" + escaped(cells[c].href) + "\"");
    out.append("<").append(cell_tag).append(scope).append(is_numeric(t, c) ? " class=\"n\"" : "");
    out.append(">").append(inner).append("</").append(cell_tag).append(">");
  }
  return out + "</tr>\n";
}

}  // namespace

std::string table_html(const HtmlTable& t) {
  std::string out = "<div class=\"scroll\">\n<table>\n";
  if (!t.caption.empty()) out += element("caption", escaped(t.caption)) + "\n";
  // Header strings become cells without a link, so they take the same escaping and number
  // alignment as the rows below them.
  out += "<thead>\n" + row_html(t, std::vector<Cell>(t.header.begin(), t.header.end()), "th", "") +
         "</thead>\n<tbody>\n";
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    out += row_html(t, t.rows[r], "td", r < t.row_classes.size() ? t.row_classes[r] : "");
  }
  return out + "</tbody>\n</table>\n</div>\n";
}

std::string page_html(std::string_view title, const std::vector<PageLink>& navigation, std::string_view body) {
  std::string nav;
  for (const PageLink& link : navigation) {
    nav += "<li>" + element("a", escaped(link.text), "href=\"" + escaped(link.href) + "\"") + "</li>\n";
  }
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n" +
         element("title", escaped(title)) + "\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n" +
         "<nav aria-label=\"League pages\">\n<ul>\n" + nav + "</ul>\n</nav>\n<main>\n" + element("h1", escaped(title)) +
         "\n" + std::string(body) + "</main>\n</body>\n</html>\n";
}

}  // namespace ffl
