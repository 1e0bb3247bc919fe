#include "ui/responder.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

#include "base/numtext.h"
#include "ui/form.h"
#include "ui/printer.h"

namespace ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
  if (ext.empty() || path.empty() || !QFileInfo(Q(path)).suffix().isEmpty()) return path;
  return path + "." + ext;
}

std::string QtNameFilter(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    const QString& pattern = parts[i + 1];
    // A description that already shows its pattern is shown once.
    out << (description.contains("(" + pattern + ")") ? description : description + " (" + pattern + ")");
  }
  return out.join(";;").toStdString();
}

namespace {

class QtResponder : public Responder {
 public:
  MsgAnswer message(const MessageCall& call) override {
    QMessageBox box(call.exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, Q(call.title),
                    Q(plemvar::CrToLf(call.text)), QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    switch (call.buttons) {
      case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
      case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
      case QMessageBox::Yes: return MsgAnswer::Yes;
      case QMessageBox::No: return MsgAnswer::No;
      case QMessageBox::Cancel: return MsgAnswer::Cancel;
      default: return call.buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::Cancel;
    }
  }

  std::optional<std::string> fileDialog(const FileDialogCall& call) override {
    QFileDialog dlg(QApplication::activeWindow());
    dlg.setAcceptMode(call.kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(call.kind == FileDialogKind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!call.title.empty()) dlg.setWindowTitle(Q(call.title));
    if (!call.filter.empty()) dlg.setNameFilter(Q(QtNameFilter(call.filter)));
    if (!call.initDir.empty()) dlg.setDirectory(Q(call.initDir));
    if (!call.defaultExt.empty()) dlg.setDefaultSuffix(Q(call.defaultExt));
    if (!call.fileName.empty()) dlg.selectFile(Q(call.fileName));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    const std::string chosen = dlg.selectedFiles().first().toStdString();
    // The platform's own dialog may leave the default extension to us.
    return call.kind == FileDialogKind::Save ? WithDefaultExtension(chosen, call.defaultExt) : chosen;
  }

  bool printerDialog() override {
    QPrintDialog dlg(&sessionPrinter(), QApplication::activeWindow());
    return dlg.exec() == QDialog::Accepted;
  }
};

QtResponder& qtResponder() {
  static QtResponder r;
  return r;
}
Responder* g_responder = nullptr;

}  // namespace

Responder& responder() { return g_responder ? *g_responder : qtResponder(); }
void setResponder(Responder* r) { g_responder = r; }

MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, const std::string& title, bool exclamation) {
  MsgAnswer a = responder().message({text, title, buttons, exclamation});
  Form::modalClosed();
  return a;
}

MsgAnswer ScriptedResponder::message(const MessageCall& call) {
  messages.push_back(call);
  if (call.buttons == MsgButtons::OK) return MsgAnswer::OK;
  if (answers.empty()) return defaultQuestionAnswer;
  MsgAnswer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::string> ScriptedResponder::fileDialog(const FileDialogCall& call) {
  fileDialogs.push_back(call);
  if (files.empty()) return std::nullopt;
  auto f = files.front();
  files.pop_front();
  // The name as typed; a save dialog adds its default extension.
  if (f && call.kind == FileDialogKind::Save) f = WithDefaultExtension(*f, call.defaultExt);
  return f;
}

bool ScriptedResponder::printerDialog() {
  ++printerDialogs;
  if (printerAnswers.empty()) return true;
  bool a = printerAnswers.front();
  printerAnswers.pop_front();
  return a;
}

std::vector<std::string> ScriptedResponder::texts() const {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(m.text);
  return out;
}

void ScriptedResponder::clear() {
  messages.clear();
  fileDialogs.clear();
  printerDialogs = 0;
  answers.clear();
  files.clear();
  printerAnswers.clear();
}

}  // namespace ui
