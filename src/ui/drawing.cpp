#include "ui/drawing.h"

#include <QPainter>
#include <QPaintEvent>
#include <QWidget>
#include <cmath>

namespace ui {

namespace {
QColor ToQ(Rgb c) { return QColor(c.r, c.g, c.b); }
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

// Shows the back buffer; Qt's paint only copies pixels, it never runs
// program steps.
class SurfaceWidget : public QWidget {
 public:
  explicit SurfaceWidget(DrawSurface* s) : s_(s) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    p.fillRect(e->rect(), ToQ(s_->back_));
    if (!s_->image_.isNull()) p.drawImage(QPoint(0, 0), s_->image_);
  }
  // A surface that holds a drawing grows with its place; one that holds none
  // yet gets its back buffer with the first drawing.
  void resizeEvent(QResizeEvent*) override {
    if (!s_->image_.isNull()) s_->ensureImage();
  }

 private:
  DrawSurface* s_;
};

DrawSurface::DrawSurface(Container& parent, std::string name, Twips place) : Control(parent, std::move(name), place) {
  attach(new SurfaceWidget(this));
  widget()->lower();
}

void DrawSurface::setScale(double twipsPerX, double twipsPerY) {
  twipsPerX_ = twipsPerX;
  twipsPerY_ = twipsPerY;
}

void DrawSurface::setBackColor(Rgb c) {
  back_ = c;
  clear();
}

// The back buffer covers the surface in the screen's own pixels (its device
// pixel ratio), so a drawing is as sharp on a high-density screen as the
// platform allows; the program still draws in its own units.
void DrawSurface::ensureImage() {
  const qreal dpr = widget() ? widget()->devicePixelRatioF() : 1.0;
  QSize need = widget() ? widget()->size() : QSize(1, 1);
  need = (QSizeF(need.expandedTo(QSize(1, 1))) * dpr).toSize();
  if (!image_.isNull() && image_.devicePixelRatio() == dpr && image_.width() >= need.width() &&
      image_.height() >= need.height())
    return;
  QImage bigger(need.expandedTo(image_.devicePixelRatio() == dpr ? image_.size() : QSize()), QImage::Format_RGB32);
  bigger.setDevicePixelRatio(dpr);
  bigger.fill(ToQ(back_));
  if (!image_.isNull()) {
    QPainter p(&bigger);
    p.drawImage(QPoint(0, 0), image_);
  }
  image_ = bigger;
}

QPointF DrawSurface::toPx(float x, float y) const {
  double px = form().pxPerTwip();
  return QPointF(x * twipsPerX_ * px, y * twipsPerY_ * px);
}

void DrawSurface::clear() {
  ops_.clear();
  // Nothing drawn yet: the widget shows the back colour without a buffer.
  if (!image_.isNull()) image_.fill(ToQ(back_));
  if (widget()) widget()->update();
}

void DrawSurface::line(float x1, float y1, float x2, float y2) { line(x1, y1, x2, y2, fore_); }

void DrawSurface::line(float x1, float y1, float x2, float y2, Rgb color) {
  DrawOp op;
  op.kind = DrawOp::Kind::Line;
  op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2;
  op.color = color;
  ops_.push_back(op);
  paintOp(op);
}

void DrawSurface::arc(float cx, float cy, float radius, Rgb color, float start, float end) {
  DrawOp op;
  op.kind = DrawOp::Kind::Arc;
  op.cx = cx; op.cy = cy; op.radius = radius;
  op.start = start; op.end = end;
  op.color = color;
  ops_.push_back(op);
  paintOp(op);
}

void DrawSurface::paintOp(const DrawOp& op) {
  ensureImage();
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(ToQ(op.color), 1));
  if (op.kind == DrawOp::Kind::Line) {
    p.drawLine(toPx(op.x1, op.y1), toPx(op.x2, op.y2));
  } else if (op.kind == DrawOp::Kind::Arc) {
    QPointF c = toPx(op.cx, op.cy);
    double rx = op.radius * twipsPerX_ * form().pxPerTwip();
    double ry = rx;  // a circle: the radius is measured across
    QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    double a0 = std::fabs(op.start), a1 = std::fabs(op.end);
    double span = std::fmod(a1 - a0, kTwoPi);
    if (span < 0) span += kTwoPi;
    if (span == 0 && a0 != a1) span = kTwoPi;
    // Qt: angles in 1/16 degree, positive is counter-clockwise on screen.
    int startQ = static_cast<int>(std::lround(a0 * 180.0 / M_PI * 16));
    int spanQ = static_cast<int>(std::lround(span * 180.0 / M_PI * 16));
    p.drawArc(box, startQ, spanQ);
    auto radiusTo = [&](double a) {
      p.drawLine(c, QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a)));
    };
    if (op.start < 0) radiusTo(a0);
    if (op.end < 0) radiusTo(a1);
  }
  if (widget()) widget()->update();
}

Rgb DrawSurface::pixel(float x, float y) const {
  QPointF pt = toPx(x, y) * image_.devicePixelRatio();
  QPoint ip(static_cast<int>(std::lround(pt.x())), static_cast<int>(std::lround(pt.y())));
  if (!image_.valid(ip)) return back_;
  QColor c = image_.pixelColor(ip);
  return Rgb{c.red(), c.green(), c.blue()};
}

}  // namespace ui
