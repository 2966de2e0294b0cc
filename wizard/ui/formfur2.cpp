#include "wizard/ui/formfur2.h"

#include "editor/core/text_convert.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editphase.h"
#include "wizard/ui/formplotter.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

namespace quarnel {

Tformfur2* formfur2 = nullptr;

Tformfur2::Tformfur2() {
  setWindowTitle(QStringLiteral("Further phase-specific parameters"));
  auto* layout = new QGridLayout(this);
  std::size_t boxes = 0;
  const QString none = QStringLiteral(".00");
  const auto caption = [&](const char* name, const QString& text, int row, int column, int span = 1) {
    QLabel* l = wizard::makeLabel(this, name, text, true);
    layout->addWidget(l, row, column, 1, span);
    return l;
  };
  const auto value = [&](const char* name, int row, int column) {
    QLineEdit* e = wizard::makeEdit(this, name, QString(), 8);
    layout->addWidget(e, row, column);
    return e;
  };
  // A codeword input with its box beside it.
  const auto codeword = [&](const char* name, int row, int column) {
    QLineEdit* e = wizard::makeEdit(this, name, none, 8);
    const wizard::CodewordCell cell = wizard::codewordCell(this, e, boxes + 1);
    checkBoxes[boxes++] = cell.box;
    layout->addLayout(cell.layout, row, column);
    return e;
  };

  int row = 0;
  Label7 = caption("Label7", QString(), row++, 0, 4);
  Label9 = caption("Label9", QString(), row++, 0, 4);
  caption("Label1", QStringLiteral("G1 - preferred orientation parameter:"), row, 0, 2);
  g1 = value("g1", row, 2);
  cg1 = codeword("cg1", row++, 3);
  caption("Label2", QStringLiteral("G2 - preferred orientation parameter:"), row, 0, 2);
  g2 = value("g2", row, 2);
  cg2 = codeword("cg2", row++, 3);
  Label10 = caption("Label10",
                    QStringLiteral("Alphak is the acute angle between the scattering vector (e.g. dK) and the "
                                   "orientation direction (e.g. fiber axis direction) specifiend on the first phase "
                                   "parameters screen)"),
                    row++, 0, 4);
  caption("Label3", QStringLiteral("P - Rietveld asymmetry parameter"), row, 0, 2);
  p = value("p", row, 2);
  cp = codeword("cp", row++, 3);

  caption("Label11", QStringLiteral("Mixing/Shape parameters:"), row++, 0, 4);
  Label12 = caption("Label12", QString(), row++, 0, 4);
  Label13 = caption("Label13", QString(), row++, 0, 4);
  Label14 = caption("Label14", QStringLiteral("Low angle side of SP7:"), row++, 0, 4);
  const struct {
    const char *label, *caption, *name, *code;
    QLineEdit **edit, **codeEdit;
  } sides[] = {
      {"Label15", "NA:", "nal", "cnal", &nal, &cnal}, {"Label16", "NB:", "nbl", "cnbl", &nbl, &cnbl},
      {"Label17", "NC:", "ncl", "cncl", &ncl, &cncl}, {"Label19", "NA:", "nah", "cnah", &nah, &cnah},
      {"Label20", "NB:", "nbh", "cnbh", &nbh, &cnbh}, {"Label21", "NC:", "nch", "cnch", &nch, &cnch},
  };
  for (int i = 0; i < 6; ++i) {
    if (i == 3) caption("Label18", QStringLiteral("High angle side of SP7:"), row++, 0, 4);
    caption(sides[i].label, QString::fromLatin1(sides[i].caption), row, 1);
    *sides[i].edit = value(sides[i].name, row, 2);
    *sides[i].codeEdit = codeword(sides[i].code, row++, 3);
  }
  caption("Label22", QStringLiteral("SP7 Asymmetry  factor:"), row, 0, 2);
  a = value("a", row, 2);
  ca = codeword("ca", row++, 3);

  butfin = wizard::makeButton(this, "butfin", QStringLiteral("Finish"));
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Defaults"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addWidget(butfin);
  layout->addLayout(buttons, row, 0, 1, 4);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  const int width = std::max(600, layout->minimumSize().width());
  // Room for the longest of the captions that the first window puts in.
  Label12->setText(mixingPreset(0).formula);
  resize(width, layout->totalHeightForWidth(width));
  Label12->clear();

  wizard::onClick(butfin, [this] { butfinClick(); });
  wizard::onClick(Button1, [this] { Button1Click(); });
}

void Tformfur2::setOrientationTexts(const OrientationTexts& texts) {
  Label7->setText(texts.formula);
  Label9->setText(texts.noOrientation);
}

void Tformfur2::setMixingPreset(const MixingPreset& preset) {
  Label12->setText(preset.formula);
  Label13->setText(preset.note);
  Label14->setVisible(preset.lowSideCaption);
  const std::array<QLineEdit*, 7> values{nal, nbl, ncl, nah, nbh, nch, a};
  const std::array<QLineEdit*, 7> codewords{cnal, cnbl, cncl, cnah, cnbh, cnch, ca};
  for (std::size_t i = 0; i < values.size(); ++i) {
    switch (preset.inputs[i]) {
    case MixingInput::Kept:
      break;
    case MixingInput::Empty:
      values[i]->clear();
      codewords[i]->clear();
      break;
    case MixingInput::NotUsed:
      values[i]->setText(QStringLiteral(".0000"));
      codewords[i]->setText(QStringLiteral(".00"));
      break;
    }
    const bool used = preset.inputs[i] != MixingInput::NotUsed;
    values[i]->setEnabled(used);
    codewords[i]->setEnabled(used);
  }
}

OrientationMixing Tformfur2::fields() const {
  return {{g1->text(), g2->text(), p->text()},     {cg1->text(), cg2->text(), cp->text()},
          {nal->text(), nbl->text(), ncl->text()}, {cnal->text(), cnbl->text(), cncl->text()},
          {nah->text(), nbh->text(), nch->text()}, {cnah->text(), cnbh->text(), cnch->text()},
          a->text(),                               ca->text()};
}

void Tformfur2::butfinClick() {
  for (const IcfLine& line : orientationMixingLines(fields())) wizard::appendIcfLine(line);
  const QString next = EditPhase->Label5->text();
  const int nextPhase = StrToInt(next);
  hide();
  // The number of phases that line 2 announces, not step one's text as it
  // may read now.
  if (nextPhase > EditPhase->phaseCount()) {
    EditPhase->hide();
    formplotter->showAfterLastPhase();
    return;
  }
  if (!wizard::dialect9411() && isInternalStandard(Editfile->isphase->text(), next)) {
    EditPhase->Label11->show();
    EditPhase->wtis->show();
  }
  EditPhase->show();
}

void Tformfur2::Button1Click() {
  for (QLineEdit* e : {g1, g2, p, nal, nbl}) e->setText(QStringLiteral("0.0"));
}

} // namespace quarnel
