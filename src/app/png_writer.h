#pragma once

#include "platform/bitmap.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace fringolab {

// The bitmap as a PNG file: 8-bit RGB without alpha, its deflate stream made of
// stored blocks. The files are larger than compressed ones would be, but the
// writer needs no library, and any PNG reader takes them.
std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);

// False when the file could not be written completely.
bool writePng(const Bitmap& bitmap, const std::filesystem::path& path);

// The checksums that PNG chunks (CRC-32) and zlib streams (Adler-32) end with.
std::uint32_t crc32(std::span<const std::uint8_t> bytes);
std::uint32_t adler32(std::span<const std::uint8_t> bytes);

} // namespace fringolab
