#pragma once

#include <cstdint>
#include <span>

#include "forms/canvas.h"

namespace forms {

// The bytes of a PNG file that is built into the program.
using Picture = std::span<const std::uint8_t>;

// `picture` laid over `background`, as large as fits into `room` with its proportions kept.
Image fit_picture(Picture picture, Size room, Colour background);

}  // namespace forms
