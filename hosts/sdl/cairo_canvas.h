#pragma once

#include <SDL.h>
#include <cairo.h>

#include <map>

#include "forms/canvas.h"
#include "forms/owned.h"

namespace sdl_host {

// Optional: the first use of a font does it too.
void read_font_list();
bool is_installed(const forms::Text& typeface);

class CairoCanvas final : public forms::Canvas {
 public:
  // From now on, draws straight into the pixels of `surface`.
  void attach(const SDL_Surface& surface);

  void clip(forms::Rect area) override;
  void fill(forms::Rect area, forms::Colour colour) override;
  forms::Size measure(const forms::ScreenFont& font, std::string_view line) override;
  void draw_text(forms::Point corner, const forms::ScreenFont& font, forms::Colour colour,
                 std::string_view line) override;
  void put_pixels(forms::Point corner, const forms::Image& image) override;

 private:
  void use(forms::Colour colour);
  cairo_font_extents_t use(const forms::ScreenFont& font);

  forms::Owned<cairo_t, cairo_destroy> cairo_;
  // Held so that Cairo keeps the glyphs that it has rendered.
  std::map<forms::ScreenFont, forms::Owned<cairo_scaled_font_t, cairo_scaled_font_destroy>> fonts_;
};

}  // namespace sdl_host
