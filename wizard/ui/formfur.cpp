#include "wizard/ui/formfur.h"

#include "platform/ui/radio_group.h"
#include "wizard/core/example_store.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/example_controls.h"
#include "wizard/ui/formfur2.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

namespace quarnel {

Tformfur* formfur = nullptr;

Tformfur::Tformfur() {
  setWindowTitle(QStringLiteral("Further phase-specific parameters"));
  auto* layout = new QGridLayout(this);
  std::size_t boxes = 0;
  // A value input at (row, column) with its caption on its left.
  const auto value = [&](const char* name, const char* labelName, const QString& caption, int row, int column) {
    if (labelName) layout->addWidget(wizard::makeLabel(this, labelName, caption), row, column);
    QLineEdit* e = wizard::makeEdit(this, name, QString(), 8);
    layout->addWidget(e, row, column + 1);
    return e;
  };
  // A codeword input with its box beside it.
  const auto codeword = [&](const char* name, const char* labelName, const QString& caption, int row, int column,
                            const QString& text = QString()) {
    if (labelName) layout->addWidget(wizard::makeLabel(this, labelName, caption), row, column);
    QLineEdit* e = wizard::makeEdit(this, name, text, 8);
    const wizard::CodewordCell cell = wizard::codewordCell(this, e, boxes + 1);
    checkBoxes[boxes++] = cell.box;
    layout->addLayout(cell.layout, row, column + 1);
    return e;
  };

  int row = 0;
  sf = value("sf", "Label1", QStringLiteral("Scale factor:"), row, 0);
  cs = codeword("cs", "Label2", QStringLiteral("Codeword for scale factor:"), row, 2);
  ++row;
  q = value("q", "Label3", QStringLiteral("Overall thermal parameter: "), row, 0);
  cq = codeword("cq", "Label4", QStringLiteral("Codeword for the overall thermal parameter:"), row, 2);
  ++row;
  layout->addWidget(wizard::makeLabel(this, "Label5",
                                      QStringLiteral("Profile half width: FWHM^2 = U*tan^2Ø + V*tanØ + W"), true),
                    row, 0, 1, 4);
  ++row;
  const struct {
    const char *name, *label, *caption, *code, *codeLabel, *codeCaption;
    QLineEdit **edit, **codeEdit;
  } profile[] = {
      {"u", "Label6", "U:", "cu", "Label13", "CU:", &u, &cu},
      {"v", "Label7", "V:", "cv", "Label14", "CV:", &v, &cv},
      {"w", "Label8", "W:", "cw", "Label15", "CW:", &w, &cw},
      {"ct", "Label9", "CT:", "cct", "Label16", "CCT:", &ct, &cct},
      {"z", "Label10", "Z:", "cz", "Label17", "CZ:", &z, &cz},
      {"x", "Label11", "X:", "cx", "Label18", "CX:", &x, &cx},
      {"y", "Label12", "Y:", "cy", "Label19", "CY:", &y, &cy},
  };
  for (const auto& p : profile) {
    *p.edit = value(p.name, p.label, QString::fromLatin1(p.caption), row, 0);
    *p.codeEdit = codeword(p.code, p.codeLabel, QString::fromLatin1(p.codeCaption), row, 2);
    ++row;
  }
  layout->addWidget(wizard::makeLabel(this, "Label20", QStringLiteral("Cell dimensions a, b, c in Angstroms (Å)")),
                    row, 0, 1, 2);
  layout->addWidget(wizard::makeLabel(this, "Label21", QStringLiteral("Codewords for cell dimensions")), row, 2, 1, 2);
  ++row;
  const QString none = QStringLiteral(".00");
  a = value("a", nullptr, {}, row, 0);
  ca = codeword("ca", nullptr, {}, row, 2, none);
  ++row;
  b = value("b", nullptr, {}, row, 0);
  cb = codeword("cb", nullptr, {}, row, 2, none);
  ++row;
  c = value("c", nullptr, {}, row, 0);
  cc = codeword("cc", nullptr, {}, row, 2, none);
  ++row;
  layout->addWidget(wizard::makeLabel(this, "Label22", QStringLiteral("Cell angles alpha, beta, gamma in degrees (°)")),
                    row, 0, 1, 2);
  layout->addWidget(wizard::makeLabel(this, "Label23", QStringLiteral("Codewords for cell angles")), row, 2, 1, 2);
  ++row;
  alpha = value("alpha", nullptr, {}, row, 0);
  calpha = codeword("calpha", nullptr, {}, row, 2, none);
  ++row;
  beta = value("beta", nullptr, {}, row, 0);
  cbeta = codeword("cbeta", nullptr, {}, row, 2, none);
  ++row;
  gamma = value("gamma", nullptr, {}, row, 0);
  cgamma = codeword("cgamma", nullptr, {}, row, 2, none);
  ++row;

  butnext = wizard::makeButton(this, "butnext", QStringLiteral("More parameters..."));
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Defaults"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addWidget(butnext);
  layout->addLayout(buttons, row, 0, 1, 4);
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(3, 1);
  const int width = std::max(600, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width));

  wizard::onClick(butnext, [this] { butnextClick(); });
  wizard::onClick(Button1, [this] { Button1Click(); });
}

ScaleProfileCell Tformfur::fields() const {
  return {{sf->text(), q->text()},
          {cs->text(), cq->text()},
          {u->text(), v->text(), w->text(), ct->text(), z->text(), x->text(), y->text()},
          {cu->text(), cv->text(), cw->text(), cct->text(), cz->text(), cx->text(), cy->text()},
          {a->text(), b->text(), c->text(), alpha->text(), beta->text(), gamma->text()},
          {ca->text(), cb->text(), cc->text(), calpha->text(), cbeta->text(), cgamma->text()}};
}

void Tformfur::butnextClick() {
  for (const IcfLine& line : scaleProfileCellLines(fields(), wizard::dialect9411())) wizard::appendIcfLine(line);
  formfur2->setOrientationTexts(orientationTexts(Editfile->optipref->itemIndex()));
  formfur2->setMixingPreset(mixingPreset(Editfile->optnprof->itemIndex()));
  hide();
  formfur2->show();
}

void Tformfur::Button1Click() {
  wizard::fillFromExample(this, ExampleStore(),
                          exampleSection(wizard::chosenExample(), ExampleSection::FurtherParameters1),
                          furtherParameters1Values());
}

} // namespace quarnel
