/*
 * Paints into a bitmap in memory, from which copy_to brings finished areas to the window. resize()
 * has to supply that bitmap before anything is drawn, but the resolution, the search for typefaces
 * and the measuring of text need only the context. Text arrives as UTF-8 and is widened to UTF-16
 * for Windows. Fonts are created on first use and kept in fonts_.
 */
#include "hosts/win32/gdi_canvas.h"

#include <stdexcept>

#include "hosts/win32/wide.h"

namespace win32_host {
namespace {

// The character set makes Windows look for Cyrillic, so has_typeface counts a typeface without it
// as missing.
LOGFONTW cyrillic_font(std::string_view typeface) {
  LOGFONTW font{};
  font.lfCharSet = RUSSIAN_CHARSET;
  // Copies at most 31 characters; the zeroed struct supplies the terminator that copy() doesn't
  // write.
  wide(typeface).copy(font.lfFaceName, LF_FACESIZE - 1);
  return font;
}

int CALLBACK stop_at_first(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                           LPARAM /*data*/) {
  return 0;
}

}  // namespace

GdiCanvas::GdiCanvas() : context_(CreateCompatibleDC(nullptr)) {
  if (!context_) throw std::runtime_error("the display can't be opened");
  // Otherwise each line of text would paint a box of background colour behind itself.
  SetBkMode(context_.get(), TRANSPARENT);
}

int GdiCanvas::dpi() const { return GetDeviceCaps(context_.get(), LOGPIXELSX); }

// The search gives the callback's 0 if it found a font, and 1 if it found none.
bool GdiCanvas::has_typeface(const forms::Text& name) const {
  LOGFONTW font = cyrillic_font(name);
  return EnumFontFamiliesExW(context_.get(), &font, stop_at_first, 0, 0) == 0;
}

void GdiCanvas::resize(HDC window, forms::Size size) {
  // Made to suit the window, because a fresh memory context holds a monochrome bitmap and would
  // yield another.
  decltype(buffer_) buffer(CreateCompatibleBitmap(window, size.width, size.height));
  if (!buffer) throw std::runtime_error("the window can't be painted");
  // The new bitmap has to be selected before the old one is released, as GDI won't delete a bitmap
  // that is still in a context. If creation fails, the old one stays in use. Nothing is copied
  // across, so the whole window needs painting after this.
  SelectObject(context_.get(), buffer.get());
  buffer_ = std::move(buffer);
}

void GdiCanvas::copy_to(HDC window, forms::Rect area) const {
  BitBlt(window, area.left, area.top, area.width, area.height, context_.get(), area.left, area.top,
         SRCCOPY);
}

void GdiCanvas::clip(forms::Rect area) {
  // Lifts the previous clip, since IntersectClipRect can only shrink it.
  SelectClipRgn(context_.get(), nullptr);
  IntersectClipRect(context_.get(), area.left, area.top, area.right(), area.bottom());
}

void GdiCanvas::fill(forms::Rect area, forms::Colour colour) {
  const RECT rect{area.left, area.top, area.right(), area.bottom()};
  // Colour already has the 0x00BBGGRR layout of a COLORREF. The stock brush takes its colour from
  // the context, which spares creating and deleting a brush for each fill.
  SetDCBrushColor(context_.get(), colour.bgr);
  FillRect(context_.get(), &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

forms::Size GdiCanvas::measure(const forms::ScreenFont& font, std::string_view line) {
  use(font);
  const std::wstring text = wide(line);
  SIZE size{};
  GetTextExtentPoint32W(context_.get(), text.data(), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

void GdiCanvas::draw_text(forms::Point corner, const forms::ScreenFont& font, forms::Colour colour,
                          std::string_view line) {
  use(font);
  const std::wstring text = wide(line);
  SetTextColor(context_.get(), colour.bgr);
  // By default TextOutW takes the top left corner of the text, so no ascent is added.
  TextOutW(context_.get(), corner.x, corner.y, text.data(), static_cast<int>(text.size()));
}

void GdiCanvas::put_pixels(forms::Point corner, const forms::Image& image) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = image.size.width;
  format.bmiHeader.biHeight = -image.size.height;  // rows from the top down
  format.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel rows need no padding, and image.pixels can be passed as it is.
  format.bmiHeader.biBitCount = 32;
  const auto columns = static_cast<UINT>(image.size.width);
  const auto rows = static_cast<UINT>(image.size.height);
  SetDIBitsToDevice(context_.get(), corner.x, corner.y, columns, rows, 0, 0, 0, rows,
                    image.pixels.data(), &format, DIB_RGB_COLORS);
}

void GdiCanvas::use(const forms::ScreenFont& font) {
  // A new key gets an empty handle, which is filled below; later calls find it ready.
  auto& handle = fonts_[font];
  if (!handle) {
    LOGFONTW wanted = cyrillic_font(font.typeface);
    wanted.lfHeight = -font.pixels;  // of the em square, not of the line
    wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    wanted.lfItalic = font.italic ? TRUE : FALSE;
    handle.reset(CreateFontIndirectW(&wanted));
  }
  // Needed on a cached font too, as the context may still hold a different one.
  SelectObject(context_.get(), handle.get());
}

}  // namespace win32_host
