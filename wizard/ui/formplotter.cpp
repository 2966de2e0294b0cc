#include "wizard/ui/formplotter.h"

#include "editor/core/icf_writer.h"
#include "platform/ui/radio_group.h"
#include "wizard/core/icf_lines.h"
#include "wizard/ui/editfile298.h"
#include "wizard/ui/forminputfile.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QCheckBox>
#include <QGridLayout>

namespace quarnel {

Tformplotter* formplotter = nullptr;

namespace {
platform::RadioGroup* group(QWidget* parent, const char* name, const QString& caption, const QStringList& items) {
  auto* g = new platform::RadioGroup(caption, items, parent);
  g->setObjectName(QString::fromLatin1(name));
  return g;
}
} // namespace

Tformplotter::Tformplotter() {
  setWindowTitle(QStringLiteral("Plotter controls"));
  const QString notPlot = QStringLiteral("Do not plot");
  const QString solid = QStringLiteral("Plot as solid line");
  Label2 = wizard::makeLabel(this, "Label2", QStringLiteral("Line printer plot options:"));
  Label1 = wizard::makeLabel(
      this, "Label1",
      QStringLiteral("Counts per character position for observed and calculated curves on line printer plot::"),
      true);
  iscale = wizard::makeEdit(this, "iscale", QString(), 8);
  Label3 = wizard::makeLabel(this, "Label3", QStringLiteral("Counts per character for difference curve:"), true);
  idif = wizard::makeEdit(this, "idif", QString(), 8);
  Label4 = wizard::makeLabel(this, "Label4", QStringLiteral("Calcomp, Versatec, etc. plots options:"));
  ifobs = group(this, "ifobs", QStringLiteral("Observed data plot control"),
                {notPlot, solid, QStringLiteral("Plot as points")});
  ifcalc = group(this, "ifcalc", QStringLiteral("Calculated data plot control"),
                 {notPlot, solid, QStringLiteral("Plot as points")});
  ifrefl = group(this, "ifrefl", QStringLiteral("Reflection marker plot control"), {notPlot, solid});
  ifdiff = group(this, "ifdiff", QStringLiteral("Difference plot control"),
                 {notPlot, solid,
                  QStringLiteral("Use a weighted difference (WTD) plot, where WTDi=(Yio-Yic)/(Wi^1/2)")});
  ifb = group(this, "ifb", QStringLiteral("Background polynomial plot control"),
              {notPlot, QStringLiteral("Solid line plot offset a few units below the data plots")});
  Label5 = wizard::makeLabel(this, "Label5",
                             QStringLiteral("Expansion factor to be applied to the data before plotting:"), true);
  expand = wizard::makeEdit(this, "expand", QStringLiteral("0.95"), 8);
  Label6 = wizard::makeLabel(
      this, "Label6",
      QStringLiteral("If expansion factor = 1, the top border of the frame will be tangent to the top of the "
                     "highest peak. Using values fewer than 1, the peaks will be truncated at the frame "
                     "boundary. 0.95 is a satisfactory value"),
      true);
  butshow = wizard::makeButton(this, "butshow", QStringLiteral("Show Input Control File"));

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label2, 0, 0, 1, 2);
  layout->addWidget(Label1, 1, 0);
  layout->addWidget(iscale, 1, 1, Qt::AlignTop);
  layout->addWidget(Label3, 2, 0);
  layout->addWidget(idif, 2, 1);
  layout->addWidget(Label4, 3, 0, 1, 2);
  layout->addWidget(ifobs, 4, 0);
  layout->addWidget(ifcalc, 4, 1);
  layout->addWidget(ifrefl, 5, 0);
  layout->addWidget(ifb, 5, 1);
  layout->addWidget(ifdiff, 6, 0, 1, 2);
  layout->addWidget(Label5, 7, 0);
  layout->addWidget(expand, 7, 1);
  layout->addWidget(Label6, 8, 0, 1, 2);
  layout->addWidget(butshow, 9, 0, 1, 2, Qt::AlignHCenter);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  const int width = std::max(560, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width));

  setLinePrinterPartEnabled(false);
  wizard::onClick(butshow, [this] { butshowClick(); });
}

void Tformplotter::setLinePrinterPartEnabled(bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(iscale), static_cast<QWidget*>(idif), static_cast<QWidget*>(Label1),
                     static_cast<QWidget*>(Label3)})
    w->setEnabled(enabled);
}

void Tformplotter::setCalcompPartEnabled(bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(ifobs), static_cast<QWidget*>(ifcalc), static_cast<QWidget*>(ifrefl),
                     static_cast<QWidget*>(ifdiff), static_cast<QWidget*>(ifb), static_cast<QWidget*>(expand),
                     static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6)})
    w->setEnabled(enabled);
}

QList<QWidget*> Tformplotter::calcompPart() const {
  return {Label4, ifobs, ifcalc, ifrefl, ifdiff, ifb, expand, Label5, Label6};
}

void Tformplotter::showAfterLastPhase() {
  const bool v9411 = wizard::dialect9411();
  if (!v9411 && !EditFile298->ipl->isChecked()) {
    forminputfile->show();
    return;
  }
  for (QWidget* w : calcompPart()) w->setVisible(v9411);
  // The 9807 box asks for the line: its values must be typable.
  if (!v9411) setLinePrinterPartEnabled(true);
  resize(width(), layout()->totalHeightForWidth(width()));
  show();
}

void Tformplotter::butshowClick() {
  const bool v9411 = wizard::dialect9411();
  // The 9807 engine reads the line-printer line exactly when line 3 sets its
  // flag, and never a plot-control line.
  const bool linePrinter = v9411 ? iscale->isEnabled() : EditFile298->ipl->isChecked();
  const bool calcomp = v9411 && ifobs->isEnabled();
  const std::array<platform::RadioGroup*, 5> groups{ifobs, ifcalc, ifrefl, ifdiff, ifb};
  QStringList wrong;
  // The engine divides by both line-printer scales.
  std::optional<int> scale, difference;
  if (linePrinter) {
    const auto take = [&](const QLineEdit* e, const QString& what, std::optional<int>& value) {
      value = IcfWholeNumber(e->text(), 1);
      if (!value) wrong << QStringLiteral("%1: a whole number, 1 or more (typed: \"%2\")").arg(what, e->text());
    };
    take(iscale, QStringLiteral("Counts per character position for observed and calculated curves"), scale);
    take(idif, QStringLiteral("Counts per character for difference curve"), difference);
  }
  if (calcomp) {
    // The engine reads one digit per group; a group left unchosen would shift the line.
    for (platform::RadioGroup* g : groups)
      if (g->itemIndex() < 0) wrong << g->title();
  }
  if (!wrong.isEmpty()) {
    wizard::reportMissing(wrong);
    return;
  }
  if (linePrinter) wizard::appendIcfLine(linePrinterLine(*scale, *difference));
  if (calcomp) {
    std::array<int, 5> choices{};
    for (std::size_t i = 0; i < groups.size(); ++i) choices[i] = groups[i]->itemIndex();
    wizard::appendIcfLine(calcompLine(choices, expand->text()));
  }
  hide();
  forminputfile->show();
}

} // namespace quarnel
