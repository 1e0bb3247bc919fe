// The program's pictures are uncompressed 24-bit bitmap files: this reads
// them straight into pixels, without the general image reader's set-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plemvar {

struct Bitmap {
  int width = 0, height = 0;
  // Rows from the top, each pixel 0xffRRGGBB.
  std::vector<std::uint32_t> pixels;
  // The resolution the file states, in dots per metre (0: none stated).
  int dotsPerMeterX = 0, dotsPerMeterY = 0;
};

// The longest side of a picture read, in pixels: far above the program's own
// (a few hundred).
inline constexpr int kBitmapSideLimit = 1 << 14;

// The picture of a bitmap file of 24 bits a pixel without compression (rows
// stored bottom-up or top-down). Any other kind of file, one cut short or out
// of shape, or one with a side longer than kBitmapSideLimit, gives nothing:
// the caller reads such files the general way.
std::optional<Bitmap> ReadBitmap24(std::span<const unsigned char> file);

// The largest picture file read: far above the program's own (140 KB at most).
inline constexpr std::size_t kPictureFileLimit = std::size_t{16} << 20;

// The bytes of the picture file at `path`: a regular file of at most
// kPictureFileLimit bytes. Nothing for a missing file, a folder, a device, a
// pipe or a larger file; a pipe or a device is never opened.
std::optional<std::vector<unsigned char>> ReadPictureFile(const std::string& path);

}  // namespace plemvar
