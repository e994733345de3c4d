#pragma once
// PDFs read back through poppler's tools (poppler-utils): their sheets, the
// text on each, and where each word stands.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ffl::testing {

// What `command` writes on its standard output.
inline std::string output_of(const std::string& command) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  ::pclose(p);
  return out;
}

inline std::string quoted(const std::filesystem::path& path) { return std::string("'").append(path.string()).append("'"); }

// The pages of a text whose every page ends with a form feed, as a print
// command gets a job and as pdftotext writes a PDF's text.
inline std::vector<std::string> fed_pages(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at = text.find('\f'); at != std::string::npos; at = text.find('\f', from)) {
    out.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  return out;
}

// Lines with their runs of blanks made one, the empty ones left out: what
// must match between a job and the paper, whatever the margins.
inline std::vector<std::string> words_per_line(const std::string& page) {
  std::vector<std::string> out;
  std::string line;
  auto flush = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) out.push_back(line);
    line.clear();
  };
  for (char ch : page) {
    if (ch == '\n') {
      flush();
    } else if (ch == ' ') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += ch;
    }
  }
  flush();
  return out;
}

// A word on a sheet, its box in points from the sheet's top left corner.
struct Word {
  std::string text;
  double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

// A sheet of a PDF: its size, its text as pdftotext -layout reads it, and
// its words.
struct PdfSheet {
  double width = 0, height = 0;
  std::string text;
  std::vector<Word> words;
};

namespace pdf_detail {

// The number after `name="` in `tag`.
inline double attribute(const std::string& tag, const std::string& name) {
  const std::size_t at = tag.find(name + "=\"");
  return at == std::string::npos ? -1 : std::atof(tag.c_str() + at + name.size() + 2);
}

}  // namespace pdf_detail

// Every sheet of the PDF at `pdf`; none when poppler cannot read it.
inline std::vector<PdfSheet> pdf_sheets(const std::filesystem::path& pdf) {
  std::vector<PdfSheet> sheets;
  // Each <page> and each <word> of the boxes stands on a line of its own.
  const std::string boxes = output_of("pdftotext -bbox " + quoted(pdf) + " - 2>/dev/null");
  std::size_t from = 0;
  for (std::size_t end = boxes.find('\n'); end != std::string::npos; from = end + 1, end = boxes.find('\n', from)) {
    const std::string line = boxes.substr(from, end - from);
    if (line.find("<page ") != std::string::npos) {
      sheets.push_back({pdf_detail::attribute(line, "width"), pdf_detail::attribute(line, "height"), "", {}});
    } else if (const std::size_t open = line.find("<word "); open != std::string::npos && !sheets.empty()) {
      const std::size_t text_at = line.find('>', open) + 1;
      const std::string text = line.substr(text_at, line.find("</word>") - text_at);
      sheets.back().words.push_back({text, pdf_detail::attribute(line, "xMin"), pdf_detail::attribute(line, "yMin"),
                                     pdf_detail::attribute(line, "xMax"), pdf_detail::attribute(line, "yMax")});
    }
  }
  const std::vector<std::string> texts = fed_pages(output_of("pdftotext -layout " + quoted(pdf) + " - 2>/dev/null"));
  for (std::size_t i = 0; i < sheets.size() && i < texts.size(); ++i) sheets[i].text = texts[i];
  return sheets;
}

}  // namespace ffl::testing
