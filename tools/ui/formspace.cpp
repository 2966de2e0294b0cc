#include "tools/ui/formspace.h"

#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"
#include "tools/core/space_groups.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace quarnel {

Tformspace* formspace = nullptr;

namespace {
QString latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The row of the item selected in a single-choice list, -1 for none. The
// current row alone is not a choice: a list that gains the focus gets a
// current row without anything being selected.
int selectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}
} // namespace

Tformspace::Tformspace() {
  setWindowTitle(QStringLiteral("Space Group Selection"));
  // A fixed dialog whose only border icon is the system menu (with its close box).
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  Label1 = new QLabel(QStringLiteral("Simmetry"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(QStringLiteral("Space group"), this);
  Label2->setObjectName(QStringLiteral("Label2"));

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const CrystalSystem& system : crystalSystems()) ListBox1->addItem(latin1(system.name));
  ListBox2 = new QListWidget(this);
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
  Label1->setBuddy(ListBox1);
  Label2->setBuddy(ListBox2);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);

  // Both lists are wide enough for their longest entry beside a scroll bar.
  const int scrollBar = ListBox1->verticalScrollBar()->sizeHint().width();
  const QFontMetrics metrics = ListBox1->fontMetrics();
  ListBox1->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("Orthorhombic")) + scrollBar + 16);
  ListBox2->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("P 42/M M C  ")) + scrollBar + 16);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setHorizontalSpacing(8);
  layout->setVerticalSpacing(2);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(Label2, 0, 1);
  layout->addWidget(ListBox1, 1, 0);
  layout->addWidget(ListBox2, 1, 1);
  layout->addWidget(Button1, 1, 2, Qt::AlignTop);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  // 362 x 199 where the fonts allow; larger fonts make the dialog grow so that
  // nothing is cut off.
  const QSize least = layout->minimumSize();
  setFixedSize(std::max(362, least.width()), std::max(199, least.height()));

  // A change of the chosen system, by mouse or keyboard (the program itself
  // never sets this list's selection).
  connect(ListBox1, &QListWidget::itemSelectionChanged, this,
          [this] { platform::guarded([this] { ListBox1Click(); }); });
  connect(Button1, &QPushButton::clicked, this, [this] {
    platform::guarded([this] { Button1Click(); });
    accept();
  });
}

void Tformspace::ListBox1Click() {
  const auto symbols = spaceGroupsOfSystem(selectedRow(ListBox1));
  if (symbols.empty()) return; // no system chosen
  const QSignalBlocker blocker(ListBox2);
  ListBox2->clear();
  for (std::string_view symbol : symbols) ListBox2->addItem(latin1(symbol));
  ListBox2->setCurrentItem(nullptr, QItemSelectionModel::Clear);
}

void Tformspace::Button1Click() {
  const int row = selectedRow(ListBox2);
  // Nothing chosen (for example no system yet): the phase keeps its symbol.
  if (row < 0 || !formdata) return;
  formdata->symb->setText(ListBox2->item(row)->text());
}

} // namespace quarnel
