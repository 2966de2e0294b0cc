#include "platform/ui/radio_group.h"
#include "platform/ui/typing_limit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::RadioGroup;

TEST(RadioGroup, StartsWithNothingChosenAndEmitsOnlyOnChanges) {
  RadioGroup group("Job", {"a", "b", "c"});
  EXPECT_EQ(group.itemIndex(), -1);
  QSignalSpy spy(&group, &RadioGroup::itemChosen);

  group.setItemIndex(1);
  group.setItemIndex(1); // same item again: nothing runs
  group.setItemIndex(7); // out of range: none chosen
  group.setItemIndex(-1);

  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy[0][0].toInt(), 1);
  EXPECT_EQ(spy[1][0].toInt(), -1);
  EXPECT_EQ(group.itemIndex(), -1);
  for (int i = 0; i < group.count(); ++i) EXPECT_FALSE(group.button(i)->isChecked());
}

TEST(RadioGroup, UserClicksChooseExclusivelyAndReclickRunsNothing) {
  RadioGroup group("Job", {"a", "b", "c"});
  group.show();
  QSignalSpy spy(&group, &RadioGroup::itemChosen);

  group.button(2)->click();
  group.button(2)->click();
  group.button(0)->click();

  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy[0][0].toInt(), 2);
  EXPECT_EQ(spy[1][0].toInt(), 0);
  EXPECT_TRUE(group.button(0)->isChecked());
  EXPECT_FALSE(group.button(2)->isChecked());
}

TEST(TypingLimit, StopsTypingButKeepsProgramText) {
  QLineEdit edit;
  platform::setTypingLimit(&edit, 8);
  edit.setText("0.5594075"); // nine characters set by the program stay whole
  EXPECT_EQ(edit.text(), "0.5594075");

  edit.clear();
  QTest::keyClicks(&edit, "123456789");
  EXPECT_EQ(edit.text(), "12345678");
}
