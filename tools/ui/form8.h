#pragma once
#include "tools/core/plot_view.h"

#include <QWidget>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class ImageCanvas;
}

namespace quarnel {

// The plot window: the engine's plot file "plotinfo" of the current folder,
// read anew at every redraw, with the observed points and the calculated curve
// in the upper image `grafico`, one row of reflection marks per phase above
// them, and the difference in the lower image `grafico2`. The user picks the
// intensity scale, the colours, whether the observed points are joined by a
// line, zooms into a 2-theta window by two mouse releases on the upper image
// and reads the hkl of the marks under the mouse. Created once, hidden, at
// start-up with both images painted black.
class TForm8 : public QWidget {
  Q_OBJECT
public:
  // Must run with the global instance `Form8` already pointing at this window:
  // it paints the images through that instance.
  TForm8();

  // Places the images and the labels beside them for the window's size.
  void layoutImages();
  void redesenha1(); // layout, then redraw (size changed; the zoom window stays)
  void redesenha2(); // layout, zoom window cleared, redraw (window shown)
  // Shows the window drawing the plot file as it is now: a window already
  // open is redrawn as if shown anew and brought to the front.
  void showCurrentPlot();
  // Reads "plotinfo" and draws it. When the file cannot be opened nothing in
  // the window changes; a file that cannot be drawn leaves both images bare
  // and says why in the title label.
  void desenhagrafico();

  void Button1Click();      // "Replot"
  void RadioButton1Click(); // "Linear"
  void RadioButton2Click(); // "Logarithmic"
  void RadioButton3Click(); // "Square"
  void CheckBox1Click();    // "Line"
  void comboCoresChange();
  void comboCalcChange();
  void comboObsChange();
  void comboDifChange();
  void graficoMouseDown(int x, int y);
  void graficoMouseUp(int x, int y);
  void atualizaposicao(int x, int y);

  QLabel* Label6 = nullptr; // "Backgrond Color:"
  QComboBox* comboCores = nullptr;
  QLabel* Label7 = nullptr; // "Calculated:"
  QComboBox* comboCalc = nullptr;
  QLabel* Label8 = nullptr; // "Observed:"
  QComboBox* comboObs = nullptr;
  QLabel* Label9 = nullptr; // "Difference:"
  QComboBox* comboDif = nullptr;
  QCheckBox* CheckBox1 = nullptr; // "Line"
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* RadioButton1 = nullptr; // "Linear"
  QRadioButton* RadioButton2 = nullptr; // "Logarithmic"
  QRadioButton* RadioButton3 = nullptr; // "Square"
  QPushButton* Button1 = nullptr;       // "Replot"
  QLabel* Label5 = nullptr;             // the plot file's title
  QLabel* Label23 = nullptr;            // hkl of the marks under the mouse
  platform::ImageCanvas* grafico = nullptr;
  platform::ImageCanvas* grafico2 = nullptr;
  QLabel* Label1 = nullptr; // largest value of the view
  QLabel* Label2 = nullptr; // "0" at the foot of the upper image
  QLabel* Label3 = nullptr; // largest difference
  QLabel* Label4 = nullptr; // smallest difference
  std::array<QLabel*, 9> twoThetaTicks{}; // Label10 .. Label18
  std::array<QLabel*, 3> intensityTicks{}; // Label19 .. Label21

  // View state, kept while the window lives.
  ZoomWindow zoom;
  ReleasePair releases;
  ColourChoices colourChoices;
  // The marks of the latest redraw that read a plot file; the hint looks here.
  std::vector<ReflectionMark> marks;
  // The points drawn by the latest redraw, first to last.
  int firstPoint = 0;
  int lastPoint = -1;

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  IntensityScale chosenScale() const;
  void fillColourBoxes();
  void showUndrawable(const QString& reason);
  void placeMarginLabel(QLabel* label, int top);
  void placeLabel(QLabel* label, int left, int top, int maxWidth);
};

extern TForm8* Form8;

} // namespace quarnel
