#include "ui/style.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOption>
#include <qdrawutil.h>
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

namespace ui {

namespace {
// A picture read the first time it is drawn or measured.
class ReadWhenDrawn : public QIconEngine {
 public:
  explicit ReadWhenDrawn(std::function<QIcon()> read) : read_(std::move(read)) {}
  void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(p, r, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  // Asked whether there is a picture at all, it says yes without reading it.
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new ReadWhenDrawn(*this); }

 private:
  const QIcon& icon() {
    if (read_) {
      icon_ = read_();
      read_ = nullptr;
    }
    return icon_;
  }
  std::function<QIcon()> read_;
  QIcon icon_;
};

// The platform's own style, drawing every control with one palette object per
// set of colours. Each coloured control holds a palette of its own, and the
// style keeps the panels it draws (button faces, frames) by the palette
// object's identity: controls of the same colours would each get their panels
// drawn and kept anew. Handing the style the first palette seen with the same
// colours (and the same state: enabled, disabled, active) lets them share
// those panels; what is drawn is the same.
class SharedPaletteStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    if (pe == PE_FrameGroupBox && opt && drawFrameBorder(*opt, p, w)) return;
    Shared s(this, opt);
    QProxyStyle::drawPrimitive(pe, opt, p, w);
  }
  void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    Shared s(this, opt);
    QProxyStyle::drawControl(ce, opt, p, w);
  }
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w) const override {
    Shared s(this, opt);
    QProxyStyle::drawComplexControl(cc, opt, p, w);
  }
  // Every menu bar asks for the picture of its overflow button, which shows
  // only when the window is too narrow for the menus' titles. Reading that
  // picture has the image reader load every image plugin to ask about it: the
  // button gets a picture that is read when it is first drawn.
  QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* w) const override {
    if (sp != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(sp, opt, w);
    const Qt::LayoutDirection direction = opt ? opt->direction : (w ? w->layoutDirection() : qApp->layoutDirection());
    return QIcon(new ReadWhenDrawn([style = QPointer<QStyle>(baseStyle()), sp, direction] {
      QStyleOption o;
      o.direction = direction;
      return style ? style->standardIcon(sp, &o) : QIcon();
    }));
  }

 private:
  // Puts the shared palette of the option's colours in the option while the
  // style draws it, and gives the option its own palette back afterwards.
  class Shared {
   public:
    Shared(const SharedPaletteStyle* style, const QStyleOption* opt) {
      if (!opt) return;
      const QPalette& shared = style->sharedPalette(opt->palette);
      if (shared.isCopyOf(opt->palette)) return;
      opt_ = const_cast<QStyleOption*>(opt);
      own_ = opt_->palette;
      opt_->palette = shared;
    }
    ~Shared() {
      if (opt_) opt_->palette = own_;
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

   private:
    QStyleOption* opt_ = nullptr;
    QPalette own_;
  };

  // The platform style draws a frame's border from a picture of its own,
  // read as a picture file of unknown kind: the image reader then loads every
  // image plugin to ask about it. The same picture is read here as the PNG
  // it is, once, and the border drawn as the platform style draws it (below
  // the caption's line; near the top for a frame without a caption).
  bool drawFrameBorder(const QStyleOption& opt, QPainter* p, const QWidget* w) const {
    if (frameBorder_.isNull()) {
      QImageReader png(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "PNG");
      png.setAutoDetectImageFormat(false);
      const QImage border = png.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      if (border.isNull()) return false;
      frameBorder_ = QPixmap::fromImage(border);
      insideShade_ = EvenShade(border, border.rect().marginsRemoved(kFrameEdge));
    }
    constexpr int kBelowCaption = 3;
    const auto* box = qobject_cast<const QGroupBox*>(w);
    const bool captionless = box && !box->isCheckable() && box->title().isEmpty();
    const int top =
        kBelowCaption + (captionless ? 0 : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                                    opt.fontMetrics.height()));
    const QRect frame = opt.rect.adjusted(0, top, 0, 0);
    const QRect inside = frame.marginsRemoved(kFrameEdge);
    // The picture's inside is one even shade, stretched over the frame's
    // inside: that is filled in one go, the edges drawn from the picture.
    if (insideShade_ && inside.isValid() && p->deviceTransform().type() <= QTransform::TxTranslate) {
      p->save();
      p->setClipRegion(QRegion(frame).subtracted(inside), Qt::IntersectClip);
      qDrawBorderPixmap(p, frame, kFrameEdge, frameBorder_);
      p->restore();
      p->fillRect(inside, *insideShade_);
    } else {
      qDrawBorderPixmap(p, frame, kFrameEdge, frameBorder_);
    }
    return true;
  }

  // The one colour of a part of a picture (premultiplied pixels), when it has
  // one that a fill gives back exactly.
  static std::optional<QColor> EvenShade(const QImage& picture, QRect part) {
    if (part.isEmpty()) return std::nullopt;
    const QRgb first = picture.pixel(part.topLeft());
    for (int y = part.top(); y <= part.bottom(); ++y)
      for (int x = part.left(); x <= part.right(); ++x)
        if (picture.pixel(x, y) != first) return std::nullopt;
    const QRgb plain = qUnpremultiply(first);
    if (qPremultiply(plain) != first) return std::nullopt;
    return QColor::fromRgba(plain);
  }

  const QPalette& sharedPalette(const QPalette& pal) const {
    for (const QPalette& s : palettes_)
      if (s.currentColorGroup() == pal.currentColorGroup() && s == pal) return s;
    // The program uses a handful of colour sets; past that, palettes are not kept.
    if (palettes_.size() >= kMaxPalettes) return pal;
    return palettes_.emplace_back(pal);
  }

  static constexpr std::size_t kMaxPalettes = 64;
  mutable std::deque<QPalette> palettes_;
  static constexpr QMargins kFrameEdge{6, 6, 6, 6};
  mutable QPixmap frameBorder_;
  mutable std::optional<QColor> insideShade_;
};
}  // namespace

void useProgramStyle() {
  static bool done = false;
  if (done || !qApp) return;
  done = true;
  QApplication::setStyle(new SharedPaletteStyle);
}

}  // namespace ui
