#include "tools/ui/form12.h"

#include "editor/ui/arqdata.h"
#include "platform/ui/named_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace quarnel {

TForm12* Form12 = nullptr;

TForm12::TForm12() {
  setWindowTitle(QStringLiteral("Jmol"));
  resize(498, 175);
  Label1 = platform::makeLabel(this, "Label1", QStringLiteral("Choose the Phase:"));
  Label1->setGeometry(24, 24, 200, 17);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  // Typing names a phase; it never adds one.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setGeometry(24, 48, 449, 24);
  Button2 = new QPushButton(QStringLiteral("OK"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(144, 112, 89, 33);
  Button3 = new QPushButton(QStringLiteral("Cancel"), this);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setGeometry(264, 112, 89, 33);
  platform::onClick(Button2, [this] { Button2Click(); });
  platform::onClick(Button3, [this] { Button3Click(); });
}

void TForm12::Button2Click() {
  if (formdata != nullptr) formdata->rodarJmol->setChecked(true);
  accept();
}

void TForm12::Button3Click() {
  if (formdata != nullptr) formdata->rodarJmol->setChecked(false);
  reject();
}

int TForm12::chosenIndex() const {
  const int current = ComboBox1->currentIndex();
  const QString text = ComboBox1->currentText();
  if (current >= 0 && ComboBox1->itemText(current) == text) return current;
  return ComboBox1->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace quarnel
