// The main of the window benchmarks: the windows run offscreen, and a
// scripted responder answers every message box, so none can block a run. A
// run that raised a message box fails.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/form.h"
#include "ui/responder.h"

inline int RunWindowBenchmarks(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  QApplication app(argc, argv);
  ui::ScriptedResponder answers;
  ui::setResponder(&answers);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ui::destroyAllForms();
  ui::setResponder(nullptr);
  return answers.messages.empty() ? 0 : 1;
}
