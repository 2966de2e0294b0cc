// The numeric edit field driven as a user drives it: typing, pasting in every
// way, Esc, Enter, leaving, and the change notification.
#include "converter/ui/currency_edit.h"
#include "platform/ui/beep.h"
#include "platform/ui/error_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using morvane::TCurrencyEdit;

namespace {

class CurrencyEditTest : public ::testing::Test {
protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    field = new TCurrencyEdit(window.get());
    other = new QLineEdit(window.get());
    layout->addWidget(field);
    layout->addWidget(other);
    QObject::connect(field, &TCurrencyEdit::change, [this] { ++changes; });
    platform::setBeepHook([this] { ++beeps; });
    platform::setErrorBoxHook([this](const QString&, const QString& message) { errors << message; });
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void TearDown() override {
    window.reset();
    platform::setBeepHook({});
    platform::setErrorBoxHook({});
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  // The converter's start-angle field: 3 decimals, 0 to 160.
  void makeStartAngle() {
    field->setDecimalPlaces(3);
    field->setDisplayFormat(QStringLiteral(",0.000;-,0.000"));
    field->setMaxValue(160);
  }
  void enter() {
    field->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  void leave() {
    other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  void type(const QString& keys) { QTest::keyClicks(field, keys); }

  std::unique_ptr<QWidget> window;
  TCurrencyEdit* field = nullptr;
  QLineEdit* other = nullptr;
  int changes = 0;
  int beeps = 0;
  QStringList errors;
};

} // namespace

TEST_F(CurrencyEditTest, StartAngleTypingBoundsAndLeaving) {
  makeStartAngle();
  EXPECT_EQ(field->ShownText(), QStringLiteral("0.000"));
  enter();
  EXPECT_TRUE(field->editing());
  EXPECT_EQ(field->text(), QString()); // zero shows empty while editing
  type(QStringLiteral("-"));
  EXPECT_EQ(field->text(), QStringLiteral("-"));
  type(QStringLiteral("1"));
  EXPECT_EQ(field->text(), QStringLiteral("-"));
  EXPECT_EQ(beeps, 1);
  field->selectAll();
  type(QStringLiteral("200"));
  EXPECT_EQ(field->text(), QStringLiteral("200"));
  EXPECT_EQ(field->Value(), 160); // read bounds silently, text stays
  EXPECT_EQ(field->text(), QStringLiteral("200"));
  leave();
  EXPECT_FALSE(field->editing());
  EXPECT_EQ(field->text(), QStringLiteral("160"));
  EXPECT_EQ(field->ShownText(), QStringLiteral("160.000"));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CurrencyEditTest, DecimalsSeparatorsAndExponent) {
  enter(); // DecimalPlaces 2 by default
  struct Step {
    const char* key;
    const char* text;
  };
  const Step steps[] = {
      {"1", "1"}, {",", "1."}, {".", "1."}, {"2", "1.2"}, {"3", "1.23"}, {"4", "1.23"},
      {"E", "1.23E"}, {"5", "1.23E5"}, {"x", "1.23E5"}, {"+", "1.23E5"},
  };
  for (const Step& s : steps) {
    type(QString::fromLatin1(s.key));
    EXPECT_EQ(field->text(), QString::fromLatin1(s.text)) << "after " << s.key;
  }
  EXPECT_EQ(beeps, 4); // ".", "4", "x", "+"
  EXPECT_EQ(field->Value(), 123000);
  // "+" and "E" refused into an empty field, "." accepted and read as 0.
  field->clear();
  type(QStringLiteral("+E"));
  EXPECT_EQ(field->text(), QString());
  type(QStringLiteral("."));
  EXPECT_EQ(field->text(), QStringLiteral("."));
  EXPECT_EQ(field->Value(), 0);
}

TEST_F(CurrencyEditTest, A2RatioEmptiedTakesItsLowerBound) {
  field->setDecimalPlaces(5);
  field->setMaxValue(1);
  field->setMinValue(0.00001L);
  field->setValue(0.5L);
  enter();
  EXPECT_EQ(field->text(), QStringLiteral("0.5"));
  QTest::keyClick(field, Qt::Key_End);
  type(QStringLiteral("1234"));
  EXPECT_EQ(field->text(), QStringLiteral("0.51234"));
  type(QStringLiteral("5"));
  EXPECT_EQ(field->text(), QStringLiteral("0.51234"));
  EXPECT_EQ(beeps, 1);
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  EXPECT_EQ(field->text(), QString());
  leave();
  EXPECT_EQ(field->storedValue(), 0.00001L);
  EXPECT_EQ(field->text(), QStringLiteral("0.00001"));
}

TEST_F(CurrencyEditTest, EscRewritesFromTheBoundedValueAndEnterDoesNothing) {
  makeStartAngle();
  // The converter's handlers read the value at every keystroke.
  QObject::connect(field, &TCurrencyEdit::change, [this] { field->Value(); });
  enter();
  type(QStringLiteral("200"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(field->text(), QStringLiteral("200"));
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_EQ(field->text(), QStringLiteral("160"));
  EXPECT_EQ(field->selectedText(), QStringLiteral("160"));
  EXPECT_TRUE(field->editing());
}

TEST_F(CurrencyEditTest, LeavingWithNoNumberKeepsTheFocusAndTells) {
  makeStartAngle();
  enter();
  type(QStringLiteral("1E"));
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_Delete); // deleting is not tested: "E" remains
  EXPECT_EQ(field->text(), QStringLiteral("E"));
  EXPECT_EQ(field->Value(), 0); // MinValue
  leave();
  QCoreApplication::processEvents();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], QStringLiteral("'E' is not a valid floating point value"));
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(field->text(), QStringLiteral("E"));
  EXPECT_EQ(field->selectedText(), QStringLiteral("E"));
  EXPECT_TRUE(field->editing());
}

TEST_F(CurrencyEditTest, EveryWayOfPasting) {
  makeStartAngle();
  enter();
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Keyboard paste of a number: kept as pasted, decimals not limited.
  clipboard->setText(QStringLiteral("12.34567"));
  QTest::keySequence(field, QKeySequence::Paste);
  EXPECT_EQ(field->text(), QStringLiteral("12.34567"));
  EXPECT_EQ(field->storedValue(), 12.34567L);
  EXPECT_EQ(beeps, 0);
  // Keyboard paste of a non-number: the old text comes back, all selected.
  clipboard->setText(QStringLiteral("abc"));
  QTest::keySequence(field, QKeySequence::Paste);
  EXPECT_EQ(field->text(), QStringLiteral("12.34567"));
  EXPECT_EQ(field->selectedText(), QStringLiteral("12.34567"));
  EXPECT_EQ(beeps, 1);
  // A pasted negative number is bounded, not refused.
  field->selectAll();
  clipboard->setText(QStringLiteral("-5"));
  QTest::keySequence(field, QKeySequence::Paste);
  EXPECT_EQ(field->text(), QStringLiteral("-5"));
  EXPECT_EQ(field->storedValue(), 0);
  // The context menu's Paste.
  field->selectAll();
  clipboard->setText(QStringLiteral("7x"));
  std::unique_ptr<QMenu> menu(field->createFieldContextMenu());
  QAction* paste = nullptr;
  for (QAction* a : menu->actions())
    if (a->objectName() == QLatin1String("edit-paste")) paste = a;
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  EXPECT_EQ(field->text(), QStringLiteral("-5"));
  EXPECT_EQ(beeps, 2);
  clipboard->setText(QStringLiteral("42"));
  field->selectAll();
  paste->trigger();
  EXPECT_EQ(field->text(), QStringLiteral("42"));
  // Dropped text goes through the same test.
  auto drop = [&](const QString& text) {
    QMimeData mime;
    mime.setText(text);
    QDropEvent event(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    field->event(&event); // delivered as the drag manager delivers it
  };
  field->selectAll();
  field->setCursorPosition(0);
  drop(QStringLiteral("oops"));
  EXPECT_EQ(field->text(), QStringLiteral("42"));
  EXPECT_EQ(beeps, 3);
  drop(QStringLiteral("1"));
  EXPECT_EQ(field->text(), QStringLiteral("142"));
  // Middle-button paste of the selection, where the platform has one.
  if (clipboard->supportsSelection()) {
    clipboard->setText(QStringLiteral("zz"), QClipboard::Selection);
    QTest::mouseClick(field, Qt::MiddleButton);
    EXPECT_EQ(field->text(), QStringLiteral("142"));
    EXPECT_EQ(beeps, 4);
  }
}

TEST_F(CurrencyEditTest, ChangeFiresExactlyOnTextChanges) {
  makeStartAngle();
  changes = 0;
  field->setValue(12.5L); // text "" -> "12.5"
  EXPECT_EQ(changes, 1);
  field->setValue(12.5L); // same value: nothing
  EXPECT_EQ(changes, 1);
  field->setValue(12.5004L); // decimals beyond DecimalPlaces: same text
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(field->text(), QStringLiteral("12.5"));
  field->setMaxValue(10); // bounded anew: text changes
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(field->text(), QStringLiteral("10"));
  field->setMaxValue(10);
  field->setDisplayFormat(QStringLiteral("0.0")); // edit text unchanged
  EXPECT_EQ(changes, 2);
  field->setDecimalPlaces(0); // "10" stays "10"
  EXPECT_EQ(changes, 2);
  enter(); // rewriting on entering and leaving fires nothing
  leave();
  EXPECT_EQ(changes, 2);
  enter();
  type(QStringLiteral("5x")); // "5" replaces the selection; "x" refused
  EXPECT_EQ(changes, 3);
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(changes, 4);
  QTest::keyClick(field, Qt::Key_Escape); // "" -> "10"
  EXPECT_EQ(changes, 5);
  QTest::keyClick(field, Qt::Key_Escape); // "10" again: nothing
  EXPECT_EQ(changes, 5);
}

TEST_F(CurrencyEditTest, CommaLocaleSeparators) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  makeStartAngle();
  field->setMaxValue(0); // unbounded
  field->setValue(1000.5L);
  EXPECT_EQ(field->ShownText(), QStringLiteral("1.000,500"));
  EXPECT_EQ(field->text(), QStringLiteral("1000,5"));
  enter();
  field->clear();
  type(QStringLiteral("2.5")); // "." typed becomes the decimal comma
  EXPECT_EQ(field->text(), QStringLiteral("2,5"));
  EXPECT_EQ(field->Value(), 2.5L);
  field->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("1.234,5"));
  QTest::keySequence(field, QKeySequence::Paste);
  EXPECT_EQ(field->Value(), 1234.5L);
  leave();
  EXPECT_EQ(field->text(), QStringLiteral("1234,5"));
  EXPECT_EQ(field->ShownText(), QStringLiteral("1.234,500"));
}

TEST_F(CurrencyEditTest, HugeValuesInTheGeneralForm) {
  field->setDecimalPlaces(3);
  field->setDisplayFormat(QStringLiteral(",0.000;-,0.000"));
  enter();
  type(QStringLiteral("1E20"));
  leave();
  EXPECT_EQ(field->ShownText(), QStringLiteral("1E20"));
}

TEST_F(CurrencyEditTest, ValueWrittenWithMoreDecimalsReadsAsShown) {
  field->setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
  field->setMaxValue(999);
  field->setValue(0.125L);
  EXPECT_EQ(field->text(), QStringLiteral("0.13"));
  EXPECT_EQ(field->Value(), 0.13L);
  EXPECT_EQ(field->ShownText(), QStringLiteral("0.13"));
}
