#include "wizard/ui/formrefine.h"

#include "wizard/ui/wizard_controls.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

namespace quarnel {

Tformrefine* formrefine = nullptr;

namespace {
QTableWidget* grid(QWidget* parent, const char* name) {
  auto* g = new QTableWidget(0, 2, parent);
  g->setObjectName(QString::fromLatin1(name));
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setColumnWidth(0, 116);
  g->setColumnWidth(1, 71);
  g->verticalHeader()->setDefaultSectionSize(15);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setMinimumWidth(116 + 71 + g->verticalScrollBar()->sizeHint().width() + 2 * g->frameWidth());
  return g;
}

QSpinBox* upDown(QWidget* parent, const char* name, const char* editName, QLineEdit*& edit) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(0, 100);
  s->setValue(0);
  s->setWrapping(false);
  edit = s->findChild<QLineEdit*>();
  edit->setObjectName(QString::fromLatin1(editName));
  return s;
}
} // namespace

Tformrefine::Tformrefine() {
  setWindowTitle(QStringLiteral("Refined Parameters"));
  // A dialog border without border icons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Label1 = wizard::makeLabel(this, "Label1", QStringLiteral("Total parameters being refined:"));
  maxs = wizard::makeLabel(this, "maxs", QStringLiteral("0"));
  QPalette blue = maxs->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  maxs->setPalette(blue);
  Label2 = wizard::makeLabel(this, "Label2", QStringLiteral("General parameters:"));
  General = grid(this, "General");
  Label3 = wizard::makeLabel(this, "Label3", QStringLiteral("Phase-specific parameters:"));
  phasepar = grid(this, "phasepar");
  Label4 = wizard::makeLabel(this, "Label4", QStringLiteral("Atom-specific parameters:"));
  StringGrid1 = grid(this, "StringGrid1");
  UpDownpha = upDown(this, "UpDownpha", "phasenum", phasenum);
  UpDownat = upDown(this, "UpDownat", "atomname", atomname);

  auto* layout = new QGridLayout(this);
  auto* total = new QHBoxLayout;
  total->addWidget(Label1);
  total->addWidget(maxs);
  total->addStretch(1);
  layout->addLayout(total, 0, 0, 1, 3);
  layout->addWidget(Label2, 1, 0);
  layout->addWidget(Label3, 1, 1);
  layout->addWidget(Label4, 1, 2);
  layout->addWidget(General, 2, 0, 2, 1);
  layout->addWidget(UpDownpha, 2, 1);
  layout->addWidget(phasepar, 3, 1);
  layout->addWidget(UpDownat, 2, 2);
  layout->addWidget(StringGrid1, 3, 2);
  resize(layout->minimumSize().expandedTo(QSize(620, 260)));
}

} // namespace quarnel
