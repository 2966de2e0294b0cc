// The physically based background dialog: its controls, its OK and close box,
// and that its choices live on between showings.
#include "editor/ui/formostrel.h"
#include "platform/ui/modal.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/window_instance.h"
#include "layout_check.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {
class FormostrelTest : public ::testing::Test {
protected:
  void SetUp() override { window = platform::createWindowInstance(formostrel); }
  void TearDown() override {
    window.reset();
    formostrel = nullptr;
  }
  std::unique_ptr<Tformostrel> window;
};
} // namespace

TEST_F(FormostrelTest, ControlsAtStart) {
  Tformostrel& d = *formostrel;
  EXPECT_EQ(d.windowTitle(), "Alternative physically based background options");
  EXPECT_FALSE(d.isVisible());
  // 384 x 338, or larger where the desktop's fonts need more room.
  EXPECT_GE(d.width(), 384);
  EXPECT_GE(d.height(), 338);
  EXPECT_EQ(d.minimumSize(), d.maximumSize()); // fixed dialog
  const Qt::WindowFlags flags = d.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

  EXPECT_EQ(d.optias->title(), "Absorption correction");
  EXPECT_EQ(d.optias->items(),
            QStringList({"no correction",
                         "an 'absorption' (really transmissivity) model for B-B reflection geometry *"}));
  EXPECT_EQ(d.optias->itemIndex(), -1);
  EXPECT_EQ(d.optfondo->title(), "'Alternate'-background module choice");
  EXPECT_EQ(d.optfondo->items(),
            QStringList({"Standard background", "Use Individual isotropic 'temperature factors' *",
                         "Use Overall 'temperature factor' *"}));
  EXPECT_EQ(d.optfondo->itemIndex(), -1);
  for (int i = 0; i < d.optfondo->count(); ++i) EXPECT_FALSE(d.optfondo->button(i)->isChecked());

  EXPECT_EQ(d.Label2->text(),
            QString::fromUtf8("*  A = 1 - exp(-2mT/sin\u00D8) where m (coded as TMR) is the linear "
                              "absorption coefficient for the sample and T (coded as SW) is the "
                              "effective sample thickness."));
  EXPECT_EQ(d.Label3->text(),
            "Choosing one of the last two options will use the selected parameter in calculation "
            "of the Compton and disorder-diffuse scattering contribution of each phase to the "
            "background.");
  EXPECT_EQ(d.Label4->text(),
            "Note: the IUCr recommends the term 'atom displacement' rather than 'temperature or "
            "'thermal'.");
  EXPECT_EQ(d.Label1->text(),
            "You have chosen the physically based background (1995). Please give the "
            "information below.");
  EXPECT_EQ(d.Button1->text(), "OK");
}

TEST_F(FormostrelTest, ControlsTopToBottomNeitherOverlapNorCutTheirTexts) {
  Tformostrel& d = *formostrel;
  d.show();
  QApplication::processEvents();
  const QSize fixedSize = d.minimumSize();
  EXPECT_EQ(d.size(), fixedSize);
  const QList<QWidget*> order = {d.Label1, d.optias, d.Label2, d.optfondo,
                                 d.Label3, d.Label4, d.Button1};
  for (int i = 1; i < order.size(); ++i)
    EXPECT_GE(order[i]->y(), order[i - 1]->y() + order[i - 1]->height()) << i;
  EXPECT_EQ(qmtest::layoutFaults(&d).join('\n').toStdString(), "");
  d.hide();
}

TEST_F(FormostrelTest, OkClosesAcceptedAndTheChoicesStayForTheNextShowing) {
  Tformostrel& d = *formostrel;
  QTimer::singleShot(0, &d, [&] {
    d.optias->button(1)->click();
    d.optfondo->button(2)->click();
    d.Button1->click();
  });
  EXPECT_EQ(platform::runModal(d), QDialog::Accepted);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.optias->itemIndex(), 1);
  EXPECT_EQ(d.optfondo->itemIndex(), 2);

  // Shown again: the earlier choices are still there.
  int seenAias = -2, seenFondo = -2;
  QTimer::singleShot(0, &d, [&] {
    seenAias = d.optias->itemIndex();
    seenFondo = d.optfondo->itemIndex();
    d.Button1->click();
  });
  EXPECT_EQ(platform::runModal(d), QDialog::Accepted);
  EXPECT_EQ(seenAias, 1);
  EXPECT_EQ(seenFondo, 2);
}

TEST_F(FormostrelTest, ClosingByTheCloseBoxKeepsTheChoicesAsOkDoes) {
  Tformostrel& d = *formostrel;
  QTimer::singleShot(0, &d, [&] {
    d.optias->button(0)->click();
    d.optfondo->button(1)->click();
    d.close();
  });
  EXPECT_EQ(platform::runModal(d), QDialog::Rejected);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.optias->itemIndex(), 0);
  EXPECT_EQ(d.optfondo->itemIndex(), 1);
}

TEST(ModalRun, AHookAnswersInPlaceOfTheDialog) {
  QDialog dialog;
  int asked = 0;
  platform::setModalHook([&](QDialog& d) {
    ++asked;
    EXPECT_EQ(&d, &dialog);
    return int(QDialog::Accepted);
  });
  EXPECT_EQ(platform::runModal(dialog), QDialog::Accepted);
  platform::setModalHook({});
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(dialog.isVisible());
}
