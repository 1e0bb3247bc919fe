#include "base/bitmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
  constexpr auto kMaxSide = static_cast<std::int32_t>(kBitmapSideLimit);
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

std::optional<std::vector<unsigned char>> ReadPictureFile(const std::string& path) {
  // A picture is a regular file of a bounded size. Its kind is looked at
  // before it is opened: opening a device or a pipe can do something of its
  // own (a terminal, a tape, a writer waiting on the pipe), so such a file is
  // refused without ever being opened.
  auto isPicture = [](const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size >= 0 &&
           static_cast<unsigned long long>(info.st_size) <= kPictureFileLimit;
  };
  struct stat looked {};
  if (::stat(path.c_str(), &looked) != 0 || !isPicture(looked)) return std::nullopt;
  // The name may be given to another file meanwhile: opened without waiting
  // (a pipe with no writer would block the open) and without making a
  // terminal the program's own, then read only when what was opened is the
  // very file looked at, and still a picture.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_dev != looked.st_dev || info.st_ino != looked.st_ino || !isPicture(info))
    return std::nullopt;
  // One byte more than the size stated, to tell a file that grew meanwhile:
  // such a file is not a picture to show.
  const auto size = static_cast<std::size_t>(info.st_size);
  std::vector<unsigned char> bytes(size + 1);
  std::size_t total = 0;
  while (total < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + total, bytes.size() - total);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  if (total > size) return std::nullopt;
  bytes.resize(total);
  return bytes;
}

}  // namespace plemvar
