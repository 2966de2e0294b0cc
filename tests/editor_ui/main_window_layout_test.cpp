// The main window's pages as a user sees them: no control overlaps another, none
// reaches past the visible client area, and no caption is cut. With
// QM_SCREENSHOT_DIR set, every page is also saved as a PNG for a look by eye.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <iostream>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "editor/ui/arqdata.h"

namespace {

using quarnel::Tformdata;

bool isLeafControl(QWidget* w) {
  return qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
         qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
         qobject_cast<QListWidget*>(w) || qobject_cast<QTableWidget*>(w) ||
         qobject_cast<QScrollBar*>(w) || qobject_cast<QPlainTextEdit*>(w);
}

// The visible leaf controls of a page, with their rectangles in page coordinates.
std::vector<std::pair<QWidget*, QRect>> visibleControls(QWidget* page) {
  std::vector<std::pair<QWidget*, QRect>> out;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(page) || !isLeafControl(w)) continue;
    // Parts of composite controls (a combo box's edit, a grid's scroll bars).
    QWidget* parent = w->parentWidget();
    bool inner = false;
    for (QWidget* p = parent; p && p != page; p = p->parentWidget())
      if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractScrollArea*>(p)) inner = true;
    if (inner) continue;
    out.emplace_back(w, QRect(w->mapTo(page, QPoint(0, 0)), w->size()));
  }
  return out;
}

QString describe(QWidget* w) {
  QString text;
  if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
  return QStringLiteral("%1 %2 \"%3\"")
      .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40));
}

class MainWindowLayout : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_unique<Tformdata>();
    window->paginas->show();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override { window.reset(); }

  void showPage(int index) {
    window->paginas->setCurrentIndex(index);
    QApplication::processEvents();
  }

  std::unique_ptr<Tformdata> window;
};

class MainWindowLayoutCheck : public MainWindowLayout,
                              public ::testing::WithParamInterface<bool> {};

// Without and with every multiplier box shown (as when every value is refined).
TEST_P(MainWindowLayoutCheck, NoPageHasOverlappingCutOrHiddenControls) {
  const bool allRefined = GetParam();
  if (allRefined)
    for (const auto* members :
         {&window->globalMembers, &window->atomMembers, &window->profileMembers})
      for (const quarnel::RefineMember& mb : *members) mb.combo->show();
  QString shots = qEnvironmentVariable("QM_SCREENSHOT_DIR");
  if (!shots.isEmpty() && allRefined) shots += QStringLiteral("/refined");
  for (int i = 0; i < window->paginas->count(); ++i) {
    showPage(i);
    QWidget* page = window->paginas->widget(i);
    SCOPED_TRACE(window->paginas->tabText(i).toStdString());
    // The part of the page inside the client area (the page control's lower
    // edge lies below it at height 382).
    const QPoint origin = page->mapTo(window->client(), QPoint(0, 0));
    QRect visible(0, 0, page->width(), window->clientHeight() - origin.y());
    // A page whose options are taller than the window scrolls vertically in a
    // body of its own; it never needs to scroll sideways.
    if (auto* area = page->findChild<QScrollArea*>()) {
      page = area->widget();
      EXPECT_LE(page->layout()->minimumSize().width(), area->viewport()->width());
      visible = QRect(QPoint(0, 0), page->size());
      if (page->height() > area->viewport()->height())
        std::cout << "[ NOTE     ] page scrolls: " << page->height() << " in "
                  << area->viewport()->height() << '\n';
    }
    // Every layout gets at least the room it asks for.
    EXPECT_LE(page->layout()->minimumSize().width(), page->width());
    EXPECT_LE(page->layout()->minimumSize().height(), visible.height());
    const auto controls = visibleControls(page);
    ASSERT_FALSE(controls.empty());
    for (size_t a = 0; a < controls.size(); ++a) {
      const auto& [wa, ra] = controls[a];
      EXPECT_TRUE(visible.contains(ra)) << describe(wa).toStdString() << " at "
                                        << ra.x() << "," << ra.y() << " " << ra.width() << "x"
                                        << ra.height();
      if (auto* l = qobject_cast<QLabel*>(wa); l && !l->wordWrap() && !l->text().isEmpty()) {
        EXPECT_GE(l->width(), l->sizeHint().width()) << describe(wa).toStdString();
      }
      if (auto* b = qobject_cast<QPushButton*>(wa)) {
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8)
            << describe(wa).toStdString();
      } else if (auto* b = qobject_cast<QAbstractButton*>(wa)) {
        EXPECT_GE(b->width(), b->minimumSizeHint().width()) << describe(wa).toStdString();
      }
      if (auto* l = qobject_cast<QLabel*>(wa); l && l->wordWrap()) {
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << describe(wa).toStdString();
      }
      for (size_t b = a + 1; b < controls.size(); ++b) {
        const auto& [wb, rb] = controls[b];
        if (wa->isAncestorOf(wb) || wb->isAncestorOf(wa)) continue;
        EXPECT_FALSE(ra.intersects(rb))
            << describe(wa).toStdString() << " overlaps " << describe(wb).toStdString();
      }
    }
    for (QGroupBox* g : page->findChildren<QGroupBox*>()) {
      if (!g->isVisibleTo(page)) continue;
      const QRect rg(g->mapTo(page, QPoint(0, 0)), g->size());
      EXPECT_TRUE(visible.contains(rg)) << g->title().toStdString();
      EXPECT_GE(g->width(), g->fontMetrics().horizontalAdvance(g->title()) + 12)
          << g->title().toStdString();
    }
    if (!shots.isEmpty()) {
      QDir().mkpath(shots);
      window->grab().save(QStringLiteral("%1/page%2.png").arg(shots).arg(i + 1));
      if (auto* area = window->paginas->widget(i)->findChild<QScrollArea*>();
          area && area->verticalScrollBar()->maximum() > 0) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QApplication::processEvents();
        window->grab().save(QStringLiteral("%1/page%2_end.png").arg(shots).arg(i + 1));
        area->verticalScrollBar()->setValue(0);
      }
    }
  }
  if (!shots.isEmpty()) {
    window->paginas->hide();
    QApplication::processEvents();
    window->grab().save(shots + QStringLiteral("/welcome.png"));
  }
}

INSTANTIATE_TEST_SUITE_P(Multipliers, MainWindowLayoutCheck, ::testing::Bool());

} // namespace
