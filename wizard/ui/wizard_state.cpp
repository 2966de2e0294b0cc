#include "wizard/ui/wizard_state.h"

#include "platform/ui/modal.h"
#include "platform/ui/radio_group.h"
#include "wizard/core/icf_lines.h"
#include "wizard/ui/error_form.h"
#include "wizard/ui/forminputfile.h"
#include "wizard/ui/formnew.h"
#include "wizard/ui/formrefine.h"
#include "wizard/ui/formselect.h"
#include "wizard/ui/formver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace quarnel::wizard {

int versionIndex() { return formver->Version->itemIndex(); }

bool dialect9411() { return versionIndex() == 0; }

bool newExampleMode() { return formnew->modo->itemIndex() == 1; }

QString exampleName() { return formnew->examplename->text(); }

QString chosenExample() {
  const int i = formselect->example->currentIndex();
  return i < 0 ? QString() : formselect->example->itemText(i);
}

void addMissing(const QString& line) { error->addLine(line); }

void showMissing() { platform::runModal(*error); }

void reportMissing(const QStringList& lines) {
  for (const QString& line : lines) addMissing(line);
  showMissing();
}

QString refinedParameterCount() { return formrefine->maxs->text(); }

void appendIcfLine(const QString& line) { forminputfile->appendLine(line); }

void appendIcfLine(const QString& line, const QStringList& codewords) { forminputfile->appendLine(line, codewords); }

void appendIcfLine(const IcfLine& line) { forminputfile->appendLine(line.line(), line.codewords()); }

} // namespace quarnel::wizard
