#include "platform/ui/radio_group.h"

#include <QGridLayout>
#include <QSignalBlocker>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(caption, parent), columns_(columns < 1 ? 1 : columns) {
  group_.setExclusive(false); // exclusivity is kept by hand so that "none" is possible
  new QGridLayout(this);
  connect(&group_, &QButtonGroup::idClicked, this, &RadioGroup::onButtonClicked);
  setItems(items);
}

void RadioGroup::setItems(const QStringList& items) {
  for (QRadioButton* b : buttons_) {
    group_.removeButton(b);
    delete b;
  }
  buttons_.clear();
  index_ = -1;
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    b->setAutoExclusive(false);
    group_.addButton(b, i);
    buttons_.push_back(b);
  }
  relayout();
}

QStringList RadioGroup::items() const {
  QStringList out;
  for (QRadioButton* b : buttons_) out << b->text();
  return out;
}

void RadioGroup::setColumns(int columns) {
  columns_ = columns < 1 ? 1 : columns;
  relayout();
}

void RadioGroup::relayout() {
  auto* grid = static_cast<QGridLayout*>(layout());
  const int n = static_cast<int>(buttons_.size());
  const int rows = (n + columns_ - 1) / columns_;
  for (int i = 0; i < n; ++i) {
    grid->removeWidget(buttons_[i]);
    grid->addWidget(buttons_[i], rows ? i % rows : 0, rows ? i / rows : 0);
  }
}

void RadioGroup::setItemIndex(int index) {
  if (index < 0 || index >= count()) index = -1;
  if (index == index_) return;
  index_ = index;
  for (int i = 0; i < count(); ++i) {
    QSignalBlocker block(buttons_[i]);
    buttons_[i]->setChecked(i == index_);
  }
  emit itemChosen(index_);
}

void RadioGroup::onButtonClicked(int id) {
  if (id == index_) {
    // A click on the chosen item leaves it chosen and runs nothing.
    QSignalBlocker block(buttons_[id]);
    buttons_[id]->setChecked(true);
    return;
  }
  setItemIndex(id);
}

} // namespace platform
