// The main window as a person sees it: captions shown whole, pop-up frames
// that cover what lies beneath them, help lines never shortened, menu entries
// without empty check boxes, and the close box.
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>

#include "app/gui/main_window.h"
#include "gui_test.h"
#include "shop/gui/camtools.h"

using namespace plemvar;

namespace {

class MainWindowLook : public GuiTest {
 protected:
  MainWindow& w() { return Form1(); }
  MainWindow::Controls& k() { return Form1().c(); }
  void SetUp() override {
    GuiTest::SetUp();
    camtools();
  }
  static void ExpectWhole(ui::OptionButton& o) {
    auto* r = qobject_cast<QRadioButton*>(o.widget());
    ASSERT_NE(r, nullptr);
    EXPECT_LE(r->sizeHint().width(), r->width()) << o.name() << ": " << o.caption();
  }
};

TEST_F(MainWindowLook, EngineTypeAndPortCaptionsShowWhole) {
  for (ui::PictureButton* family : {&k().btnChevy, &k().btnFord, &k().btnMopar}) {
    family->click();
    for (auto& o : k().optBS)
      if (o->visible()) ExpectWhole(*o);
    k().btnBSCancel.click();
  }
  for (ui::OptionButton* o : {&k().optPortStock, &k().optPortClean, &k().optPortProf}) ExpectWhole(*o);
}

// "File Name:" shows a path that fits as it is. A longer one is shortened in
// the middle of its folders and shows the file's own name whole, over the
// label's lines where it is longer than one; a name that does not fit even
// alone shows its start. What shows fits the label's lines in its own type;
// the program keeps the whole path. The label fits the path
// again whenever the window takes another size (maximized, or made smaller):
// what shows then is what opening the file at that size shows.
TEST_F(MainWindowLook, TheFileNameShowsWholeInALongPath) {
  auto* shown = qobject_cast<QLabel*>(k().sumFile.widget());
  ASSERT_NE(shown, nullptr);
  const QString deep = "/home/a user/engine files/" + QString("deeper folder/").repeated(12);
  const QString longName = QString("a very long name ").repeated(20) + ".plm";
  const QString lineLongName = "big_block_454_solid_roller_aluminum_heads_race.plm";
  struct Case {
    const char* name;
    QString path;
    QString start, end;  // how what shows begins and ends, read over its lines; the path: shown whole
  };
  const Case cases[] = {
      {"a short path", "/home/user/350.plm", {}, {}},
      {"a long path", deep + "sbc 350 street.plm", "/home/a user", " folder/sbc 350 street.plm"},
      {"a long path without blanks", "/" + QString("x").repeated(300) + "/sbc350.plm", "/xx", "xx/sbc350.plm"},
      {"a name longer than a line", deep + lineLongName, "/home", "/" + lineLongName},
      {"a name longer than a line in a short folder", "/tmp/" + lineLongName, {}, {}},
      {"a name longer than the label", deep + longName, "a very long", "…"},
  };
  // Opening the file, as File > Open does.
  auto open = [&](const QString& path) {
    w().Lfile = path.toStdString();
    w().UpdateSum();
    EXPECT_EQ(k().sumFile.caption(), path.toStdString());
  };
  const QSize sizes[] = {w().window()->size(), {1600, 1000}, {1000, 700}, {640, 480}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.path);
    for (QSize size : sizes) {
      SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
      w().window()->resize(size);
      processEvents();
      const QString text = shown->text();
      const QString read = QString(text).remove(u'\n');
      if (c.start.isEmpty()) {
        EXPECT_EQ(read, c.path);
      } else {
        EXPECT_TRUE(read.startsWith(c.start)) << text.toStdString();
        EXPECT_TRUE(read.endsWith(c.end)) << text.toStdString();
        EXPECT_EQ(text.count(QChar(0x2026)), 1) << text.toStdString();
      }
      const QRect room = shown->contentsRect();
      const QRect used = shown->fontMetrics().boundingRect(room, int(shown->alignment()) | Qt::TextWordWrap, text);
      EXPECT_LE(used.width(), room.width()) << text.toStdString();
      EXPECT_LE(used.height(), room.height()) << text.toStdString();
      open("");
      open(c.path);
      EXPECT_EQ(shown->text().toStdString(), text.toStdString());
    }
  }
}

TEST_F(MainWindowLook, PopUpFramesCoverWhatLiesBeneath) {
  for (ui::Frame* f : {&k().frmEngineType, &k().frmCustInt, &k().frmHelp, &k().frmWarnCollide, &k().frmInfo})
    EXPECT_TRUE(f->widget()->autoFillBackground()) << f->name();
  EXPECT_EQ(k().frmHelp.backColor(), ui::kGrey);
  EXPECT_EQ(k().frmCustInt.backColor(), ui::kGrey);
  EXPECT_EQ(k().lstHelp.backColor(), ui::kWhite);
}

// Every list is drawn on white, like the lists of the parts pickers; on the
// frames' grey a list looks disabled.
TEST_F(MainWindowLook, ListsHaveAWhiteGround) {
  k().btnChevy.click();
  for (ui::ListBox* list : {&k().lstBS, &k().lstHelp}) {
    EXPECT_EQ(list->widget()->palette().color(QPalette::Base), QColor(Qt::white)) << list->name();
    EXPECT_TRUE(list->widget()->isEnabled()) << list->name();
  }
}

TEST_F(MainWindowLook, EngineHelpLinesShowWhole) {
  w().mnuHelp_Click();
  auto* list = qobject_cast<QListWidget*>(k().lstHelp.widget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->textElideMode(), Qt::ElideNone);  // cut at the edge, never "..."
  QFontMetrics fm(list->font());
  const int room = list->viewport()->width();
  for (const std::string& item : k().lstHelp.items())
    EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(item)), room) << item;
}

TEST_F(MainWindowLook, MenuEntriesCarryOnlyTheirMarks) {
  // Entries without a mark show no empty check box; the marked ones show it.
  for (QAction* a : w().window()->findChildren<QAction*>()) {
    if (a->isSeparator() || a->menu()) continue;
    EXPECT_EQ(a->isCheckable(), a->isChecked()) << a->text().toStdString();
  }
  EXPECT_TRUE(k().mnuExhStreet->action()->isChecked());
  EXPECT_FALSE(k().mnuExhCast->action()->isCheckable());
  k().mnuExhCast->action()->trigger();  // as Qt delivers the user's choice
  EXPECT_TRUE(k().mnuExhCast->action()->isChecked());
  EXPECT_FALSE(k().mnuExhStreet->action()->isCheckable());
  EXPECT_EQ(w().Exhaust, "cast");
}

// Image plugins the program loaded into its memory (their files are mapped).
bool ImagePluginsLoaded() {
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Starting the program reads its own pictures and the style's as the kinds of
// file they are: no image plugin is loaded to ask about any of them, the menu
// bar's overflow button included, whose picture is read when it is drawn.
TEST(MainWindowStart, LoadsNoImagePlugin) {
  if (!QFile::exists("/proc/self/maps")) GTEST_SKIP() << "no /proc here to see the loaded libraries";
  if (ImagePluginsLoaded()) GTEST_SKIP() << "an earlier test of this process loaded them";
  ui::ScriptedResponder answers;
  ui::setResponder(&answers);
  ui::setProgramFolder(PLEMVAR_SOURCE_DIR);
  camtools();
  QWidget* main = Form1().window();
  ASSERT_NE(main, nullptr);
  QCoreApplication::processEvents();
  main->grab();  // every control drawn, the frames among them
  EXPECT_FALSE(ImagePluginsLoaded());
  auto* overflow = Form1().menuBar()->findChild<QToolButton*>();
  ASSERT_NE(overflow, nullptr);
  const QImage drawn = overflow->icon().pixmap(16, 16).toImage();
  std::unique_ptr<QStyle> platform(QStyleFactory::create("Fusion"));
  EXPECT_EQ(drawn, platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16, 16).toImage());
  ui::destroyAllForms();
  ui::setResponder(nullptr);
}

}  // namespace
