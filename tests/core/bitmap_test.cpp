// The bitmap files of the program's pictures, read straight into pixels.
#include "base/bitmap.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using plemvar::kBitmapSideLimit;
using plemvar::kPictureFileLimit;
using plemvar::ReadBitmap24;
using plemvar::ReadPictureFile;

void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// A 24-bit file of `w` x `h` pixels (h < 0: rows stored top-down), pixel
// (x, y) of the stored rows given by `colour`.
std::vector<unsigned char> File(int w, int h, std::uint32_t (*colour)(int x, int row)) {
  const int rows = h < 0 ? -h : h;
  const int stride = (w * 3 + 3) / 4 * 4;
  std::vector<unsigned char> b(54 + static_cast<std::size_t>(stride) * rows, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  Put32(b, 10, 54);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<std::uint32_t>(w));
  Put32(b, 22, static_cast<std::uint32_t>(h));
  b[26] = 1;
  b[28] = 24;
  Put32(b, 38, 3780);  // dots per metre across
  Put32(b, 42, 2835);  // and down: another figure, so the two cannot be mixed up
  for (int r = 0; r < rows; ++r)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = colour(x, r);
      unsigned char* p = &b[54 + static_cast<std::size_t>(r) * stride + 3 * x];
      p[0] = c & 0xff;  // blue, green, red
      p[1] = (c >> 8) & 0xff;
      p[2] = (c >> 16) & 0xff;
    }
  return b;
}

std::uint32_t Stripes(int x, int row) { return (row == 0 ? 0x102030u : 0xa0b0c0u) + static_cast<std::uint32_t>(x); }

// Rows padded to four bytes, stored bottom-up or top-down, come out from the
// top, opaque, with the file's resolution.
TEST(Bitmap, RowsComeOutFromTheTop) {
  const auto up = ReadBitmap24(File(3, 2, Stripes));  // 9 bytes a row, padded to 12
  ASSERT_TRUE(up);
  EXPECT_EQ(up->width, 3);
  EXPECT_EQ(up->height, 2);
  EXPECT_EQ(up->dotsPerMeterX, 3780);
  EXPECT_EQ(up->dotsPerMeterY, 2835);
  // Stored bottom-up: the first stored row is the lowest one.
  EXPECT_EQ(up->pixels, (std::vector<std::uint32_t>{0xffa0b0c0, 0xffa0b0c1, 0xffa0b0c2,  //
                                                    0xff102030, 0xff102031, 0xff102032}));
  const auto down = ReadBitmap24(File(3, -2, Stripes));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->height, 2);
  EXPECT_EQ(down->pixels.front(), 0xff102030u);
}

// Anything but an uncompressed 24-bit file in shape gives nothing, and the
// program reads it the general way.
TEST(Bitmap, OtherOrDamagedFilesGiveNothing) {
  const std::vector<unsigned char> good = File(3, 2, Stripes);
  struct Case {
    const char* what;
    std::size_t at;
    std::uint32_t value;  // written as 32 bits at `at`
  };
  const Case cases[] = {
      {"not a bitmap", 0, 0x4d41},         {"8 bits a pixel", 28, 8},
      {"compressed", 30, 1},               {"no width", 18, 0},
      {"negative width", 18, 0xfffffffe},  {"no height", 22, 0},
      {"huge height", 22, 0x7fffffff},     {"pixels past the end", 10, 200},
      {"header inside the pixels", 10, 20}, {"short information header", 14, 12},
      // The planes field (16 bits at 26) with the bit count beside it kept at 24.
      {"no planes", 26, 0x00180000},       {"two planes", 26, 0x00180002},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bad = good;
    Put32(bad, c.at, c.value);
    EXPECT_FALSE(ReadBitmap24(bad)) << c.what;
  }
  // Pictures of every size up to the bound read; one a pixel past it, across
  // or down (rows stored either way), is refused whole as it is.
  const int n = kBitmapSideLimit;
  struct Size {
    int w, h;
    bool reads;
  };
  for (const Size& z : {Size{n, 1, true}, Size{1, n, true}, Size{1, -n, true}, Size{n + 1, 1, false},
                        Size{1, n + 1, false}, Size{1, -(n + 1), false}}) {
    const auto picture = ReadBitmap24(File(z.w, z.h, Stripes));
    EXPECT_EQ(bool(picture), z.reads) << z.w << " x " << z.h;
    if (picture) EXPECT_EQ(picture->pixels.size(), std::size_t(z.w) * std::size_t(std::abs(z.h)));
  }

  std::vector<unsigned char> cut = good;
  cut.pop_back();
  EXPECT_FALSE(ReadBitmap24(cut)) << "cut short";
  EXPECT_FALSE(ReadBitmap24(std::span<const unsigned char>(good.data(), 53))) << "header cut short";
  EXPECT_FALSE(ReadBitmap24({})) << "empty";
}

// A folder of its own for the files below, removed with everything in it.
class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("plemvar-pictures-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // A file of `size` bytes that holds `head` and then a hole: no disk is used.
  std::string Sparse(const char* name, const std::vector<unsigned char>& head, std::size_t size) const {
    const std::string path = Path(name);
    {
      std::ofstream out(path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    }
    std::filesystem::resize_file(path, size);
    return path;
  }

 private:
  std::filesystem::path dir_;
};

// A picture file is read whole when it is a regular file of a bounded size.
// Anything else gives nothing, at once, as a missing file does: a name that
// points at a device that never ends, a pipe nobody writes to, a folder, or a
// file too large to be one of the program's pictures.
TEST_F(PictureFiles, OnlyRegularFilesOfABoundedSizeAreRead) {
  const std::vector<unsigned char> picture = File(3, 2, Stripes);
  const std::string small = Sparse("small.bmp", picture, picture.size());
  const std::string atLimit = Sparse("at limit.bmp", picture, kPictureFileLimit);
  const std::string tooLarge = Sparse("too large.bmp", picture, kPictureFileLimit + 1);
  const std::string pipe = Path("pipe.bmp");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string endless = Path("endless.bmp");
  std::filesystem::create_symlink("/dev/zero", endless);
  const std::string linkToSmall = Path("link.bmp");
  std::filesystem::create_symlink(small, linkToSmall);

  const auto read = ReadPictureFile(small);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, picture);
  const auto linked = ReadPictureFile(linkToSmall);
  ASSERT_TRUE(linked);
  EXPECT_EQ(*linked, picture);
  const auto full = ReadPictureFile(atLimit);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->size(), kPictureFileLimit);
  EXPECT_TRUE(ReadBitmap24(*full)) << "a picture with bytes after its pixels still reads";
  // Far above the program's own pictures (140 KB at most).
  EXPECT_GE(kPictureFileLimit, std::size_t{16} << 20);

  struct Case {
    const char* what;
    std::string path;
  };
  for (const Case& c : {Case{"a file past the limit", tooLarge}, Case{"a pipe with no writer", pipe},
                        Case{"a device that never ends", endless}, Case{"a folder", Path("")},
                        Case{"a missing file", Path("missing.bmp")}, Case{"no name", ""}})
    EXPECT_FALSE(ReadPictureFile(c.path)) << c.what;
}

// Whether the file at `path` was opened while `read` ran, seen by a watch
// on the file.
template <typename Read>
bool OpenedWhile(const std::string& path, Read read) {
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  EXPECT_GE(watch, 0);
  const int w = inotify_add_watch(watch, path.c_str(), IN_OPEN);
  EXPECT_GE(w, 0) << path;
  read();
  alignas(inotify_event) char events[4096];
  bool seen = false;
  for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(events + at);
      seen = seen || (e->wd == w && (e->mask & IN_OPEN));
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  ::close(watch);
  return seen;
}

// What cannot be a picture is refused by its kind before it is opened:
// opening a device or a pipe can do something of its own (a terminal becomes
// the program's, a writer waiting on the pipe goes on). The files are watched
// for being opened while the reader looks at them.
TEST_F(PictureFiles, WhatCannotBeAPictureIsNeverOpened) {
  const std::vector<unsigned char> picture = File(3, 2, Stripes);
  const std::string small = Sparse("small.bmp", picture, picture.size());
  const std::string tooLarge = Sparse("too large.bmp", picture, kPictureFileLimit + 1);
  const std::string pipe = Path("pipe.bmp");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = Path("folder.bmp");
  std::filesystem::create_directory(folder);

  // The watch sees a picture being read.
  bool read = false;
  EXPECT_TRUE(OpenedWhile(small, [&] { read = bool(ReadPictureFile(small)); })) << "the picture";
  EXPECT_TRUE(read);
  struct Case {
    const char* what;
    std::string path;
  };
  for (const Case& c :
       {Case{"a file past the limit", tooLarge}, Case{"a pipe", pipe}, Case{"a folder", folder}}) {
    EXPECT_FALSE(OpenedWhile(c.path, [&] { read = bool(ReadPictureFile(c.path)); })) << c.what << " was opened";
    EXPECT_FALSE(read) << c.what;
  }
}

// A terminal, named or through a link, is a device: it is never opened
// either. The test makes a terminal of its own, which nothing else opens;
// where none can be made (no pseudo-terminals in the machine), it says so
// and is skipped.
TEST_F(PictureFiles, ATerminalIsNeverOpened) {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) GTEST_SKIP() << "no terminal can be made here: posix_openpt: " << std::strerror(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{terminal};
  if (grantpt(terminal) != 0 || unlockpt(terminal) != 0)
    GTEST_SKIP() << "no terminal can be made here: grantpt or unlockpt: " << std::strerror(errno);
  const char* name = ptsname(terminal);
  if (!name || ::access(name, F_OK) != 0)
    GTEST_SKIP() << "no terminal can be made here: its device " << (name ? name : "(no name)") << " is missing";
  const std::string device = name;
  const std::string linkToDevice = Path("device.bmp");
  std::filesystem::create_symlink(device, linkToDevice);

  struct Case {
    const char* what;
    std::string read;
  };
  for (const Case& c : {Case{"a terminal", device}, Case{"a link to a terminal", linkToDevice}}) {
    bool read = true;
    EXPECT_FALSE(OpenedWhile(device, [&] { read = bool(ReadPictureFile(c.read)); })) << c.what << " was opened";
    EXPECT_FALSE(read) << c.what;
  }
}

}  // namespace
