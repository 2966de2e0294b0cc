// The space-group chooser and the wavelength table as a user meets them: the
// main window's "List" buttons open them modally, a choice in their lists fills
// them, OK writes into the main window and they keep their state between
// openings. The modal run is replaced by a hook that shows the window, acts as
// the user and returns the window's result, so that no test blocks.
#include "answered_dialogs.h"
#include "editor/ui/arqdata.h"
#include "layout_check.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/window_instance.h"
#include "tools/ui/formspace.h"
#include "tools/ui/wavelengths.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {

QStringList itemsOf(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

QStringList selectedOf(const QListWidget* list) {
  QStringList items;
  for (const QListWidgetItem* item : list->selectedItems()) items << item->text();
  return items;
}

// Clicks the item with the given text as a user does.
void choose(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text.toStdString();
  list->scrollToItem(found.first());
  QApplication::processEvents();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(found.first()).center());
}

class ChooserWindows : public ::testing::Test {
protected:
  void SetUp() override {
    main = std::make_unique<Tformdata>();
    saved = std::exchange(formdata, main.get());
    space = platform::createWindowInstance(formspace);
    table = platform::createWindowInstance(wavelengths);
    platform::setErrorBoxHook(
        [this](const QString&, const QString& message) { errors << message; });
  }
  void TearDown() override {
    platform::setModalHook({});
    platform::setErrorBoxHook({});
    table.reset();
    wavelengths = nullptr;
    space.reset();
    formspace = nullptr;
    formdata = saved;
    main.reset();
  }

  // The next modal showing displays the dialog and runs `user` on it; a dialog
  // the user leaves open is closed by its close box. Returns the result the
  // main window's handler got.
  void whenShown(std::function<void(QDialog&)> user) {
    platform::setModalHook([this, user](QDialog& d) {
      ++shown;
      lastResult = qmtest::answerModal(d, user);
      return lastResult;
    });
  }

  // Button23 is enabled only while the sample has a phase.
  void clickSpaceGroupList() {
    main->Button23->setEnabled(true);
    QTest::mouseClick(main->Button23, Qt::LeftButton);
  }
  void clickWavelengthList() { QTest::mouseClick(main->Button25, Qt::LeftButton); }

  std::unique_ptr<Tformdata> main;
  Tformdata* saved = nullptr;
  std::unique_ptr<Tformspace> space;
  std::unique_ptr<Twavelengths> table;
  QStringList errors;
  int shown = 0;
  int lastResult = -1;
};

const QStringList kSystems = {"Triclinic",  "Monoclinic", "Orthorhombic", "Tetragonal",
                              "Trigonal",   "Hexagonal",  "Cubic"};

TEST_F(ChooserWindows, SpaceGroupWindowStartsWithSevenSystemsAndNoSymbols) {
  EXPECT_EQ(space->Label1->text(), "Simmetry");
  EXPECT_EQ(space->Label2->text(), "Space group");
  EXPECT_EQ(space->Button1->text(), "OK");
  EXPECT_EQ(itemsOf(space->ListBox1), kSystems);
  EXPECT_TRUE(selectedOf(space->ListBox1).isEmpty());
  EXPECT_EQ(space->ListBox2->count(), 0);
}

TEST_F(ChooserWindows, EachSystemListsItsSymbolsInTableOrderWithNoneSelected) {
  const std::vector<std::pair<QString, QStringList>> cases = {
      {"Triclinic", {"P 1", "P -1"}},
      {"Monoclinic",
       {"P 2", "P 21", "C 2", "P M", "P C", "C M", "C C", "P 2/M", "P 21/M", "C 2/M", "P 2/C",
        "P 21/C", "C 2/C"}},
      {"Trigonal",
       {"P 3", "P 31", "P 32", "R 3", "P -3", "R -3", "P 3 1 2", "P 3 2 1", "P 31 1 2",
        "P 31 2 1", "P 32 1 2", "P 32 2 1", "R 3 2", "P 3 M 1", "P 3 1 M", "P 3 C 1", "P 3 1 C",
        "R 3 M", "R 3 C", "P -3 1 M", "P -3 1 C", "P -3 M 1", "P -3 C 1", "R -3 M", "R -3 C"}},
  };
  space->show();
  for (const auto& [system, symbols] : cases) {
    SCOPED_TRACE(system.toStdString());
    choose(space->ListBox1, system);
    EXPECT_EQ(itemsOf(space->ListBox2), symbols);
    EXPECT_TRUE(selectedOf(space->ListBox2).isEmpty());
  }
  // The long lists by count and ends.
  const std::vector<std::tuple<QString, int, QString, QString>> runs = {
      {"Orthorhombic", 59, "P 2 2 2", "I M M A"},
      {"Tetragonal", 68, "P 4", "I 41/A C D"},
      {"Hexagonal", 27, "P 6", "P 63/M M C"},
      {"Cubic", 36, "P 2 3", "I A 3 D"},
  };
  for (const auto& [system, count, first, last] : runs) {
    SCOPED_TRACE(system.toStdString());
    choose(space->ListBox1, system);
    ASSERT_EQ(space->ListBox2->count(), count);
    EXPECT_EQ(space->ListBox2->item(0)->text(), first);
    EXPECT_EQ(space->ListBox2->item(count - 1)->text(), last);
  }
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ChooserWindows, AnotherSystemReplacesTheListAndLosesTheSymbolChoice) {
  space->show();
  choose(space->ListBox1, "Tetragonal");
  choose(space->ListBox2, "I -4 M 2");
  ASSERT_EQ(selectedOf(space->ListBox2), QStringList{"I -4 M 2"});
  choose(space->ListBox1, "Cubic");
  EXPECT_EQ(space->ListBox2->count(), 36);
  EXPECT_TRUE(selectedOf(space->ListBox2).isEmpty());
  EXPECT_TRUE(space->ListBox2->findItems("I -4 M 2", Qt::MatchExactly).isEmpty());
  // OK now writes nothing: no symbol of the new system has been chosen.
  main->symb->setText("P 63/M M C");
  QTest::mouseClick(space->Button1, Qt::LeftButton);
  EXPECT_EQ(main->symb->text(), "P 63/M M C");
}

TEST_F(ChooserWindows, ListButtonChoiceAndOkWriteTheSymbolAndReopeningKeepsIt) {
  main->symb->setText("P 1");
  whenShown([](QDialog& d) {
    auto& w = static_cast<Tformspace&>(d);
    choose(w.ListBox1, "Monoclinic");
    choose(w.ListBox2, "P 21/C");
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  });
  clickSpaceGroupList();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(lastResult, QDialog::Accepted);
  EXPECT_EQ(main->symb->text(), "P 21/C");

  // Reopened: the same system and symbol are chosen; OK at once writes it again.
  main->symb->setText("F M 3 M");
  whenShown([](QDialog& d) {
    auto& w = static_cast<Tformspace&>(d);
    EXPECT_EQ(selectedOf(w.ListBox1), QStringList{"Monoclinic"});
    EXPECT_EQ(w.ListBox2->count(), 13);
    EXPECT_EQ(selectedOf(w.ListBox2), QStringList{"P 21/C"});
    QTest::mouseClick(w.Button1, Qt::LeftButton);
  });
  clickSpaceGroupList();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(main->symb->text(), "P 21/C");
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ChooserWindows, OkWithNoSymbolChosenKeepsTheSymbolAndClosesWithoutError) {
  main->symb->setText("P 63/M M C");
  whenShown([](QDialog& d) { QTest::mouseClick(static_cast<Tformspace&>(d).Button1, Qt::LeftButton); });
  clickSpaceGroupList();
  EXPECT_EQ(lastResult, QDialog::Accepted);
  EXPECT_FALSE(space->isVisible());
  EXPECT_EQ(main->symb->text(), "P 63/M M C");
  // Only a system chosen: still nothing to write.
  whenShown([](QDialog& d) {
    auto& w = static_cast<Tformspace&>(d);
    choose(w.ListBox1, "Hexagonal");
    QTest::mouseClick(w.Button1, Qt::LeftButton);
  });
  clickSpaceGroupList();
  EXPECT_EQ(main->symb->text(), "P 63/M M C");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ChooserWindows, SpaceGroupWindowClosedByItsCloseBoxKeepsTheSymbol) {
  main->symb->setText("P 1");
  whenShown([](QDialog& d) {
    auto& w = static_cast<Tformspace&>(d);
    choose(w.ListBox1, "Cubic");
    choose(w.ListBox2, "F M 3 M");
    w.close();
  });
  clickSpaceGroupList();
  EXPECT_EQ(lastResult, QDialog::Rejected);
  EXPECT_EQ(main->symb->text(), "P 1");
}

TEST_F(ChooserWindows, FocusAloneChoosesNoSystemButKeysDo) {
  space->show();
  space->activateWindow();
  space->ListBox1->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(space->ListBox2->count(), 0);
  // The arrow keys move the choice like clicks.
  QTest::keyClick(space->ListBox1, Qt::Key_Down);
  QTest::keyClick(space->ListBox1, Qt::Key_Down);
  const QStringList chosen = selectedOf(space->ListBox1);
  ASSERT_EQ(chosen.size(), 1);
  const int row = static_cast<int>(kSystems.indexOf(chosen.first()));
  const int expectedCounts[] = {2, 13, 59, 68, 25, 27, 36};
  EXPECT_EQ(space->ListBox2->count(), expectedCounts[row]);
}

TEST_F(ChooserWindows, WavelengthWindowStartsWithSixAnodesAndEmptyBoxes) {
  EXPECT_EQ(itemsOf(table->ListBox1), (QStringList{"Cr", "Fe", "Co", "Cu", "Mo", "Ag"}));
  EXPECT_TRUE(selectedOf(table->ListBox1).isEmpty());
  EXPECT_EQ(table->Label1->text(), "Ka1");
  EXPECT_EQ(table->Label2->text(), "Ka2");
  EXPECT_EQ(table->OK->text(), "OK");
  for (QLineEdit* box : {table->ka1, table->ka2, table->angulo}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(box->isEnabled());
  }
  EXPECT_TRUE(table->angulo->isHidden());
  EXPECT_FALSE(table->ka1->isHidden());
  EXPECT_FALSE(table->ka2->isHidden());
}

TEST_F(ChooserWindows, EachAnodeShowsItsTextsAndOkCopiesThemUnchanged) {
  struct Row {
    const char* anode;
    const char* kAlpha1;
    const char* kAlpha2;
    const char* monochromator;
  };
  const Row rows[] = {
      {"Cr", "2.28970", "2.293606", "0.5979"},   {"Fe", "1.936042", "1.939980", "0.7020"},
      {"Co", "1.788965", "1.792850", "0.7423"},  {"Cu", "1.540562", "1.544390", "0.8052"},
      {"Mo", "0.709300", "0.713590", "0.9569"},  {"Ag", "0.5594075", "0.563798", "0.9731"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.anode);
    main->lambda1->setText("1.54050");
    main->lambda2->setText("1.54430");
    main->cthm->setText(".8009");
    whenShown([&row](QDialog& d) {
      auto& w = static_cast<Twavelengths&>(d);
      choose(w.ListBox1, row.anode);
      EXPECT_EQ(w.ka1->text(), row.kAlpha1);
      EXPECT_EQ(w.ka2->text(), row.kAlpha2);
      EXPECT_EQ(w.angulo->text(), row.monochromator);
      QTest::mouseClick(w.OK, Qt::LeftButton);
      EXPECT_FALSE(w.isVisible());
    });
    clickWavelengthList();
    EXPECT_EQ(lastResult, QDialog::Accepted);
    EXPECT_EQ(main->lambda1->text(), row.kAlpha1);
    EXPECT_EQ(main->lambda2->text(), row.kAlpha2);
    EXPECT_EQ(main->cthm->text(), row.monochromator);
  }
  // Silver's K-alpha1 has nine characters, one more than a user may type into
  // lambda1; the program's own text arrives whole.
  EXPECT_EQ(main->lambda1->text().size(), 9);
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ChooserWindows, OkBeforeAnyAnodeIsChosenKeepsTheWavelengths) {
  whenShown([](QDialog& d) { QTest::mouseClick(static_cast<Twavelengths&>(d).OK, Qt::LeftButton); });
  clickWavelengthList();
  EXPECT_EQ(lastResult, QDialog::Accepted);
  EXPECT_FALSE(table->isVisible());
  EXPECT_EQ(main->lambda1->text(), "1.54050");
  EXPECT_EQ(main->lambda2->text(), "1.54430");
  EXPECT_EQ(main->cthm->text(), ".8009");
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ChooserWindows, WavelengthWindowKeepsItsChoiceAndClosingKeepsTheEdits) {
  whenShown([](QDialog& d) {
    auto& w = static_cast<Twavelengths&>(d);
    choose(w.ListBox1, "Cu");
    QTest::mouseClick(w.OK, Qt::LeftButton);
  });
  clickWavelengthList();
  ASSERT_EQ(main->lambda1->text(), "1.540562");

  // The user types other values; choosing Mo and closing the window by its
  // close box leaves them.
  main->lambda1->setText("1.5406");
  main->lambda2->setText("1.5444");
  main->cthm->setText(".8");
  whenShown([](QDialog& d) {
    auto& w = static_cast<Twavelengths&>(d);
    EXPECT_EQ(selectedOf(w.ListBox1), QStringList{"Cu"});
    EXPECT_EQ(w.ka1->text(), "1.540562");
    choose(w.ListBox1, "Mo");
    w.close();
  });
  clickWavelengthList();
  EXPECT_EQ(lastResult, QDialog::Rejected);
  EXPECT_EQ(main->lambda1->text(), "1.5406");
  EXPECT_EQ(main->lambda2->text(), "1.5444");
  EXPECT_EQ(main->cthm->text(), ".8");

  // Reopened, OK at once writes the last chosen anode's values.
  whenShown([](QDialog& d) {
    auto& w = static_cast<Twavelengths&>(d);
    EXPECT_EQ(selectedOf(w.ListBox1), QStringList{"Mo"});
    QTest::mouseClick(w.OK, Qt::LeftButton);
  });
  clickWavelengthList();
  EXPECT_EQ(main->lambda1->text(), "0.709300");
  EXPECT_EQ(main->lambda2->text(), "0.713590");
  EXPECT_EQ(main->cthm->text(), "0.9569");
}

// Both windows shown with lists filled: nothing cut off or overlapping. With
// QM_SCREENSHOT_DIR set, each is also saved as a PNG for a look by eye.
TEST_F(ChooserWindows, BothWindowsShowEveryControlWhole) {
  const QString shots = qEnvironmentVariable("QM_SCREENSHOT_DIR");
  space->show();
  choose(space->ListBox1, "Tetragonal");
  choose(space->ListBox2, "P 42/M M C");
  table->show();
  choose(table->ListBox1, "Ag");
  for (QDialog* w : std::initializer_list<QDialog*>{space.get(), table.get()}) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    QApplication::processEvents();
    EXPECT_TRUE(qmtest::layoutFaults(w).isEmpty()) << qmtest::layoutFaults(w).join('\n').toStdString();
    EXPECT_GE(w->width(), w == space.get() ? 362 : 225);
    EXPECT_GE(w->height(), w == space.get() ? 199 : 185);
    if (!shots.isEmpty()) {
      QDir().mkpath(shots);
      w->grab().save(QStringLiteral("%1/%2.png").arg(shots, w->metaObject()->className() + 9));
    }
  }
  // The longest value shows whole in its box.
  EXPECT_GE(table->ka1->width(), table->ka1->fontMetrics().horizontalAdvance("0.5594075"));
}

} // namespace
