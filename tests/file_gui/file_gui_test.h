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
#include "gui_test.h"

namespace filegui {

inline const std::string kCamRow = " 260/260,  447/447 , 108/116   112    H ";
inline const std::string kHeadRow = "  64.0 cc        1.94         1.50 #190,#191   .470";

// A 350 small-block Chevy with every part chosen, methanol, open headers and
// cleaned-up ports; the head and cam rows begin with blanks and hold commas.
inline plemvar::StoredFields FullChevy() {
  plemvar::StoredFields f;
  f.enginetype = "SB Chevy - big journal";
  f.VENTAREA = 4.5f;
  f.CCD = 0.76f;
  f.CAMADV = -2.5f;
  f.DECK = 9.025f;
  f.CarbMfg = "Holley";
  f.CamMfg = "Competition Cams";
  f.PistonMfg = "TRW";
  f.HeadMfg = "Edelbrock";
  f.RodMfg = "OEM";
  f.ManMfg = "Edelbrock";
  f.ROCKER = 1.5f;
  f.VCD = 0.47f;
  f.HEAD = kHeadRow;
  f.ROD = 5.7f;
  f.VOLP = -5.0f;
  f.CH = 1.56f;
  f.HEAT = 1.2f;
  f.RCD = 0.62f;
  f.PLNMCOEFF = 1750.0f;
  f.Manifold = "Performer, RPM";
  f.CAM = kCamRow;
  f.CARBCFM = 750.0f;
  f.engine = "Chevy";
  f.CID = 349.8f;
  f.BORE = 4.0f;
  f.STROKE = 3.48f;
  f.JOUR = "S";
  f.GASKET = 0.038f;
  f.Barrels = 4;
  f.ManBarrels = 4;
  f.Intake = "clean";
  f.Exhaust = "race";
  f.Fuel = "methanol";
  return f;
}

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
