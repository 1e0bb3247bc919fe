/*
 * Records a print job as a list of operations and replays the whole page at the end. The Printer
 * keeps the pending document, the print position and whether a job is open. Each operation passes
 * `backend().check` before it is appended, and `endDoc` hands the finished document to the
 * installed backend or to the Qt one. The Qt backend maps user units to page pixels by the scale
 * ratios and draws text in a fixed 10-point font, shortening paths that would run past the right
 * edge. The common dialogs ask the responder and then call `Form::modalClosed`, whatever the
 * answer.
 */
#include "ui/printer.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/responder.h"

namespace ui {

namespace {

QColor ToQ(Rgb c) { return QColor(c.r, c.g, c.b); }

// The text of `op` as printed in `width` from its place: a path in it that
// would run off the page is shortened.
QString Fitted(const PrinterOp& op, const QFontMetrics& fm, double width) {
  const QString text = QString::fromStdString(op.text);
  // `pathFrom` is npos unless `printPath` set it, so a text without a path, or one whose path
  // would start at or past its end, prints whole.
  if (op.pathFrom >= op.text.size()) return text;
  const QString lead = QString::fromStdString(op.text.substr(0, op.pathFrom));
  return lead + ShortenedPath(QString::fromStdString(op.text.substr(op.pathFrom)),
                              [&](const QString& t) { return fm.horizontalAdvance(lead + t) <= width; });
}

class QtPrinterBackend : public PrinterBackend {
 public:
  void print(const PrintDocument& doc) override {
    QPrinter& qp = sessionPrinter();
    QPainter p;
    if (!p.begin(&qp)) throw PrinterError("the printer could not be started");
    QRectF page = qp.pageLayout().paintRectPixels(qp.resolution());
    // Example: 11520 user units across a paint rectangle 4800 pixels wide gives sx = 0.4167, so a
    // text at x = 5760 starts at 2400 pixels.
    double sx = page.width() / doc.scaleWidth, sy = page.height() / doc.scaleHeight;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    p.setFont(font);
    // drawText places the baseline, so adding the ascent makes `op.y` the top of the text.
    const double ascent = p.fontMetrics().ascent();
    for (const PrinterOp& op : doc.ops) {
      if (op.kind == PrinterOp::Kind::Text) {
        p.setPen(Qt::black);
        // The width left runs from where the text starts to the right edge of the paintable area.
        p.drawText(QPointF(op.x * sx, op.y * sy + ascent), Fitted(op, p.fontMetrics(), page.width() - op.x * sx));
      } else {
        // A pen width of 0 draws a one-pixel line at any printer resolution.
        p.setPen(QPen(ToQ(op.color), 0));
        p.drawLine(QPointF(op.x * sx, op.y * sy), QPointF(op.x2 * sx, op.y2 * sy));
      }
    }
    if (!p.end()) throw PrinterError("the page could not be printed");
  }
};

PrinterBackend* g_backend = nullptr;

PrinterBackend& backend() {
  static QtPrinterBackend real;
  return g_backend ? *g_backend : real;
}

}  // namespace

std::vector<std::string> PrintDocument::texts() const {
  std::vector<std::string> out;
  for (const auto& op : ops)
    if (op.kind == PrinterOp::Kind::Text) out.push_back(op.text);
  return out;
}

void Printer::setScale(double width, double height) {
  doc_.scaleWidth = width;
  doc_.scaleHeight = height;
  x_ = y_ = 0;
}

// Example: with the default scale height of 15120 this is 230 user units; with a scale height of
// 1024 it is 230 * 1024 / 15120 ≈ 15.6.
double Printer::lineHeight() const { return kLineTwips * doc_.scaleHeight / kPageHeightTwips; }

void Printer::record(PrinterOp op) {
  open_ = true;
  // `open_` is set before `check`, so an operation that throws leaves the job open but is not
  // stored.
  backend().check(op);
  doc_.ops.push_back(std::move(op));
}

void Printer::print(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& i : items) text += i;
  PrinterOp op;
  op.kind = PrinterOp::Kind::Text;
  op.x = x_;
  op.y = y_;
  op.text = text;
  record(std::move(op));
  x_ = 0;
  y_ += lineHeight();
}

void Printer::printPath(const std::string& lead, const std::string& path) {
  print(lead + path);
  // Runs only when `print` returned, that is, when its operation was appended, so `back()` is that
  // text.
  doc_.ops.back().pathFrom = lead.size();
}

void Printer::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, kBlack); }

void Printer::line(double x1, double y1, double x2, double y2, Rgb color) {
  PrinterOp op;
  op.kind = PrinterOp::Kind::Line;
  op.x = x1; op.y = y1; op.x2 = x2; op.y2 = y2;
  op.color = color;
  record(std::move(op));
  x_ = x2;
  y_ = y2;
}

void Printer::endDoc() {
  // The document is taken and the printer reset before printing, so a `PrinterError` from the
  // backend still leaves an empty, closed job.
  PrintDocument doc = std::move(doc_);
  reset();
  backend().print(doc);
}

void Printer::killDoc() {
  reset();
  backend().discard();
}

void Printer::reset() {
  doc_ = PrintDocument{kPageWidthTwips, kPageHeightTwips, {}};
  x_ = y_ = 0;
  open_ = false;
}

Printer& printer() {
  static Printer p;
  return p;
}

void setPrinterBackend(PrinterBackend* b) { g_backend = b; }

QPrinter& sessionPrinter() {
  static std::unique_ptr<QPrinter> p;
  if (!p) p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *p;
}

void RecordingPrinterBackend::check(const PrinterOp&) {
  if (failAtOp >= 0 && opCount_ == failAtOp) {
    ++opCount_;
    throw PrinterError("printer failure");
  }
  ++opCount_;
}

void RecordingPrinterBackend::print(const PrintDocument& doc) {
  opCount_ = 0;
  if (failAtEnd) throw PrinterError("printer failure");
  documents.push_back(doc);
}

bool CommonDialog::showOpen(const std::string& acceptLabel) {
  auto r = responder().fileDialog(
      {FileDialogKind::Open, dialogTitle, filter, initDir, defaultExt, fileName, acceptLabel});
  // Called on accept and on cancel alike.
  Form::modalClosed();
  if (!r) return false;
  fileName = *r;
  return true;
}

bool CommonDialog::showSave() {
  auto r = responder().fileDialog({FileDialogKind::Save, dialogTitle, filter, initDir, defaultExt, fileName, {}});
  Form::modalClosed();
  if (!r) return false;
  fileName = *r;
  return true;
}

bool CommonDialog::showPrinter() {
  bool ok = responder().printerDialog();
  Form::modalClosed();
  return ok;
}

}  // namespace ui
