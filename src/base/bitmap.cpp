#include "base/bitmap.h"

#include <cstddef>
#include <cstdlib>

namespace plemvar {
namespace {
std::uint32_t U32(std::span<const unsigned char> b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const unsigned char> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
}  // namespace

std::optional<Bitmap> ReadBitmap24(std::span<const unsigned char> file) {
  // File header (14 bytes), then an information header of at least 40.
  constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
  if (file.size() < kFileHeader + kInfoHeader || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const std::uint32_t dataAt = U32(file, 10);
  const std::uint32_t infoSize = U32(file, 14);
  const auto width = static_cast<std::int32_t>(U32(file, 18));
  const auto height = static_cast<std::int32_t>(U32(file, 22));
  const std::uint16_t planes = U16(file, 26), bits = U16(file, 28);
  const std::uint32_t compression = U32(file, 30);
  if (infoSize < kInfoHeader || planes != 1 || bits != 24 || compression != 0) return std::nullopt;
  // A sane picture: no empty or huge sides (the program's are a few hundred
  // pixels), so no size below can overflow.
  constexpr std::int32_t kMaxSide = 1 << 14;
  if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) return std::nullopt;
  const bool bottomUp = height > 0;
  const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(std::abs(height));
  const std::size_t stride = (w * 3 + 3) / 4 * 4;
  if (dataAt < kFileHeader + infoSize || dataAt > file.size() || file.size() - dataAt < stride * h) return std::nullopt;

  Bitmap out;
  out.width = width;
  out.height = static_cast<int>(h);
  out.dotsPerMeterX = static_cast<std::int32_t>(U32(file, 38));
  out.dotsPerMeterY = static_cast<std::int32_t>(U32(file, 42));
  out.pixels.resize(w * h);
  for (std::size_t row = 0; row < h; ++row) {
    const unsigned char* in = file.data() + dataAt + (bottomUp ? h - 1 - row : row) * stride;
    std::uint32_t* px = out.pixels.data() + row * w;
    for (std::size_t x = 0; x < w; ++x, in += 3)
      px[x] = 0xff000000u | std::uint32_t(in[2]) << 16 | std::uint32_t(in[1]) << 8 | in[0];
  }
  return out;
}

}  // namespace plemvar
