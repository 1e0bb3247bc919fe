// A persistent drawing surface with the program's own user scale: what is
// drawn stays (also when the window is covered) until it is cleared. Every
// drawing operation is also recorded, so what was drawn can be compared
// without pixels.
#pragma once

#include <QImage>
#include <vector>

#include "ui/form.h"

namespace ui {

struct DrawOp {
  enum class Kind { Clear, Line, Arc } kind = Kind::Line;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line: the two points
  float cx = 0, cy = 0, radius = 0;      // Arc: centre and radius (x units)
  float start = 0, end = 0;              // Arc: angles in radians, counter-clockwise
  Rgb color{};
};

class DrawSurface : public Control {
 public:
  DrawSurface(Container& parent, std::string name, Twips place);

  // One user unit is `twipsPerX` twips across and `twipsPerY` twips down;
  // the origin is the surface's top left corner.
  void setScale(double twipsPerX, double twipsPerY);
  void setForeColor(Rgb c) { fore_ = c; }
  Rgb foreColor() const { return fore_; }
  void setBackColor(Rgb c);

  void clear();
  // A straight line in the foreground colour or a given colour.
  void line(float x1, float y1, float x2, float y2);
  void line(float x1, float y1, float x2, float y2, Rgb color);
  // A circular arc counter-clockwise from `start` to `end` (radians; y grows
  // downward on screen, so counter-clockwise is as the eye sees it). A
  // negative angle also draws the radius to that angle.
  void arc(float cx, float cy, float radius, Rgb color, float start, float end);

  // Everything drawn since the last clear, in order (a clear is recorded
  // too and empties the list).
  const std::vector<DrawOp>& ops() const { return ops_; }
  // The back buffer (for pixel checks).
  const QImage& image() const { return image_; }
  // The pixel colour at user coordinates (x, y).
  Rgb pixel(float x, float y) const;

 private:
  void ensureImage();
  void paintOp(const DrawOp& op);
  QPointF toPx(float x, float y) const;
  double twipsPerX_ = 15, twipsPerY_ = 15;
  Rgb fore_ = kBlack, back_ = kWhite;
  std::vector<DrawOp> ops_;
  QImage image_;
  friend class SurfaceWidget;
};

}  // namespace ui
