// File > Save and File > Open through the real file dialogs: a combination
// saved under a plain name can be opened again.
#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>

#include "dialog_columns.h"
#include "e2e_test.h"
#include "full_chevy.h"

using namespace plemvar;

namespace e2e {
namespace {

std::string Names(const QStringList& names) { return names.join(", ").toStdString(); }

bool IsFileDialog(QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; }

// The file names the dialog's list offers (the ones its filter lets through).
QStringList Offered(QFileDialog* dialog) {
  QStringList out;
  auto* view = dialog->findChild<QListView*>("listView");
  if (!view || !view->model()) return out;
  QAbstractItemModel* model = view->model();
  const QModelIndex root = view->rootIndex();
  for (int r = 0; r < model->rowCount(root); ++r) {
    const QModelIndex i = model->index(r, 0, root);
    if (model->flags(i) & Qt::ItemIsEnabled) out << model->data(i).toString();
  }
  return out;
}

TEST_F(DesktopTest, SavedUnderAPlainNameOpensAgain) {
  MainWindow& m = Form1();
  static_cast<EngineCombination&>(m) = fullchevy::FullChevy();
  m.UpdateSum();
  m.frmEnable();
  const QDir files(QString::fromStdString(ui::programFolder()) + "/engine files");

  // File > Save: the name typed into the dialog's name box, Enter.
  {
    ModalSteps steps;
    steps.add(IsFileDialog, [](QWidget*) { SendTextAndEnter("sbc350"); });
    Choose(m.c().mnuSave);
    ASSERT_TRUE(WaitUntil([&] { return steps.allDone() && !QApplication::activeModalWidget(); }, 2 * kPatienceMs))
        << "the save dialog was not answered";
  }
  EXPECT_EQ(Names(files.entryList(QDir::Files)), "sbc350.plm");
  EXPECT_EQ(QFileInfo(QString::fromStdString(m.Lfile)).fileName().toStdString(), "sbc350.plm");

  // Another cam in the combination, then File > Open: the dialog offers the
  // saved file, its name, size, type and date shown whole in their columns;
  // its name typed, Enter; "No" to saving the current data.
  m.CAM = " 227/227   470/470   107/107   107    H ";
  QStringList offered;
  std::vector<std::string> cut = {"the dialog did not show"};
  {
    QElapsedTimer shown, listed;
    ModalSteps steps;
    steps.add(
        [&](QWidget* w) {
          if (!IsFileDialog(w)) return false;
          if (!shown.isValid()) shown.start();
          offered = Offered(qobject_cast<QFileDialog*>(w));
          // The dialog fills its list from the disk a little later (seconds
          // on a busy machine), and then widens its columns to what they show.
          if (!offered.contains("sbc350.plm")) return shown.elapsed() > kPatienceMs / 2;
          if (!listed.isValid()) listed.start();
          QTreeView* details = dialogcolumns::DetailView(qobject_cast<QFileDialog*>(w));
          cut = details ? dialogcolumns::Cut(details) : std::vector<std::string>{"no detail view"};
          return cut.empty() || listed.elapsed() > kPatienceMs / 2;
        },
        [&](QWidget* w) {
          if (offered.contains("sbc350.plm")) SendTextAndEnter("sbc350.plm");
          else qobject_cast<QDialog*>(w)->reject();  // nothing to open
        });
    steps.add([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
              [](QWidget* w) {
                QAbstractButton* no = qobject_cast<QMessageBox*>(w)->button(QMessageBox::No);
                SendInput(ClickArgs(no, no->rect().center()));
              });
    Choose(m.c().mnuOpen);
    ASSERT_TRUE(WaitUntil([&] { return steps.done() >= 1 && !QApplication::activeModalWidget(); }, 2 * kPatienceMs))
        << "the open dialog was not answered";
    if (steps.done() == 1)
      WaitUntil([&] { return steps.allDone() && !QApplication::activeModalWidget(); }, 2 * kPatienceMs);
  }
  EXPECT_EQ(Names(offered), "sbc350.plm");
  EXPECT_EQ(cut, std::vector<std::string>{});
  EXPECT_EQ(QFileInfo(QString::fromStdString(m.Lfile)).fileName().toStdString(), "sbc350.plm");
  EXPECT_EQ(m.CAM, fullchevy::kCamRow);
  EXPECT_EQ(m.enginetype, fullchevy::FullChevy().enginetype);
}

}  // namespace
}  // namespace e2e
