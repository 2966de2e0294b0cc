#include "converter/ui/progress.h"

#include "converter/ui/elided_label.h"
#include "platform/ui/error_box.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvane {

TProgress* Progress = nullptr;

TProgress::TProgress() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Progress"));
  setWindowTitle(QStringLiteral("Conversion Status"));
  setModal(false);
  setAttribute(Qt::WA_QuitOnClose, false);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setMinimum(0);
  ProgressBar1->setMaximum(100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  ReadWrite = new QLabel(QStringLiteral("Reading"), this);
  ReadWrite->setObjectName(QStringLiteral("ReadWrite"));
  Filename = new ElidedLabel(QStringLiteral("Filename"), 360, this);
  Filename->setObjectName(QStringLiteral("Filename"));
  Skipped = new QLabel(QStringLiteral("0 files skipped"), this);
  Skipped->setObjectName(QStringLiteral("Skipped"));
  Converted = new QLabel(QStringLiteral("0 files converted"), this);
  Converted->setObjectName(QStringLiteral("Converted"));
  OK = new QPushButton(QStringLiteral("OK"), this);
  OK->setObjectName(QStringLiteral("OK"));
  OK->setEnabled(false);
  OK->setAutoDefault(false);
  Cancel = new QPushButton(QStringLiteral("Cancel"), this);
  Cancel->setObjectName(QStringLiteral("Cancel"));
  Cancel->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ProgressBar1);
  layout->addWidget(ReadWrite);
  layout->addWidget(Filename);
  auto* counts = new QHBoxLayout;
  counts->addWidget(Skipped);
  counts->addStretch(1);
  counts->addWidget(Converted);
  layout->addLayout(counts);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OK);
  buttons->addWidget(Cancel);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OK, &QPushButton::clicked, this, [this] { platform::guarded([this] { OKClick(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { platform::guarded([this] { CancelClick(); }); });
}

bool TProgress::cancelRequested() const { return !Cancel->isEnabled(); }

void TProgress::batchEnded() {
  Cancel->setEnabled(false);
  OK->setEnabled(true);
}

void TProgress::OKClick() { hide(); }

void TProgress::CancelClick() { Cancel->setEnabled(false); }

void TProgress::reject() {
  if (Cancel->isEnabled()) Cancel->click();
}

void TProgress::closeEvent(QCloseEvent* event) {
  // No close box: only OK hides the window, once the batch has ended.
  if (OK->isEnabled()) hide();
  event->ignore();
}

} // namespace morvane
