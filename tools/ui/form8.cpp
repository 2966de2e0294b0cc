#include "tools/ui/form8.h"

#include "platform/ui/image_canvas.h"

#include <QPainter>
#include <stdexcept>

namespace quarnel {

TForm8* Form8 = nullptr;

namespace {
constexpr int kClientWidth = 1058;
constexpr int kClientHeight = 672;

// One filled rectangle over the whole image, brush and pen black and solid.
void paintBlack(platform::ImageCanvas* image) {
  QPainter painter(&image->canvas());
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
  painter.drawRect(0, 0, image->canvas().width() - 1, image->canvas().height() - 1);
  painter.end();
  image->update();
}
} // namespace

TForm8::TForm8() {
  setWindowTitle(QStringLiteral("Plot"));
  setFixedSize(kClientWidth, kClientHeight);

  // The images as the window lays them out for its client size: the upper one
  // at 60, 76 taking half the height, the lower one 30 pixels below it down to
  // 60 pixels above the foot.
  grafico = new platform::ImageCanvas(this);
  grafico->setObjectName(QStringLiteral("grafico"));
  grafico->setGeometry(60, 76, kClientWidth - 120, kClientHeight / 2);
  grafico2 = new platform::ImageCanvas(this);
  grafico2->setObjectName(QStringLiteral("grafico2"));
  const int lowerTop = grafico->y() + grafico->height() + 30;
  grafico2->setGeometry(60, lowerTop, kClientWidth - 120, kClientHeight - lowerTop - 60);

  // The plot routines work on the one plot window through its global
  // instance; so does the first painting.
  if (Form8 != this) throw std::logic_error("The plot window was not created as Form8");
  paintBlack(Form8->grafico);
  paintBlack(Form8->grafico2);
}

} // namespace quarnel
