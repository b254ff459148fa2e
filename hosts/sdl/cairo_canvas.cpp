/*
 * Paints through Cairo into memory that belongs to an SDL surface, and asks Fontconfig which
 * typefaces exist. attach() has to come before any drawing or measuring, as it makes the context
 * that the other methods work on. Each attach() replaces that context, and with it the clip,
 * colour and font, while the fonts in fonts_ live on. For this reason the drawing methods set
 * their own colour or font each time through the two use() functions.
 */
#include "hosts/sdl/cairo_canvas.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace sdl_host {
namespace {

using Surface = forms::Owned<cairo_surface_t, cairo_surface_destroy>;

// Cairo must read the pixels just as SDL laid them out, so an unlisted format throws. RGB24 also
// takes 32 bits a pixel but ignores the top byte, which lets it serve for ARGB8888 as well.
cairo_format_t cairo_format(const SDL_Surface& surface) {
  switch (surface.format->format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888:
      return CAIRO_FORMAT_RGB24;
    case SDL_PIXELFORMAT_RGB565:
      return CAIRO_FORMAT_RGB16_565;
    case SDL_PIXELFORMAT_ARGB2101010:
      return CAIRO_FORMAT_RGB30;
    default:
      throw std::runtime_error("can't draw in this display's colour depth");
  }
}

int rounded(double pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

void read_font_list() { FcInit(); }

bool is_installed(const forms::Text& typeface) {
  const forms::Owned<FcPattern, FcPatternDestroy> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, typeface.c_str(), nullptr));
  // Listing gives only fonts that match the family, whereas Fontconfig's matching would offer a
  // substitute for a missing one.
  const forms::Owned<FcFontSet, FcFontSetDestroy> found(
      FcFontList(nullptr, pattern.get(), nullptr));
  return found && found->nfont > 0;
}

void CairoCanvas::attach(const SDL_Surface& surface) {
  // Cairo borrows these pixels, so the SDL surface has to outlive the drawing.
  const Surface target(cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(surface.pixels), cairo_format(surface), surface.w, surface.h,
      surface.pitch));
  // The context takes its own reference to the target, which may therefore go at the end of this
  // function.
  cairo_.reset(cairo_create(target.get()));
}

void CairoCanvas::clip(forms::Rect area) {
  // cairo_clip can only narrow the clip that is there, so the last one has to go first.
  cairo_reset_clip(cairo_.get());
  cairo_rectangle(cairo_.get(), area.left, area.top, area.width, area.height);
  cairo_clip(cairo_.get());
}

void CairoCanvas::fill(forms::Rect area, forms::Colour colour) {
  use(colour);
  cairo_rectangle(cairo_.get(), area.left, area.top, area.width, area.height);
  cairo_fill(cairo_.get());
}

forms::Size CairoCanvas::measure(const forms::ScreenFont& font, std::string_view line) {
  const cairo_font_extents_t metrics = use(font);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo_.get(), std::string(line).c_str(), &extents);
  // The advance counts spaces at the end of a line, which the inked width would leave out. The
  // height comes from the font alone, so lines of one font are equally high.
  return {rounded(extents.x_advance), rounded(metrics.ascent + metrics.descent)};
}

void CairoCanvas::draw_text(forms::Point corner, const forms::ScreenFont& font,
                            forms::Colour colour, std::string_view line) {
  const cairo_font_extents_t metrics = use(font);
  use(colour);
  // Cairo sets text on its baseline, but `corner` is the top: with y = 100 and an ascent of 14.6
  // the baseline lies at 115.
  cairo_move_to(cairo_.get(), corner.x, corner.y + rounded(metrics.ascent));
  cairo_show_text(cairo_.get(), std::string(line).c_str());
  // cairo_show_text leaves a current point behind the last glyph; the next path shouldn't begin
  // with it.
  cairo_new_path(cairo_.get());
}

void CairoCanvas::put_pixels(forms::Point corner, const forms::Image& image) {
  const auto [width, height] = image.size;
  // Cairo asks for writable pixels, but only reads those of a source.
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
  const Surface source(
      cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, width * 4));
  // The context holds on to this source, and so to the image's borrowed pixels, until another is
  // set. Whatever paints next must set its own source first, as fill and draw_text do.
  cairo_set_source_surface(cairo_.get(), source.get(), corner.x, corner.y);
  cairo_rectangle(cairo_.get(), corner.x, corner.y, width, height);
  cairo_fill(cairo_.get());
}

void CairoCanvas::use(forms::Colour colour) {
  cairo_set_source_rgb(cairo_.get(), colour.red() / 255.0, colour.green() / 255.0,
                       colour.blue() / 255.0);
}

cairo_font_extents_t CairoCanvas::use(const forms::ScreenFont& font) {
  auto& scaled = fonts_[font];
  if (!scaled) {
    cairo_select_font_face(cairo_.get(), std::string(font.typeface).c_str(),
                           font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo_.get(), font.pixels);
    // cairo_get_scaled_font only lends its result. The added reference is the one that fonts_
    // gives back.
    scaled.reset(cairo_scaled_font_reference(cairo_get_scaled_font(cairo_.get())));
  }
  cairo_set_scaled_font(cairo_.get(), scaled.get());
  cairo_font_extents_t metrics;
  cairo_scaled_font_extents(scaled.get(), &metrics);
  return metrics;
}

}  // namespace sdl_host
