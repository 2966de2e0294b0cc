#include "tools/ui/wavelengths.h"

#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"
#include "tools/core/anode_wavelengths.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace quarnel {

Twavelengths* wavelengths = nullptr;

namespace {
QString latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QLineEdit* valueBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEnabled(false);
  // Room for the longest value ("0.5594075") and a little more.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0.55940750")) + 12);
  return box;
}
} // namespace

Twavelengths::Twavelengths() {
  setWindowTitle(QStringLiteral("Wavelengths"));
  // A fixed dialog whose only border icon is the system menu (with its close box).
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const AnodeWavelengths& row : anodeWavelengths()) ListBox1->addItem(latin1(row.anode));
  ListBox1->setMinimumWidth(ListBox1->fontMetrics().horizontalAdvance(QStringLiteral("Mo")) +
                            ListBox1->verticalScrollBar()->sizeHint().width() + 24);

  Label1 = new QLabel(QStringLiteral("Ka1"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  ka1 = valueBox(this, "ka1");
  Label2 = new QLabel(QStringLiteral("Ka2"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  ka2 = valueBox(this, "ka2");
  angulo = valueBox(this, "angulo");
  angulo->hide();

  OK = new QPushButton(QStringLiteral("OK"), this);
  OK->setObjectName(QStringLiteral("OK"));
  OK->setDefault(true);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setHorizontalSpacing(10);
  layout->setVerticalSpacing(2);
  layout->addWidget(ListBox1, 0, 0, 6, 1);
  layout->addWidget(Label1, 0, 1);
  layout->addWidget(ka1, 1, 1);
  layout->setRowMinimumHeight(2, 6);
  layout->addWidget(Label2, 3, 1);
  layout->addWidget(ka2, 4, 1);
  layout->addWidget(OK, 5, 1, Qt::AlignRight | Qt::AlignBottom);
  layout->setRowStretch(5, 1);
  layout->setColumnStretch(1, 1);
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  // 225 x 185 where the fonts allow; larger fonts make the dialog grow so that
  // nothing is cut off.
  const QSize least = layout->minimumSize();
  setFixedSize(std::max(225, least.width()), std::max(185, least.height()));

  // A change of the chosen anode, by mouse or keyboard (the program itself
  // never sets this list's selection).
  connect(ListBox1, &QListWidget::itemSelectionChanged, this,
          [this] { platform::guarded([this] { ListBox1Click(); }); });
  connect(OK, &QPushButton::clicked, this, [this] {
    platform::guarded([this] { OKClick(); });
    accept();
  });
}

void Twavelengths::ListBox1Click() {
  const QList<QListWidgetItem*> chosen = ListBox1->selectedItems();
  if (chosen.isEmpty()) return; // no anode chosen
  const auto rows = anodeWavelengths();
  const int index = ListBox1->row(chosen.first());
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  const AnodeWavelengths& row = rows[static_cast<std::size_t>(index)];
  ka1->setText(latin1(row.kAlpha1));
  ka2->setText(latin1(row.kAlpha2));
  angulo->setText(latin1(row.monochromator));
}

void Twavelengths::OKClick() {
  // Before any anode is chosen the boxes are empty: the radiation already in
  // the main window stays as it is instead of being blanked.
  if (ka1->text().isEmpty() || !formdata) return;
  formdata->lambda1->setText(ka1->text());
  formdata->lambda2->setText(ka2->text());
  formdata->cthm->setText(angulo->text());
}

} // namespace quarnel
