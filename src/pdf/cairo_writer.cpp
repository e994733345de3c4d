#include "pdf/cairo_writer.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "posix/calls.h"

namespace ffl {
namespace {

cairo_status_t write_out(void* closure, const unsigned char* data, unsigned int length) {
  const int fd = *static_cast<int*>(closure);
  const std::string_view bytes(reinterpret_cast<const char*>(data), length);
  return write_all(fd, bytes) == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// A monospace font's character width in font sizes, that of 'M' as of
// every other; 0 for a font that is no monospace font.
double advance_of(FT_Face face) {
  if (!FT_IS_FIXED_WIDTH(face) || face->units_per_EM == 0) return 0;
  if (FT_Load_Char(face, 'M', FT_LOAD_NO_SCALE) != 0) return 0;
  return static_cast<double>(face->glyph->advance.x) / face->units_per_EM;
}

void done_face(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// Draws with `face`, which it takes over.
PdfOutcome draw(const std::vector<Page>& pages, SheetSize size, std::string_view title, FT_Face face, double advance,
                int out_fd) {
  cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Cairo may keep the font past its last use here: the face goes with it.
  static const cairo_user_data_key_t kFaceKey{};
  if (cairo_font_face_set_user_data(font, &kFaceKey, face, done_face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(font);
    FT_Done_Face(face);
    return PdfOutcome::kFailed;
  }
  const Sheet sheet = sheet_of(size);
  const SheetLayout layout = lay_out(sheet, extent_of(pages), advance);
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(write_out, &out_fd, sheet.width, sheet.height);
  const std::string title_text(title);
  if (!title_text.empty()) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title_text.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "ffleague");
  cairo_t* cr = cairo_create(surface);
  cairo_set_font_face(cr, font);
  cairo_set_font_size(cr, layout.font_size);
  for (const Page& page : pages) {
    for (std::size_t i = 0; i < page.size(); ++i) {
      cairo_move_to(cr, layout.left, layout.baseline(i));
      cairo_show_text(cr, page[i].c_str());
    }
    cairo_show_page(cr);
  }
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t written = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  cairo_font_face_destroy(font);
  return drawn == CAIRO_STATUS_SUCCESS && written == CAIRO_STATUS_SUCCESS ? PdfOutcome::kWritten : PdfOutcome::kFailed;
}

}  // namespace

PdfOutcome write_pdf(const std::vector<Page>& pages, SheetSize size, std::string_view title, const char* font_file,
                     int out_fd) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return PdfOutcome::kFailed;
  FT_Face face = nullptr;
  PdfOutcome outcome = PdfOutcome::kNoFont;
  if (FT_New_Face(library, font_file, 0, &face) == 0) {
    const double advance = advance_of(face);
    if (advance > 0) {
      outcome = draw(pages, size, title, face, advance, out_fd);
    } else {
      FT_Done_Face(face);
    }
  }
  // Cairo's caches let go of the font, and with it the face, before the
  // library that made it goes.
  cairo_debug_reset_static_data();
  FT_Done_FreeType(library);
  return outcome;
}

}  // namespace ffl
