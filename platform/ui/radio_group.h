#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <QVector>

namespace platform {

// A captioned group of radio buttons that, unlike a bare QButtonGroup, can have
// no item chosen (index -1). Choosing an item, from code or by the user, emits
// itemChosen(index) once; choosing the item already chosen emits nothing.
class RadioGroup : public QGroupBox {
  Q_OBJECT
public:
  explicit RadioGroup(const QString& caption, const QStringList& items = {},
                      QWidget* parent = nullptr, int columns = 1);

  void setItems(const QStringList& items);
  QStringList items() const;
  int count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* button(int index) const { return buttons_.value(index); }

  int itemIndex() const { return index_; }
  // Out-of-range indexes choose nothing (-1). Emits itemChosen when the index changes.
  void setItemIndex(int index);

  void setColumns(int columns);
  int columns() const { return columns_; }

signals:
  void itemChosen(int index);

private:
  void relayout();
  void onButtonClicked(int id);

  QButtonGroup group_;
  QVector<QRadioButton*> buttons_;
  int index_ = -1;
  int columns_ = 1;
};

} // namespace platform
