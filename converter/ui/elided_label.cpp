#include "converter/ui/elided_label.h"

#include <QPainter>

namespace morvane {

ElidedLabel::ElidedLabel(const QString& text, int width, QWidget* parent) : QLabel(text, parent), width_(width) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize ElidedLabel::sizeHint() const { return {width_, QLabel::sizeHint().height()}; }
QSize ElidedLabel::minimumSizeHint() const { return sizeHint(); }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(area, static_cast<int>(alignment() | Qt::AlignVCenter), shown);
}

} // namespace morvane
