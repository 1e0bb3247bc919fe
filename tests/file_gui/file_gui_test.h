// Fixture of the file-command and print tests: a temporary folder for the
// files and combinations to put into the main window.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "app/combination_file.h"
#include "app/gui/main_window.h"
#include "full_chevy.h"
#include "gui_test.h"

namespace filegui {

using plemvar::fullchevy::kCamRow;
using plemvar::fullchevy::kHeadRow;

// The full combination's stored fields.
inline plemvar::StoredFields FullChevy() { return plemvar::StoredFieldsOf(plemvar::fullchevy::FullChevy()); }

// A Ford with a few parts, professional port work and cast manifolds.
inline plemvar::StoredFields SomeFord() {
  plemvar::StoredFields f;
  f.enginetype = "Ford 351W";
  f.engine = "Ford";
  f.BORE = 4.0f;
  f.STROKE = 3.5f;
  f.CID = 351.8f;
  f.DECK = 9.48f;
  f.GASKET = 0.04f;
  f.ROCKER = 1.6f;
  f.CamMfg = "Crane";
  f.CAM = " 224/230   510/530   106/116   111    HR";
  f.Intake = "prof";
  f.Exhaust = "cast";
  f.Fuel = "gasoline";
  return f;
}

class FileGuiTest : public GuiTest {
 protected:
  QTemporaryDir tmp;

  std::string path(const std::string& name) const { return tmp.filePath(QString::fromStdString(name)).toStdString(); }

  static void writeFile(const std::string& file, const std::string& bytes) {
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  }
  static std::string readFile(const std::string& file) {
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
    return f.readAll().toStdString();
  }
  static bool exists(const std::string& file) { return QFileInfo::exists(QString::fromStdString(file)); }
  std::string makeDir(const std::string& name) const {
    QDir(tmp.path()).mkpath(QString::fromStdString(name));
    return path(name);
  }

  // The main window holding `fields`, its summary and states brought up to date
  // as after choosing those parts.
  static plemvar::MainWindow& WindowWith(const plemvar::StoredFields& fields) {
    plemvar::MainWindow& w = plemvar::Form1();
    plemvar::ApplyStoredFields(fields, w);
    w.UpdateSum();
    w.frmEnable();
    return w;
  }
};

}  // namespace filegui
