#pragma once
// A label of a fixed width for long paths: its text stays whole (text()),
// while what it paints is cut in the middle with "..." when it does not fit.
#include <QLabel>

namespace morvane {

class ElidedLabel : public QLabel {
  Q_OBJECT
public:
  ElidedLabel(const QString& text, int width, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int width_;
};

} // namespace morvane
