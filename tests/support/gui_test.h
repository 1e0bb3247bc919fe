// Fixture of the window tests: answers message boxes and dialogs from a
// script, records printed pages, finds the pictures in the source tree and
// starts every test with no window created.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "ui/form.h"
#include "ui/printer.h"
#include "ui/responder.h"

#ifndef PLEMVAR_SOURCE_DIR
#error "PLEMVAR_SOURCE_DIR must be defined"
#endif

class GuiTest : public ::testing::Test {
 protected:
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
