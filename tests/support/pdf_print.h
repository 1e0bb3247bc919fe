// Printing through the real printer into a PDF file, and the text pdftotext
// reads back from it.
#pragma once

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/printer.h"

// Runs `print` with the session's printer writing `pdf`; then the printer
// prints as it did and `backend` takes the printed pages again.
inline void PrintToPdf(const QString& pdf, ui::PrinterBackend* backend, const std::function<void()>& print) {
  QPrinter& qp = ui::sessionPrinter();
  qp.setOutputFormat(QPrinter::PdfFormat);
  qp.setOutputFileName(pdf);
  ui::setPrinterBackend(nullptr);
  print();
  ui::setPrinterBackend(backend);
  qp.setOutputFileName(QString());
  qp.setOutputFormat(QPrinter::NativeFormat);
}

// What `pdftotext` (its path) reads from `pdf` with `options`; empty when it
// fails.
inline QString PdfText(const QString& pdftotext, const QString& pdf, const QStringList& options) {
  QProcess run;
  run.start(pdftotext, options + QStringList{pdf, "-"});
  if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) return {};
  return QString::fromUtf8(run.readAllStandardOutput());
}
