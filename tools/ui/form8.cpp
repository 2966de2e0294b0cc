#include "tools/ui/form8.h"

#include "editor/core/number_text.h"
#include "editor/core/text_convert.h"
#include "platform/ui/error_box.h"
#include "platform/ui/image_canvas.h"
#include "tools/ui/plot_painter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <stdexcept>

namespace quarnel {

TForm8* Form8 = nullptr;

namespace {
constexpr int kClientWidth = 1058;
constexpr int kClientHeight = 672;
// The labels left of the upper image end here, two pixels before it.
constexpr int kMarginRight = 58;
// Right end of the title and the left end of the radio buttons' group.
constexpr int kGroupLeft = 664;
const QString kPlotFileName = QStringLiteral("plotinfo");

QFont windowFont() {
  QFont f;
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                 QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
  f.setPixelSize(11);
  return f;
}

QString latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

template <class T>
T* named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// One filled rectangle over the whole image, brush and pen black and solid.
void paintBlack(platform::ImageCanvas* image) {
  QPainter painter(&image->canvas());
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
  painter.drawRect(0, 0, image->canvas().width() - 1, image->canvas().height() - 1);
  painter.end();
  image->update();
}

// The label's text as a number: its "." or "," read as the user's decimal
// separator, as any number the window shows.
double labelNumber(const QLabel* label) {
  return static_cast<double>(StrToFloat(ToLocaleDecimal(label->text())));
}
} // namespace

TForm8::TForm8() {
  setWindowTitle(QStringLiteral("Plot"));
  setFont(windowFont());
  setFixedSize(kClientWidth, kClientHeight);

  // The colour boxes with their captions.
  const auto colourBox = [this](const char* label, const char* caption, const char* box, int left,
                                QLabel*& labelOut, QComboBox*& boxOut) {
    labelOut = named(new QLabel(QString::fromLatin1(caption), this), label);
    labelOut->move(left + 24, 0);
    labelOut->adjustSize();
    boxOut = named(new QComboBox(this), box);
    boxOut->setGeometry(left, 16, 145, boxOut->sizeHint().height());
  };
  colourBox("Label6", "Backgrond Color:", "comboCores", 56, Label6, comboCores);
  colourBox("Label7", "Calculated:", "comboCalc", 208, Label7, comboCalc);
  colourBox("Label8", "Observed:", "comboObs", 360, Label8, comboObs);
  colourBox("Label9", "Difference:", "comboDif", 512, Label9, comboDif);
  fillColourBoxes();

  CheckBox1 = named(new QCheckBox(QStringLiteral("Line"), this), "CheckBox1");
  const QSize lineHint = CheckBox1->sizeHint();
  CheckBox1->setGeometry(360, 75 - lineHint.height(), lineHint.width(), lineHint.height());

  RadioGroup1 = named(new QGroupBox(this), "RadioGroup1");
  auto* radios = new QVBoxLayout(RadioGroup1);
  radios->setContentsMargins(8, 2, 8, 2);
  radios->setSpacing(0);
  RadioButton1 = named(new QRadioButton(QStringLiteral("Linear"), RadioGroup1), "RadioButton1");
  RadioButton2 = named(new QRadioButton(QStringLiteral("Logarithmic"), RadioGroup1), "RadioButton2");
  RadioButton3 = named(new QRadioButton(QStringLiteral("Square"), RadioGroup1), "RadioButton3");
  for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) radios->addWidget(r);
  RadioButton1->setChecked(true);
  const QSize groupHint = RadioGroup1->sizeHint();
  RadioGroup1->setGeometry(kGroupLeft, 4, std::max(groupHint.width(), 130), groupHint.height());

  Button1 = named(new QPushButton(QStringLiteral("Replot"), this), "Button1");
  Button1->setAutoDefault(false);
  Button1->setGeometry(808, 16, std::max(75, Button1->sizeHint().width()), Button1->sizeHint().height());

  Label5 = named(new QLabel(this), "Label5");
  Label5->setTextFormat(Qt::PlainText);
  Label23 = named(new QLabel(this), "Label23");
  Label23->setTextFormat(Qt::PlainText);
  Label23->setWordWrap(true);
  Label23->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label23->setGeometry(808, 44, kClientWidth - 808 - 4, 31);

  grafico = named(new platform::ImageCanvas(this), "grafico");
  grafico->setMouseTracking(true);
  grafico->installEventFilter(this);
  grafico2 = named(new platform::ImageCanvas(this), "grafico2");

  Label1 = named(new QLabel(this), "Label1");
  Label2 = named(new QLabel(QStringLiteral("0"), this), "Label2");
  Label3 = named(new QLabel(this), "Label3");
  Label4 = named(new QLabel(this), "Label4");
  for (std::size_t k = 0; k < twoThetaTicks.size(); ++k) {
    twoThetaTicks[k] = new QLabel(this);
    twoThetaTicks[k]->setObjectName(QStringLiteral("Label%1").arg(10 + k));
  }
  for (std::size_t k = 0; k < intensityTicks.size(); ++k) {
    intensityTicks[k] = new QLabel(this);
    intensityTicks[k]->setObjectName(QStringLiteral("Label%1").arg(19 + k));
  }
  layoutImages();

  auto on = [this](void (TForm8::*handler)()) {
    return [this, handler] { platform::guarded([this, handler] { (this->*handler)(); }); };
  };
  connect(Button1, &QPushButton::clicked, this, on(&TForm8::Button1Click));
  // A radio button's handler runs when it becomes chosen, by the user or by code.
  const auto onChosen = [this](void (TForm8::*handler)()) {
    return [this, handler](bool checked) {
      if (checked) platform::guarded([this, handler] { (this->*handler)(); });
    };
  };
  connect(RadioButton1, &QRadioButton::toggled, this, onChosen(&TForm8::RadioButton1Click));
  connect(RadioButton2, &QRadioButton::toggled, this, onChosen(&TForm8::RadioButton2Click));
  connect(RadioButton3, &QRadioButton::toggled, this, onChosen(&TForm8::RadioButton3Click));
  connect(CheckBox1, &QCheckBox::toggled, this, on(&TForm8::CheckBox1Click));
  // The user's choices only: the redraw refills the boxes from code.
  connect(comboCores, &QComboBox::activated, this, on(&TForm8::comboCoresChange));
  connect(comboCalc, &QComboBox::activated, this, on(&TForm8::comboCalcChange));
  connect(comboObs, &QComboBox::activated, this, on(&TForm8::comboObsChange));
  connect(comboDif, &QComboBox::activated, this, on(&TForm8::comboDifChange));

  // The plot routines work on the one plot window through its global
  // instance; so does the first painting.
  if (Form8 != this) throw std::logic_error("The plot window was not created as Form8");
  paintBlack(Form8->grafico);
  paintBlack(Form8->grafico2);
}

// ---- layout ------------------------------------------------------------------------------

void TForm8::placeLabel(QLabel* label, int left, int top, int maxWidth) {
  const QSize hint = label->sizeHint();
  label->setGeometry(left, top, std::min(hint.width(), maxWidth), std::max(hint.height(), kLabelRowHeight));
}

// A label in the margin left of the upper image, ending two pixels before it.
// A text too wide for the margin is set in a smaller font, down to 7 pixels.
void TForm8::placeMarginLabel(QLabel* label, int top) {
  QFont f = font();
  int width = 0;
  for (int size = f.pixelSize(); size >= 7; --size) {
    f.setPixelSize(size);
    label->setFont(f);
    width = label->sizeHint().width();
    if (width <= kMarginRight) break;
  }
  width = std::min(width, kMarginRight);
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->setGeometry(kMarginRight - width, top, width, std::max(label->sizeHint().height(), kLabelRowHeight));
}

void TForm8::layoutImages() {
  const PlotLayout l = plotLayout(width(), height());
  grafico->setGeometry(l.upperLeft, l.upperTop, l.upperWidth, l.upperHeight);
  grafico2->setGeometry(l.upperLeft, l.lowerTop, l.lowerWidth, l.lowerHeight);
  placeLabel(Label5, 64, 42, kGroupLeft - 4 - 64);
  placeLabel(Label1, 2, l.topLabelTop, CheckBox1->x() - 4 - 2);
  placeMarginLabel(Label2, l.zeroLabelTop);
  placeLabel(Label3, 2, l.dmaxLabelTop, l.lowerWidth);
  placeLabel(Label4, 2, l.dminLabelTop, l.lowerWidth);
  for (std::size_t k = 0; k < twoThetaTicks.size(); ++k)
    placeLabel(twoThetaTicks[k], l.tickLeft[k], l.tickTop, width() - l.tickLeft[k]);
  for (std::size_t k = 0; k < intensityTicks.size(); ++k) placeMarginLabel(intensityTicks[k], l.intensityTickTop[k]);
}

void TForm8::redesenha1() {
  layoutImages();
  desenhagrafico();
}

void TForm8::redesenha2() {
  layoutImages();
  zoom = ZoomWindow{};
  desenhagrafico();
}

void TForm8::showCurrentPlot() {
  if (!isVisible()) {
    show(); // drawn by the show
    return;
  }
  setWindowState(windowState() & ~Qt::WindowMinimized);
  redesenha2();
  raise();
  activateWindow();
}

void TForm8::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown by the program, not restored by the window system.
  if (!event->spontaneous()) platform::guarded([this] { redesenha2(); });
}

void TForm8::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isVisible()) platform::guarded([this] { redesenha1(); });
}

// ---- redraw ------------------------------------------------------------------------------

IntensityScale TForm8::chosenScale() const {
  if (RadioButton1->isChecked()) return IntensityScale::Linear;
  if (RadioButton2->isChecked()) return IntensityScale::Logarithmic;
  return IntensityScale::SquareRoot;
}

// The nine colour names in each box, each box showing its choice or its
// default. From code: no change handler runs.
void TForm8::fillColourBoxes() {
  const PlotColours shown = plotColours(colourChoices);
  const std::pair<QComboBox*, int> boxes[] = {
      {comboCores, shown.background}, {comboCalc, shown.calculated}, {comboObs, shown.observed}, {comboDif, shown.difference}};
  for (const auto& [box, entry] : boxes) {
    const QSignalBlocker block(box);
    box->clear();
    for (const PlotColour& c : plotColourTable()) box->addItem(QString::fromLatin1(c.name));
    box->setCurrentIndex(entry);
  }
}

void TForm8::showUndrawable(const QString& reason) {
  const QColor background = plotColour(plotColours(colourChoices).background);
  paintBackground(grafico->canvas(), background);
  paintBackground(grafico2->canvas(), background);
  grafico->update();
  grafico2->update();
  marks.clear();
  firstPoint = 0;
  lastPoint = -1;
  for (QLabel* label : {Label1, Label3, Label4}) label->clear();
  for (QLabel* label : twoThetaTicks) label->clear();
  for (QLabel* label : intensityTicks) label->clear();
  Label5->setText(QStringLiteral("\"%1\" cannot be drawn: %2").arg(kPlotFileName, reason));
  layoutImages();
}

void TForm8::desenhagrafico() {
  const IntensityScale scale = chosenScale();
  QFile plotFile(kPlotFileName);
  if (!plotFile.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = plotFile.readAll();
  plotFile.close();

  PlotFile file;
  try {
    file = parsePlotFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const PlotFileError& e) {
    fillColourBoxes();
    showUndrawable(QString::fromLatin1(e.what()));
    return;
  }
  fillColourBoxes();

  const PlotView view = makePlotView(file, scale, zoom);
  firstPoint = view.first;
  lastPoint = view.last;
  marks = paintPlot(grafico->canvas(), grafico2->canvas(), file, view, plotColours(colourChoices),
                    CheckBox1->isChecked());
  grafico->update();
  grafico2->update();

  const PlotTexts texts = plotTexts(view, UserDecimalSeparator().toLatin1());
  Label5->setText(latin1(file.title));
  Label1->setText(latin1(texts.top));
  Label3->setText(latin1(texts.dmax));
  Label4->setText(latin1(texts.dmin));
  for (std::size_t k = 0; k < twoThetaTicks.size(); ++k) twoThetaTicks[k]->setText(latin1(texts.twoTheta[k]));
  for (std::size_t k = 0; k < intensityTicks.size(); ++k) intensityTicks[k]->setText(latin1(texts.intensity[k]));
  layoutImages();
}

// ---- handlers ----------------------------------------------------------------------------

void TForm8::Button1Click() {
  zoom = ZoomWindow{};
  desenhagrafico();
}

void TForm8::RadioButton1Click() { Button1Click(); }
void TForm8::RadioButton2Click() { Button1Click(); }
void TForm8::RadioButton3Click() { Button1Click(); }

void TForm8::CheckBox1Click() { desenhagrafico(); }

void TForm8::comboCoresChange() {
  colourChoices.background = comboCores->currentIndex();
  if (colourChoices.background >= 0) desenhagrafico();
}

void TForm8::comboCalcChange() {
  colourChoices.calculated = comboCalc->currentIndex();
  desenhagrafico();
}

void TForm8::comboObsChange() {
  colourChoices.observed = comboObs->currentIndex();
  desenhagrafico();
}

void TForm8::comboDifChange() {
  colourChoices.difference = comboDif->currentIndex();
  desenhagrafico();
}

void TForm8::graficoMouseDown(int x, int) {
  QPainter painter(&grafico->canvas());
  painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
  painter.drawLine(x, 0, x, grafico->canvas().height());
  painter.end();
  grafico->update();
}

void TForm8::graficoMouseUp(int x, int) {
  if (!releases.release(x)) return;
  // The window's ends as the ticks show them, so a zoom inside a zoomed view
  // narrows it further.
  double left = 0;
  double right = 0;
  try {
    left = labelNumber(twoThetaTicks.front());
    right = labelNumber(twoThetaTicks.back());
  } catch (const ConvertError&) {
    return; // ticks that show no number give no window
  }
  const ZoomWindow chosen = zoomFromReleases(left, right, releases.firstX(), releases.secondX(), grafico->width());
  if (!chosen.set) return;
  zoom = chosen;
  desenhagrafico();
}

void TForm8::atualizaposicao(int x, int y) {
  const QString hint = latin1(hklHint(marks, x, y));
  Label23->setText(hint);
  grafico->setToolTip(hint);
}

bool TForm8::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grafico) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      platform::guarded([this, p] { graficoMouseDown(p.x(), p.y()); });
      break;
    }
    case QEvent::MouseButtonRelease: {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      platform::guarded([this, p] { graficoMouseUp(p.x(), p.y()); });
      break;
    }
    case QEvent::MouseMove: {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      platform::guarded([this, p] { atualizaposicao(p.x(), p.y()); });
      break;
    }
    default:
      break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace quarnel
