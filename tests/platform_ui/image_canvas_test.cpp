#include "platform/ui/image_canvas.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(ImageCanvas, SurfaceFollowsTheControlsSizeAndKeepsWhatWasDrawn) {
  platform::ImageCanvas image; // hidden: no resize event reaches it
  image.resize(40, 30);
  ASSERT_EQ(image.canvas().size(), QSize(40, 30));
  {
    QPainter p(&image.canvas());
    p.fillRect(0, 0, 40, 30, Qt::black);
  }
  image.resize(50, 20);
  const QImage& c = image.canvas();
  ASSERT_EQ(c.size(), QSize(50, 20));
  EXPECT_EQ(c.pixel(39, 19), qRgb(0, 0, 0));       // kept
  EXPECT_EQ(c.pixel(40, 0), qRgb(255, 255, 255));  // uncovered: white
}
