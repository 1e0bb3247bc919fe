// The printer and the common dialogs.
//
// The printer records a job's operations (user scale, print position, lines
// of text, coloured lines) and hands the whole page to a backend at the end
// of the document: the real backend replays it on the session's QPrinter, a
// test backend keeps it. Discarding a job prints nothing.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/color.h"

class QPrinter;

namespace ui {

struct PrinterError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PrinterOp {
  enum class Kind { Text, Line } kind = Kind::Text;
  double x = 0, y = 0;        // Text: top left of the text; Line: first point
  double x2 = 0, y2 = 0;      // Line: second point
  std::string text;           // Text
  // Text: where a file's path begins in it, to its end (npos: none). A path
  // wider than the page is shortened in the middle of its folders, the
  // file's name kept whole.
  std::size_t pathFrom = std::string::npos;
  Rgb color = kBlack;         // Line
};

struct PrintDocument {
  double scaleWidth = 0, scaleHeight = 0;  // user units across the printable area
  std::vector<PrinterOp> ops;
  // The texts of the Text operations, in order.
  std::vector<std::string> texts() const;
};

class PrinterBackend {
 public:
  virtual ~PrinterBackend() = default;
  // Sees each operation as it is recorded; may throw PrinterError.
  virtual void check(const PrinterOp&) {}
  // Prints the finished page; may throw PrinterError.
  virtual void print(const PrintDocument& doc) = 0;
  // The job begun was discarded.
  virtual void discard() {}
};

// The printable area in twips before any scale is set (8 x 10.5 inches).
inline constexpr double kPageWidthTwips = 11520;
inline constexpr double kPageHeightTwips = 15120;
// One printed line of the printer's font (10 points), in twips: the font's
// own height, so that a column of 28 lines begun at 580/1024 of the page
// (the dyno sheet's table) still ends on the printable area.
inline constexpr double kLineTwips = 230;

class Printer {
 public:
  // The printable area becomes `width` x `height` user units, origin at its
  // top left, y downward.
  void setScale(double width, double height);
  double scaleWidth() const { return doc_.scaleWidth; }
  double scaleHeight() const { return doc_.scaleHeight; }
  double currentX() const { return x_; }
  double currentY() const { return y_; }
  void setCurrentX(double x) { x_ = x; }
  void setCurrentY(double y) { y_ = y; }
  // One height of the printer's font, in user units.
  double lineHeight() const;

  // Prints the items one after the other at the print position and moves
  // the position to the start of the next line. The first operation begins
  // the document. May throw PrinterError.
  void print(const std::vector<std::string>& items);
  void print(const std::string& text) { print(std::vector<std::string>{text}); }
  // Prints `lead` and then a file's path as print() does; the page shows as
  // much of the path's folders as fits on it and always the file's name.
  void printPath(const std::string& lead, const std::string& path);
  void line(double x1, double y1, double x2, double y2);
  void line(double x1, double y1, double x2, double y2, Rgb color);
  // Ends the document: the page is printed. May throw PrinterError.
  void endDoc();
  // Discards the document begun, if any.
  void killDoc();

  bool jobOpen() const { return open_; }
  const PrintDocument& pending() const { return doc_; }

 private:
  void record(PrinterOp op);
  void reset();
  PrintDocument doc_{kPageWidthTwips, kPageHeightTwips, {}};
  double x_ = 0, y_ = 0;
  bool open_ = false;
};

// The program's one printer.
Printer& printer();
// Installs a backend (not owned); nullptr restores the real one.
void setPrinterBackend(PrinterBackend* backend);
// The printer the user chose in the printer dialog, kept for the session;
// the system's default printer is never changed.
QPrinter& sessionPrinter();

// A backend for tests: keeps the printed pages; can fail on a given
// operation (counted from 0 over the job) or at the end of the document.
class RecordingPrinterBackend : public PrinterBackend {
 public:
  std::vector<PrintDocument> documents;
  int failAtOp = -1;
  bool failAtEnd = false;
  void check(const PrinterOp&) override;
  void print(const PrintDocument& doc) override;
  void discard() override { opCount_ = 0; }
  void newJob() { opCount_ = 0; }

 private:
  int opCount_ = 0;
};

// The open, save and printer dialogs of one window. Settings persist between
// uses; each command sets the ones it needs.
class CommonDialog {
 public:
  std::string dialogTitle;
  std::string filter;       // "description|pattern"
  std::string initDir;
  std::string defaultExt;
  std::string fileName;

  // True with `fileName` set to the chosen path; false when cancelled. The
  // open dialog's accept button reads `acceptLabel` when one is given.
  bool showOpen(const std::string& acceptLabel = {});
  bool showSave();
  // True when a printer was chosen; false when cancelled.
  bool showPrinter();
};

}  // namespace ui
