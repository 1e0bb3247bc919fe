// The controls the windows are built from. Every caption and text is plain
// text (never markup); a carriage return alone breaks its lines.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QListWidget;
class QLineEdit;
class QAction;
class QMenu;

namespace ui {

using Handler = std::function<void()>;

class Frame : public Control, public Container {
 public:
  Frame(Container& parent, std::string name, std::string caption, Twips place);
  void setCaption(const std::string& caption);
  const std::string& caption() const { return caption_; }
  QWidget* containerWidget() const override;
  Form& form() override { return Control::form(); }
  // The frame pops up over its window's other controls (a picker, a
  // warning): shown, it takes the focus to its first control; hidden, it
  // gives the focus back to the control that opened it (see Opening).
  void setPopUp();

 protected:
  void visibleSet(bool shown) override;

 private:
  std::string caption_;
  std::unique_ptr<Opening> popUp_;
};

// A borderless container (its option buttons form one group).
class Panel : public Control, public Container {
 public:
  Panel(Container& parent, std::string name, Twips place);
  QWidget* containerWidget() const override;
  Form& form() override { return Control::form(); }
};

class ListBox;

class Label : public Control {
 public:
  enum class Align { Left, Right, Center };
  Label(Container& parent, std::string name, std::string caption, Twips place);
  void setCaption(const std::string& caption);
  const std::string& caption() const { return caption_; }
  void setAlignment(Align a);
  void setWordWrap(bool on);
  // Transparent labels show the window's back colour.
  void setTransparent(bool on);
  // The caption is a file's path: where the whole of it does not fit the
  // label's space, its folders are shortened in the middle ("…") and the
  // file's own name shows whole, over as many of the label's lines as it
  // needs; a name that does not fit even alone shows its start, cut with
  // "…". caption() stays the whole path.
  void showPath(bool on);
  // Column headings of a list: the label takes the list's type, and its text
  // starts where the list's rows start, so fixed-pitch headings stand over
  // their columns at every window size. The label stands at the list's left.
  void headColumnsOf(const ListBox& list);
  // The same over fixed-pitch rows shown in another label.
  void headColumnsOf(const Label& rows);

 protected:
  void placed() override;
  // Column headings follow the list's type, which it may get after them.
  void windowLaidOut() override { placed(); }

 private:
  QLabel* label() const;
  void showCaption();
  std::string caption_;
  bool showsPath_ = false;
  // What the path shown was fitted to: it is measured again only when one
  // of these changes.
  struct Fitted {
    std::string caption;
    QSize room;
    QFont font;
    int flags = 0;
    bool operator==(const Fitted&) const = default;
  };
  std::optional<Fitted> fitted_;
  const Control* columnsOf_ = nullptr;
  int rowsTextLeft() const;  // pixels from the rows' widget to their text
};

class Button : public Control {
 public:
  Button(Container& parent, std::string name, std::string caption, Twips place);
  void setCaption(const std::string& caption);
  const std::string& caption() const { return caption_; }
  Handler onClick;
  // A user's click: runs onClick only when the button responds.
  void click();

 private:
  std::string caption_;
};

// A clickable button showing a bitmap from the program's "plpics" folder; its
// back colour is set and read back exactly (the lit and unlit looks).
class PictureButton : public Control {
 public:
  PictureButton(Container& parent, std::string name, Twips place);
  void setPicture(const std::string& fileName);
  const std::string& pictureFile() const { return picture_; }
  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  // Shows the picture only, as a picture display (never clickable).
  void setDisplayOnly(bool on);
  Handler onClick;
  void click();
  // Decodes and scales the picture for the button as it stands now.
  void showPicture();

 protected:
  void placed() override;

 private:
  std::string picture_, text_;
  bool pictureOutdated_ = false;
  // The picture on the button's face, for the scale and room it was made.
  std::string shownFile_;  // the file shown, by its path
  double shownScale_ = 0;
  QSize shownRoom_;
};

// A static picture (stretched to its place).
class PictureBox : public Control {
 public:
  PictureBox(Container& parent, std::string name, Twips place);
  void setPicture(const std::string& fileName);
  const std::string& pictureFile() const { return picture_; }

 private:
  std::string picture_;
};

// Option buttons form one group per container: selecting one clears the
// others. Selecting one from code raises its Click only when it was not
// selected; a user's click raises it every time, also on the selected one.
// A disabled option may be the selected one.
class OptionButton : public Control {
 public:
  OptionButton(Container& parent, std::string name, std::string caption, Twips place);
  void setCaption(const std::string& caption);
  const std::string& caption() const { return caption_; }
  bool value() const;
  void setValue(bool selected);
  Handler onClick;
  // A user's click: selects the option and raises Click when it responds.
  void click();
  // Off: a user's click on the selected option raises nothing either.
  void setClickWhenSelected(bool on) { clickWhenSelected_ = on; }

 private:
  QRadioButton* radio() const;
  std::string caption_;
  bool fromCode_ = false;  // setValue is selecting the option
  bool clickWhenSelected_ = true;
  bool selectedAtPress_ = false;
};

// An unsorted single-selection list of text items.
class ListBox : public Control {
 public:
  ListBox(Container& parent, std::string name, Twips place);
  void addItem(const std::string& item);
  void clear();
  int listCount() const;
  std::string list(int index) const;
  std::vector<std::string> items() const;
  // The highlighted row, -1 for none.
  int listIndex() const;
  void setListIndex(int index);
  // The highlighted row's text, "" for none.
  std::string text() const;
  // Rows wider than the list are cut at its right edge; with the scroll bar
  // on (the default) the list can be scrolled to see the rest.
  void setHorizontalScroll(bool on);
  // Pixels from the list's left edge to where its rows' text begins.
  int textLeft() const;
  Handler onClick;     // the user highlighted a row
  Handler onDblClick;

 private:
  QListWidget* listWidget() const;
};

// A single-line text box with the events the entry boxes build on. Key codes
// are the program's: Tab 9, Enter 13, Shift 16, Left 37, Right 39, and the
// character codes of typed characters.
class TextBox : public Control {
 public:
  TextBox(Container& parent, std::string name, std::string text, Twips place);
  // Detaches the box's steps from its widget first: a box destroyed while it
  // has the focus (its window closed by the close box) gets no step.
  ~TextBox() override;
  std::string text() const;
  void setText(const std::string& text);
  void setLocked(bool on);

  Handler onChange;                        // every change, from code too
  Handler onGotFocus;
  Handler onLostFocus;
  std::function<void(int keyCode)> onKeyDown;  // before the key changes the text
  std::function<void(int charCode)> onKeyPress;

  // The same steps a user's actions take (tests, and the layer's own events).
  void gotFocus();
  void lostFocus();
  // A key press: key down with `keyCode`, then the key's effect on the text
  // (`ch`, if it types one), then key press for typed characters and Enter.
  void pressKey(int keyCode, char ch = 0);

 private:
  QLineEdit* edit() const;
  QPointer<QObject> filter_;  // a child of the widget; deleted first by ~TextBox
  friend class TextBoxFilter;
};

// A straight line between two points of its container, in a colour.
class Line : public Control {
 public:
  Line(Container& parent, std::string name, int x1, int y1, int x2, int y2, Rgb color);
  void setColor(Rgb c);
  Rgb color() const { return color_; }

 private:
  Rgb color_;
};

class MenuItem {
 public:
  MenuItem(std::string name, QAction* action, Form* form);
  const std::string& name() const { return name_; }
  std::string caption() const;
  void setChecked(bool on);
  bool checked() const;
  void setEnabled(bool on);
  bool enabled() const;
  Handler onClick;
  // A user's choice: runs onClick when the entry is enabled; the check mark
  // changes only through the handler.
  void click();
  QAction* action() const { return action_; }

 private:
  void showMark();
  std::string name_;
  QAction* action_;
  Form* form_;
  bool checked_ = false;
};

// A menu of a window's menu bar, or a submenu.
class Menu {
 public:
  Menu(std::string name, QMenu* menu, Form* form);
  MenuItem& addItem(const std::string& name, const std::string& caption);
  Menu& addSubmenu(const std::string& name, const std::string& caption);
  void addSeparator(const std::string& name);
  const std::string& name() const { return name_; }
  void setEnabled(bool on);
  bool enabled() const;

 private:
  std::string name_;
  QMenu* menu_;
  Form* form_;
  std::vector<std::unique_ptr<MenuItem>> items_;
  std::vector<std::unique_ptr<Menu>> submenus_;
};

// The menu bar of a window.
class MenuBar {
 public:
  explicit MenuBar(Form& form);
  Menu& addMenu(const std::string& name, const std::string& caption);
  // A top-level entry with a click step of its own.
  MenuItem& addItem(const std::string& name, const std::string& caption);

 private:
  Form& form_;
  std::vector<std::unique_ptr<Menu>> menus_;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

// The picture of a file in the program's "plpics" folder; a missing or
// unreadable file gives a blank picture.
std::string picturePath(const std::string& fileName);

// `path` as it is where `fits` holds for it (`fits` tells whether a text fits
// the label's lines as the label breaks them; a "\n" in the text breaks a
// line); otherwise with its folders shortened in the middle ("…" standing for
// what is left out) and the file's name after the last "/" kept whole, as
// much of the folders kept as fits. Where the label cannot break the text so
// that the name shows whole (a name longer than a line, without blanks), the
// text is broken by `flow` into lines as full as they go, "\n" between them
// (without `flow`, it stays as the label breaks it). When not even "…/name"
// fits, as much of the name's start as fits, with "…".
QString ShortenedPath(const QString& path, const std::function<bool(const QString&)>& fits,
                      const std::function<QString(const QString&)>& flow = {});

// Gives every window of the program its icon, "plemvar.png".
void setProgramIcon();

}  // namespace ui
