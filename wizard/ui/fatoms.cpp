#include "wizard/ui/fatoms.h"

#include "editor/core/text_convert.h"
#include "wizard/ui/editphase.h"
#include "wizard/ui/formfur.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

namespace quarnel {

Tfatoms* fatoms = nullptr;

namespace {
const QString kNextAtom = QStringLiteral("Next atom  >>");
const QString kFinish = QStringLiteral("Finish");
} // namespace

Tfatoms::Tfatoms() {
  setWindowTitle(QStringLiteral("Atom-specific parameters"));
  Label1 = wizard::makeLabel(this, "Label1", QStringLiteral("You are now editing atom number"));
  Label2 = wizard::makeLabel(this, "Label2", QStringLiteral("X"));
  Label3 = wizard::makeLabel(this, "Label3", QStringLiteral("for this phase. Atoms remaining:"));
  Label4 = wizard::makeLabel(this, "Label4", QStringLiteral("X"));

  auto* layout = new QGridLayout(this);
  auto* counter = new QHBoxLayout;
  for (QLabel* l : {Label1, Label2, Label3, Label4}) counter->addWidget(l);
  counter->addStretch(1);
  layout->addLayout(counter, 0, 0, 1, 6);

  int row = 1;
  const auto caption = [&](const char* name, const QString& text) {
    layout->addWidget(wizard::makeLabel(this, name, text), row, 0, 1, 4);
  };
  const auto edit = [&](const char* name, int column, int limit = 7) {
    QLineEdit* e = wizard::makeEdit(this, name, QString(), limit);
    layout->addWidget(e, row, column);
    return e;
  };
  // A codeword input with its box beside it.
  std::size_t boxes = 0;
  const auto codeword = [&](const char* name, int r, int column, int limit) {
    QLineEdit* e = wizard::makeEdit(this, name, QString(), limit);
    const wizard::CodewordCell cell = wizard::codewordCell(this, e, boxes + 1);
    checkBoxes[boxes++] = cell.box;
    layout->addLayout(cell.layout, r, column);
    return e;
  };
  caption("Label5", QStringLiteral("Identification characters for atom:"));
  label = edit("label", 5, 4);
  ++row;
  caption("Label24", QStringLiteral("Multiciplity of the particular site:"));
  m = edit("m", 5, 4);
  ++row;
  caption("Label6", QStringLiteral("Link to scattering data for atom:"));
  ntyp = edit("ntyp", 5, 4);
  ++row;
  caption("Label7", QStringLiteral("Fractional atomic coordinates:"));
  ++row;
  layout->addWidget(wizard::makeLabel(this, "Label8", QStringLiteral("x:")), row, 0);
  x = edit("x", 1);
  layout->addWidget(wizard::makeLabel(this, "Label9", QStringLiteral("y:")), row, 2);
  y = edit("y", 3);
  layout->addWidget(wizard::makeLabel(this, "Label10", QStringLiteral("z:")), row, 4);
  z = edit("z", 5);
  ++row;
  layout->addWidget(wizard::makeLabel(this, "Label11", QStringLiteral("Codewords:")), row, 0);
  cx = codeword("cx", row, 1, 7);
  cy = codeword("cy", row, 3, 7);
  cz = codeword("cz", row, 5, 7);
  ++row;
  caption("Label12", QStringLiteral("Isotropic temperature parameter for atom:"));
  b = edit("b", 5);
  ++row;
  layout->addWidget(wizard::makeLabel(this, "Label13", QStringLiteral("Codeword")), row, 4, Qt::AlignRight);
  cb = codeword("cb", row, 5, 7);
  ++row;
  caption("Label14", QStringLiteral("Occupation number ('multiplier'):"));
  n = edit("n", 5);
  ++row;
  layout->addWidget(wizard::makeLabel(this, "Label15", QStringLiteral("Codeword:")), row, 4, Qt::AlignRight);
  cn = codeword("cn", row, 5, 7);
  ++row;
  caption("Label16", QStringLiteral("Anisotropic 'thermal' parameters:"));
  ++row;
  const char* betaNames[] = {"b11", "b22", "b33", "b12", "b13", "b23"};
  const char* betaCaptions[] = {"Beta 11:", "Beta 22:", "Beta 33:", "Beta 12:", "Beta 13:", "Beta 23:"};
  const char* betaLabels[] = {"Label17", "Label18", "Label19", "Label20", "Label21", "Label22"};
  QLineEdit** betas[] = {&b11, &b22, &b33, &b12, &b13, &b23};
  for (int i = 0; i < 6; ++i) {
    const int r = row + i / 3;
    const int c = 2 * (i % 3);
    layout->addWidget(wizard::makeLabel(this, betaLabels[i], QString::fromLatin1(betaCaptions[i])), r, c);
    *betas[i] = wizard::makeEdit(this, betaNames[i], QString(), 7);
    layout->addWidget(*betas[i], r, c + 1);
  }
  row += 2;
  layout->addWidget(wizard::makeLabel(this, "Label23", QStringLiteral("Codewords:")), row, 0, 1, 2);
  ++row;
  const char* codeNames[] = {"cb11", "cb22", "cb33", "cb12", "cb13", "cb23"};
  QLineEdit** codes[] = {&cb11, &cb22, &cb33, &cb12, &cb13, &cb23};
  for (int i = 0; i < 6; ++i) *codes[i] = codeword(codeNames[i], row + i / 3, 2 * (i % 3) + 1, 0);
  row += 2;
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(3, 1);
  layout->setColumnStretch(5, 1);

  butnext = wizard::makeButton(this, "butnext", kNextAtom);
  butdef = wizard::makeButton(this, "butdef", QStringLiteral("Defaults"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(butdef);
  buttons->addWidget(butnext);
  layout->addLayout(buttons, row, 0, 1, 6);
  const int width = std::max(560, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width));

  wizard::onClick(butnext, [this] { butnextClick(); });
  wizard::onClick(butdef, [this] { butdefClick(); });
}

std::array<QLineEdit*, 25> Tfatoms::inputs() const {
  return {label, m,   ntyp, x,   y,   z,   cx,   cy,   cz,   b,    cb,   n,   cn,
          b11,   b22, b33,  b12, b13, b23, cb11, cb22, cb33, cb12, cb13, cb23};
}

void Tfatoms::startAtoms(int count) {
  Label4->setText(QString::number(count - 1));
  Label2->setText(QStringLiteral("1"));
  butnext->setText(count == 1 ? kFinish : kNextAtom);
}

void Tfatoms::endOfPhaseAtoms() {
  hide();
  EditPhase->clearPhaseFields();
  EditPhase->startPhase(QString::number(StrToInt(EditPhase->Label5->text()) + 1));
  formfur->show();
}

AtomFields Tfatoms::fields() const {
  return {label->text(),
          m->text(),
          ntyp->text(),
          {x->text(), y->text(), z->text(), b->text(), n->text()},
          {cx->text(), cy->text(), cz->text(), cb->text(), cn->text()},
          {b11->text(), b22->text(), b33->text(), b12->text(), b13->text(), b23->text()},
          {cb11->text(), cb22->text(), cb33->text(), cb12->text(), cb13->text(), cb23->text()}};
}

void Tfatoms::butnextClick() {
  ntyp->setText(ntyp->text().toUpper());
  for (const IcfLine& line : atomLines(fields(), wizard::dialect9411())) wizard::appendIcfLine(line);
  for (QLineEdit* e : inputs()) e->clear();
  const QString remaining = Label4->text();
  if (remaining == QStringLiteral("0")) {
    endOfPhaseAtoms();
    return;
  }
  if (remaining == QStringLiteral("1")) butnext->setText(kFinish);
  Label2->setText(QString::number(StrToInt(Label2->text()) + 1));
  Label4->setText(QString::number(StrToInt(remaining) - 1));
}

void Tfatoms::butdefClick() {
  const QString zero5 = QStringLiteral(".00000");
  const QString none = QStringLiteral(".00");
  b->setText(zero5);
  n->setText(QStringLiteral("1.00000"));
  for (QLineEdit* e : {cx, cy, cz, cb, cn, cb11, cb22, cb33, cb12, cb13, cb23}) e->setText(none);
  for (QLineEdit* e : {b11, b22, b33, b12, b13, b23}) e->setText(zero5);
}

} // namespace quarnel
