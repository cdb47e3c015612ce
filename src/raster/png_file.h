#pragma once

#include "raster/bitmap.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace fringolab {

// Pictures as PNG files: 8-bit RGB without alpha, no interlacing, every row
// unfiltered. That is all the scene driver writes and all the reader takes;
// the reader exists for comparing pictures with stored references.
std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);
std::optional<Bitmap> decodePng(std::span<const std::uint8_t> png);

// False when the file could not be written completely.
bool writePng(const Bitmap& bitmap, const std::filesystem::path& path);
std::optional<Bitmap> readPng(const std::filesystem::path& path);

} // namespace fringolab
