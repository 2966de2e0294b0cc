#pragma once
#include <QImage>
#include <QWidget>

namespace platform {

// An image control with a drawing surface of its own size: handlers paint on
// canvas() with a QPainter and call update(); the control shows the surface.
// Resizing the control keeps what was drawn in the part that still fits.
class ImageCanvas : public QWidget {
  Q_OBJECT
public:
  explicit ImageCanvas(QWidget* parent = nullptr);

  QImage& canvas() { return image_; }
  const QImage& canvas() const { return image_; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  QImage image_;
};

} // namespace platform
