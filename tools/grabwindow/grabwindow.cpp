// Saves what an X window shows as a small PNG:
//   grabwindow [--trim] <window id> <file.png> [colours]
//
// The window is grabbed from the X server of DISPLAY once its picture has
// stopped changing (the same for half a second, waiting up to 30 s), so a
// window still drawing is not caught half done. --trim cuts away the empty
// bands a window leaves at its right and bottom edges when it is larger than
// its contents (columns that only carry each row's last colour on, rows that
// only carry each column's bottom colour on), keeping a narrow margin. The picture is stored with a palette of its most frequent
// colours (256 by default): a window's few flat colours stay exact, and the
// edge shades of its type take the nearest of them.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSettleMs = 500;
constexpr int kPollMs = 100;
constexpr int kGiveUpMs = 30000;
constexpr int kMargin = 8;

QImage Grab(QScreen* screen, WId window) {
  return screen->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture once it has stayed the same for kSettleMs; a null image when it
// kept changing or could not be grabbed.
QImage Settled(QScreen* screen, WId window) {
  QImage last = Grab(screen, window);
  QElapsedTimer clock, same;
  clock.start();
  same.start();
  while (clock.elapsed() < kGiveUpMs) {
    QThread::msleep(kPollMs);
    const QImage now = Grab(screen, window);
    if (now.isNull() || now != last) {
      last = now;
      same.restart();
    } else if (same.elapsed() >= kSettleMs) {
      return now;
    }
  }
  return {};
}

// Column x continues each row's last colour (a band as wide as the window,
// like a menu bar, ends in its own colour).
bool ColumnIsBand(const QImage& image, int x, int height) {
  for (int y = 0; y < height; ++y)
    if (image.pixel(x, y) != image.pixel(image.width() - 1, y)) return false;
  return true;
}

// Row y continues each column's bottom colour.
bool RowIsBand(const QImage& image, int y, int width) {
  const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  const auto* bottom = reinterpret_cast<const QRgb*>(image.constScanLine(image.height() - 1));
  return std::equal(line, line + width, bottom);
}

QImage Trimmed(const QImage& image) {
  int width = image.width(), height = image.height();
  while (width > 1 && ColumnIsBand(image, width - 1, height)) --width;
  while (height > 1 && RowIsBand(image, height - 1, width)) --height;
  return image.copy(0, 0, std::min(image.width(), width + kMargin), std::min(image.height(), height + kMargin));
}

// The `count` most frequent colours of the picture.
QList<QRgb> Palette(const QImage& image, int count) {
  QHash<QRgb, qint64> seen;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ++seen[line[x] | 0xff000000u];
  }
  std::vector<std::pair<qint64, QRgb>> byCount;
  byCount.reserve(static_cast<size_t>(seen.size()));
  for (auto it = seen.cbegin(); it != seen.cend(); ++it) byCount.emplace_back(it.value(), it.key());
  std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  QList<QRgb> out;
  for (const auto& entry : byCount) {
    if (out.size() == count) break;
    out << entry.second;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  const bool trim = !args.isEmpty() && args.first() == "--trim";
  if (trim) args.removeFirst();
  bool idOk = false;
  const WId window = args.size() >= 2 ? args[0].toULongLong(&idOk, 0) : 0;
  const int colours = args.size() >= 3 ? std::clamp(args[2].toInt(), 2, 256) : 256;
  if (!idOk) {
    std::fprintf(stderr, "usage: grabwindow [--trim] <window id> <file.png> [colours]\n");
    return 2;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    std::fprintf(stderr, "grabwindow: no screen\n");
    return 1;
  }
  QImage image = Settled(screen, window);
  if (image.isNull()) {
    std::fprintf(stderr, "grabwindow: window %s could not be grabbed, or kept changing\n", qPrintable(args[0]));
    return 1;
  }
  if (trim) image = Trimmed(image);
  const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Palette(image, colours));
  if (!indexed.save(args[1], "PNG", 0)) {
    std::fprintf(stderr, "grabwindow: %s could not be written\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
