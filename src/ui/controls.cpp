#include "ui/controls.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QBuffer>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QIcon>
#include <QImageReader>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cstring>
#include <span>
#include <unordered_map>

#include "base/bitmap.h"
#include "base/numtext.h"

namespace ui {
namespace {
QString Q(const std::string& s) { return QString::fromStdString(plemvar::CrToLf(s)); }

// Reads a picture with Qt's own reader of `format` ("BMP", "PNG"): told
// the format, the reader neither guesses it from the file's content nor
// loads the image plugins to ask them. A file of another format (a name
// that lies) is then read the usual way. Null when unreadable.
QPixmap ReadPicture(const QByteArray& bytes, const char* format) {
  QBuffer named;
  named.setData(bytes);
  QImageReader reader(&named, format);
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) {
    QBuffer any;
    any.setData(bytes);
    image = QImageReader(&any).read();
  }
  return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

// A 24-bit bitmap file read straight into a picture; null for any other file.
QPixmap ReadBitmapFile(std::span<const unsigned char> bytes) {
  const auto bitmap = plemvar::ReadBitmap24(bytes);
  if (!bitmap) return QPixmap();
  QImage image(bitmap->width, bitmap->height, QImage::Format_RGB32);
  if (image.isNull()) return QPixmap();
  const auto rowBytes = static_cast<std::size_t>(bitmap->width) * sizeof(std::uint32_t);
  for (int y = 0; y < bitmap->height; ++y)
    std::memcpy(image.scanLine(y), bitmap->pixels.data() + static_cast<std::size_t>(y) * bitmap->width, rowBytes);
  if (bitmap->dotsPerMeterX > 0) image.setDotsPerMeterX(bitmap->dotsPerMeterX);
  if (bitmap->dotsPerMeterY > 0) image.setDotsPerMeterY(bitmap->dotsPerMeterY);
  return QPixmap::fromImage(std::move(image));
}

// The picture of a file in the pictures folder. The file is read once, and
// only as a regular file of a bounded size: a name that points at a device,
// a pipe or a huge file gives no picture, as a missing file does.
QPixmap LoadPicture(const std::string& file) {
  if (file.empty()) return QPixmap();
  const auto bytes = plemvar::ReadPictureFile(picturePath(file));
  if (!bytes) return QPixmap();
  const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes->data()),
                                                  static_cast<qsizetype>(bytes->size()));
  // The program's pictures are bitmaps of 24 bits a pixel, and its icon a PNG.
  const QString ext = QString::fromStdString(file.size() > 4 ? file.substr(file.size() - 4) : "").toLower();
  if (ext == ".png") return ReadPicture(data, "PNG");
  const QPixmap bitmap = ReadBitmapFile(*bytes);
  return bitmap.isNull() ? ReadPicture(data, "BMP") : bitmap;
}

// The pictures of the buttons as shown, each file at the size it was last
// shown at: a button switching between its lit and unlit looks decodes and
// scales neither again. They are the program's own, kept apart from the
// style's drawings, which go when a window is closed. The decoded files
// themselves are not kept. Gives the picture and the size it is shown at.
std::pair<QPixmap, QSize> ShownPicture(const std::string& file, double scale, QSize room) {
  struct Shown {
    double scale = 0;
    QSize room, size;
    QPixmap picture;
  };
  static std::unordered_map<std::string, Shown> shown;
  const std::string path = picturePath(file);
  Shown& kept = shown[path];
  if (!kept.picture.isNull() && kept.scale == scale && kept.room == room) return {kept.picture, kept.size};
  const QPixmap picture = LoadPicture(file);
  if (picture.isNull()) {
    shown.erase(path);
    return {};
  }
  QSize want = picture.size() * scale;
  QSize size = want.scaled(room, Qt::KeepAspectRatio).boundedTo(want);
  kept.picture = size == picture.size() ? picture : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  kept.scale = scale;
  kept.room = room;
  kept.size = size;
  return {kept.picture, size};
}
}  // namespace

std::string picturePath(const std::string& fileName) { return programFolder() + "/plpics/" + fileName; }

void setProgramIcon() {
  const QPixmap icon = LoadPicture("plemvar.png");
  if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon));
}

// ---- Frame -----------------------------------------------------------------

Frame::Frame(Container& parent, std::string name, std::string caption, Twips place)
    : Control(parent, std::move(name), place), caption_(std::move(caption)) {
  auto* box = new QGroupBox(Q(caption_));
  attach(box);
}

void Frame::setCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QGroupBox*>(widget())->setTitle(Q(caption));
}

QWidget* Frame::containerWidget() const { return widget(); }

void Frame::setPopUp() {
  if (!popUp_) popUp_ = std::make_unique<Opening>([this] { return widget(); }, true);
}

void Frame::visibleSet(bool shown) {
  if (!popUp_) return;
  if (!shown) {
    popUp_->closed();
    return;
  }
  popUp_->opened();
  if (QWidget* first = firstFocusIn(widget())) first->setFocus(Qt::OtherFocusReason);
}

// ---- Panel -----------------------------------------------------------------

Panel::Panel(Container& parent, std::string name, Twips place) : Control(parent, std::move(name), place) {
  attach(new QWidget);
}

QWidget* Panel::containerWidget() const { return widget(); }

// ---- Label -----------------------------------------------------------------

Label::Label(Container& parent, std::string name, std::string caption, Twips place)
    : Control(parent, std::move(name), place), caption_(std::move(caption)) {
  auto* l = new QLabel(Q(caption_));
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  attach(l);
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::setCaption(const std::string& caption) {
  caption_ = caption;
  showCaption();
}

namespace {
// The places between a text's characters as the reader sees them (an
// accented letter or a pair of UTF-16 units is one character), 0 and the
// text's length included.
std::vector<qsizetype> CharacterBounds(const QString& s) {
  std::vector<qsizetype> bounds{0};
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) bounds.push_back(at);
  if (bounds.back() != s.size()) bounds.push_back(s.size());
  return bounds;
}

// The most characters `n` in [0, count) for which `fits(n)` holds, found by
// halving; -1 when not even 0 fits.
int MostThatFits(int count, const std::function<bool(int)>& fits) {
  if (count <= 0 || !fits(0)) return -1;
  int low = 0, high = count - 1;  // fits(low) holds
  while (low < high) {
    const int mid = low + (high - low + 1) / 2;
    if (fits(mid)) low = mid;
    else high = mid - 1;
  }
  return low;
}
}  // namespace

QString ShortenedPath(const QString& path, const std::function<bool(const QString&)>& fits,
                      const std::function<QString(const QString&)>& flow) {
  const QString ellipsis(QChar(0x2026));
  const qsizetype slash = path.lastIndexOf(u'/');
  const QString name = path.mid(slash + 1);
  // The folders shortened in their middle, as much of their start and of
  // their end kept as fits; the slash before the name always shows.
  const QString folders = path.left(std::max<qsizetype>(slash, 0));
  const std::vector<qsizetype> b = CharacterBounds(folders);
  const int count = static_cast<int>(b.size()) - 1;
  auto shortened = [&](int n) {
    return folders.left(b[static_cast<size_t>((n + 1) / 2)]) + ellipsis +
           folders.mid(b[static_cast<size_t>(count - n / 2)]) + u'/' + name;
  };
  // First as the label breaks its lines; where that cannot show the name
  // whole, broken where the lines are full.
  auto laidOut = [&](const QString& t, bool flowed) { return flowed ? flow(t) : t; };
  for (bool flowed : {false, true}) {
    if (flowed && !flow) break;
    if (fits(laidOut(path, flowed))) return laidOut(path, flowed);
    if (slash < 0) continue;
    const int kept = MostThatFits(count, [&](int n) { return fits(laidOut(shortened(n), flowed)); });
    if (kept >= 0) return laidOut(shortened(kept), flowed);
  }
  // Not even the name fits beside the slash: as much of its start as fits,
  // laid out the way that keeps more of it.
  const std::vector<qsizetype> nb = CharacterBounds(name);
  auto start = [&](int n) { return name.left(nb[static_cast<size_t>(n)]) + ellipsis; };
  int best = 0;
  bool bestFlowed = false;
  for (bool flowed : {false, true}) {
    if (flowed && !flow) break;
    const int kept =
        MostThatFits(static_cast<int>(nb.size()) - 1, [&](int n) { return fits(laidOut(start(n), flowed)); });
    if (kept > best) best = kept, bestFlowed = flowed;
  }
  return laidOut(start(best), bestFlowed);
}

namespace {
// `text` broken into lines ("\n" between them) as full as they go in `width`
// pixels of `font` on `device`, wherever a line is full.
QString Flowed(const QString& text, const QFont& font, QPaintDevice* device, int width) {
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAnywhere);
  layout.setTextOption(option);
  QString lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (line.lineNumber() > 0) lines += u'\n';
    lines += text.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return lines;
}
}  // namespace

void Label::showPath(bool on) {
  showsPath_ = on;
  showCaption();
}

// A path that does not fit the label's lines, laid out as the label lays out
// its text in its own type, is shortened in the middle of its folders, its
// name broken over the lines where it is longer than one. It is measured once
// for each path, room and type; an empty caption not at all.
void Label::showCaption() {
  QLabel* l = label();
  if (!l) return;
  QRect room;
  if (showsPath_ && !caption_.empty())
    room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  if (room.width() <= 0) {
    fitted_.reset();
    l->setText(Q(caption_));
    return;
  }
  if (l->indent() > 0) {
    if (l->alignment() & Qt::AlignRight) room.setRight(room.right() - l->indent());
    else room.setLeft(room.left() + l->indent());
  }
  const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  Fitted now{caption_, room.size(), l->font(), flags};
  if (fitted_ == now) return;
  const QFontMetrics fm = l->fontMetrics();
  // At least one line, however low the label.
  room.setHeight(std::max(room.height(), fm.height()));
  l->setText(ShortenedPath(
      Q(caption_),
      [&](const QString& t) {
        const QRect r = fm.boundingRect(room, flags, t);
        return r.width() <= room.width() && r.height() <= room.height();
      },
      [&](const QString& t) { return Flowed(t, l->font(), l, room.width()); }));
  fitted_ = std::move(now);
}

void Label::setAlignment(Align a) {
  Qt::Alignment h = a == Align::Left ? Qt::AlignLeft : a == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
  label()->setAlignment(h | Qt::AlignTop);
}

void Label::setWordWrap(bool on) {
  label()->setWordWrap(on);
  if (showsPath_) showCaption();
}

void Label::setTransparent(bool on) { label()->setAutoFillBackground(!on); }

void Label::headColumnsOf(const ListBox& list) {
  columnsOf_ = &list;
  label()->setWordWrap(false);
  if (!form().holdsLayout()) placed();
}

void Label::headColumnsOf(const Label& rows) {
  columnsOf_ = &rows;
  label()->setWordWrap(false);
  placed();
}

int Label::rowsTextLeft() const {
  if (auto* list = dynamic_cast<const ListBox*>(columnsOf_)) return list->textLeft();
  auto* rows = static_cast<const QLabel*>(columnsOf_->widget());
  return rows->contentsRect().left() + std::max(0, rows->indent());
}

void Label::placed() {
  if (showsPath_) showCaption();
  if (!columnsOf_ || !label() || !columnsOf_->widget()) return;
  label()->setFont(columnsOf_->widget()->font());
  label()->setIndent(rowsTextLeft() + columnsOf_->widget()->x() - label()->x());
}

// ---- Button ----------------------------------------------------------------

namespace {
// Enter, and the keypad's Enter, click a button that has the focus, as Space
// does: what a person's habit expects on every desktop. As with Space, the
// press holds the button down and the release clicks it, so the click's
// window or dialog opens once the key is up; the repeats of a held key do
// nothing (the program's watch over held keys keeps them from every other
// control too). A key let go elsewhere, or with Ctrl, Shift, Alt or Meta
// pressed, clicks nothing.
class EnterClicks : public QObject {
 public:
  explicit EnterClicks(QAbstractButton* b) : QObject(b), button_(b) { b->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        const bool plain = (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (k->isAutoRepeat()) return swallow(k);
        if (e->type() == QEvent::KeyPress) {
          if (!plain) return false;
          armed_ = k->key();
          button_->setDown(true);
          return swallow(k);
        }
        if (armed_ != k->key()) return armed_ != 0 ? swallow(k) : false;
        disarm();
        if (plain) button_->click();
        return swallow(k);
      }
      case QEvent::FocusOut:
      case QEvent::Hide:
      case QEvent::EnabledChange:
        disarm();
        return false;
      default:
        return false;
    }
  }

 private:
  static bool swallow(QKeyEvent* k) {
    k->accept();
    return true;
  }
  void disarm() {
    if (!armed_) return;
    armed_ = 0;
    button_->setDown(false);
  }

  QAbstractButton* button_;
  int armed_ = 0;  // the key whose press holds the button down
};
}  // namespace

Button::Button(Container& parent, std::string name, std::string caption, Twips place)
    : Control(parent, std::move(name), place), caption_(std::move(caption)) {
  auto* b = new QPushButton(Q(caption_));
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, [this] {
    RunningClick running(*this);
    if (onClick) onClick();
  });
  new EnterClicks(b);
  attach(b);
}

void Button::setCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QPushButton*>(widget())->setText(Q(caption));
}

void Button::click() {
  RunningClick running(*this);
  if (responds() && onClick) onClick();
}

// ---- PictureButton ---------------------------------------------------------

// Shows a picture that waited while its button was hidden in its window.
class PictureShowFilter : public QObject {
 public:
  PictureShowFilter(PictureButton* b, QObject* parent) : QObject(parent), b_(b) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    // A window still waiting for its size shows its buttons before it lays
    // them out; the layout gives them their pictures at their places.
    if (e->type() == QEvent::Show && !b_->form().holdsLayout()) b_->showPicture();
    return false;
  }

 private:
  PictureButton* b_;
};

PictureButton::PictureButton(Container& parent, std::string name, Twips place)
    : Control(parent, std::move(name), place) {
  auto* b = new QToolButton;
  b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  b->setAutoRaise(false);
  QObject::connect(b, &QToolButton::clicked, [this] {
    RunningClick running(*this);
    if (onClick) onClick();
  });
  b->installEventFilter(new PictureShowFilter(this, b));
  new EnterClicks(b);
  attach(b);
}

void PictureButton::setPicture(const std::string& fileName) {
  // The same name may stand for another file once the program's folder
  // changes: showPicture compares the files themselves.
  picture_ = fileName;
  pictureOutdated_ = true;
  placed();
}

void PictureButton::setText(const std::string& text) {
  auto* b = static_cast<QToolButton*>(widget());
  if (!b || (text == text_ && b->text() == Q(text))) return;
  text_ = text;
  b->setText(Q(text_));
  b->setToolButtonStyle(text_.empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

void PictureButton::setDisplayOnly(bool on) {
  auto* b = static_cast<QToolButton*>(widget());
  b->setAttribute(Qt::WA_TransparentForMouseEvents, on);
  b->setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
}

// The picture grows with the button (the window scales with its size), never
// beyond the button's face. It is decoded and scaled only once the button is
// laid out and not hidden in its window; a hidden one waits until it shows.
void PictureButton::placed() {
  auto* b = static_cast<QToolButton*>(widget());
  if (!b || form().holdsLayout() || !b->isVisibleTo(b->window())) return;
  showPicture();
}

void PictureButton::showPicture() {
  auto* b = static_cast<QToolButton*>(widget());
  if (!b) return;
  pictureOutdated_ = false;
  const double scale = std::max(1.0, form().fontScale());
  const QSize room = (b->size() - QSize(8, 8)).expandedTo(QSize(1, 1));
  const std::string file = picture_.empty() ? std::string() : picturePath(picture_);
  if (shownFile_ == file && shownScale_ == scale && shownRoom_ == room) return;
  shownFile_ = file;
  shownScale_ = scale;
  shownRoom_ = room;
  const auto [shown, size] = picture_.empty() ? std::pair<QPixmap, QSize>() : ShownPicture(picture_, scale, room);
  if (shown.isNull()) {
    if (!b->icon().isNull()) b->setIcon(QIcon());
    b->setIconSize(QSize(0, 0));
    return;
  }
  // A button in a disabled frame keeps its picture: its look (lit or unlit)
  // is the program's, never greyed out by the platform.
  QIcon icon;
  icon.addPixmap(shown, QIcon::Normal);
  icon.addPixmap(shown, QIcon::Disabled);
  b->setIcon(icon);
  b->setIconSize(size);
}

void PictureButton::click() {
  RunningClick running(*this);
  if (responds() && onClick) onClick();
}

// ---- PictureBox ------------------------------------------------------------

PictureBox::PictureBox(Container& parent, std::string name, Twips place) : Control(parent, std::move(name), place) {
  auto* l = new QLabel;
  l->setScaledContents(true);
  attach(l);
}

void PictureBox::setPicture(const std::string& fileName) {
  picture_ = fileName;
  static_cast<QLabel*>(widget())->setPixmap(LoadPicture(fileName));
}

// ---- OptionButton ----------------------------------------------------------

OptionButton::OptionButton(Container& parent, std::string name, std::string caption, Twips place)
    : Control(parent, std::move(name), place), caption_(std::move(caption)) {
  auto* r = new QRadioButton(Q(caption_));
  // Selected from code: Click only on a change. Clicked by the user (mouse,
  // space bar, arrow keys): Click every time, also on the selected option.
  QObject::connect(r, &QRadioButton::toggled, [this](bool on) {
    if (on && fromCode_ && onClick) onClick();
  });
  QObject::connect(r, &QRadioButton::pressed, [this] { selectedAtPress_ = value(); });
  QObject::connect(r, &QRadioButton::clicked, [this] {
    if (selectedAtPress_ && !clickWhenSelected_) return;
    if (onClick) onClick();
  });
  attach(r);
  // One exclusive group per container, its direct options alone: Qt's own
  // grouping takes in the options of frames inside the container as well,
  // and a click on the selected option would then clear it.
  QWidget* container = r->parentWidget();
  auto* group = container->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
  if (!group) group = new QButtonGroup(container);
  group->addButton(r);
}

QRadioButton* OptionButton::radio() const { return static_cast<QRadioButton*>(widget()); }

void OptionButton::setCaption(const std::string& caption) {
  caption_ = caption;
  radio()->setText(Q(caption));
}

bool OptionButton::value() const { return radio() && radio()->isChecked(); }

void OptionButton::setValue(bool selected) {
  if (selected) {
    const bool outer = fromCode_;
    fromCode_ = true;
    radio()->setChecked(true);  // toggled(true) raises Click only on a change
    fromCode_ = outer;
  } else if (radio()->isChecked()) {
    QButtonGroup* group = radio()->group();
    group->setExclusive(false);
    radio()->setChecked(false);
    group->setExclusive(true);
  }
}

void OptionButton::click() {
  if (responds()) radio()->click();
}

// ---- ListBox ---------------------------------------------------------------

ListBox::ListBox(Container& parent, std::string name, Twips place) : Control(parent, std::move(name), place) {
  auto* l = new QListWidget;
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setSortingEnabled(false);
  l->setUniformItemSizes(true);
  // A row wider than the list is cut at its edge, never shortened with "...".
  l->setTextElideMode(Qt::ElideNone);
  QObject::connect(l, &QListWidget::itemClicked, [this](QListWidgetItem*) {
    if (onClick) onClick();
  });
  QObject::connect(l, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
    if (onDblClick) onDblClick();
  });
  attach(l);
}

QListWidget* ListBox::listWidget() const { return static_cast<QListWidget*>(widget()); }

int ListBox::textLeft() const {
  // The view's frame, then the item's text margin (the style's focus margin
  // and one pixel), as the item delegate lays out a row.
  const QListWidget* l = listWidget();
  return l->frameWidth() + l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
}

void ListBox::setHorizontalScroll(bool on) {
  listWidget()->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::addItem(const std::string& item) {
  // Plain text, one line: a row's text is shown as it stands.
  listWidget()->addItem(QString::fromStdString(item));
}

// The view keeps its scroll position when its rows are replaced: a list
// emptied for a reload starts again at its first row.
void ListBox::clear() {
  listWidget()->clear();
  listWidget()->scrollToTop();
}
int ListBox::listCount() const { return listWidget()->count(); }

std::string ListBox::list(int index) const {
  auto* it = listWidget()->item(index);
  return it ? it->text().toStdString() : std::string();
}

std::vector<std::string> ListBox::items() const {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(listCount()));
  for (int i = 0; i < listCount(); ++i) out.push_back(list(i));
  return out;
}

int ListBox::listIndex() const {
  auto sel = listWidget()->selectedItems();
  if (sel.isEmpty()) return -1;
  return listWidget()->row(sel.first());
}

void ListBox::setListIndex(int index) {
  if (index < 0 || index >= listCount()) {
    listWidget()->clearSelection();
    listWidget()->setCurrentRow(-1);
    return;
  }
  listWidget()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

std::string ListBox::text() const {
  int i = listIndex();
  return i < 0 ? std::string() : list(i);
}

// ---- TextBox ---------------------------------------------------------------

namespace {
// The program's key code of a Qt key, 0 for keys it doesn't name.
int KeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: break;
  }
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  if (qtKey == Qt::Key_Period) return 190;
  if (qtKey == Qt::Key_Minus) return 189;
  return 0;
}

int QtKeyOf(int keyCode) {
  switch (keyCode) {
    case 9: return Qt::Key_Tab;
    case 8: return Qt::Key_Backspace;
    case 13: return Qt::Key_Return;
    case 16: return Qt::Key_Shift;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 35: return Qt::Key_End;
    case 36: return Qt::Key_Home;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    case 46: return Qt::Key_Delete;
    case 190: return Qt::Key_Period;
    case 189: return Qt::Key_Minus;
    default: break;
  }
  if (keyCode >= 112 && keyCode <= 135) return Qt::Key_F1 + (keyCode - 112);
  return keyCode;  // digits and letters share their codes
}
}  // namespace

// The line edit of a text box. Qt selects a line edit's whole text when it
// gets the focus by Tab, Backtab or a shortcut (a window opening counts as a
// Tab), so a key that should edit the text in place (Shift held for a
// capital, after the first-key rule kept the text) would replace it all: a
// text box keeps its text unselected, the caret at its end.
class LineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  // A key straight into the line edit's own handling (tests type with it).
  void typeKey(QKeyEvent* e) { keyPressEvent(e); }

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    const Qt::FocusReason r = e->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason) deselect();
  }
};

// Sees a text box's keys (Tab included, before Qt moves the focus) and its
// focus changes, and hands them to the box's steps.
class TextBoxFilter : public QObject {
 public:
  explicit TextBoxFilter(TextBox* box, QObject* parent) : QObject(parent), box_(box) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        int code = KeyCode(k->key());
        if (box_->onKeyDown) box_->onKeyDown(code);
        if (code == 13) {
          if (box_->onKeyPress) box_->onKeyPress(13);
          return true;
        }
        if (code == 9) return false;  // focus moves on as usual
        QString t = k->text();
        if (!t.isEmpty() && t[0].unicode() >= 32 && box_->onKeyPress) {
          // The character goes in after the window has seen it.
          int ch = t[0].unicode();
          QMetaObject::invokeMethod(this, [this, ch] { if (box_->onKeyPress) box_->onKeyPress(ch); },
                                    Qt::QueuedConnection);
        }
        return false;
      }
      case QEvent::FocusIn: {
        auto r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) box_->gotFocus();
        return false;
      }
      case QEvent::FocusOut: {
        auto r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) box_->lostFocus();
        return false;
      }
      default: return false;
    }
  }

 private:
  TextBox* box_;
};

TextBox::TextBox(Container& parent, std::string name, std::string text, Twips place)
    : Control(parent, std::move(name), place) {
  auto* e = new LineEdit(QString::fromStdString(text));
  filter_ = new TextBoxFilter(this, e);
  // The filter is the connection's context: deleting it ends the connection.
  QObject::connect(e, &QLineEdit::textChanged, filter_, [this](const QString&) {
    if (onChange) onChange();
  });
  e->installEventFilter(filter_);
  attach(e);
}

TextBox::~TextBox() {
  // The widget outlives this object for a moment (Control's destructor
  // deletes it) and may still send a focus-out: no step of ours may run.
  delete filter_.data();
}

QLineEdit* TextBox::edit() const { return static_cast<QLineEdit*>(widget()); }

std::string TextBox::text() const { return edit() ? edit()->text().toStdString() : std::string(); }
void TextBox::setText(const std::string& text) { edit()->setText(QString::fromStdString(text)); }
void TextBox::setLocked(bool on) { edit()->setReadOnly(on); }

void TextBox::gotFocus() {
  if (onGotFocus) onGotFocus();
}
void TextBox::lostFocus() {
  if (onLostFocus) onLostFocus();
}

void TextBox::pressKey(int keyCode, char ch) {
  if (onKeyDown) onKeyDown(keyCode);
  if (keyCode == 13) {
    if (onKeyPress) onKeyPress(13);
    return;
  }
  QString t = ch ? QString(QChar(ch)) : QString();
  QKeyEvent ev(QEvent::KeyPress, QtKeyOf(keyCode), Qt::NoModifier, t);
  // Straight to the line edit's own key handling (the filter is bypassed:
  // the steps above already ran).
  static_cast<LineEdit*>(edit())->typeKey(&ev);
  if (ch && onKeyPress) onKeyPress(static_cast<unsigned char>(ch));
}

// ---- Line ------------------------------------------------------------------

Line::Line(Container& parent, std::string name, int x1, int y1, int x2, int y2, Rgb color)
    : Control(parent, std::move(name),
              Twips{std::min(x1, x2), std::min(y1, y2), std::max(15, std::abs(x2 - x1)), std::max(15, std::abs(y2 - y1))}),
      color_(color) {
  auto* w = new QWidget;
  attach(w);
  setBackColor(color);
}

void Line::setColor(Rgb c) {
  color_ = c;
  setBackColor(c);
}

// ---- Menus -----------------------------------------------------------------

MenuItem::MenuItem(std::string name, QAction* action, Form* form)
    : name_(std::move(name)), action_(action), form_(form) {
  showMark();
  QObject::connect(action_, &QAction::triggered, [this](bool) {
    RunningClick running;
    // Qt flips a checked entry's mark itself; the program's handler decides it.
    showMark();
    if (onClick) onClick();
  });
}

// An entry is checkable only while it carries its mark: an unchecked entry
// shows no empty check box beside its caption.
void MenuItem::showMark() {
  action_->setCheckable(checked_);
  action_->setChecked(checked_);
}

std::string MenuItem::caption() const { return action_->text().toStdString(); }
void MenuItem::setChecked(bool on) {
  checked_ = on;
  showMark();
}
bool MenuItem::checked() const { return checked_; }
void MenuItem::setEnabled(bool on) { action_->setEnabled(on); }
bool MenuItem::enabled() const { return action_->isEnabled(); }

void MenuItem::click() {
  if (!action_->isEnabled() || (form_ && !form_->enabled())) return;
  RunningClick running;
  if (onClick) onClick();
}

Menu::Menu(std::string name, QMenu* menu, Form* form) : name_(std::move(name)), menu_(menu), form_(form) {}

MenuItem& Menu::addItem(const std::string& name, const std::string& caption) {
  QAction* a = menu_->addAction(QString::fromStdString(caption));
  items_.push_back(std::make_unique<MenuItem>(name, a, form_));
  return *items_.back();
}

Menu& Menu::addSubmenu(const std::string& name, const std::string& caption) {
  QMenu* m = menu_->addMenu(QString::fromStdString(caption));
  submenus_.push_back(std::make_unique<Menu>(name, m, form_));
  return *submenus_.back();
}

void Menu::addSeparator(const std::string&) { menu_->addSeparator(); }
void Menu::setEnabled(bool on) { menu_->menuAction()->setEnabled(on); }
bool Menu::enabled() const { return menu_->menuAction()->isEnabled(); }

MenuBar::MenuBar(Form& form) : form_(form) {}

Menu& MenuBar::addMenu(const std::string& name, const std::string& caption) {
  QMenu* m = form_.menuBar()->addMenu(QString::fromStdString(caption));
  menus_.push_back(std::make_unique<Menu>(name, m, &form_));
  return *menus_.back();
}

MenuItem& MenuBar::addItem(const std::string& name, const std::string& caption) {
  QAction* a = form_.menuBar()->addAction(QString::fromStdString(caption));
  items_.push_back(std::make_unique<MenuItem>(name, a, &form_));
  auto& item = *items_.back();
  a->setCheckable(false);
  return item;
}

}  // namespace ui
