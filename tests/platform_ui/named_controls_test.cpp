#include "platform/ui/error_box.h"
#include "platform/ui/named_controls.h"

#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

// A click whose handler fails shows the message in the error box and the
// window goes on: the next click runs the handler again.
TEST(NamedControls, ClickHandlerRunsInsideTheErrorGuard) {
  QStringList errors;
  platform::setErrorBoxHook([&](const QString&, const QString& message) { errors << message; });
  QDialog window;
  QPushButton* button = platform::makeButton(&window, "Button1", QStringLiteral("OK"));
  int runs = 0;
  platform::onClick(button, [&] {
    ++runs;
    throw std::runtime_error("no such file");
  });
  button->click();
  button->click();
  platform::setErrorBoxHook({});
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(errors, QStringList({"no such file", "no such file"}));
}

// Controls carry their names; Return in a dialog presses no button by
// surprise; an edit's typing limit leaves the program's text whole.
TEST(NamedControls, ControlsBearTheirNamesAndButtonsAreNotDefault) {
  QDialog window;
  QLabel* label = platform::makeLabel(&window, "Label1", QStringLiteral("Choose:"));
  QLabel* wrapped = platform::makeLabel(&window, "Label2", QStringLiteral("A long text"), true);
  QLineEdit* edit = platform::makeEdit(&window, "Edit1", QStringLiteral("0.001617"), 4);
  QPushButton* button = platform::makeButton(&window, "Button1", QStringLiteral("OK"));
  EXPECT_EQ(window.findChild<QLabel*>("Label1"), label);
  EXPECT_EQ(window.findChild<QLabel*>("Label2"), wrapped);
  EXPECT_EQ(window.findChild<QLineEdit*>("Edit1"), edit);
  EXPECT_EQ(window.findChild<QPushButton*>("Button1"), button);
  EXPECT_FALSE(label->wordWrap());
  EXPECT_TRUE(wrapped->wordWrap());
  EXPECT_EQ(edit->text(), "0.001617");
  EXPECT_FALSE(button->autoDefault());

  int clicks = 0;
  platform::onClick(button, [&] { ++clicks; });
  window.show();
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(clicks, 0);

  edit->clear();
  QTest::keyClicks(edit, "123456");
  EXPECT_EQ(edit->text(), "1234");
}
