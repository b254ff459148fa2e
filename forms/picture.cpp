/*
 * Turns PNG bytes into opaque pixels and fits them into a given room. The plain picture is decoded
 * first and returned as it is if it already has the fitted size; otherwise the fine one is decoded
 * and resized.
 */
#include "forms/picture.h"

#include <stb_image.h>
#include <stb_image_resize.h>

#include <new>
#include <stdexcept>

#include "forms/owned.h"

namespace forms {
namespace {

constexpr int channels = 4;

// Transparent pixels have no colour worth averaging, so the background goes in before reducing.
Image decode(Png file, Colour background) {
  Size size;
  const Owned<stbi_uc, stbi_image_free> rgba(stbi_load_from_memory(
      file.data(), static_cast<int>(file.size()), &size.width, &size.height, nullptr, channels));
  if (!rgba) throw std::runtime_error("a picture is damaged");

  Image image(size);
  const stbi_uc* source = rgba.get();
  for (std::uint32_t& pixel : image.pixels) {
    // Adding 127 rounds to the nearest: 200 over 101 at alpha 128 is 38427 / 255, which gives 151
    // instead of 150.
    const auto blend = [alpha = unsigned{source[3]}](unsigned over, unsigned under) {
      return (over * alpha + under * (255 - alpha) + 127) / 255;
    };
    pixel = blend(source[0], background.red()) << 16 | blend(source[1], background.green()) << 8 |
            blend(source[2], background.blue());
    source += channels;
  }
  return image;
}

Size fitted(Size size, Size room) {
  // Compares the proportions by cross-multiplying, without fractions. For 400 by 300 in a room of
  // 200 by 200, 80000 > 60000, so the width is the limit and the height becomes 60200 / 400 = 150.
  if (size.width * room.height > size.height * room.width) {
    return {room.width, (size.height * room.width + size.width / 2) / size.width};
  }
  return {(size.width * room.height + size.height / 2) / size.height, room.height};
}

}  // namespace

Image fit_picture(Picture picture, Size room, Colour background) {
  if (Image plain = decode(picture.plain, background); fitted(plain.size, room) == plain.size) {
    return plain;
  }
  const Image source = decode(picture.fine, background);
  Image image(fitted(source.size, room));
  // The box filter averages. Where a dense screen enlarges a picture, it would show blocks.
  const stbir_filter filter =
      image.size.width <= source.size.width ? STBIR_FILTER_BOX : STBIR_FILTER_CATMULLROM;
  // Each pixel goes in as four bytes that are filtered alike, so their order in memory doesn't
  // matter. The zero strides mean rows without gaps.
  const int done = stbir_resize_uint8_generic(
      reinterpret_cast<const unsigned char*>(source.pixels.data()), source.size.width,
      source.size.height, 0, reinterpret_cast<unsigned char*>(image.pixels.data()),
      image.size.width, image.size.height, 0, channels, STBIR_ALPHA_CHANNEL_NONE, 0,
      STBIR_EDGE_CLAMP, filter, STBIR_COLORSPACE_LINEAR, nullptr);
  if (done == 0) throw std::bad_alloc();
  return image;
}

}  // namespace forms
