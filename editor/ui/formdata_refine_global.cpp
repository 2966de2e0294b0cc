// The Refine boxes of page "Refinable Global Parameters": ticking one refines
// its value under the next parameter number, unticking removes its codeword
// row, renumbers every later parameter and refreshes every number label. The
// boxes of values whose lines the file carries only under some background
// models (the polynomial coefficients, am, mon1, mon2) and the line-printer
// plot values are available exactly while those lines are written, so the
// count of refined parameters never names a parameter the file lacks.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "editor/core/document.h"
#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"
#include "platform/ui/radio_group.h"

namespace quarnel {

namespace {

bool isBackgroundCoefficient(const QString& name) { return name.startsWith(QLatin1String("back")); }

bool isOptionalValue(const QString& name) {
  return name == QLatin1String("am") || name == QLatin1String("mon1") ||
         name == QLatin1String("mon2");
}

// Captions whose buddy is the given control.
QList<QLabel*> captionsOf(QWidget* window, QWidget* control) {
  QList<QLabel*> found;
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->buddy() == control) found.push_back(l);
  return found;
}

} // namespace

void Tformdata::tickRefineMember(const RefineMember& member, int phase, int atom) {
  member.combo->show();
  theCodewords.AddRefinedParameter(phase, atom, member.name);
  member.number->setText(
      QString::number(CodewordNumber(theCodewords.FindCodeword(phase, atom, member.name, 4))));
}

void Tformdata::untickRefineMember(const RefineMember& member, int phase, int atom) {
  member.codeword->setText(QStringLiteral("00.0000"));
  member.combo->hide();
  {
    const QSignalBlocker quiet(member.combo);
    member.combo->setCurrentText(QStringLiteral("1.00"));
  }
  theCodewords.RemoveRefinedParameter(phase, atom, member.name);
  UpdateCodewordLabels();
}

void Tformdata::globalRefineClick(const RefineMember& member) {
  if (fillingControls) return;
  if (member.box->isChecked())
    tickRefineMember(member, -1, -1);
  else
    untickRefineMember(member, -1, -1);
}

void Tformdata::applyGlobalAvailability() {
  const int model = optnbckgd->itemIndex();
  for (const RefineMember& member : globalMembers) {
    bool available;
    if (isBackgroundCoefficient(member.name))
      available = model == 0 || model == 3;
    else if (isOptionalValue(member.name))
      available = model == 3;
    else
      continue;
    member.value->setEnabled(available);
    member.box->setEnabled(available);
    // An untick from here is a user's untick: the row goes and later rows move up.
    if (!available) member.box->setChecked(false);
  }
}

void Tformdata::applyPlotterAvailability() {
  const bool lineprinter = ipl->isChecked();
  for (QLineEdit* e : {iscale, idif}) {
    e->setEnabled(lineprinter);
    for (QLabel* l : captionsOf(this, e)) l->setEnabled(lineprinter);
  }
}

void Tformdata::connectGlobalRefineBoxes() {
  for (const RefineMember& member : globalMembers) {
    connect(member.box, &QCheckBox::toggled, this,
            [this, member] { platform::guarded([&] { globalRefineClick(member); }); });
  }
  connect(optnbckgd, &platform::RadioGroup::itemChosen, this,
          [this] { platform::guarded([this] { applyGlobalAvailability(); }); });
  connect(ipl, &QCheckBox::toggled, this,
          [this] { platform::guarded([this] { applyPlotterAvailability(); }); });
  applyGlobalAvailability();
  applyPlotterAvailability();
}

} // namespace quarnel
