#include "platform/ui/image_canvas.h"

#include <QPainter>
#include <QResizeEvent>

namespace platform {

ImageCanvas::ImageCanvas(QWidget* parent) : QWidget(parent) {
  image_ = QImage(size(), QImage::Format_RGB32);
  image_.fill(Qt::white);
}

void ImageCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void ImageCanvas::resizeEvent(QResizeEvent* event) {
  const QSize wanted = event->size();
  if (wanted != image_.size()) {
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = grown;
  }
  QWidget::resizeEvent(event);
}

} // namespace platform
