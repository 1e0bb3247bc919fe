// Draws the program's pictures into the "plpics" folder:
//   - the three engine-family buttons,
//   - the ten part and tool buttons, each lit (on cyan) and unlit (greyed, on grey),
//   - the Note frame's pictures (general note, compression height, deck height, rod length),
//   - the deck-height warning's illustration and the window icon.
//
// Run offscreen:  QT_QPA_PLATFORM=offscreen makepics <output folder>
//
// Every picture is drawn from scratch with QPainter; nothing is read from disk.

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Colours ---------------------------------------------------------------

const QColor kInk(25, 30, 42);               // outlines
// Cyan behind the lit part and tool buttons; OnBack composes each pictogram layer onto it.
const QColor kLitBack(0, 255, 255);          // lit button back colour
// Grey behind the unlit buttons and around the family plates' rounded corners. Its channel value
// 192 is also the level Greyed pulls every pixel toward, so the two should change together.
const QColor kUnlitBack(192, 192, 192);      // unlit button back colour
// White back of the four Note cards. NoteRodLength also fills the rod's eyes with it, so the holes
// read as card showing through.
const QColor kCard(255, 255, 255);           // Note pictures
// Back of the deck-height warning picture, which Card draws without a border.
const QColor kWarnBack(255, 255, 0);         // deck-height warning frame
// Dark fill for small parts: the rod's bolt heads, the caliper's thumb roller and the timing
// circle's hub.
const QColor kDark(70, 74, 84);
// Near-black for bores, ports, bolt holes and plug holes.
const QColor kHole(38, 40, 48);
// Shared by the exhaust arc, the horsepower curve, the dimension lines, the warning sign and the
// grinder's collar.
const QColor kRed(210, 35, 35);
// Intake arc and torque curve.
const QColor kBlue(30, 85, 205);
const QColor kBrass(214, 166, 62);

constexpr double kPi = 3.14159265358979323846;
// Side of every button image. The pictograms are laid out in fixed 64 x 64 coordinates, so
// changing this alone crops or pads them rather than scaling them.
constexpr int kButton = 64;

// Round joins and caps keep the corners of outlined polygons from growing sharp spikes. The
// default width of 1.5 is the usual outline.
QPen Ink(double width = 1.5) {
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Flat caps make a line end exactly at its endpoints. Hatching, scale ticks, ring grooves and
// dimension shafts rely on this; round caps would overshoot by half the width.
QPen Thin(const QColor& c, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(c, width, style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Polished steel across a direction (light band a third of the way along).
QLinearGradient Metal(QPointF from, QPointF to, int shade = 0) {
    // `shade` goes into QColor::darker as 100 + shade. For example, 0 leaves every stop unchanged,
    // and 15 gives darker(115), so each stop's value is divided by 1.15. The light band at 0.32
    // gives the reflection.
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(150, 156, 166).darker(100 + shade));
    g.setColorAt(0.32, QColor(248, 249, 252).darker(100 + shade));
    g.setColorAt(0.7, QColor(196, 201, 210).darker(100 + shade));
    g.setColorAt(1.0, QColor(118, 124, 136).darker(100 + shade));
    return g;
}

// Two-stop matte shading, light at `from` and darker at `to`, used for the cast parts: the
// carburetor body, the head face, the manifold pad and the ported block.
QLinearGradient Cast(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(205, 208, 214));
    g.setColorAt(1.0, QColor(150, 154, 162));
    return g;
}

// Dark ends with a bright band at 35% along, like Metal's highlight but in yellow tones.
QLinearGradient BrassShade(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(160, 115, 30));
    g.setColorAt(0.35, QColor(250, 215, 120));
    g.setColorAt(1.0, QColor(150, 105, 25));
    return g;
}

// Sizes are given in pixels so the drawings do not depend on a screen's DPI. setPixelSize takes an
// int, so fractional sizes are rounded: 10.5 becomes 11.
QFont Font(double px, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(std::lround(px)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Punches a hole through what has been drawn so far (the back colour shows through).
void Punch(QPainter& p, const QPainterPath& shape) {
    // Clear mode sets every covered pixel to fully transparent whatever the brush colour, so the
    // brush only has to be non-empty. save/restore puts the caller's composition mode, pen and
    // brush back, so later drawing blends normally again.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(shape);
    p.restore();
}

// Filled circle as a path, the shape Punch needs.
QPainterPath Circle(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// `u` is the unit vector from the tip back along the shaft. The base sits `len` behind the tip and
// spreads 0.38 * len to either side. For example, len 10 gives a head 10 long and 7.6 wide.
void ArrowHead(QPainter& p, QPointF tip, QPointF towards, double len, const QColor& c) {
    const QPointF d = towards - tip;
    const double n = std::hypot(d.x(), d.y());
    const QPointF u(d.x() / n, d.y() / n);
    const QPointF side(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip + u * len + side * (len * 0.38) << tip + u * len - side * (len * 0.38);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
    p.restore();
}

// Dimension line with an arrowhead at both ends.
void Dimension(QPainter& p, QPointF a, QPointF b, const QColor& c, double width = 1.4,
               double head = 8) {
    // Each end of the shaft is pulled in by 0.8 * head, so the flat-capped line stops inside the
    // arrowheads instead of showing past their points. With head 10, the shaft ends 8 from each
    // tip while the heads' bases lie at 10.
    p.save();
    p.setPen(Thin(c, width));
    const QPointF d = b - a;
    const double n = std::hypot(d.x(), d.y());
    const QPointF u(d.x() / n, d.y() / n);
    p.drawLine(a + u * (head * 0.8), b - u * (head * 0.8));
    p.restore();
    ArrowHead(p, a, b, head, c);
    ArrowHead(p, b, a, head, c);
}

// The dash lengths are in multiples of the 1.0 pen width: a 10 dash, a 3 gap, a 2 dot and a 3 gap,
// which gives the long-short pattern of a centre line.
void CentreLine(QPainter& p, QPointF a, QPointF b) {
    QPen pen(QColor(90, 95, 110), 1.0, Qt::CustomDashLine);
    pen.setDashPattern({10, 3, 2, 3});
    p.save();
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

// Same grey as the centre lines but solid; used to carry a surface out to where a dimension is
// drawn.
void ExtensionLine(QPainter& p, QPointF a, QPointF b) {
    p.save();
    p.setPen(Thin(QColor(90, 95, 110), 1.0));
    p.drawLine(a, b);
    p.restore();
}

// Text centred on a point, optionally turned to read from bottom to top.
void Label(QPainter& p, QPointF centre, const QString& text, const QFont& font, const QColor& c,
           bool vertical = false) {
    // The origin is moved to `centre` before the optional -90 degree turn, so a vertical label
    // still centres on that point. Shifting by -w/2 centres the advance width, and a baseline
    // (ascent - descent) / 2 below the origin puts the middle of the glyphs on it. For example,
    // ascent 10 and descent 3 put the baseline 3.5 below the centre.
    p.save();
    p.setFont(font);
    p.setPen(c);
    p.translate(centre);
    if (vertical) p.rotate(-90);
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    p.drawText(QPointF(-w / 2, (fm.ascent() - fm.descent()) / 2), text);
    p.restore();
}

// Part and tool pictograms, drawn in a 64 x 64 box on a clear layer ------

void DrawCarb(QPainter& p) {
    // Four-barrel carburetor seen from above: float bowls front and back, four bores.
    const QRectF body(6, 12, 52, 40);
    // The body spans y 12 to 52 and the bowls span 4 to 15 and 49 to 60. The bowls are drawn
    // second, so they overlap the body's top and bottom edges.
    p.setPen(Ink());
    p.setBrush(Cast(body.topLeft(), body.bottomRight()));
    p.drawRoundedRect(body, 4, 4);
    for (const QRectF& bowl : {QRectF(9, 4, 46, 11), QRectF(9, 49, 46, 11)}) {
        p.setBrush(Metal(bowl.topLeft(), bowl.bottomLeft()));
        p.drawRoundedRect(bowl, 3, 3);
    }
    // The four bores form a 2 x 2 grid at x 21 or 43 and y 24.5 or 39.5. Each gradient centre is
    // shifted 2 px up and left, so the bores look lit from the upper left.
    for (double cx : {21.0, 43.0}) {
        for (double cy : {24.5, 39.5}) {
            QRadialGradient g(QPointF(cx - 2, cy - 2), 8.5);
            g.setColorAt(0, QColor(90, 94, 105));
            g.setColorAt(1, kHole);
            p.setPen(Ink(1.3));
            p.setBrush(g);
            p.drawEllipse(QPointF(cx, cy), 7.3, 7.3);
            p.setPen(Thin(QColor(175, 180, 190), 1.8));
            p.drawLine(QPointF(cx - 5.8, cy), QPointF(cx + 5.8, cy));  // throttle shaft
        }
    }
    // The stud sits at the box centre, between the four bores.
    p.setPen(Ink(1.0));
    p.setBrush(Metal(QPointF(29, 29), QPointF(35, 35)));
    p.drawEllipse(QPointF(32, 32), 2.6, 2.6);  // air-cleaner stud
    p.setBrush(BrassShade(QPointF(48, 51), QPointF(56, 57)));
    p.drawEllipse(QPointF(52, 54.5), 3.2, 3.2);  // fuel inlet
    p.setPen(Ink(2.2));
    p.drawLine(QPointF(58, 30), QPointF(62, 35));  // throttle arm
}

// A darker slab offset 2 px right and 4 px down is painted first. The face drawn over it leaves
// that slab showing as the head's thickness.
void DrawHead(QPainter& p) {
    // Cylinder head seen from the deck side: four chambers, two valves each.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 115, 125));
    p.drawRoundedRect(QRectF(4, 16, 58, 36), 3, 3);  // thickness
    const QRectF face(2, 12, 58, 36);
    p.setPen(Ink());
    p.setBrush(Cast(face.topLeft(), face.bottomRight()));
    p.drawRoundedRect(face, 3, 3);
    // The four chambers are centred at x 10, 24, 38 and 52. Each holds a larger valve above
    // (radius 4.3) and a smaller one below (3.6), plus a plug hole to its right.
    for (int i = 0; i < 4; ++i) {
        const double cx = 10 + 14 * i;
        p.setPen(Ink(1.2));
        p.setBrush(QColor(104, 109, 120));
        p.drawEllipse(QPointF(cx, 30), 6.2, 11.5);
        for (auto [cy, r] : {std::pair{24.8, 4.3}, std::pair{36.2, 3.6}}) {
            QRadialGradient g(QPointF(cx - 1.5, cy - 1.5), r * 1.4);
            g.setColorAt(0, QColor(250, 250, 252));
            g.setColorAt(1, QColor(150, 156, 166));
            p.setBrush(g);
            p.drawEllipse(QPointF(cx, cy), r, r);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kHole);
        p.drawEllipse(QPointF(cx + 4.3, 30.5), 1.3, 1.3);  // spark plug
    }
    p.setBrush(kHole);
    // Bolt holes along the top and bottom edges: x = 3.4 + 13.8i + 1.2 gives 4.6, 18.4, 32.2 and
    // 46. The fifth would be 59.8, so it is capped at 57 to stay on the face, whose right edge is
    // 60.
    for (int i = 0; i < 5; ++i) {
        const double x = 3.4 + 13.8 * i;
        p.drawEllipse(QPointF(std::min(x + 1.2, 57.0), 15.4), 1.4, 1.4);
        p.drawEllipse(QPointF(std::min(x + 1.2, 57.0), 44.6), 1.4, 1.4);
    }
}

// The transform is left in place on purpose. Layer gives each pictogram its own painter, so it
// goes away with that painter.
void DrawCam(QPainter& p) {
    // Camshaft lying across the box: journals and pointed lobes along a shaft.
    p.translate(32, 32);
    p.rotate(-38);
    p.setPen(Ink(1.2));
    p.setBrush(Metal(QPointF(0, -3), QPointF(0, 3)));
    p.drawRect(QRectF(-35, -2.6, 68, 5.2));
    // Lobes: base circle radius 5.5, nose reaching 11 up or down.
    const double lobes[][2] = {{-21, 1}, {-15, -1}, {-5, -1}, {1, 1}, {11, 1}, {17, -1}};
    for (const auto& lobe : lobes) {
        const double x = lobe[0];
        const double dir = lobe[1];
        // The straight flanks run from -6 to 6.5 times dir. Two cubics then meet at the nose at
        // 12.8 times dir, with horizontal tangents there. Multiplying every y by dir mirrors the
        // same lobe to the other side.
        QPainterPath path;
        const double w = 5.0;
        path.moveTo(x - w / 2, -6 * dir);
        path.lineTo(x - w / 2, 6.5 * dir);
        path.cubicTo(x - w / 2, 10.5 * dir, x - 0.8, 12.8 * dir, x, 12.8 * dir);
        path.cubicTo(x + 0.8, 12.8 * dir, x + w / 2, 10.5 * dir, x + w / 2, 6.5 * dir);
        path.lineTo(x + w / 2, -6 * dir);
        path.closeSubpath();
        p.setBrush(Metal(QPointF(x - w / 2, 0), QPointF(x + w / 2, 0), 8));
        p.drawPath(path);
    }
    // The journals are drawn after the lobes, so they sit over any lobe they touch.
    for (double x : {-29.0, -10.0, 6.0, 24.0}) {
        p.setBrush(Metal(QPointF(x - 3.5, 0), QPointF(x + 3.5, 0)));
        p.drawRoundedRect(QRectF(x - 3.2, -7.5, 6.4, 15), 2, 2);  // bearing journals
    }
    // Shade 15 makes the gear register the darkest metal on the shaft.
    p.setBrush(Metal(QPointF(30, 0), QPointF(35, 0), 15));
    p.drawRoundedRect(QRectF(30, -5, 4.5, 10), 1.2, 1.2);  // gear register
}

void DrawPiston(QPainter& p) {
    // Piston from the side, rings and wrist pin, with the rod below it.
    QPolygonF rod;
    // The rod is drawn first. Its top edge at y 38 lies inside the piston body (y 6 to 48), which
    // then covers it.
    rod << QPointF(27.5, 38) << QPointF(36.5, 38) << QPointF(39, 62) << QPointF(25, 62);
    p.setPen(Ink(1.3));
    p.setBrush(Metal(QPointF(25, 0), QPointF(39, 0), 10));
    p.drawPolygon(rod);
    const QRectF body(12, 6, 40, 42);
    p.setPen(Ink());
    p.setBrush(Metal(body.topLeft(), body.topRight()));
    p.drawRoundedRect(body, 3, 3);
    p.setPen(Thin(kInk, 1.6));
    // The grooves are inset 0.8 px at both ends, so their flat caps stay inside the body's rounded
    // outline.
    for (double y : {12.5, 17.0, 21.5}) p.drawLine(QPointF(12.8, y), QPointF(51.2, y));
    p.setPen(Ink(1.2));
    QRadialGradient g(QPointF(30.5, 33.5), 7);
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(140, 146, 156));
    p.setBrush(g);
    p.drawEllipse(QPointF(32, 35), 6.5, 6.5);
    p.setBrush(kHole);
    p.drawEllipse(QPointF(32, 35), 3, 3);
}

void DrawRod(QPainter& p) {
    // Connecting rod, small end up, bolted cap at the big end.
    p.translate(32, 33);
    p.rotate(22);
    QPolygonF beam;
    beam << QPointF(-4.2, -17) << QPointF(4.2, -17) << QPointF(8, 4) << QPointF(-8, 4);
    p.setPen(Ink(1.3));
    p.setBrush(Metal(QPointF(-8, 0), QPointF(8, 0)));
    p.drawPolygon(beam);
    // The big-end disc is drawn over the wide foot of the beam.
    p.setBrush(Metal(QPointF(-13, 0), QPointF(13, 0)));
    p.drawEllipse(QPointF(0, 15), 13, 13);
    for (double s : {-1.0, 1.0}) {  // bolt bosses and bolt heads
        p.setBrush(Metal(QPointF(s * 9 - 3, 0), QPointF(s * 9 + 3, 0), 6));
        p.drawRoundedRect(QRectF(s * 10.5 - 3.2, 9, 6.4, 16), 1.5, 1.5);
        p.setBrush(kDark);
        p.drawRect(QRectF(s * 10.5 - 2.6, 25, 5.2, 3));
    }
    p.setPen(Thin(kInk, 1.3));
    p.drawLine(QPointF(-13.8, 15), QPointF(13.8, 15));  // cap parting line
    p.setPen(Ink(1.3));
    p.setBrush(Metal(QPointF(-7.5, 0), QPointF(7.5, 0)));
    p.drawEllipse(QPointF(0, -22), 7.5, 7.5);
    QPolygonF channel;
    channel << QPointF(-1.6, -13.5) << QPointF(1.6, -13.5) << QPointF(3.4, 1.5)
            << QPointF(-3.4, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 126, 138));
    p.drawPolygon(channel);
    // The punches come after every fill at these spots, so nothing drawn later covers the holes.
    // They leave transparent pixels, so the cyan or grey back shows through once OnBack or Greyed
    // composes the layer. Clearing also removes the inner half of the eye outlines, which is why
    // the outlines are drawn again just below.
    Punch(p, Circle(QPointF(0, -22), 3.8));
    Punch(p, Circle(QPointF(0, 15), 8.2));
    p.setPen(Ink(1.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, -22), 3.8, 3.8);
    p.drawEllipse(QPointF(0, 15), 8.2, 8.2);
}

// Four port heights are shared by both sides. The same values place the runner ends and the flange
// openings.
void DrawManifold(QPainter& p) {
    // Intake manifold from above: carburetor pad in the middle, runners to both heads.
    const double ports[] = {12.5, 24.5, 39.5, 51.5};
    std::vector<QPainterPath> runners;
    for (double side : {-1.0, 1.0}) {
        for (double py : ports) {
            QPainterPath path;
            // Each runner starts 6 px either side of the centre, with its height pulled 0.35 of
            // the way toward 32. Port 12.5 starts at y 25.2 and ends at x 10 or 54 at y 12.5. The
            // control points keep both ends horizontal.
            const double sx = 32 + side * 6;
            const double sy = 32 + (py - 32) * 0.35;
            const double px = 32 + side * 22;
            path.moveTo(sx, sy);
            path.cubicTo(sx + side * 8, sy, px - side * 9, py, px, py);
            runners.push_back(path);
        }
    }
    // Three passes: a wide dark stroke, a narrower light one, then a thin highlight 1.2 px higher.
    // 8.2 minus 5.4 leaves a 1.4 px dark outline on each side. Every runner goes through a pass
    // before the next pass starts, so where runners overlap no outline shows between them.
    p.setBrush(Qt::NoBrush);
    QPen outline(kInk, 8.2);
    outline.setCapStyle(Qt::FlatCap);
    p.setPen(outline);
    for (const auto& r : runners) p.drawPath(r);
    QPen fill(QColor(200, 204, 212), 5.4);
    fill.setCapStyle(Qt::FlatCap);
    p.setPen(fill);
    for (const auto& r : runners) p.drawPath(r);
    QPen shine(QColor(246, 247, 250), 1.6);
    shine.setCapStyle(Qt::FlatCap);
    p.setPen(shine);
    for (const auto& r : runners) p.drawPath(r.translated(0, -1.2));
    // The flanges are drawn over the runner ends, with one opening at each port height.
    for (double x : {3.0, 52.0}) {  // head flanges
        const QRectF rail(x, 5, 9, 54);
        p.setPen(Ink());
        p.setBrush(Metal(rail.topLeft(), rail.topRight()));
        p.drawRoundedRect(rail, 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(kHole);
        for (double py : ports) p.drawRoundedRect(QRectF(x + 2.2, py - 4, 4.6, 8), 1.2, 1.2);
    }
    // The pad covers the runners' inner ends; its four holes form a 2 x 2 grid.
    const QRectF pad(21, 21, 22, 22);
    p.setPen(Ink());
    p.setBrush(Cast(pad.topLeft(), pad.bottomRight()));
    p.drawRoundedRect(pad, 2.5, 2.5);
    p.setPen(Ink(1.0));
    p.setBrush(kHole);
    for (double cx : {27.0, 37.0})
        for (double cy : {27.0, 37.0}) p.drawEllipse(QPointF(cx, cy), 3.3, 3.3);
}

void DrawDieGrinder(QPainter& p) {
    // A die grinder reaching into an intake port.
    const QRectF block(2, 26, 38, 35);
    p.setPen(Ink());
    p.setBrush(Cast(block.topLeft(), block.bottomRight()));
    p.drawRoundedRect(block, 4, 4);
    // The gradient runs dark at the centre to light at the rim, so the opening reads as a deep
    // port.
    QRadialGradient port(QPointF(19, 45), 13);
    port.setColorAt(0, QColor(10, 10, 14));
    port.setColorAt(0.75, QColor(60, 62, 72));
    port.setColorAt(1, QColor(120, 124, 134));
    p.setBrush(port);
    p.drawRoundedRect(QRectF(7, 34, 25, 21), 8, 8);

    // Sparks from the burr.
    p.setPen(Thin(QColor(255, 140, 0), 1.5));
    // The sparks are drawn before the tool, so the burr covers their inner ends.
    const double sparks[][4] = {{14, 48, 8, 52}, {13, 45, 6, 44}, {16, 51, 13, 57}};
    for (const auto& s : sparks) p.drawLine(QPointF(s[0], s[1]), QPointF(s[2], s[3]));

    // The rotation applies only to the tool; restore() returns to the block's coordinates.
    p.save();
    p.translate(18, 47);
    // After the -45 degree turn, +x points up and to the right, so the burr sits at the origin in
    // the port and the handle extends outward.
    p.rotate(-45);  // tool axis runs from the burr up to the right
    p.setPen(Ink(1.1));
    p.setBrush(BrassShade(QPointF(0, -3.5), QPointF(0, 3.5)));
    p.drawEllipse(QRectF(-3, -3.4, 9, 6.8));  // carbide burr
    p.setPen(Thin(QColor(110, 80, 20), 0.8));
    for (double x : {-0.5, 1.5, 3.5}) p.drawLine(QPointF(x, -2.8), QPointF(x + 1.4, 2.8));
    p.setPen(Ink(1.0));
    p.setBrush(Metal(QPointF(0, -1.4), QPointF(0, 1.4)));
    p.drawRect(QRectF(6, -1.2, 9, 2.4));  // shank
    QPolygonF nose;
    nose << QPointF(14, -2.6) << QPointF(21, -5) << QPointF(21, 5) << QPointF(14, 2.6);
    p.setPen(Ink(1.2));
    p.setBrush(Metal(QPointF(0, -5), QPointF(0, 5)));
    p.drawPolygon(nose);
    QLinearGradient grip(QPointF(0, -6.5), QPointF(0, 6.5));
    grip.setColorAt(0, QColor(60, 64, 76));
    grip.setColorAt(0.35, QColor(125, 130, 145));
    grip.setColorAt(1, QColor(28, 30, 38));
    p.setBrush(grip);
    p.drawRoundedRect(QRectF(21, -6.3, 25, 12.6), 3, 3);
    p.setPen(Thin(QColor(20, 22, 28), 1.0));
    // Ribs fall at 26, 29.5, 33, 36.5, 40 and 43.5. The collar drawn next (x 38 to 42) covers the
    // rib at 40.
    for (double x = 26; x < 44; x += 3.5) p.drawLine(QPointF(x, -5.3), QPointF(x, 5.3));
    p.setPen(Ink(1.2));
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(38, -7.2, 4, 14.4), 1, 1);  // throttle collar
    p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 0), QPointF(52, 0));  // air hose
    p.restore();
}

void DrawCaliper(QPainter& p) {
    // Vernier caliper measuring a round part.
    p.setPen(Ink(1.2));
    p.setBrush(BrassShade(QPointF(14, 0), QPointF(34, 0)));
    // The part is drawn first, so both jaws overlap its left and right edges.
    p.drawRoundedRect(QRectF(13.5, 27, 20.5, 19), 3, 3);  // the part between the jaws
    p.setPen(Thin(QColor(140, 100, 20), 1.0));
    p.drawLine(QPointF(14, 31), QPointF(33.5, 31));

    QPolygonF fixedJaw;
    fixedJaw << QPointF(2, 12) << QPointF(13.5, 12) << QPointF(13.5, 52) << QPointF(8, 59)
             << QPointF(2, 48);
    QPolygonF fixedUpper;
    fixedUpper << QPointF(7, 12) << QPointF(13.5, 12) << QPointF(13.5, 3) << QPointF(10.5, 3);
    p.setPen(Ink(1.3));
    p.setBrush(Metal(QPointF(2, 0), QPointF(14, 0)));
    p.drawPolygon(fixedUpper);
    p.drawPolygon(fixedJaw);

    const QRectF beam(2, 12, 60, 8);
    p.setBrush(Metal(beam.topLeft(), beam.bottomLeft()));
    p.drawRect(beam);
    p.setPen(Thin(kInk, 0.9));
    // Fifteen ticks 3 px apart run from x 16 to 58. Every fifth (x 16, 31 and 46) is drawn longer,
    // down to y 17.5 instead of 15.5.
    for (int i = 0; i < 15; ++i) {
        const double x = 16 + 3 * i;
        p.drawLine(QPointF(x, 12.5), QPointF(x, i % 5 == 0 ? 17.5 : 15.5));
    }

    QPolygonF slideJaw;
    slideJaw << QPointF(34, 20) << QPointF(45, 20) << QPointF(45, 46) << QPointF(39.5, 59)
             << QPointF(34, 52);
    QPolygonF slideUpper;
    slideUpper << QPointF(34, 12) << QPointF(40, 12) << QPointF(37, 3) << QPointF(34, 3);
    p.setPen(Ink(1.3));
    p.setBrush(Metal(QPointF(34, 0), QPointF(46, 0)));
    p.drawPolygon(slideUpper);
    p.drawPolygon(slideJaw);
    // The slider is drawn after both moving jaws, so it covers their joints with the beam.
    const QRectF slider(33, 9, 19, 14);
    p.setBrush(Metal(slider.topLeft(), slider.bottomLeft(), 10));
    p.drawRoundedRect(slider, 2, 2);
    p.setBrush(QColor(235, 238, 242));
    p.drawRect(QRectF(36, 12, 13, 5));  // vernier window
    p.setPen(Thin(kInk, 0.8));
    // The vernier ticks are 2.5 px apart against the beam's 3.
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(37.5 + 2.5 * i, 12), QPointF(37.5 + 2.5 * i, 15));
    p.setPen(Ink(1.0));
    p.setBrush(kDark);
    p.drawEllipse(QPointF(49, 26), 2.6, 2.6);  // thumb roller
}

void DrawTiming(QPainter& p) {
    // Valve-timing circle: intake (blue) and exhaust (red) periods around the crank turn,
    // crank degrees clockwise from top dead centre.
    const QPointF c(32, 34);
    p.setPen(Ink(1.6));
    p.setBrush(QColor(252, 252, 252));
    p.drawEllipse(c, 27, 27);
    // drawArc takes sixteenths of a degree, counter-clockwise from three o'clock. The expression
    // 90 - from makes 0 the top, and the negative span runs clockwise. For example, the intake arc
    // starts at 112 degrees (1792) with a span of -264 degrees (-4224).
    auto arc = [&](double r, double from, double to, const QColor& col) {
        QPen pen(col, 4.6);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        p.drawArc(box, static_cast<int>((90 - from) * 16), static_cast<int>(-(to - from) * 16));
    };
    // The exhaust arc lies inside the intake arc (radius 11.5 against 17.5). Past 360 degrees it
    // wraps back over the top, overlapping the intake arc's start.
    arc(17.5, -22, 242, kBlue);   // intake: opens before TDC, closes after BDC
    arc(11.5, 118, 382, kRed);    // exhaust: opens before BDC, closes after TDC
    // There are 36 ticks, one every 10 degrees. u = (sin a, -cos a) points to 0 at the top and 90
    // at the right, because y grows downward. Multiples of 90 start further in (20.5 instead of
    // 23.5) and are drawn thicker.
    for (int deg = 0; deg < 360; deg += 10) {
        const double a = deg * kPi / 180;
        const QPointF u(std::sin(a), -std::cos(a));
        const double inner = deg % 90 == 0 ? 20.5 : 23.5;
        p.setPen(Thin(kInk, deg % 90 == 0 ? 1.6 : 0.9));
        p.drawLine(c + u * inner, c + u * 26.5);
    }
    p.setPen(Ink(1.0));
    p.setBrush(kDark);
    p.drawEllipse(c, 3.2, 3.2);
    QPolygonF pointer;
    pointer << QPointF(32, 9) << QPointF(27.5, 1) << QPointF(36.5, 1);
    p.setPen(Ink(1.0));
    p.setBrush(QColor(255, 210, 0));
    p.drawPolygon(pointer);  // TDC mark
}

void DrawAnalysis(QPainter& p) {
    // Dyno graph: horsepower (red) climbing, torque (blue) arching over the rpm range.
    const QRectF panel(4, 4, 56, 56);
    p.setPen(Ink(1.4));
    p.setBrush(QColor(252, 252, 252));
    p.drawRoundedRect(panel, 2.5, 2.5);
    p.setPen(Thin(QColor(185, 192, 205), 0.8));
    // Four grid lines each way divide the plot into a 5 x 5 grid.
    for (int i = 1; i < 5; ++i) {
        p.drawLine(QPointF(10 + 9.6 * i, 9), QPointF(10 + 9.6 * i, 53));
        p.drawLine(QPointF(10, 53 - 8.8 * i), QPointF(57, 53 - 8.8 * i));
    }
    p.setPen(Thin(kInk, 1.6));
    p.drawLine(QPointF(10, 8), QPointF(10, 53));
    p.drawLine(QPointF(10, 53), QPointF(58, 53));
    QPainterPath hp, tq;
    // There are 41 samples with t from 0 to 1. Torque peaks at 1.0 where 0.12 + 0.78t = 0.5, which
    // is t near 0.49. Power is torque times a rising factor times 1.12. At t = 0, torque is about
    // 0.79 and power about 0.13. At t = 1, torque is about 0.77 and power about 0.86, which plots
    // at y 51 - 40 * 0.86 = 16.7.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const double torque = 0.66 + 0.34 * std::sin(kPi * (0.12 + 0.78 * t));
        const double power = torque * (0.15 + 0.85 * t) * 1.12;
        const QPointF a(11 + 45 * t, 51 - 34 * torque);
        const QPointF b(11 + 45 * t, 51 - 40 * power);
        if (i == 0) {
            tq.moveTo(a);
            hp.moveTo(b);
        } else {
            tq.lineTo(a);
            hp.lineTo(b);
        }
    }
    p.setBrush(Qt::NoBrush);
    QPen blue(kBlue, 2.8);
    blue.setCapStyle(Qt::RoundCap);
    p.setPen(blue);
    p.drawPath(tq);
    QPen red(kRed, 2.8);
    red.setCapStyle(Qt::RoundCap);
    p.setPen(red);
    p.drawPath(hp);
}

// Family buttons ----------------------------------------------------------

// A plain V8 seen from the front, in light tones for a coloured plate.
void DrawVee(QPainter& p, const QColor& plate) {
    // Outlines take a dark tone of the plate colour, so each family's engine matches its plate.
    const QColor line = plate.darker(190);
    const QColor light(245, 245, 245);
    const QColor mid(208, 210, 214);
    p.save();
    // The two banks are the same rectangle and valve cover, turned 45 degrees either way about the
    // box centre. Each turn has its own save/restore, so the second does not add to the first.
    for (double s : {-1.0, 1.0}) {
        p.save();
        p.translate(32, 32);
        p.rotate(s * 45);
        p.setPen(QPen(line, 1.1));
        p.setBrush(mid);
        p.drawRect(QRectF(-5.5, -21, 11, 15));
        p.setBrush(light);
        p.drawRoundedRect(QRectF(-7, -25, 14, 5.5), 2, 2);  // valve cover
        p.restore();
    }
    p.setPen(QPen(line, 1.1));
    p.setBrush(mid);
    QPolygonF intake;
    intake << QPointF(26, 25) << QPointF(38, 25) << QPointF(35, 14) << QPointF(29, 14);
    p.drawPolygon(intake);
    p.setBrush(light);
    p.drawEllipse(QPointF(32, 11.5), 10, 3.6);  // air cleaner
    p.setBrush(mid);
    p.drawRect(QRectF(25, 26, 14, 7));          // block
    p.setBrush(light);
    p.drawEllipse(QPointF(32, 33.5), 4.4, 4.4);  // crank pulley
    p.setBrush(line);
    p.drawEllipse(QPointF(32, 33.5), 1.3, 1.3);
    p.restore();
}

QImage FamilyButton(const QString& name, const QColor& plate) {
    // RGB32 filled with the unlit grey, so the corners outside the rounded plate match the grey
    // buttons.
    QImage img(kButton, kButton, QImage::Format_RGB32);
    img.fill(kUnlitBack);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF badge(2.5, 2.5, 59, 59);
    QLinearGradient g(badge.topLeft(), badge.bottomLeft());
    g.setColorAt(0, plate.lighter(135));
    g.setColorAt(1, plate.darker(125));
    p.setPen(QPen(plate.darker(220), 1.4));
    p.setBrush(g);
    p.drawRoundedRect(badge, 8, 8);
    p.save();
    // A point (x, y) lands at (32 + 0.92(x - 32), 1.5 + 0.92y). This shrinks the engine about the
    // vertical centre line and leaves room for the name below.
    p.translate(32, 1.5);
    p.scale(0.92, 0.92);
    p.translate(-32, 0);
    DrawVee(p, plate);
    p.restore();

    // The name, as large as fits the plate.
    double px = 18;
    // The font starts at 18 px bold and drops 1 px at a time while the name is wider than 54 px,
    // stopping at 8 px.
    QFont font = Font(px, true);
    while (QFontMetricsF(font).horizontalAdvance(name) > 54 && px > 8) font = Font(--px, true);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(name);
    const QPointF base(32 - w / 2, 56);
    p.setPen(plate.darker(260));
    // The shadow goes 0.8 px down and right, under the white text drawn next.
    p.drawText(base + QPointF(0.8, 0.8), name);
    p.setPen(Qt::white);
    p.drawText(base, name);
    return img;
}

// Lit and unlit looks ----------------------------------------------------

using Pictogram = std::function<void(QPainter&)>;

QImage Layer(const Pictogram& draw) {
    // The pictogram is drawn once on a transparent layer, so the same drawing can be composed onto
    // both backs and Punch can clear holes in it.
    QImage img(kButton, kButton, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return img;
}

QImage OnBack(const QImage& layer, const QColor& back) {
    // The default source-over blending lays the layer on the solid back. The RGB32 result has no
    // alpha, so transparent pixels become the back colour.
    QImage out(layer.size(), QImage::Format_RGB32);
    out.fill(back);
    QPainter p(&out);
    p.drawImage(0, 0, layer);
    return out;
}

// The unlit look: the same drawing without colour and with its contrast pulled
// toward the grey of the unlit button, so it reads as switched off.
QImage Greyed(const QImage& layer) {
    // Converting to non-premultiplied ARGB32 keeps qRed, qGreen and qBlue as true colours rather
    // than values scaled by alpha.
    QImage g = layer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < g.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(g.scanLine(y));
        for (int x = 0; x < g.width(); ++x) {
            const QRgb c = row[x];
            // The luma weights are 0.299, 0.587 and 0.114. v moves the grey 52% of the way toward
            // 192: black gives 100, white gives 222 and 192 stays put. Alpha is kept, so edges
            // still blend onto the grey back.
            const double lum = 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
            const int v = static_cast<int>(std::lround(192 + (lum - 192) * 0.48));
            row[x] = qRgba(v, v, v, qAlpha(c));
        }
    }
    return OnBack(g, kUnlitBack);
}

// Note-frame pictures (180 x 260) --------------------------------------------

constexpr int kNoteW = 180;
constexpr int kNoteH = 260;

// The border is drawn at w - 1 and h - 1, so without antialiasing the 1 px outline lands on the
// last column and row rather than just outside the image.
QImage Card(int w, int h, const QColor& back, bool border) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    if (border) {
        QPainter p(&img);
        p.setPen(QColor(150, 155, 165));
        p.drawRect(0, 0, w - 1, h - 1);
    }
    return img;
}

// Bold 14 px text, centred across `width` with its middle at height y.
void Title(QPainter& p, const QString& text, double y, double width) {
    Label(p, QPointF(width / 2, y), text, Font(14, true), kInk);
}

QImage NoteHelp() {
    QImage img = Card(kNoteW, kNoteH, kCard, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(90, 104);
    p.setPen(Qt::NoPen);
    // A translucent disc offset (4, 5) goes under the blue disc as its shadow.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(c + QPointF(4, 5), 62, 62);
    QRadialGradient g(c + QPointF(-22, -26), 96);
    g.setColorAt(0, QColor(110, 170, 255));
    g.setColorAt(1, QColor(20, 70, 185));
    p.setPen(QPen(QColor(15, 45, 130), 2.5));
    p.setBrush(g);
    p.drawEllipse(c, 62, 62);
    p.setPen(Qt::NoPen);
    // The white dot, stem and foot form the letter on the disc.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(90, 70), 10.5, 10.5);
    p.drawRoundedRect(QRectF(80.5, 89, 19, 50), 5, 5);
    p.drawRoundedRect(QRectF(72, 131, 36, 9), 3, 3);
    p.setBrush(QColor(200, 205, 215));
    // Three grey bars below stand for lines of text; the last is shorter (70 against 110).
    for (int i = 0; i < 3; ++i) {
        const double w = i == 2 ? 70 : 110;
        p.drawRoundedRect(QRectF(35, 196 + 16 * i, w, 7), 3.5, 3.5);
    }
    return img;
}

// Piston as drawn on the Note pictures: side view, three ring grooves, wrist pin.
void BigPiston(QPainter& p, const QRectF& body, QPointF pin, double pinR) {
    // The grooves start 11 px below the crown and are 9 px apart. The boss ring is 1.45 times the
    // pin radius and the bore is half of it.
    p.setPen(QPen(kInk, 2));
    p.setBrush(Metal(body.topLeft(), body.topRight()));
    p.drawRoundedRect(body, 5, 5);
    p.setPen(Thin(kInk, 2.6));
    for (int i = 0; i < 3; ++i) {
        const double y = body.top() + 11 + 9 * i;
        p.drawLine(QPointF(body.left() + 1, y), QPointF(body.right() - 1, y));
    }
    p.setPen(QPen(QColor(100, 106, 118), 1.4));
    p.setBrush(QColor(215, 218, 224));
    p.drawEllipse(pin, pinR * 1.45, pinR * 1.45);  // pin boss
    QRadialGradient g(pin - QPointF(pinR * 0.3, pinR * 0.3), pinR * 1.2);
    g.setColorAt(0, QColor(252, 252, 254));
    g.setColorAt(1, QColor(140, 146, 156));
    p.setPen(QPen(kInk, 1.8));
    p.setBrush(g);
    p.drawEllipse(pin, pinR, pinR);
    p.setBrush(QColor(70, 74, 84));
    p.drawEllipse(pin, pinR * 0.5, pinR * 0.5);
}

QImage NoteCompressionHeight() {
    QImage img = Card(kNoteW, kNoteH, kCard, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Title(p, QStringLiteral("Compression Height"), 20, kNoteW);

    // The rod is drawn before the piston. Its top at y 140 is hidden under the body (y 58 to 200),
    // so only the part below the skirt shows.
    const QPointF pin(66, 132);
    QPolygonF rod;
    rod << QPointF(56, 140) << QPointF(76, 140) << QPointF(82, 226) << QPointF(50, 226);
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(Metal(QPointF(50, 0), QPointF(82, 0), 15));
    p.drawPolygon(rod);
    BigPiston(p, QRectF(20, 58, 92, 142), pin, 15);

    CentreLine(p, QPointF(66, 46), QPointF(66, 238));
    CentreLine(p, QPointF(8, pin.y()), QPointF(170, pin.y()));
    ExtensionLine(p, QPointF(116, 58), QPointF(170, 58));
    // The dimension runs from the crown at y 58 to the pin centre at y 132, which is the height
    // the label names.
    Dimension(p, QPointF(150, 58), QPointF(150, pin.y()), kRed, 1.8, 10);
    Label(p, QPointF(164, 95), QStringLiteral("CH"), Font(13, true), kRed, true);
    Label(p, QPointF(90, 245), QStringLiteral("pin center to piston top"), Font(10.5), kInk);
    return img;
}

// Short block in section: block with the bore, crank, rod and a piston.
struct ShortBlock {
    double centreX;
    double deck;        // block deck surface
    double crank;       // crankshaft centre
    double throw_;      // half the stroke
    double pistonTop;   // piston crown at top dead centre
    double boreHalf;    // half the bore width
    double blockLeft;
    double blockRight;
    double bottom;
};

void DrawShortBlock(QPainter& p, const ShortBlock& s, const QColor& backColour) {
    const double cx = s.centreX;
    QPainterPath block;
    // The cavity is the bore, starting 1 px above the deck so no sliver of block is left on top,
    // plus a crankcase circle of radius throw + 22. With throw 32, that circle has radius 54.
    // Subtracting them leaves the section's walls.
    block.addRect(QRectF(s.blockLeft, s.deck, s.blockRight - s.blockLeft, s.bottom - s.deck));
    QPainterPath cavity;
    cavity.addRect(QRectF(cx - s.boreHalf, s.deck - 1, 2 * s.boreHalf, s.crank - s.deck));
    cavity.addEllipse(QPointF(cx, s.crank), s.throw_ + 22, s.throw_ + 22);
    const QPainterPath solid = block.subtracted(cavity);
    QLinearGradient iron(QPointF(s.blockLeft, 0), QPointF(s.blockRight, 0));
    iron.setColorAt(0, QColor(150, 154, 164));
    iron.setColorAt(0.5, QColor(196, 199, 206));
    iron.setColorAt(1, QColor(140, 144, 154));
    p.setPen(QPen(kInk, 2));
    p.setBrush(iron);
    p.drawPath(solid);
    // Hatching marks the cut faces of the block.
    p.save();
    p.setClipPath(solid);
    p.setPen(QPen(QColor(110, 114, 126), 1));
    for (double d = -300; d < 300; d += 9)
        p.drawLine(QPointF(s.blockLeft + d, s.bottom), QPointF(s.blockLeft + d + 300, s.bottom - 300));
    p.restore();
    // The outline is drawn again after the hatching, so the hatch lines do not break the edges.
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(solid);
    (void)backColour;

    // Crank: counterweight opposite the pin, the throw, the main journal.
    const QPointF main(cx, s.crank);
    const QPointF crankPin(cx, s.crank - s.throw_);
    QPainterPath weight;
    // Qt angles run counter-clockwise from three o'clock, so the 200 to 340 degree sweep hangs
    // below the main centre. It is opposite the crank pin, which sits throw above it, and has
    // radius throw + 12.
    weight.moveTo(main);
    weight.arcTo(QRectF(cx - s.throw_ - 12, s.crank - s.throw_ - 12, 2 * (s.throw_ + 12),
                        2 * (s.throw_ + 12)),
                 200, 140);
    weight.closeSubpath();
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(92, 97, 108));
    p.drawPath(weight);
    QPainterPath web;
    // The web runs from 13 px above the pin to 13 px below the main centre (height throw + 26),
    // covering both.
    web.addRoundedRect(QRectF(cx - 13, crankPin.y() - 13, 26, s.throw_ + 26), 12, 12);
    p.drawPath(web);

    // Rod from the crank pin to the wrist pin.
    const double pinY = s.pistonTop + 36;
    QPolygonF beam;
    beam << QPointF(cx - 6, pinY) << QPointF(cx + 6, pinY) << QPointF(cx + 10, crankPin.y())
         << QPointF(cx - 10, crankPin.y());
    p.setBrush(Metal(QPointF(cx - 10, 0), QPointF(cx + 10, 0)));
    p.drawPolygon(beam);
    p.drawEllipse(crankPin, 15, 15);
    p.setBrush(QColor(70, 74, 84));
    p.drawEllipse(crankPin, 8, 8);

    // The piston is 2 px narrower than the bore on each side, so a gap to the walls shows.
    BigPiston(p, QRectF(cx - s.boreHalf + 2, s.pistonTop, 2 * s.boreHalf - 4, 60),
              QPointF(cx, pinY), 9);

    // The main journal is drawn last, on top of the web and the counterweight.
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(Metal(QPointF(cx - 12, 0), QPointF(cx + 12, 0)));
    p.drawEllipse(main, 11, 11);
}

QImage NoteDeckHeight() {
    QImage img = Card(kNoteW, kNoteH, kCard, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Title(p, QStringLiteral("Deck Height"), 20, kNoteW);

    // The fields in order are centreX 76, deck 54, crank 208, throw 32, pistonTop 57, boreHalf 32,
    // blockLeft 10, blockRight 142 and bottom 259. The deck is 154 px above the crank centre, and
    // the crown sits 3 px below the deck.
    ShortBlock s{76, 54, 208, 32, 57, 32, 10, 142, 259};
    DrawShortBlock(p, s, kCard);
    CentreLine(p, QPointF(4, s.crank), QPointF(176, s.crank));
    CentreLine(p, QPointF(s.centreX, 40), QPointF(s.centreX, 255));
    ExtensionLine(p, QPointF(142, s.deck), QPointF(176, s.deck));
    // The dimension spans the deck at y 54 to the crank centre at y 208. The extension line
    // carries the deck out to it.
    Dimension(p, QPointF(156, s.deck), QPointF(156, s.crank), kRed, 1.8, 10);
    Label(p, QPointF(169, (s.deck + s.crank) / 2), QStringLiteral("crank center to deck"),
          Font(10.5, true), kRed, true);
    return img;
}

QImage NoteRodLength() {
    QImage img = Card(kNoteW, kNoteH, kCard, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Title(p, QStringLiteral("Rod Length"), 20, kNoteW);

    // The small end is at y 74 and the big end at y 196, so the dimension below spans 122 px.
    const double cx = 68;
    const QPointF small(cx, 74);
    const QPointF big(cx, 196);
    QPolygonF beam;
    beam << QPointF(cx - 10, 86) << QPointF(cx + 10, 86) << QPointF(cx + 19, 172)
         << QPointF(cx - 19, 172);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Metal(QPointF(cx - 19, 0), QPointF(cx + 19, 0)));
    p.drawPolygon(beam);
    p.drawEllipse(big, 36, 36);
    // Bolt bosses sit 29 px either side of the centre, with the heads below them at y 226.
    for (double s : {-1.0, 1.0}) {
        p.setBrush(Metal(QPointF(cx + s * 30 - 7, 0), QPointF(cx + s * 30 + 7, 0), 6));
        p.drawRoundedRect(QRectF(cx + s * 29 - 7, 184, 14, 42), 3, 3);
        p.setBrush(kDark);
        p.drawRect(QRectF(cx + s * 29 - 6, 226, 12, 7));
    }
    p.setPen(Thin(kInk, 2));
    // Cap parting line through the big-end centre.
    p.drawLine(QPointF(cx - 37, 196), QPointF(cx + 37, 196));
    p.setPen(QPen(kInk, 2));
    p.setBrush(Metal(QPointF(cx - 20, 0), QPointF(cx + 20, 0)));
    p.drawEllipse(small, 20, 20);
    QPolygonF channel;
    channel << QPointF(cx - 4, 96) << QPointF(cx + 4, 96) << QPointF(cx + 9, 164)
            << QPointF(cx - 9, 164);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(125, 131, 143));
    p.drawPolygon(channel);
    p.setPen(QPen(kInk, 2));
    // The eyes are filled with the card colour after the beam and channel, so the holes cover
    // whatever lies under them.
    p.setBrush(kCard);
    p.drawEllipse(small, 11, 11);
    p.drawEllipse(big, 24, 24);

    CentreLine(p, QPointF(cx - 30, small.y()), QPointF(172, small.y()));
    CentreLine(p, QPointF(cx - 48, big.y()), QPointF(172, big.y()));
    CentreLine(p, QPointF(cx, 44), QPointF(cx, 246));
    Dimension(p, QPointF(150, small.y()), QPointF(150, big.y()), kRed, 1.8, 10);
    Label(p, QPointF(164, (small.y() + big.y()) / 2), QStringLiteral("center to center"),
          Font(10.5, true), kRed, true);
    return img;
}

// Deck-height warning illustration (206 x 225: the window's picture box) --------------

QImage DeckWarning() {
    const int w = 206;
    const int h = 225;
    QImage img = Card(w, h, kWarnBack, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The crown at y 54 stands 30 px above the deck at y 84, which is what the red overlay shows.
    // The block's bottom at 226 falls just below the 225 px picture, so no bottom outline shows.
    ShortBlock s{100, 84, 196, 28, 54, 32, 36, 164, 226};
    DrawShortBlock(p, s, kWarnBack);

    // The part of the piston standing above the deck.
    p.save();
    // The clip stops at the deck line, so the translucent red covers only the part of the piston
    // body above the block.
    p.setClipRect(QRectF(0, 0, w, s.deck));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 20, 20, 120));
    p.drawRoundedRect(QRectF(s.centreX - s.boreHalf + 2, s.pistonTop, 2 * s.boreHalf - 4, 60), 5, 5);
    p.restore();
    QPen deckLine(kRed, 2, Qt::DashLine);
    p.setPen(deckLine);
    p.drawLine(QPointF(14, s.deck), QPointF(192, s.deck));

    // Left: crank centre to deck.  Right: half stroke + rod + compression height.
    CentreLine(p, QPointF(10, s.crank), QPointF(200, s.crank));
    Dimension(p, QPointF(22, s.crank), QPointF(22, s.deck), kInk, 1.6, 9);
    Label(p, QPointF(10, (s.crank + s.deck) / 2), QStringLiteral("deck height"), Font(10, true),
          kInk, true);
    ExtensionLine(p, QPointF(s.centreX + s.boreHalf, s.pistonTop), QPointF(190, s.pistonTop));
    Dimension(p, QPointF(180, s.crank), QPointF(180, s.pistonTop), kRed, 1.8, 9);
    Label(p, QPointF(194, (s.crank + s.pistonTop) / 2), QStringLiteral("stroke/2 + rod + CH"),
          Font(10, true), kRed, true);

    // Warning sign.
    QPolygonF sign;
    // The sign sits in the top-left corner, clear of the block, which starts at x 36 and y 84.
    sign << QPointF(26, 6) << QPointF(48, 44) << QPointF(4, 44);
    p.setPen(QPen(QColor(120, 0, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kRed);
    p.drawPolygon(sign);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(23.5, 17, 5, 16), 2, 2);
    p.drawEllipse(QPointF(26, 38.3), 2.8, 2.8);
    return img;
}

// Window icon (64 x 64, transparent corners) ---------------------------------

QImage WindowIcon() {
    // Premultiplied ARGB filled transparent, so the area outside the rounded square stays
    // see-through. Save writes this picture as PNG, which keeps the alpha.
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(QPointF(0, 0), QPointF(0, 64));
    g.setColorAt(0, QColor(40, 78, 140));
    g.setColorAt(1, QColor(14, 30, 66));
    p.setPen(QPen(QColor(8, 18, 40), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 61, 61), 12, 12);

    // Power curve behind the piston.
    QPainterPath curve;
    // y = 54 - 44 sin(pi/2 * t^0.8)(0.9 + 0.1t) runs from 54 at t = 0 up to 10 at t = 1, rising
    // fast at first and then flattening.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const QPointF pt(6 + 52 * t, 54 - 44 * std::sin(kPi * 0.5 * std::pow(t, 0.8)) * (0.9 + 0.1 * t));
        if (i == 0) curve.moveTo(pt); else curve.lineTo(pt);
    }
    QPen red(QColor(255, 70, 50), 4);
    red.setCapStyle(Qt::RoundCap);
    p.setPen(red);
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);

    p.save();
    // DrawPiston's 64 px box is shrunk to 0.62 about its centre, and the centre is moved to (32,
    // 34). save/restore undoes this, because DrawPiston changes no transform of its own.
    p.translate(32, 34);
    p.scale(0.62, 0.62);
    p.translate(-32, -32);
    DrawPiston(p);
    p.restore();
    return img;
}

// Output -------------------------------------------------------------------

bool Save(const QImage& img, const QString& dir, const QString& name, const char* format) {
    // BMP pictures are converted to RGB888, a format with no alpha channel, before writing. PNG
    // pictures are saved as they are. Each path written is printed to standard output, and a
    // failure returns false instead of stopping the run.
    const QString path = QDir(dir).filePath(name);
    const QImage out = std::string_view(format) == "BMP" ? img.convertToFormat(QImage::Format_RGB888)
                                                         : img;
    if (!out.save(path, format)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The application is built before the argument check. QGuiApplication takes argc by reference
    // and removes the Qt options it recognises, so argc counts only the program's own arguments.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepics <output folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // mkpath also returns true when the folder already exists.
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "could not create %s\n", argv[1]);
        return 1;
    }

    // Using &= lets every picture be attempted even after one fails. The exit status is 1 if any
    // write failed.
    bool ok = true;
    ok &= Save(FamilyButton(QStringLiteral("Chevy"), QColor(168, 28, 38)), dir, "bowtie.bmp", "BMP");
    ok &= Save(FamilyButton(QStringLiteral("Ford"), QColor(26, 112, 62)), dir, "ford.bmp", "BMP");
    ok &= Save(FamilyButton(QStringLiteral("Mopar"), QColor(104, 52, 146)), dir, "mopar.bmp", "BMP");

    // Pairs the file names of a tool's unlit and lit buttons with the pictogram both are made
    // from.
    struct Tool {
        const char* unlit;
        const char* lit;
        Pictogram draw;
    };
    const Tool tools[] = {
        {"disdie.bmp", "die.bmp", DrawDieGrinder},
        {"discal.bmp", "cal.bmp", DrawCaliper},
        {"discarb.bmp", "carb.bmp", DrawCarb},
        {"dishead.bmp", "head.bmp", DrawHead},
        {"discam.bmp", "cam.bmp", DrawCam},
        {"dispist.bmp", "piston.bmp", DrawPiston},
        {"disrod.bmp", "rod.bmp", DrawRod},
        {"disman.bmp", "man.bmp", DrawManifold},
        {"distime.bmp", "timing1.bmp", DrawTiming},
        {"disanal.bmp", "analysis.bmp", DrawAnalysis},
    };
    // Each layer is drawn once and reused for both looks, so a tool's lit and unlit buttons show
    // the identical drawing.
    for (const Tool& t : tools) {
        const QImage layer = Layer(t.draw);
        ok &= Save(OnBack(layer, kLitBack), dir, t.lit, "BMP");
        ok &= Save(Greyed(layer), dir, t.unlit, "BMP");
    }

    ok &= Save(NoteHelp(), dir, "help.bmp", "BMP");
    ok &= Save(NoteCompressionHeight(), dir, "helpch.bmp", "BMP");
    ok &= Save(NoteDeckHeight(), dir, "help3.bmp", "BMP");
    ok &= Save(NoteRodLength(), dir, "helprod.bmp", "BMP");
    ok &= Save(DeckWarning(), dir, "deckwarn.bmp", "BMP");
    ok &= Save(WindowIcon(), dir, "plemvar.png", "PNG");
    return ok ? 0 : 1;
}
