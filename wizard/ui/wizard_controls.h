#pragma once
// The wizard windows build their controls with the program's shared builders
// (named controls, click handlers inside the error guard), under the names
// the wizard has always called them by.
#include "platform/ui/named_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quarnel::wizard {

using platform::fitWidth;
using platform::makeButton;
using platform::makeEdit;
using platform::makeLabel;
using platform::onClick;

// The row of buttons under a step window: Defaults at the left; Previous
// (when the step has one), Next and Cancel at the right.
inline QHBoxLayout* stepButtonRow(QPushButton* defaults, QPushButton* previous, QPushButton* next,
                                  QPushButton* cancel) {
  auto* row = new QHBoxLayout;
  row->addWidget(defaults);
  row->addStretch(1);
  if (previous) row->addWidget(previous);
  row->addWidget(next);
  row->addWidget(cancel);
  return row;
}

// The grid of the small file windows: the label over the edit with its file
// button at the right, spare height below, then OK and Cancel at the right;
// at least 400 x 130.
inline void fileDialogGrid(QWidget* window, QWidget* label, QLineEdit* edit, QPushButton* file,
                           QPushButton* ok, QPushButton* cancel) {
  auto* layout = new QGridLayout(window);
  layout->addWidget(label, 0, 0, 1, 3);
  layout->addWidget(edit, 1, 0, 1, 2);
  layout->addWidget(file, 1, 2);
  layout->setRowStretch(2, 1);
  layout->addWidget(ok, 3, 1);
  layout->addWidget(cancel, 3, 2);
  layout->setColumnStretch(0, 1);
  window->resize(layout->minimumSize().expandedTo(QSize(400, 130)));
}

// A codeword edit with the check box that stands at its right, the box named
// "CheckBox" and its number.
struct CodewordCell {
  QHBoxLayout* layout;
  QCheckBox* box;
};
inline CodewordCell codewordCell(QWidget* parent, QLineEdit* edit, std::size_t number) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(QStringLiteral("CheckBox%1").arg(number));
  auto* cell = new QHBoxLayout;
  cell->addWidget(edit, 1);
  cell->addWidget(box);
  return {cell, box};
}

} // namespace quarnel::wizard
