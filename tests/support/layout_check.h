#pragma once
// Finds controls of a shown window that a user could not read whole: a control
// that sticks out of its parent, overlaps a sibling, or is smaller than its
// text needs. Composite controls (grids, lists, edits) are checked as one box.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace qmtest {

inline QString describe(const QWidget* w) {
  const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                 : w->objectName();
  const QRect g = w->geometry();
  return QStringLiteral("%1 (%2,%3 %4x%5)").arg(name).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

inline void collectLayoutFaults(const QWidget* parent, QStringList& faults) {
  QList<const QWidget*> shown;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->isWindow() && w->isVisible()) shown << w;
  }
  for (int i = 0; i < shown.size(); ++i) {
    const QWidget* w = shown[i];
    if (!parent->rect().contains(w->geometry()))
      faults << QStringLiteral("%1 sticks out of %2").arg(describe(w), describe(parent));
    for (int j = i + 1; j < shown.size(); ++j)
      if (w->geometry().intersects(shown[j]->geometry()))
        faults << QStringLiteral("%1 overlaps %2").arg(describe(w), describe(shown[j]));
    if (auto* label = qobject_cast<const QLabel*>(w)) {
      const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                           : label->sizeHint().height();
      if (needed > label->height() || (!label->wordWrap() && label->sizeHint().width() > label->width()))
        faults << QStringLiteral("%1 cuts its text").arg(describe(w));
    } else if (qobject_cast<const QAbstractButton*>(w)) {
      const QSize hint = w->minimumSizeHint().expandedTo(w->sizeHint());
      if (hint.width() > w->width() || hint.height() > w->height())
        faults << QStringLiteral("%1 cuts its caption").arg(describe(w));
    } else if (qobject_cast<const QGroupBox*>(w)) {
      if (w->minimumSizeHint().height() > w->height() || w->minimumSizeHint().width() > w->width())
        faults << QStringLiteral("%1 is smaller than its contents").arg(describe(w));
      collectLayoutFaults(w, faults);
    } else if (!qobject_cast<const QAbstractScrollArea*>(w) && w->children().size() > 0) {
      collectLayoutFaults(w, faults);
    }
  }
}

inline QStringList layoutFaults(const QWidget* window) {
  QStringList faults;
  collectLayoutFaults(window, faults);
  return faults;
}

} // namespace qmtest
