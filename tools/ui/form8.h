#pragma once
#include <QWidget>

namespace platform {
class ImageCanvas;
}

namespace quarnel {

// The plot window: the observed and calculated pattern in the upper image
// `grafico`, their difference in the lower image `grafico2`. Created once,
// hidden, at start-up with both images painted black.
class TForm8 : public QWidget {
  Q_OBJECT
public:
  // Must run with the global instance `Form8` already pointing at this window:
  // it paints the images through that instance.
  TForm8();

  platform::ImageCanvas* grafico = nullptr;
  platform::ImageCanvas* grafico2 = nullptr;
};

extern TForm8* Form8;

} // namespace quarnel
