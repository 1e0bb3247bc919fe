// A window as a person sees it: every caption shows whole (a heading's
// indent included), every control lies inside its window and its frame, no
// two boxes, buttons, options or lists overlap; and column headings start
// where the rows under them start.
#pragma once

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

namespace windowlayout {

inline QRect InClient(QWidget* w, QWidget* client) { return QRect(w->mapTo(client, QPoint(0, 0)), w->size()); }

inline void ExpectTidy(ui::Form& form) {
  QWidget* client = form.containerWidget();
  const QRect area(QPoint(0, 0), client->size());
  for (QLabel* l : client->findChildren<QLabel*>()) {
    QFontMetrics fm(l->font());
    for (const QString& line : l->text().split('\n'))
      EXPECT_LE(fm.horizontalAdvance(line) + std::max(0, l->indent()), l->contentsRect().width())
          << l->objectName().toStdString() << ": " << line.toStdString();
  }
  for (QRadioButton* r : client->findChildren<QRadioButton*>())
    EXPECT_LE(r->sizeHint().width(), r->width()) << r->objectName().toStdString();
  for (QPushButton* b : client->findChildren<QPushButton*>())
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8, b->width()) << b->objectName().toStdString();
  std::vector<QWidget*> active;
  for (QWidget* w : client->findChildren<QWidget*>()) {
    if (!(qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) ||
          qobject_cast<QRadioButton*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<QGroupBox*>(w)))
      continue;
    EXPECT_TRUE(area.contains(InClient(w, client))) << w->objectName().toStdString();
    if (QWidget* p = w->parentWidget(); p != client && qobject_cast<QGroupBox*>(p))
      EXPECT_TRUE(QRect(QPoint(0, 0), p->size()).contains(w->geometry())) << w->objectName().toStdString();
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w)) active.push_back(w);
  }
  for (size_t i = 0; i < active.size(); ++i)
    for (size_t j = i + 1; j < active.size(); ++j)
      EXPECT_FALSE(InClient(active[i], client).intersects(InClient(active[j], client)))
          << active[i]->objectName().toStdString() << " and " << active[j]->objectName().toStdString();
}

// The first column of dark ink in a widget, in its window's client
// coordinates; -1 when it draws none.
inline int InkLeft(QWidget* widget, QWidget* client) {
  const QImage img = widget->grab().toImage();
  for (int x = 0; x < img.width(); ++x)
    for (int y = 0; y < std::min(img.height(), 20); ++y)
      if (qGray(img.pixel(x, y)) < 100) return widget->mapTo(client, QPoint(x, 0)).x();
  return -1;
}

// The type draws `texts` in columns: every character they hold advances the
// pen as far as any other, and each text's n-th character starts n advances
// from its start (no kerning), whatever the face says of itself.
inline void ExpectColumns(const QFont& font, const QStringList& texts) {
  const QFontMetricsF fm(font);
  SCOPED_TRACE("face " + QFontInfo(font).family().toStdString());
  QString used;
  for (const QString& t : texts)
    for (QChar c : t)
      if (!used.contains(c)) used += c;
  ASSERT_FALSE(used.isEmpty());
  const qreal advance = fm.horizontalAdvance(used[0]);
  EXPECT_GT(advance, 0);
  for (QChar c : used)
    EXPECT_NEAR(fm.horizontalAdvance(c), advance, 0.01) << "'" << QString(c).toStdString() << "'";
  for (const QString& t : texts)
    for (qsizetype n = 1; n <= t.size(); ++n)
      ASSERT_NEAR(fm.horizontalAdvance(t.left(n)), advance * static_cast<qreal>(n), 0.5)
          << "column " << n << " of \"" << t.toStdString() << "\"";
}

// A heading over rows: drawn in the rows' type, which sets the heading and the
// rows shown (`rowTexts`) in columns, its first letter where the rows' first
// letter is. `showRow` shows one row of the given text.
template <typename ShowRow>
void ExpectHeadingOverRows(ui::Form& form, QLabel* heading, QWidget* rows, const QStringList& rowTexts,
                           ShowRow showRow) {
  QWidget* client = form.containerWidget();
  EXPECT_EQ(heading->font(), rows->font());
  const QString caption = heading->text();
  ExpectColumns(heading->font(), QStringList(rowTexts) << caption.split('\n'));
  heading->setText("W");
  showRow("W");
  const int headingInk = InkLeft(heading, client);
  const int rowInk = InkLeft(rows, client);
  heading->setText(caption);
  ASSERT_GE(headingInk, 0);
  ASSERT_GE(rowInk, 0);
  EXPECT_NEAR(headingInk, rowInk, 1) << heading->objectName().toStdString();
}

// Texts of the program, as the window shows them.
inline QStringList Shown(const std::vector<std::string>& texts) {
  QStringList out;
  for (const std::string& t : texts) out << QString::fromStdString(t);
  return out;
}

// A word of a column heading and its field's columns in a row of the list
// under it, counted from 1.
struct HeadingWord {
  int line;  // 0-based line of the heading
  std::string_view word;
  int occurrence;  // 0-based, for a word the line holds more than once
  int from, to;
};

// The lines of a caption (a carriage return breaks them).
inline std::vector<std::string> CaptionLines(const std::string& caption) {
  std::vector<std::string> lines = {""};
  for (char c : caption) {
    if (c == '\r') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

// Heading and rows share one fixed-pitch type, so a word's columns are the
// rows' columns: each word overlaps its field's columns and its middle stands
// at most `offCentre` columns from theirs.
inline void ExpectWordsOverTheirColumns(const std::vector<std::string>& lines, std::span<const HeadingWord> words,
                                        double offCentre = 2) {
  for (const HeadingWord& w : words) {
    SCOPED_TRACE("\"" + std::string(w.word) + "\"");
    ASSERT_LT(static_cast<std::size_t>(w.line), lines.size());
    const std::string& text = lines[static_cast<std::size_t>(w.line)];
    std::size_t at = text.find(w.word);
    for (int i = 0; i < w.occurrence && at != std::string::npos; ++i) at = text.find(w.word, at + 1);
    ASSERT_NE(at, std::string::npos);
    const int first = static_cast<int>(at) + 1, last = first + static_cast<int>(w.word.size()) - 1;
    EXPECT_LE(first, w.to);
    EXPECT_GE(last, w.from);
    EXPECT_LE(std::abs((first + last) - (w.from + w.to)), 2 * offCentre);
  }
}

}  // namespace windowlayout
