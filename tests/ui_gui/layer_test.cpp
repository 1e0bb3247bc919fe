// The window layer's own promises: logical events, option groups, menus'
// check marks, lists, picture looks, drawing and the printer's record.
#include <sys/stat.h>

#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <span>
#include <QBackingStore>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

#include "base/bitmap.h"
#include "dialog_columns.h"
#include "gui_test.h"
#include "ui/controls.h"
#include "ui/drawing.h"

namespace {

class Probe : public ui::Form {
 public:
  explicit Probe(const char* name = "probe") : ui::Form(name, "Probe", 4800, 3600, Style{}) {
    setRefillsOnPaint(true);
  }
  struct Controls {
    explicit Controls(ui::Form& f)
        : frame(f, "frame", "Frame", {120, 120, 2400, 1800}),
          opt1(frame, "opt1", "One", {120, 240, 1200, 255}),
          opt2(frame, "opt2", "Two", {120, 540, 1200, 255}),
          other(f, "other", "Other group", {2640, 240, 1200, 255}),
          list(f, "list", {2640, 600, 1800, 1200}),
          box(f, "box", "268", {120, 2040, 975, 285}),
          pic(f, "pic", {2640, 1920, 975, 975}) {}
    ui::Frame frame;
    ui::OptionButton opt1, opt2, other;
    ui::ListBox list;
    ui::TextBox box;
    ui::PictureButton pic;
  };
  std::unique_ptr<Controls> c;
  int loads = 0, activations = 0, paints = 0;
  std::function<void()> duringActivate;

 protected:
  void createControls() override { c = std::make_unique<Controls>(*this); }
  void discardControls() override { c.reset(); }
  void onLoad() override { ++loads; }
  void onActivate() override {
    ++activations;
    if (duringActivate) duringActivate();
  }
  void onPaint() override { ++paints; }
};

class Other : public Probe {
 public:
  Other() : Probe("other") {}
};

// A window that opens maximized and scales with its size, as the main window.
class Big : public ui::Form {
 public:
  Big() : ui::Form("big", "Big", 4800, 3600, BigStyle()) {}
  static Style BigStyle() {
    Style s;
    s.fixedBorder = false;
    s.maximized = true;
    s.scaling = Scaling::FitWindow;
    return s;
  }
};

// A window that scales with its size, opened at its design size, with one
// picture button a little larger than its 64-pixel picture.
class Scaled : public ui::Form {
 public:
  Scaled() : ui::Form("scaled", "Scaled", 4800, 3600, ScaledStyle()) {}
  static Style ScaledStyle() {
    Style s;
    s.fixedBorder = false;
    s.scaling = Scaling::FitWindow;
    return s;
  }
  std::unique_ptr<ui::PictureButton> pic;

 protected:
  void createControls() override { pic = std::make_unique<ui::PictureButton>(*this, "pic", ui::Twips{240, 360, 1335, 1215}); }
  void discardControls() override { pic.reset(); }
};

class LayerTest : public GuiTest {};

TEST_F(LayerTest, WindowsLoadOnFirstTouchAndKeepValuesWhenClosed) {
  Probe& p = ui::formInstance<Probe>();
  EXPECT_EQ(p.loads, 1);
  EXPECT_FALSE(p.shown());
  EXPECT_EQ(p.activations, 0);
  p.c->box.setText("keep?");
  p.show();
  EXPECT_EQ(p.activations, 1);
  p.show();  // already the active window: no second activation
  EXPECT_EQ(p.activations, 1);
  p.close();
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(p.c, nullptr);
  p.show();  // rebuilt as designed, load step again
  EXPECT_EQ(p.loads, 2);
  EXPECT_EQ(p.c->box.text(), "268");
}

TEST_F(LayerTest, ActivateComesFromOurWindowsOnly) {
  Probe& p = ui::formInstance<Probe>();
  Other& o = ui::formInstance<Other>();
  p.show();
  o.show();
  processEvents();
  EXPECT_EQ(p.activations, 1);
  EXPECT_EQ(o.activations, 1);
  // The user returns to p from o: Qt activates p.
  QApplication::setActiveWindow(p.window());
  processEvents();
  EXPECT_EQ(p.activations, 2);
  EXPECT_EQ(o.activations, 1);
  // Back from a message box or another program: Qt activates p again; nothing.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(p.window(), &activate);
  processEvents();
  EXPECT_EQ(p.activations, 2);
  // On the way to a window shown from code the window manager may pass the
  // focus through another of our windows: that is not the user's doing.
  p.hide();
  p.show();
  EXPECT_EQ(p.activations, 3);
  QApplication::sendEvent(o.window(), &activate);
  processEvents();
  QApplication::setActiveWindow(p.window());
  processEvents();
  EXPECT_EQ(o.activations, 1);
  EXPECT_EQ(p.activations, 3);
  EXPECT_EQ(p.paints, 3);
  // Once it has arrived, the user may go back to o.
  QApplication::setActiveWindow(o.window());
  processEvents();
  EXPECT_EQ(o.activations, 2);
  // A message box raised inside the handler does not start a second run.
  p.duringActivate = [&p] {
    ui::MsgBox("inside", "t");
    p.fireActivate();
  };
  p.fireActivate();
  EXPECT_EQ(p.activations, 4);
}

TEST_F(LayerTest, PaintIsQueuedOnceAndDroppedWhileHidden) {
  Probe& p = ui::formInstance<Probe>();
  p.show();
  p.requestPaint();
  p.requestPaint();
  processEvents();
  EXPECT_EQ(p.paints, 1);
  ui::MsgBox("covering box", "");
  processEvents();
  EXPECT_EQ(p.paints, 2);
  p.requestPaint();
  p.hide();
  processEvents();
  EXPECT_EQ(p.paints, 2);
}

// From code an option raises Click only when it was not selected; the user's
// click raises it every time, also on the option already selected.
TEST_F(LayerTest, OptionButtonsRaiseClickOnAChangeFromCodeAndOnEveryUserClick) {
  Probe& p = ui::formInstance<Probe>();
  p.show();
  processEvents();
  int c1 = 0, c2 = 0, co = 0;
  p.c->opt1.onClick = [&] { ++c1; };
  p.c->opt2.onClick = [&] { ++c2; };
  p.c->other.onClick = [&] { ++co; };
  p.c->opt1.setValue(true);
  p.c->opt1.setValue(true);
  EXPECT_EQ(c1, 1);
  // Real mouse clicks on the radio button, then the same through click().
  QWidget* radio2 = p.c->opt2.widget();
  const QPoint onIndicator(5, radio2->height() / 2);
  QTest::mouseClick(radio2, Qt::LeftButton, Qt::NoModifier, onIndicator);
  EXPECT_TRUE(p.c->opt2.value());
  EXPECT_FALSE(p.c->opt1.value());
  EXPECT_EQ(c2, 1);
  QTest::mouseClick(radio2, Qt::LeftButton, Qt::NoModifier, onIndicator);
  EXPECT_EQ(c2, 2);
  p.c->opt2.click();
  EXPECT_EQ(c2, 3);
  p.c->opt2.setValue(true);  // from code, already selected: nothing
  EXPECT_EQ(c2, 3);
  EXPECT_EQ(c1, 1);
  p.c->other.setValue(true);  // another container: its own group
  EXPECT_TRUE(p.c->opt2.value());
  EXPECT_EQ(co, 1);
  // The window's own group holds only its direct options: clicking the
  // selected one keeps it selected, whatever the frame inside selects.
  QTest::mouseClick(p.c->other.widget(), Qt::LeftButton, Qt::NoModifier, onIndicator);
  EXPECT_TRUE(p.c->other.value());
  EXPECT_TRUE(p.c->opt2.value());
  EXPECT_EQ(co, 2);
  p.c->opt1.setEnabled(false);
  p.c->opt1.click();  // a disabled option ignores the user
  QTest::mouseClick(p.c->opt1.widget(), Qt::LeftButton, Qt::NoModifier, onIndicator);
  EXPECT_FALSE(p.c->opt1.value());
  EXPECT_EQ(c1, 1);
  p.c->opt1.setValue(true);  // but can be selected from code
  EXPECT_TRUE(p.c->opt1.value());
  EXPECT_EQ(c1, 2);
}

TEST_F(LayerTest, ListBoxSelection) {
  Probe& p = ui::formInstance<Probe>();
  auto& l = p.c->list;
  EXPECT_EQ(l.listIndex(), -1);
  EXPECT_EQ(l.text(), "");
  l.addItem(" b row ");
  l.addItem(" a row");
  EXPECT_EQ(l.items(), (std::vector<std::string>{" b row ", " a row"}));  // unsorted, blanks kept
  EXPECT_EQ(l.listIndex(), -1);
  l.setListIndex(1);
  EXPECT_EQ(l.text(), " a row");
  l.clear();
  EXPECT_EQ(l.listIndex(), -1);
  EXPECT_EQ(l.listCount(), 0);
}

TEST_F(LayerTest, MenuMarksChangeOnlyThroughTheHandler) {
  Probe& p = ui::formInstance<Probe>();
  ui::MenuBar bar(p);
  auto& m = bar.addMenu("mnuX", "&X");
  auto& item = m.addItem("mnuY", "&Y");
  int clicks = 0;
  item.onClick = [&] { ++clicks; };
  // An unchecked entry shows no empty check box beside its caption.
  EXPECT_FALSE(item.action()->isCheckable());
  item.action()->trigger();  // as Qt delivers a user's choice
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(item.checked());
  EXPECT_FALSE(item.action()->isChecked());
  EXPECT_FALSE(item.action()->isCheckable());
  item.setChecked(true);
  EXPECT_TRUE(item.action()->isCheckable());
  item.action()->trigger();
  EXPECT_TRUE(item.action()->isChecked());
  EXPECT_TRUE(item.checked());
  item.setChecked(false);
  EXPECT_FALSE(item.action()->isCheckable());
  // A handler that moves the mark: Qt's own flip is undone first.
  item.onClick = [&] {
    ++clicks;
    item.setChecked(!item.checked());
  };
  item.action()->trigger();
  EXPECT_TRUE(item.checked());
  EXPECT_TRUE(item.action()->isChecked());
  item.action()->trigger();
  EXPECT_FALSE(item.checked());
  EXPECT_FALSE(item.action()->isChecked());
  EXPECT_EQ(clicks, 4);
  p.setEnabled(false);
  item.click();
  EXPECT_EQ(clicks, 4);
}

TEST_F(LayerTest, PictureButtonShowsItsLookAndDropsAMissingPicture) {
  Probe& p = ui::formInstance<Probe>();
  auto* tb = qobject_cast<QToolButton*>(p.c->pic.widget());
  ASSERT_NE(tb, nullptr);
  // Lit and unlit are the button's face colour.
  p.c->pic.setBackColor(ui::kLit);
  EXPECT_EQ(tb->palette().color(QPalette::Button), QColor(0, 255, 255));
  EXPECT_EQ(tb->palette().color(QPalette::Window), QColor(0, 255, 255));
  p.c->pic.setBackColor(ui::kUnlit);
  EXPECT_EQ(tb->palette().color(QPalette::Button), QColor(192, 192, 192));
  EXPECT_EQ(tb->palette().color(QPalette::Window), QColor(192, 192, 192));
  // A picture that exists is shown; one that does not leaves the face blank,
  // never the picture shown before.
  p.c->pic.setPicture("carb.bmp");
  ASSERT_FALSE(tb->icon().isNull());
  ASSERT_FALSE(tb->iconSize().isEmpty());
  p.c->pic.setPicture("no such picture.bmp");
  EXPECT_TRUE(tb->icon().isNull());
  EXPECT_TRUE(tb->iconSize().isEmpty());
}

// The picture follows its button's size: in a window made smaller than its
// design size the picture is drawn smaller, inside the button's face and
// clear of its edges; grown again, the window shows it whole again.
TEST_F(LayerTest, PictureStaysInsideItsButtonAtEveryWindowSize) {
  Scaled& s = ui::formInstance<Scaled>();
  s.show();
  processEvents();
  ui::PictureButton& b = *s.pic;
  QWidget* w = b.widget();
  const QSize design = s.window()->size();
  const QSize designButton = w->size();
  struct Step { const char* what; QSize window; int pictureMin, pictureMax; };
  const Step steps[] = {
      {"design size", design, 64, 64},
      {"half the design size", design / 2, 24, designButton.height() / 2 - 4},
      {"design size again", design, 64, 64},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    s.window()->resize(step.window);
    processEvents();
    ASSERT_EQ(s.window()->size(), step.window);
    // The picture's ink: where the button differs from its face without one.
    b.setPicture("");
    const QImage face = w->grab().toImage();
    b.setPicture("carb.bmp");
    const QImage shown = w->grab().toImage();
    ASSERT_EQ(face.size(), shown.size());
    QRect ink;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != face.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(shown.rect().adjusted(3, 3, -3, -3).contains(ink)) << "ink " << ink.x() << "," << ink.y() << " "
                                                                   << ink.width() << "x" << ink.height() << " in "
                                                                   << shown.width() << "x" << shown.height();
    EXPECT_GE(std::max(ink.width(), ink.height()), step.pictureMin);
    EXPECT_LE(std::max(ink.width(), ink.height()), step.pictureMax);
  }
}

// A picture name that points at something other than a picture file of a
// sane size leaves the face blank, as a missing file does, and at once: a
// device that never ends, a pipe nobody writes to, or a picture file grown
// far past any picture of the program's (here, a real picture with a hole
// after it, which would show if it were read).
TEST_F(LayerTest, PictureThatIsNoSanePictureFileLeavesTheFaceBlank) {
  Probe& p = ui::formInstance<Probe>();
  auto* tb = qobject_cast<QToolButton*>(p.c->pic.widget());
  ASSERT_NE(tb, nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pics = dir.path() + "/plpics/";
  ASSERT_TRUE(QDir(dir.path()).mkdir("plpics"));
  const QString carb = QString::fromStdString(ui::picturePath("carb.bmp"));
  ASSERT_TRUE(QFile::copy(carb, pics + "carb.bmp"));
  ASSERT_TRUE(QFile::copy(carb, pics + "huge.bmp"));
  ASSERT_TRUE(QFile::resize(pics + "huge.bmp", qint64{64} << 20));
  ASSERT_TRUE(QFile::link("/dev/zero", pics + "endless.bmp"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pics + "pipe.bmp").constData(), 0600), 0);
  ui::setProgramFolder(dir.path().toStdString());
  for (const char* name : {"huge.bmp", "endless.bmp", "pipe.bmp"}) {
    SCOPED_TRACE(name);
    p.c->pic.setPicture("carb.bmp");
    ASSERT_FALSE(tb->icon().isNull());
    p.c->pic.setPicture(name);
    EXPECT_TRUE(tb->icon().isNull());
    EXPECT_TRUE(tb->iconSize().isEmpty());
  }
  ui::setProgramFolder(PLEMVAR_SOURCE_DIR);
}

// Pictures are read as the format their names give; a file whose content is
// of another format still shows, and the program's icon is its PNG.
TEST_F(LayerTest, PicturesShowWhateverFormatTheirFilesHold) {
  Probe& p = ui::formInstance<Probe>();
  auto* tb = qobject_cast<QToolButton*>(p.c->pic.widget());
  ASSERT_NE(tb, nullptr);
  const QString png = QString::fromStdString(ui::picturePath("plemvar.png"));
  const QSize pngSize = QImage(png).size();
  ASSERT_FALSE(pngSize.isEmpty());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("plpics"));
  ASSERT_TRUE(QFile::copy(png, dir.path() + "/plpics/png inside.bmp"));
  ui::setProgramFolder(dir.path().toStdString());
  p.c->pic.setPicture("png inside.bmp");
  ui::setProgramFolder(PLEMVAR_SOURCE_DIR);
  EXPECT_FALSE(tb->icon().isNull());
  EXPECT_FALSE(tb->iconSize().isEmpty());

  QApplication::setWindowIcon(QIcon());
  ui::setProgramIcon();
  EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{pngSize});
  // Compared as a picture holds them, each colour already weighed by its
  // alpha: weighing a half-transparent pixel and taking the weight out again
  // can change a colour by one, depending on the routine the toolkit picks for
  // the processor (the icon's edge pixels of alpha 252 meet a tie there).
  EXPECT_EQ(QApplication::windowIcon().pixmap(pngSize).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(LayerTest, PictureButtonInADisabledFrameKeepsItsPicture) {
  Probe& p = ui::formInstance<Probe>();
  ui::Frame frame(p, "frame2", "Launcher", {120, 2400, 1800, 1200});
  ui::PictureButton b(frame, "btnX", {120, 240, 1335, 855});
  b.setPicture("carb.bmp");
  frame.setEnabled(false);
  auto* tb = qobject_cast<QToolButton*>(b.widget());
  ASSERT_NE(tb, nullptr);
  EXPECT_FALSE(tb->isEnabled());
  QSize sz = tb->iconSize();
  ASSERT_FALSE(sz.isEmpty());
  EXPECT_EQ(tb->icon().pixmap(sz, QIcon::Disabled).toImage(), tb->icon().pixmap(sz, QIcon::Normal).toImage());
}

TEST_F(LayerTest, TextBoxKeysReachTheWindowFirst) {
  Probe& p = ui::formInstance<Probe>();
  auto& b = p.c->box;
  std::vector<int> downs, presses;
  int changes = 0;
  b.onKeyDown = [&](int k) {
    downs.push_back(k);
    if (k == 50) b.setText("");
  };
  b.onKeyPress = [&](int c) { presses.push_back(c); };
  b.onChange = [&] { ++changes; };
  b.pressKey('2', '2');
  b.pressKey('7', '7');
  b.pressKey(13);
  EXPECT_EQ(b.text(), "27");
  EXPECT_EQ(downs, (std::vector<int>{50, 55, 13}));
  EXPECT_EQ(presses, (std::vector<int>{'2', '7', 13}));
  EXPECT_GE(changes, 2);
  // Real Qt key events go through the same steps, Tab included.
  downs.clear();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(b.widget(), &tab);
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(b.widget(), &left);
  EXPECT_EQ(downs, (std::vector<int>{9, 37}));
}

TEST_F(LayerTest, DrawingIsRecordedAndPersistent) {
  Probe& p = ui::formInstance<Probe>();
  ui::DrawSurface s(p, "surface", {0, 0, 4800, 3600});
  s.setScale(15, 15);  // one unit a pixel at design size
  s.line(10, 10, 100, 10, ui::kRed);
  s.arc(150, 100, 40, ui::kBlue, 0.0f, 1.5707964f);
  ASSERT_EQ(s.ops().size(), 2u);
  EXPECT_EQ(s.ops()[0].color, ui::kRed);
  EXPECT_EQ(s.pixel(50, 10), ui::kRed);
  // Counter-clockwise from 0 to a quarter turn: the upper right quadrant.
  EXPECT_EQ(s.pixel(150 + 40 * 0.7071f, 100 - 40 * 0.7071f), ui::kBlue);
  EXPECT_NE(s.pixel(150 + 40 * 0.7071f, 100 + 40 * 0.7071f), ui::kBlue);
  s.clear();
  EXPECT_TRUE(s.ops().empty());
  EXPECT_EQ(s.pixel(50, 10), ui::kWhite);
}

// A surface holds no back buffer until something is drawn on it: its back
// colour alone shows, and reads back, without one.
TEST_F(LayerTest, SurfaceGetsItsBackBufferWithTheFirstDrawing) {
  Probe& p = ui::formInstance<Probe>();
  ui::DrawSurface s(p, "surface", {0, 0, 4800, 3600});
  s.setBackColor(ui::kGrey);
  s.clear();
  EXPECT_TRUE(s.image().isNull());
  EXPECT_EQ(s.pixel(50, 10), ui::kGrey);
  s.setScale(15, 15);
  s.line(10, 10, 100, 10, ui::kRed);
  ASSERT_FALSE(s.image().isNull());
  EXPECT_GE(s.image().size().width(), s.widget()->width());
  EXPECT_EQ(s.pixel(50, 10), ui::kRed);
  EXPECT_EQ(s.pixel(50, 100), ui::kGrey);
}

// A picture button hidden in its window decodes its picture only when it
// shows; one in view shows its picture at once.
TEST_F(LayerTest, PictureOfAHiddenButtonWaitsUntilItShows) {
  Probe& p = ui::formInstance<Probe>();
  p.show();
  ui::Frame frame(p, "frame2", "Note", {120, 2400, 1800, 1200});
  ui::PictureButton b(frame, "imgX", {120, 240, 1335, 855});
  frame.setVisible(false);
  b.setPicture("carb.bmp");
  auto* tb = qobject_cast<QToolButton*>(b.widget());
  ASSERT_NE(tb, nullptr);
  EXPECT_TRUE(tb->icon().isNull());
  frame.setVisible(true);
  EXPECT_FALSE(tb->icon().isNull());
  EXPECT_FALSE(tb->iconSize().isEmpty());
  b.setPicture("cam.bmp");
  const QImage cam = tb->icon().pixmap(tb->iconSize()).toImage();
  b.setPicture("carb.bmp");
  EXPECT_NE(tb->icon().pixmap(tb->iconSize()).toImage(), cam);
}

// A window the user goes back to keeps its drawing, however long it stayed
// away: hidden and shown again it is on the screen at once, whole, as it was.
// A window closed keeps nothing drawn, whether it was on the screen or hidden
// when it closed: its own picture and the style's kept button faces go. The
// pictures of the buttons are the program's and stay: a button going back to
// a look it had shows the very picture it had, not one decoded again.
TEST_F(LayerTest, AHiddenWindowKeepsItsDrawingAndAClosedOneLetsItGo) {
  Probe& p = ui::formInstance<Probe>();
  p.show();
  p.c->pic.setPicture("cam.bmp");
  processEvents();
  auto* tb = qobject_cast<QToolButton*>(p.c->pic.widget());
  ASSERT_NE(tb, nullptr);
  const qint64 cam = tb->icon().pixmap(tb->iconSize()).cacheKey();
  p.c->pic.setPicture("carb.bmp");
  processEvents();
  QScreen* screen = QGuiApplication::primaryScreen();
  const QImage before = screen->grabWindow(p.window()->winId()).toImage();
  // What the screen shows is the window as drawn.
  ASSERT_EQ(before, p.window()->grab().toImage().convertToFormat(before.format()));
  const auto drawing = [&] { return p.window()->backingStore()->size(); };
  const QSize whole = drawing();
  ASSERT_GT(whole.width(), 1);
  QPixmap kept;

  // A window loaded but never shown lets nothing go, hidden or closed.
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close ? "closed" : "hidden");
    QPixmapCache::insert("kept-face", QPixmap(8, 8));
    Other& never = ui::formInstance<Other>();
    close ? never.close() : never.hide();
    EXPECT_TRUE(QPixmapCache::find("kept-face", &kept));
  }

  // Back and forth: away from the screen the window keeps all it drew, and
  // shown again it is on the screen as it was.
  for (int away = 1; away <= 2; ++away) {
    SCOPED_TRACE("away " + std::to_string(away));
    p.hide();
    processEvents();
    EXPECT_EQ(drawing(), whole) << "it let its drawing go away from the screen";
    EXPECT_TRUE(QPixmapCache::find("kept-face", &kept));
    p.show();
    processEvents();
    EXPECT_EQ(screen->grabWindow(p.window()->winId()).toImage(), before);
  }

  // Closed, from the screen or hidden: it lets its drawing go at once.
  for (const bool hiddenFirst : {false, true}) {
    SCOPED_TRACE(hiddenFirst ? "hidden, then closed" : "closed from the screen");
    p.show();
    p.c->pic.setPicture("carb.bmp");
    processEvents();
    EXPECT_EQ(screen->grabWindow(p.window()->winId()).toImage(), before);
    QPixmapCache::insert("kept-face", QPixmap(8, 8));
    if (hiddenFirst) {
      p.hide();
      processEvents();
      EXPECT_TRUE(QPixmapCache::find("kept-face", &kept));
    }
    p.close();
    EXPECT_FALSE(QPixmapCache::find("kept-face", &kept));
  }
  p.show();
  p.c->pic.setPicture("cam.bmp");
  tb = qobject_cast<QToolButton*>(p.c->pic.widget());
  ASSERT_NE(tb, nullptr);
  EXPECT_EQ(tb->icon().pixmap(tb->iconSize()).cacheKey(), cam);
}

// The program's pictures, read straight from their bitmap files, are the
// pictures the general image reader makes of them.
TEST_F(LayerTest, PicturesReadAsTheImageReaderReadsThem) {
  const QDir pictures(PLEMVAR_SOURCE_DIR "/plpics");
  const QStringList files = pictures.entryList({"*.bmp"});
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    QFile f(pictures.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const auto bitmap = plemvar::ReadBitmap24(
        std::span(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    ASSERT_TRUE(bitmap) << "not a 24-bit bitmap";
    const QImage qt = QImageReader(pictures.filePath(name)).read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(QSize(bitmap->width, bitmap->height), qt.size());
    for (int y = 0; y < qt.height(); ++y)
      for (int x = 0; x < qt.width(); ++x)
        ASSERT_EQ(bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width + x], qt.pixel(x, y)) << x << "," << y;
  }
}

// Frames are drawn as the platform's own style draws them, with a caption or
// without, enabled or not, in any type, large or small.
TEST_F(LayerTest, FramesLookAsThePlatformStyleDrawsThem) {
  Probe& p = ui::formInstance<Probe>();
  p.show();
  std::unique_ptr<QStyle> platform(QStyleFactory::create("Fusion"));
  ASSERT_NE(platform, nullptr);
  struct Case {
    const char* caption;
    double points;
    bool bold, enabled;
    int width, height;  // twips
  };
  for (const Case& c : {Case{"Parts Catalogs", 8.25, false, true, 2400, 1500}, Case{"", 8.25, false, true, 2400, 1500},
                        Case{"Note", 12, true, false, 2400, 1500}, Case{"", 14, false, false, 2400, 1500},
                        Case{"", 8.25, false, true, 150, 150}, Case{"Tiny", 8.25, false, true, 900, 330}}) {
    SCOPED_TRACE(std::string("caption '") + c.caption + "', " + std::to_string(c.width) + " wide");
    ui::Frame frame(p, "frameX", c.caption, {120, 120, c.width, c.height});
    frame.setBackColor(ui::kGrey);
    frame.setFont(c.points, c.bold);
    frame.setEnabled(c.enabled);
    processEvents();
    QGroupBox plain(QString::fromLatin1(c.caption));
    plain.setStyle(platform.get());
    plain.setAttribute(Qt::WA_DontShowOnScreen);
    plain.setPalette(frame.widget()->palette());
    plain.setFont(frame.widget()->font());
    plain.setAutoFillBackground(true);
    plain.setEnabled(c.enabled);
    plain.resize(frame.widget()->size());
    plain.show();
    // Drawn on a window of its own kind, and on screens with and without an
    // alpha channel.
    EXPECT_EQ(frame.widget()->grab().toImage(), plain.grab().toImage());
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      QImage ours(plain.size(), format), theirs(plain.size(), format);
      ours.fill(Qt::darkCyan);
      theirs.fill(Qt::darkCyan);
      frame.widget()->render(&ours);
      plain.render(&theirs);
      EXPECT_EQ(ours, theirs) << "format " << format;
    }
  }
}

TEST_F(LayerTest, PrinterRecordsAndDiscards) {
  auto& pr = ui::printer();
  pr.setScale(640, 1024);
  pr.print(std::vector<std::string>{" a", " b"});
  EXPECT_TRUE(pr.jobOpen());
  EXPECT_DOUBLE_EQ(pr.currentY(), pr.lineHeight());
  pr.killDoc();
  EXPECT_FALSE(pr.jobOpen());
  EXPECT_TRUE(printed.documents.empty());
  pr.print("line");
  pr.line(0, 0, 10, 10, ui::kNavy);
  pr.endDoc();
  ASSERT_EQ(printed.documents.size(), 1u);
  EXPECT_EQ(printed.documents[0].texts(), std::vector<std::string>{"line"});
  EXPECT_EQ(printed.documents[0].ops[1].color, ui::kNavy);
  printed.failAtOp = 1;
  pr.print("one");
  EXPECT_THROW(pr.print("two"), ui::PrinterError);
}

}  // namespace

TEST_F(LayerTest, FileDialogFiltersShowEachDescriptionOnce) {
  EXPECT_EQ(ui::QtNameFilter("engines(*.plm)|*.plm"), "engines(*.plm)");
  EXPECT_EQ(ui::QtNameFilter("Plemvar Data Files|*.plm"), "Plemvar Data Files (*.plm)");
  EXPECT_EQ(ui::QtNameFilter("engines(*.plm)|*.plm|All|*"), "engines(*.plm);;All (*)");
  EXPECT_EQ(ui::QtNameFilter(""), "");
}

// The Open, Save and Delete dialogs as the program shows them: every column
// of the detail view shows its heading and each file's name, size, type and
// date whole, and no column runs past the view.
TEST_F(LayerTest, FileDialogsShowEveryColumnWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath("sbc350.plm"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (int line = 0; line < 7; ++line) file.write("\"SB Chevy - big journal\",1.5,9.025,0.022,4.000,3.480\r\n");
  file.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir("older engines"));
  struct Case {
    ui::FileDialogKind kind;
    const char* title;
    // The last column fills what the view leaves it (a look a dialog can
    // bring back from the user's settings) instead of keeping its own width.
    bool lastFills;
  };
  for (const Case& c : {Case{ui::FileDialogKind::Open, "", false}, Case{ui::FileDialogKind::Save, "", false},
                        Case{ui::FileDialogKind::Open, "Delete", false}, Case{ui::FileDialogKind::Save, "", true}}) {
    SCOPED_TRACE(std::string(c.kind == ui::FileDialogKind::Save ? "Save" : "Open") + " " + c.title +
                 (c.lastFills ? ", the last column filling the view" : ""));
    // Each dialog as a new user first sees it: no column widths kept from the
    // one before (Qt keeps them in the user's settings when a dialog goes).
    const FreshSettings newUser;
    const ui::FileDialogCall call{c.kind, c.title, "engines(*.plm)|*.plm", dir.path().toStdString(), "", ""};
    const std::unique_ptr<QFileDialog> dialog = ui::MakeFileDialog(call, nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->setViewMode(QFileDialog::Detail);  // whatever the user chose last time
    QTreeView* view = dialogcolumns::DetailView(dialog.get());
    ASSERT_NE(view, nullptr);
    view->header()->setStretchLastSection(c.lastFills);
    dialog->show();
    // The files arrive from the disk a little later.
    QElapsedTimer waited;
    waited.start();
    while (dialogcolumns::Listed(view).size() < 2 && waited.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QCoreApplication::sendPostedEvents();
    }
    for (int i = 0; i < 3; ++i) {
      processEvents();
      QCoreApplication::sendPostedEvents();
    }
    ASSERT_EQ(dialogcolumns::Listed(view), (QStringList{"older engines", "sbc350.plm"}));
    EXPECT_EQ(dialogcolumns::Cut(view), std::vector<std::string>{});
    dialog->hide();
  }
}

// The user's size of a window that opens maximized stays when code shows it
// again, whether it was hidden in between or still open.
TEST_F(LayerTest, ShowingAgainKeepsTheSizeTheUserGave) {
  Big& big = ui::formInstance<Big>();
  big.show();
  processEvents();
  EXPECT_TRUE(big.window()->isMaximized());
  big.window()->showNormal();  // the user restores it
  processEvents();
  big.show();
  processEvents();
  EXPECT_FALSE(big.window()->isMaximized());
  big.hide();
  big.show();
  processEvents();
  EXPECT_FALSE(big.window()->isMaximized());
  EXPECT_TRUE(big.window()->isVisible());
  // Rebuilt after a close, it opens maximized again.
  big.close();
  big.show();
  processEvents();
  EXPECT_TRUE(big.window()->isMaximized());
}

// Counts the paint events of a widget and the sizes it had then.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
  std::vector<QSize> sizes;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) sizes.push_back(static_cast<QWidget*>(o)->size());
    return false;
  }
};

// A maximized window that left the screen gets its normal size back from a
// window manager while away, and is maximized again as it is mapped: shown
// again, it waits for its size before it is painted. Should that size never
// come (offscreen nothing maximizes it again), it is painted all the same a
// moment later, once.
TEST_F(LayerTest, AMaximizedWindowShownAgainWaitsForItsSizeAMomentAtMost) {
  Big& big = ui::formInstance<Big>();
  big.show();
  processEvents();
  ASSERT_TRUE(big.window()->isMaximized());
  const QSize full = big.window()->size();
  big.hide();
  big.window()->resize(full / 2);  // what the window manager does meanwhile
  PaintCount paints(big.containerWidget());
  big.show();
  processEvents();
  EXPECT_TRUE(paints.sizes.empty()) << "painted before it could get its size";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !paints.sizes.empty(); }, 5000)) << "it was never painted";
  QTest::qWait(50);
  EXPECT_EQ(paints.sizes, std::vector<QSize>{big.containerWidget()->size()});
  EXPECT_TRUE(big.window()->isMaximized());
}

// Controls of the same colours share what the style draws for them, but each
// is drawn in its own state: a disabled frame drawn after an enabled one of the
// same colours and size still looks disabled, and the enabled one drawn after
// it still looks enabled.
TEST_F(LayerTest, SameColouredControlsKeepTheirOwnState) {
  Probe& p = ui::formInstance<Probe>();
  p.show();
  processEvents();
  ui::Frame on(p, "frameOn", "Parts Catalogs", {120, 2400, 2000, 900});
  ui::Frame off(p, "frameOff", "Parts Catalogs", {2640, 2400, 2000, 900});
  for (ui::Frame* f : {&on, &off}) f->setBackColor(ui::kGrey);
  off.setEnabled(false);
  processEvents();
  const QImage enabled = on.widget()->grab().toImage();
  const QImage disabled = off.widget()->grab().toImage();
  ASSERT_EQ(enabled.size(), disabled.size());
  EXPECT_NE(enabled, disabled);
  EXPECT_EQ(on.widget()->grab().toImage(), enabled);
  off.setEnabled(true);
  EXPECT_EQ(off.widget()->grab().toImage(), enabled);
}

namespace {

// A window with a text box and the two kinds of button, in that Tab order.
class KeysForm : public ui::Form {
 public:
  KeysForm() : ui::Form("keys", "Keys", 4800, 2400, Style{}) {}
  struct Controls {
    explicit Controls(ui::Form& f)
        : box(f, "box", "", {120, 120, 1200, 285}),
          button(f, "button", "OK", {120, 600, 975, 375}),
          picture(f, "picture", {1320, 600, 975, 975}) {}
    ui::TextBox box;
    ui::Button button;
    ui::PictureButton picture;
  };
  std::unique_ptr<Controls> c;

 protected:
  void createControls() override { c = std::make_unique<Controls>(*this); }
  void discardControls() override { c.reset(); }
};

}  // namespace

// Enter and the keypad's Enter click the button that has the focus, as Space
// does; a held Enter clicks once. In a text box Enter stays the box's own:
// its key press step sees 13 once and no button is clicked.
TEST_F(LayerTest, EnterClicksTheFocusedButton) {
  KeysForm& f = ui::formInstance<KeysForm>();
  f.show();
  QApplication::setActiveWindow(f.window());
  processEvents();
  std::vector<std::string> clicks;
  std::vector<int> presses;
  f.c->button.onClick = [&] { clicks.push_back("button"); };
  f.c->picture.onClick = [&] { clicks.push_back("picture"); };
  f.c->box.onKeyPress = [&](int ch) { presses.push_back(ch); };
  QWidget* box = f.c->box.widget();
  box->setFocus(Qt::MouseFocusReason);
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), box) << "offscreen focus works";
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
  processEvents();
  EXPECT_EQ(presses, (std::vector<int>{13, 13}));
  EXPECT_TRUE(clicks.empty());

  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Key keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                      {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier},
                      {"Space", Qt::Key_Space, Qt::NoModifier}};
  for (auto [button, name] : {std::pair{f.c->button.widget(), "button"}, {f.c->picture.widget(), "picture"}}) {
    SCOPED_TRACE(name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), button) << "Tab reaches the button";
    for (const Key& k : keys) {
      SCOPED_TRACE(k.name);
      clicks.clear();
      QTest::keyClick(button, k.key, k.modifiers);
      processEvents();
      EXPECT_EQ(clicks, std::vector<std::string>{name});
    }
    // The repeats of a held Enter click no more.
    clicks.clear();
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(button, &repeat);
    processEvents();
    EXPECT_TRUE(clicks.empty());
  }
  EXPECT_EQ(presses.size(), 2u);
}

// A key held down acts once, in the control it was pressed in. Enter clicks
// a button when it is let go, as Space does. When the press moves the focus
// on (a text box's Enter that opens a window, a window that opens over the
// button), the key's repeats and its release press nothing where the focus
// went. Enter with Ctrl, Shift, Alt or Meta presses no button.
TEST_F(LayerTest, AHeldKeyActsOnceInTheControlItWasPressedIn) {
  KeysForm& f = ui::formInstance<KeysForm>();
  f.show();
  QApplication::setActiveWindow(f.window());
  processEvents();
  std::vector<std::string> clicks;
  int enters = 0;
  QWidget* box = f.c->box.widget();
  QWidget* button = f.c->button.widget();
  QWidget* picture = f.c->picture.widget();
  f.c->button.onClick = [&] { clicks.push_back("button"); };
  f.c->picture.onClick = [&] { clicks.push_back("picture"); };
  f.c->box.onKeyPress = [&](int ch) { enters += ch == 13; };
  const auto send = [](QWidget* w, QEvent::Type type, Qt::Key key, bool repeat,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent e(type, key, modifiers, key == Qt::Key_Space ? " " : "\r", repeat);
    QApplication::sendEvent(w, &e);
  };

  // Enter down on the button clicks nothing until it is let go.
  button->setFocus(Qt::OtherFocusReason);
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), button) << "offscreen focus works";
  send(button, QEvent::KeyPress, Qt::Key_Return, false);
  for (int i = 0; i < 3; ++i) send(button, QEvent::KeyPress, Qt::Key_Return, true);
  EXPECT_TRUE(clicks.empty());
  send(button, QEvent::KeyRelease, Qt::Key_Return, false);
  EXPECT_EQ(clicks, std::vector<std::string>{"button"});

  // Enter in the box acts there once; held on, it presses nothing where the
  // focus went: a button of a message box (which Qt's own Enter clicks on
  // every press, repeats too), or another text box.
  QPushButton boxButton("Yes", f.window());
  boxButton.setAutoDefault(true);
  boxButton.show();
  QObject::connect(&boxButton, &QPushButton::clicked, [&] { clicks.push_back("message box"); });
  for (QWidget* next : {static_cast<QWidget*>(&boxButton), box}) {
    clicks.clear();
    enters = 0;
    box->setFocus(Qt::OtherFocusReason);
    processEvents();
    send(box, QEvent::KeyPress, Qt::Key_Return, false);
    next->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), next);
    for (int i = 0; i < 3; ++i) {
      send(next, QEvent::KeyRelease, Qt::Key_Return, true);
      send(next, QEvent::KeyPress, Qt::Key_Return, true);
    }
    send(next, QEvent::KeyRelease, Qt::Key_Return, false);
    processEvents();
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(clicks.empty()) << clicks.front();
  }
  f.c->box.onKeyPress = [&](int ch) { enters += ch == 13; };

  // Space down on one button, the focus taken to another meanwhile: neither
  // is clicked, and the next press acts again.
  send(button, QEvent::KeyPress, Qt::Key_Space, false);
  picture->setFocus(Qt::OtherFocusReason);
  send(picture, QEvent::KeyPress, Qt::Key_Space, true);
  send(picture, QEvent::KeyRelease, Qt::Key_Space, false);
  processEvents();
  EXPECT_TRUE(clicks.empty());
  QTest::keyClick(picture, Qt::Key_Space);
  processEvents();
  EXPECT_EQ(clicks, std::vector<std::string>{"picture"});

  // A release whose press the program never saw clicks nothing.
  clicks.clear();
  send(button, QEvent::KeyRelease, Qt::Key_Space, false);
  send(button, QEvent::KeyRelease, Qt::Key_Return, false);
  processEvents();
  EXPECT_TRUE(clicks.empty());

  for (Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier})
    for (QWidget* w : {button, picture}) {
      SCOPED_TRACE(std::to_string(m));
      QTest::keyClick(w, Qt::Key_Return, m);
      QTest::keyClick(w, Qt::Key_Enter, m | Qt::KeypadModifier);
    }
  processEvents();
  EXPECT_TRUE(clicks.empty()) << "Enter with a modifier clicked " << clicks.size() << " times";
}

// In a message box, Tab moves from the first button to another and Enter
// presses that one.
TEST_F(LayerTest, EnterPressesTheFocusedButtonOfAMessageBox) {
  ui::setResponder(nullptr);
  QMessageBox::StandardButton focused = QMessageBox::NoButton;
  QPointer<QWidget> seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == seen || !box->isVisible() || !box->focusWidget()) return;
    seen = box;
    QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
    auto* button = qobject_cast<QAbstractButton*>(box->focusWidget());
    focused = box->standardButton(button);
    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
  });
  poll.start();
  const ui::MsgAnswer answer = ui::MsgBox("Save?", ui::MsgButtons::YesNoCancel, "Warning", true);
  ASSERT_TRUE(focused == QMessageBox::No || focused == QMessageBox::Cancel) << focused;
  EXPECT_EQ(answer, focused == QMessageBox::No ? ui::MsgAnswer::No : ui::MsgAnswer::Cancel);
}

// A path is shortened in the middle of its folders, keeping the file's name.
// A name longer than a line is broken where the lines are full, and so is a
// path that then fits whole.
TEST_F(LayerTest, PathsAreShortenedInTheirFolders) {
  struct Case {
    const char* path;
    int room;  // characters that fit a line
    int lines;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/user/engines/sbc350.plm", 40, 1, "/home/user/engines/sbc350.plm"},
      {"/home/user/engines/sbc350.plm", 29, 1, "/home/user/engines/sbc350.plm"},
      {"/home/user/engines/sbc350.plm", 28, 1, "/home/us…/engines/sbc350.plm"},
      {"/home/user/engines/sbc350.plm", 13, 1, "/…/sbc350.plm"},
      {"/home/user/engines/sbc350.plm", 12, 1, "…/sbc350.plm"},
      {"/home/user/engines/sbc350.plm", 11, 1, "sbc350.pl…"},
      {"/home/user/engines/sbc350.plm", 0, 1, "…"},
      {"sbc350.plm", 5, 1, "sbc3…"},
      // Accented letters and characters beyond the first plane stay whole.
      {"/h\u00f6he/\U0001F600\U0001F600/x.plm", 10, 1, "/h…\U0001F600/x.plm"},
      {"/he\u0301he/abc/x.plm", 14, 1, "/he\u0301…abc/x.plm"},
      // Over more lines: a name that fits a line stays in one piece.
      {"/home/user/engines/sbc350.plm", 20, 2, "/hom…ines/sbc350.plm"},
      {"/home/user/engines/big_block_454.plm", 10, 3, "/home/…gin\nes/big_blo\nck_454.plm"},
      {"/tmp/big_block_454.plm", 10, 3, "/tmp/big_b\nlock_454.p\nlm"},
      {"big_block_454.plm", 10, 2, "big_block_\n454.plm"},
      {"/home/big_block_454_solid.plm", 10, 2, "big_block_\n454_solid…"},
      {"/home/big_block_454_solid.plm", 10, 1, "big_block…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + std::string(" in ") + std::to_string(c.lines) + "x" + std::to_string(c.room));
    // Characters of one width; the lines as the label breaks them are those
    // the text's own line breaks make.
    const auto fits = [&](const QString& t) {
      const QStringList lines = t.split(u'\n');
      return lines.size() <= c.lines && std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
               return QStringView(line).toUcs4().size() <= c.room;
             });
    };
    const auto flow = [&](const QString& t) {  // the paths broken so are of one UTF-16 unit a character
      QStringList lines;
      for (qsizetype at = 0; at < t.size(); at += std::max(c.room, 1)) lines << t.mid(at, std::max(c.room, 1));
      return lines.join(u'\n');
    };
    EXPECT_EQ(ui::ShortenedPath(QString::fromUtf8(c.path), fits, flow).toStdString(), c.shown);
  }
}
