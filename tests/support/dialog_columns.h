// A file dialog's detail view as a person reads it: every column's heading
// and every file's text in it shown whole (no "..."), and no column cut off
// at the view's edge.
#pragma once

#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>
#include <string>
#include <vector>

namespace dialogcolumns {

// The detail view of a file dialog built from Qt's own widgets.
inline QTreeView* DetailView(QFileDialog* dialog) { return dialog->findChild<QTreeView*>("treeView"); }

// The names of the files the view lists.
inline QStringList Listed(QTreeView* view) {
  QStringList out;
  const QAbstractItemModel* model = view->model();
  for (int r = 0; model && r < model->rowCount(view->rootIndex()); ++r)
    if (!view->isRowHidden(r, view->rootIndex())) out << model->index(r, 0, view->rootIndex()).data().toString();
  return out;
}

// What does not show whole: "column: text" for each heading or file text
// wider than its column, and "view" when the columns run past the view.
inline std::vector<std::string> Cut(QTreeView* view) {
  std::vector<std::string> cut;
  const QHeaderView* header = view->header();
  const QAbstractItemModel* model = view->model();
  const QModelIndex root = view->rootIndex();
  // A cell's text stands between two margins; the names carry an icon in
  // its own margins before them.
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  const int icon = view->iconSize().isValid() ? view->iconSize().width()
                                              : view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
  const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const QFontMetrics cellType(view->font()), headingType(header->font());
  int total = 0;
  for (int c = 0; c < header->count(); ++c) {
    if (header->isSectionHidden(c)) continue;
    const int width = header->sectionSize(c);
    total += width;
    const QString heading = model->headerData(c, Qt::Horizontal).toString();
    if (headingType.horizontalAdvance(heading) + 2 * headerMargin > width)
      cut.push_back(heading.toStdString() + ": its heading");
    for (int r = 0; r < model->rowCount(root); ++r) {
      if (view->isRowHidden(r, root)) continue;
      const QModelIndex i = model->index(r, c, root);
      const QString text = i.data().toString();
      const bool hasIcon = !i.data(Qt::DecorationRole).isNull();
      if (cellType.horizontalAdvance(text) + 2 * margin + (hasIcon ? icon + 2 * margin : 0) > width)
        cut.push_back(heading.toStdString() + ": " + text.toStdString());
    }
  }
  if (total > view->viewport()->width())
    cut.push_back("view: columns " + std::to_string(total) + " px wide, room for " +
                  std::to_string(view->viewport()->width()));
  return cut;
}

}  // namespace dialogcolumns
