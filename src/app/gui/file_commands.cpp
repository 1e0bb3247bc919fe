// File > New, Open, Save, Delete and Exit, and the printed combination sheet.
//
// Every file command runs inside the main window's disabled state and leaves
// it on every way out unless the program ends. The commands share the file
// dialog CommonDialog1; each sets only the settings it needs, the others keep
// what the last command left in them.
#include "app/gui/file_commands.h"

#include "app/engine_types.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sys/stat.h>

#include <cerrno>
#include <exception>

#include "app/combination_sheet.h"
#include "app/engine_types.h"
#include "app/gui/main_window.h"
#include "ui/form.h"
#include "ui/printer.h"
#include "ui/responder.h"

namespace plemvar {

// ---- Files on disk -----------------------------------------------------------------

std::optional<StoredFields> LoadCombinationFile(const std::string& path) {
  const QString name = QString::fromStdString(path);
  // Only regular files: opening a pipe or a device could block or never end.
  if (path.empty() || !QFileInfo(name).isFile()) return std::nullopt;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Read one byte more than the limit to tell a file at the limit from a
  // larger one, whatever size the file system reports.
  const qint64 want = static_cast<qint64>(kCombinationFileSizeLimit) + 1;
  std::string text(static_cast<size_t>(want), '\0');
  qint64 total = 0;
  while (total < want) {
    const qint64 n = file.read(text.data() + total, want - total);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    total += n;
  }
  if (total > static_cast<qint64>(kCombinationFileSizeLimit)) return std::nullopt;
  text.resize(static_cast<size_t>(total));
  return ReadCombinationFile(text);
}

bool SaveCombinationFile(const std::string& path, const std::string& text) {
  if (path.empty()) return false;
  const QString name = QString::fromStdString(path);
  // Only where a regular file or nothing stands, a link followed to its end.
  // The new file is written beside the name and then renamed onto it, which
  // would put a plain file in place of a pipe, a device or a socket of that
  // name, and of a loop of links (which leads nowhere, so looks like nothing
  // standing there). Those, and a folder, get the save error and stay as
  // they are. A link leading to a name where nothing stands yet saves there,
  // as a plain name would.
  struct stat target {};
  if (stat(path.c_str(), &target) == 0 ? !S_ISREG(target.st_mode) : errno != ENOENT) return false;
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const qint64 size = static_cast<qint64>(text.size());
  // Written whole before it replaces the old file: a write cut short (a full
  // disk) shows only when the buffer goes out, and commit alone would not see it.
  if (file.write(text.data(), size) != size || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool DeleteCombinationFile(const std::string& path) {
  const QString name = QString::fromStdString(path);
  const QFileInfo info(name);
  if (path.empty() || info.isDir() || !(info.exists() || info.isSymLink())) return false;
  return QFile::remove(name);
}

std::string EngineFilesFolder() { return ui::programFolder() + "/engine files/"; }

// ---- File commands -------------------------------------------------------------------

namespace {

constexpr const char* kFileFilter = "engines(*.plm)|*.plm";
constexpr const char* kOpenError =
    "An error has occured while opening this file.  Please check that the file is a valid Plemvar data file.";
constexpr const char* kSaveError = "An error has occured while saving this file.";
constexpr const char* kDeleteError = "An error has occured while trying to delete this file.";
constexpr const char* kPrintError = "Encountered an error while printing";
constexpr const char* kNewQuestion = "Would you like to save the current data before opening a new file?";
constexpr const char* kExitQuestion = "Do you wish to save your work before ending?";

enum class SaveOutcome { Saved, Cancelled, Failed };

// File > Save. A file is replaced only once the new one is written whole; a
// failure is reported and leaves Lfile naming the file it tried to write.
SaveOutcome SaveCommand(MainWindow& w) {
  w.frmDisable();
  ui::CommonDialog& dlg = w.CommonDialog1;
  dlg.dialogTitle.clear();
  dlg.filter = kFileFilter;
  dlg.initDir = EngineFilesFolder();
  // A name typed without an extension gets ".plm", so Open lists it again.
  dlg.defaultExt = "plm";
  dlg.fileName.clear();
  if (!dlg.showSave()) {
    w.frmEnable();
    return SaveOutcome::Cancelled;
  }
  w.Lfile = dlg.fileName;
  if (!CanWriteCombinationFile(w) || !SaveCombinationFile(w.Lfile, WriteCombinationFile(w))) {
    ui::MsgBox(kSaveError, ui::MsgButtons::OK, "Error", true);
    w.frmEnable();
    return SaveOutcome::Failed;
  }
  w.UpdateSum();
  w.frmEnable();
  return SaveOutcome::Saved;
}

enum class Question { GoOn, Cancelled, NotSaved };

// The save question of New and of the program's end, asked only with an
// engine type chosen. Yes saves first; when the save does not happen (its
// dialog cancelled, or the writing failed) the command stops, so that the
// unsaved combination is not thrown away: the user can ask again and answer
// No. Cancel leaves the window's state to the caller.
Question AskToSave(MainWindow& w, const char* question) {
  if (w.enginetype.empty()) return Question::GoOn;
  switch (ui::MsgBox(question, ui::MsgButtons::YesNoCancel, "Warning", true)) {
    case ui::MsgAnswer::Cancel:
      return Question::Cancelled;
    case ui::MsgAnswer::Yes:
      return SaveCommand(w) == SaveOutcome::Saved ? Question::GoOn : Question::NotSaved;
    default:
      return Question::GoOn;
  }
}

// File > New. False when the command that ran it must stop: the save its
// question asked for did not happen. Cancel to the question ends New alone.
bool NewCommand(MainWindow& w) {
  w.frmDisable();
  switch (AskToSave(w, kNewQuestion)) {
    case Question::Cancelled:
      w.frmEnable();
      return true;
    case Question::NotSaved: return false;
    case Question::GoOn: break;
  }
  w.clear();
  w.CommonDialog1.fileName.clear();
  w.frmDisable();
  w.frmEnable();
  w.UpdateSum();
  return true;
}

}  // namespace

void MainWindow::mnuNew_Click() { NewCommand(*this); }

// File > Open. The chosen file is read whole and checked before anything
// changes: a file that does not hold a valid combination is refused with the
// combination, the summary and Lfile as they were, and no save question.
// After New has run, the file is read again as it is then: a save asked for
// by New may have written over the very file chosen.
void MainWindow::mnuOpen_Click() {
  frmDisable();
  ui::CommonDialog& dlg = CommonDialog1;
  dlg.dialogTitle.clear();
  dlg.filter = kFileFilter;
  dlg.initDir = EngineFilesFolder();
  dlg.fileName.clear();
  if (!dlg.showOpen()) {
    frmEnable();
    return;
  }
  const std::string chosen = dlg.fileName;
  auto refuse = [this] {
    ui::MsgBox(kOpenError, ui::MsgButtons::OK, "Error", true);
    frmDisable();
    frmEnable();
  };
  if (!LoadCombinationFile(chosen)) {
    refuse();
    return;
  }
  // A command that stops leaves Lfile as it was.
  const std::string before = Lfile;
  Lfile = chosen;
  if (!NewCommand(*this)) {
    Lfile = before;
    return;
  }
  // A save asked for by New points Lfile at the saved file.
  Lfile = chosen;
  const std::optional<StoredFields> fields = LoadCombinationFile(chosen);
  if (!fields) {
    refuse();
    return;
  }
  ApplyStoredFields(*fields, *this);
  // The file does not hold the stock rocker ratio: it is the opened engine
  // type's, as if that engine type had just been confirmed.
  Stock_Rocker = StockRockerRatio(enginetype, BORE, STROKE, Stock_Rocker);

  if (Fuel == "methanol") mnuFuelMeth_Click();
  else mnuFuelGas_Click();

  if (Exhaust == "cast") mnuExhCast_Click();
  else if (Exhaust == "race") mnuExhRace_Click();
  else if (Exhaust == "street") mnuExhStreet_Click();

  auto& k = c();
  if (Intake == "clean") {
    optPortClean_Click();
    k.optPortClean.setValue(true);
  } else if (Intake == "prof") {
    optPortProf_Click();
    k.optPortProf.setValue(true);
  } else if (Intake == "stock") {
    optPortStock_Click();
    k.optPortStock.setValue(true);
  }

  UpdateSum();
  frmEnable();
  frmDisable();
  frmEnable();
}

void MainWindow::mnuSave_Click() { SaveCommand(*this); }

void MainWindow::mnuDelete_Click() {
  frmDisable();
  ui::CommonDialog& dlg = CommonDialog1;
  dlg.dialogTitle = "Delete";
  if (!dlg.showOpen("Delete")) {
    frmEnable();
    return;
  }
  Lfile = dlg.fileName;
  if (ui::MsgBox("Delete " + Lfile + " ?", ui::MsgButtons::YesNo, "Warning", true) == ui::MsgAnswer::Yes &&
      !DeleteCombinationFile(Lfile)) {
    ui::MsgBox(kDeleteError, ui::MsgButtons::OK, "Error", true);
    frmEnable();
    return;
  }
  dlg.fileName.clear();
  frmEnable();
}

// The main window's close step, for File > Exit, its close box and every
// close request from the desktop (Alt+F4 among them): with an engine type
// chosen, the save question of Exit first. Cancel, or a save that did not
// happen, keeps the program running with the combination as it was;
// otherwise any print job is discarded and the program ends, the other
// windows with it.
bool MainWindow::onCloseRequest() {
  if (AskToSave(*this, kExitQuestion) != Question::GoOn) return false;
  ui::printer().killDoc();
  ui::endProgram(0);
  return true;
}

// File > Exit: the close step, run in the window's disabled state, which
// the window leaves when the program goes on.
void MainWindow::mnuExit_Click() {
  frmDisable();
  userClose();
  if (hasControls()) frmEnable();
}

// ---- The combination sheet ------------------------------------------------------------

// Prints the 35 lines of the sheet on the printer chosen in the printer
// dialog. The chosen printer is kept for the session; the system's default
// printer is left alone. A failure discards the page begun, so the next
// printout starts on a clean page.
void MainWindow::btnPrint_Click() {
  try {
    if (!CommonDialog2.showPrinter()) {
      setBusy(false);
      return;
    }
    setBusy(true);
    ui::Printer& p = ui::printer();
    // The sheet begins with the file's path.
    const std::vector<std::string> lines = CombinationSheetLines(*this, c().sumCR.caption());
    p.printPath({}, lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) p.print(lines[i]);
    p.endDoc();
    setBusy(false);
  } catch (const std::exception&) {
    ui::printer().killDoc();
    ui::MsgBox(kPrintError, "Error");
    setBusy(false);
  }
}

}  // namespace plemvar
