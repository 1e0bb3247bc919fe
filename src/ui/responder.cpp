#include "ui/responder.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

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

// Keeps a file dialog's detail view wide enough for what its columns show.
// The folder's files arrive from the disk after the dialog is built, so the
// columns are fitted when it shows and again whenever its rows change.
class ColumnFitter : public QObject {
 public:
  ColumnFitter(QFileDialog* dialog, QTreeView* view) : QObject(dialog), dialog_(dialog), view_(view) {
    dialog->installEventFilter(this);
    QAbstractItemModel* model = view->model();
    for (auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
      connect(model, rowsChanged, this, &ColumnFitter::fitSoon);
    connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFitter::fitSoon);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFitter::fitSoon);
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::fitSoon);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // Before the window reaches the screen, and before the dialog places
    // itself over its parent: it opens at its fitted size, centred.
    if (watched == dialog_ && e->type() == QEvent::Show) fit(false);
    return false;
  }

 private:
  // Rows arrive in bursts: one fitting after each burst.
  void fitSoon() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          pending_ = false;
          fit(true);
        },
        Qt::QueuedConnection);
  }

  // `placed`: the dialog stands where it shows, and grows about its middle.
  void fit(bool placed) {
    if (!dialog_->isVisible()) return;
    QHeaderView* header = view_->header();
    // Every column as wide as its heading and its widest text; the last one
    // fills the view's width and so needs room for its text.
    int need = 0;
    for (int i = 0; i < header->count(); ++i) {
      if (header->isSectionHidden(i)) continue;
      // The widest text as the view draws it (public in the view's base only).
      const QAbstractItemView* view = view_;
      const int want = std::max(header->sectionSizeHint(i), view->sizeHintForColumn(i));
      const bool fills = header->stretchLastSection() && header->visualIndex(i) == header->count() - 1;
      if (!fills && header->sectionSize(i) < want) header->resizeSection(i, want);
      need += fills ? want : header->sectionSize(i);
    }
    // Room for the view's frame and a scroll bar that more files may bring.
    need += 2 * view_->frameWidth() + view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    const int shortfall = need - view_->width();
    if (shortfall <= 0) return;
    QRect g = dialog_->geometry();
    int width = g.width() + shortfall;
    const QScreen* screen = dialog_->screen();
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    const int frame = dialog_->frameGeometry().width() - g.width();
    if (screen) width = std::min(width, avail.width() - frame);
    if (width <= g.width()) return;
    if (!placed) {
      dialog_->resize(width, g.height());
      return;
    }
    // Grown about its middle, and kept on the screen.
    int left = g.left() - (width - g.width()) / 2;
    if (screen)
      left = std::clamp(left, avail.left() + frame, std::max(avail.left() + frame, avail.right() + 1 - width));
    dialog_->setGeometry(left, g.top(), width, g.height());
  }

  QFileDialog* dialog_;
  QTreeView* view_;
  bool pending_ = false;
};

}  // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogCall& call, QWidget* parent) {
  auto dlg = std::make_unique<QFileDialog>(parent);
  dlg->setAcceptMode(call.kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg->setFileMode(call.kind == FileDialogKind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!call.title.empty()) dlg->setWindowTitle(Q(call.title));
  if (!call.filter.empty()) dlg->setNameFilter(Q(QtNameFilter(call.filter)));
  if (!call.initDir.empty()) dlg->setDirectory(Q(call.initDir));
  if (!call.defaultExt.empty()) dlg->setDefaultSuffix(Q(call.defaultExt));
  if (!call.fileName.empty()) dlg->selectFile(Q(call.fileName));
  if (!call.acceptLabel.empty()) dlg->setLabelText(QFileDialog::Accept, Q(call.acceptLabel));
  // The platform's own dialog draws its columns itself.
  if (auto* view = dlg->findChild<QTreeView*>("treeView"); view && view->model())
    new ColumnFitter(dlg.get(), view);
  return dlg;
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
    const std::unique_ptr<QFileDialog> dlg = MakeFileDialog(call, QApplication::activeWindow());
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return std::nullopt;
    const std::string chosen = dlg->selectedFiles().first().toStdString();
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
