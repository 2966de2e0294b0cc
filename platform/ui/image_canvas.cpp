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
  painter.drawImage(0, 0, canvas());
}

QImage& ImageCanvas::canvas() {
  fitSurface(size());
  return image_;
}

void ImageCanvas::fitSurface(QSize wanted) {
  if (wanted == image_.size()) return;
  QImage fitted(wanted, QImage::Format_RGB32);
  fitted.fill(Qt::white);
  QPainter painter(&fitted);
  painter.drawImage(0, 0, image_);
  painter.end();
  image_ = fitted;
}

void ImageCanvas::resizeEvent(QResizeEvent* event) {
  fitSurface(event->size());
  QWidget::resizeEvent(event);
}

} // namespace platform
