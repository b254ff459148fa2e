// The five pictures, as PNG files that the build puts into the program.
#pragma once

#include <cstdint>
#include <span>

namespace assets {

std::span<const std::uint8_t> rabbit();
std::span<const std::uint8_t> dog();
std::span<const std::uint8_t> tiger();
std::span<const std::uint8_t> cow();
std::span<const std::uint8_t> elephant();

}  // namespace assets
