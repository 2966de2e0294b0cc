#include "wizard/ui/error_form.h"

#include "wizard/ui/wizard_controls.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quarnel {

Terror* error = nullptr;

Terror::Terror() {
  setWindowTitle(QStringLiteral("Parameters missing!"));
  // The title bar offers only the system menu with its close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  Label1 = wizard::makeLabel(this, "Label1",
                             QStringLiteral("The following parameters should be typed/selected to proceed:"));
  faltam = new QPlainTextEdit(this);
  faltam->setObjectName(QStringLiteral("faltam"));
  faltam->setReadOnly(true);
  faltam->setFrameShape(QFrame::NoFrame);
  faltam->setBackgroundVisible(false);
  butok = wizard::makeButton(this, "butok", QStringLiteral("OK"));
  butok->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(faltam, 1);
  layout->addWidget(butok, 0, Qt::AlignHCenter);
  resize(std::max(360, layout->minimumSize().width()), 220);

  wizard::onClick(butok, [this] { butokClick(); });
}

void Terror::addLine(const QString& line) { faltam->appendPlainText(line); }

QStringList Terror::lines() const {
  const QString text = faltam->toPlainText();
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void Terror::butokClick() {
  faltam->clear();
  accept();
}

} // namespace quarnel
