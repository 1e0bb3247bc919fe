// Fixture of the window tests: answers message boxes and dialogs from a
// script, records printed pages, finds the pictures in the source tree and
// starts every test with no window created and a new user's settings.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/form.h"
#include "ui/printer.h"
#include "ui/responder.h"

#ifndef PLEMVAR_SOURCE_DIR
#error "PLEMVAR_SOURCE_DIR must be defined"
#endif

// A new user's settings while it lives: Qt keeps what a file dialog last
// looked like (its view, its column widths) in the user's settings, which
// would carry one dialog's look over into the next and let a test depend on
// the ones run before it. The settings in use before come back at its end.
class FreshSettings {
 public:
  FreshSettings() : before_(current()) { use(dir_.path()); }
  ~FreshSettings() { use(before_); }
  FreshSettings(const FreshSettings&) = delete;
  FreshSettings& operator=(const FreshSettings&) = delete;

 private:
  static QString& current() {
    static QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return path;
  }
  static void use(const QString& path) {
    current() = path;
    for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(f, QSettings::UserScope, path);
  }
  QString before_;
  QTemporaryDir dir_;
};

class GuiTest : public ::testing::Test {
 protected:
  FreshSettings settings;
  ui::ScriptedResponder answers;
  ui::RecordingPrinterBackend printed;

  void SetUp() override {
    ui::setResponder(&answers);
    ui::setPrinterBackend(&printed);
    ui::setProgramFolder(PLEMVAR_SOURCE_DIR);
    ui::printer().killDoc();
  }
  void TearDown() override {
    ui::destroyAllForms();
    ui::printer().killDoc();
    ui::setPrinterBackend(nullptr);
    ui::setResponder(nullptr);
  }
  // Runs queued window events (Paint among them).
  static void processEvents() { QCoreApplication::processEvents(); }
};
