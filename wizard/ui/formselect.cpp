#include "wizard/ui/formselect.h"

#include "wizard/core/example_store.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/wizard_controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quarnel {

Tformselect* formselect = nullptr;

Tformselect::Tformselect() {
  setWindowTitle(QStringLiteral("Select from User-Defined Defaults"));
  Label1 = wizard::makeLabel(
      this, "Label1",
      QStringLiteral("Pick one of your user-defined settings on the right. The Defaults button of the ICF "
                     "windows will then fill the forms with the values of the chosen example."),
      true);
  example = new QComboBox(this);
  example->setObjectName(QStringLiteral("example"));
  example->setPlaceholderText(QStringLiteral("Select Example"));
  example->setMinimumContentsLength(20);
  butok = wizard::makeButton(this, "butok", QStringLiteral("OK"));
  butok->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(Label1, 1);
  row->addWidget(example, 0, Qt::AlignTop);
  layout->addLayout(row);
  layout->addStretch(1);
  layout->addWidget(butok, 0, Qt::AlignHCenter);
  const int width = std::max(460, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width));

  wizard::onClick(butok, [this] { butokClick(); });
}

void Tformselect::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::guarded([this] { FormShow(); });
}

void Tformselect::FormShow() {
  const QString chosen = example->currentIndex() < 0 ? QString() : example->currentText();
  const QStringList names = storedExampleNames(ExampleStore());
  QSignalBlocker block(example);
  example->clear();
  example->addItems(names);
  example->setCurrentIndex(chosen.isEmpty() ? -1 : static_cast<int>(names.indexOf(chosen)));
}

void Tformselect::butokClick() {
  hide();
  Editfile->show();
}

} // namespace quarnel
