// The tool windows as start-up creates them: class, caption, size, hidden;
// the plot window with both images painted black.
#include "platform/ui/image_canvas.h"
#include "platform/ui/window_instance.h"
#include "tools/ui/form10.h"
#include "tools/ui/form11.h"
#include "tools/ui/form12.h"
#include "tools/ui/form4.h"
#include "tools/ui/form5.h"
#include "tools/ui/form6.h"
#include "tools/ui/form8.h"
#include "tools/ui/formspace.h"
#include "tools/ui/wavelengths.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace quarnel;

namespace {
struct Case {
  const char* className;
  std::function<std::unique_ptr<QWidget>()> create;
  std::function<void()> reset;
  const char* caption;
  QSize size;
};

template <class T>
Case make(const char* cls, T*& instance, const char* caption, QSize size) {
  return {cls, [&instance] { return std::unique_ptr<QWidget>(platform::createWindowInstance(instance)); },
          [&instance] { instance = nullptr; }, caption, size};
}
} // namespace

TEST(ToolWindows, CaptionSizeAndHiddenAtCreation) {
  const std::vector<Case> cases = {
      make("Tformspace", formspace, "Space Group Selection", {362, 199}),
      make("Twavelengths", wavelengths, "Wavelengths", {225, 185}),
      make("TForm4", Form4, "Run TARQ From FIle - Input Data", {500, 294}),
      make("TForm8", Form8, "Plot", {1058, 672}),
      make("TForm10", Form10, "Plotinfo", {410, 160}),
      make("TForm5", Form5, "Scherrer", {499, 312}),
      make("TForm6", Form6, "Run TARQ From Interface - Input Data", {498, 176}),
      make("TForm11", Form11, "Jmol", {498, 176}),
      make("TForm12", Form12, "Jmol", {498, 175}),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    std::unique_ptr<QWidget> w = c.create();
    EXPECT_EQ(QString(w->metaObject()->className()), QString("quarnel::") + c.className);
    EXPECT_EQ(w->windowTitle(), c.caption);
    EXPECT_EQ(w->size(), c.size);
    EXPECT_FALSE(w->isVisible());
    w.reset();
    c.reset();
  }
}

TEST(PlotWindow, BothImagesArePaintedBlackAtCreation) {
  std::unique_ptr<TForm8> window = platform::createWindowInstance(Form8);
  ASSERT_EQ(window.get(), Form8);
  // The images as laid out for the fixed client area 1058 x 672.
  EXPECT_EQ(window->grafico->geometry(), QRect(60, 76, 938, 336));
  EXPECT_EQ(window->grafico2->geometry(), QRect(60, 442, 938, 170));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  for (platform::ImageCanvas* image : {window->grafico, window->grafico2}) {
    const QImage& canvas = image->canvas();
    ASSERT_FALSE(canvas.isNull());
    ASSERT_EQ(canvas.size(), image->size());
    int notBlack = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x)
        if (canvas.pixel(x, y) != qRgb(0, 0, 0)) ++notBlack;
    EXPECT_EQ(notBlack, 0) << image->objectName().toStdString();
  }
  window.reset();
  Form8 = nullptr;
}

TEST(PlotWindow, IsMadeOnlyThroughItsGlobalInstance) {
  // Its constructor paints through the global instance, so a plot window that
  // is not the one the instance names is refused instead of painting another.
  ASSERT_EQ(Form8, nullptr);
  EXPECT_THROW(TForm8 stray, std::logic_error);
}
