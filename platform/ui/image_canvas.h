#pragma once
#include <QImage>
#include <QWidget>

namespace platform {

// An image control with a drawing surface of its own size: handlers paint on
// canvas() with a QPainter and call update(); the control shows the surface.
// Resizing the control keeps what was drawn in the part that still fits;
// uncovered parts start white.
class ImageCanvas : public QWidget {
  Q_OBJECT
public:
  explicit ImageCanvas(QWidget* parent = nullptr);

  // The drawing surface, always of the control's current size (also while
  // the control is hidden and has had no resize event yet).
  QImage& canvas();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void fitSurface(QSize size);
  QImage image_;
};

} // namespace platform
