// Reactions of the main window to its job type, its background model and its
// phase-output flag, the "X" under the pages and the Options menu.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "editor/ui/arqdata.h"
#include "editor/ui/formcodewords.h"
#include "editor/ui/formostrel.h"
#include "tools/ui/formspace.h"
#include "tools/ui/wavelengths.h"
#include "platform/ui/modal.h"
#include "platform/ui/radio_group.h"

namespace quarnel {

namespace {
void setEnabledAll(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* w : widgets) w->setEnabled(enabled);
}
} // namespace

void Tformdata::Button23Click() {
  // The space-group window's own OK copies the chosen symbol into `symb`.
  if (formspace) platform::runModal(*formspace);
}

void Tformdata::Button25Click() {
  // The wavelength window's own OK fills lambda1, lambda2 and cthm.
  if (wavelengths) platform::runModal(*wavelengths);
}

void Tformdata::Button26Click() {
  setClientHeight(401);
  Button26->hide();
}

void Tformdata::optnbckgdClick() {
  if (optnbckgd->itemIndex() == 3) showBackgroundDialog();
  const bool points = optnbckgd->itemIndex() == 2;
  setEnabledAll({GroupBox5, Label23, Label24, pos, bck, Button2, StringGrid1}, points);
  // "Remove" only when the grid holds at least one point above its empty last row.
  Button4->setEnabled(points && StringGrid1->rowCount() > 2);
}

void Tformdata::optjobtypClick() {
  const int job = optjobtyp->itemIndex();
  const bool neutron = job == 1 || job == 3;
  Label32->setText(neutron ? QStringLiteral("b (scattering length in units of 10E-12cm)")
                           : QStringLiteral("f' (real part of the anomalous dispersion)"));
  setEnabledAll({Label33, dfpp, RadioButton1, RadioButton2, a1, a2, a3, a4, b1, b2, b3, b4, c,
                 StringGrid2, Button5, Button6, posi, scat, Label46, Label47},
                !neutron);
  // A set being edited keeps the inputs of the form it is written in: pairs
  // typed into a set given by coefficients (or coefficients into a table)
  // would never reach the file.
  if (!neutron && Label30->text() != QStringLiteral("0") &&
      (RadioButton1->isChecked() || RadioButton2->isChecked()))
    RadioButton1Click();
  const bool calculationOnly = job == 2 || job == 3;
  setEnabledAll({GroupBox4, Label20, Label21, Label22, thmin, step, thmax}, calculationOnly);
}

void Tformdata::ipc2Click() {
  if (!ipc2->isChecked()) {
    // An auto-exclusive radio button cannot be unchecked directly.
    RadioButton4->setAutoExclusive(false);
    RadioButton4->setChecked(false);
    RadioButton4->setAutoExclusive(true);
  }
  setEnabledAll({RadioButton3, RadioButton4, Label4, Label104}, ipc2->isChecked());
}

void Tformdata::menuusedClick() {
  if (menuused->isChecked()) {
    menuused->setChecked(false);
    if (formcodewords) formcodewords->hide();
  } else {
    menuused->setChecked(true);
    if (formcodewords) formcodewords->show();
  }
}

// ---- the physically based background dialog --------------------------------------------

void showBackgroundDialog() {
  // Modal through the replaceable runner (tests answer it); its answers stay in
  // the dialog's own radio groups and its result is not read.
  if (formostrel) platform::runModal(*formostrel);
}

} // namespace quarnel
