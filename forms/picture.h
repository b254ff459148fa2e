#pragma once

#include <cstdint>
#include <span>

#include "forms/canvas.h"

namespace forms {

// The bytes of a PNG file that is built into the program.
using Png = std::span<const std::uint8_t>;

// Reducing would be the slowest step of the start, so the build has done it for the usual screen.
struct Picture {
  Png plain;  // as large as it shows at 96 dpi
  Png fine;   // for any other size
};

// `picture` laid over `background`, as large as fits into `room` with its proportions kept.
Image fit_picture(Picture picture, Size room, Colour background);

}  // namespace forms
