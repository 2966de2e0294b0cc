#include "converter/ui/form1.h"

#include "converter/core/binary_formats.h"
#include "converter/core/codecs.h"
#include "converter/core/number_field.h"
#include "converter/core/option_fields.h"
#include "converter/core/text_file.h"
#include "converter/core/text_formats.h"
#include "converter/ui/currency_edit.h"
#include "converter/ui/directory_form.h"
#include "converter/ui/elided_label.h"
#include "converter/ui/progress.h"
#include "platform/core/flag_guard.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/typing_limit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace morvane {

TForm1* Form1 = nullptr;
TScan* Scan = nullptr;
ReaderFn ReadProc;
WriterFn WriteProc;

namespace {

const char* const kWavelengthItems[] = {"1.54056", "0.70930", "1.78896", "1.93604", "2.28970", "1.50000"};

LocalFileSystem& localFileSystem() {
  static LocalFileSystem fs;
  return fs;
}
FileSystem*& fileSystemOverride() {
  static FileSystem* fs = nullptr;
  return fs;
}

// Qt's form of one filter of the open dialog ("All Files" lists every file).
QString qtFilter(const OpenFilter& f) {
  const QString description = QString::fromLatin1(f.description.data(), static_cast<qsizetype>(f.description.size()));
  if (description.contains(QLatin1Char('('))) return description;
  const QString pattern = f.pattern == "*.*" ? QStringLiteral("*")
                                             : QString::fromLatin1(f.pattern.data(), static_cast<qsizetype>(f.pattern.size()));
  return description + QLatin1String(" (") + pattern + QLatin1Char(')');
}

QString latin1(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

void applyChoice(QWidget* field, FieldChoice choice, bool alpha2Ticked) {
  switch (choice) {
  case FieldChoice::Enable: field->setEnabled(true); break;
  case FieldChoice::Disable: field->setEnabled(false); break;
  case FieldChoice::Keep: break;
  case FieldChoice::EnableIfAlpha2:
    if (alpha2Ticked) field->setEnabled(true);
    break;
  }
}

// The progress window as the batch loop sees it.
class ProgressDisplay : public BatchObserver {
public:
  void started(int n) override {
    Progress->Converted->setText(QStringLiteral("No files converted"));
    Progress->Skipped->setText(QStringLiteral("No files skipped"));
    Progress->ProgressBar1->setMaximum(2 * n);
    Progress->ProgressBar1->setValue(0);
    Progress->Cancel->setEnabled(true);
    Progress->OK->setEnabled(false);
    Progress->show();
    Progress->raise();
  }
  void reading(const QString& name) override {
    Progress->ReadWrite->setText(QStringLiteral("Reading"));
    Progress->Filename->setText(QDir::toNativeSeparators(name));
    Progress->repaint();
  }
  void skipped(int count) override {
    Progress->Skipped->setText(QStringLiteral("%1 file(s) skipped").arg(count));
    Progress->repaint();
  }
  void position(int p) override { Progress->ProgressBar1->setValue(p); }
  void writing(const QString& name) override {
    Progress->ReadWrite->setText(QStringLiteral("Writing"));
    Progress->Filename->setText(QDir::toNativeSeparators(name));
    Progress->repaint();
  }
  void converted(int count) override { Progress->Converted->setText(QStringLiteral("%1 file(s) converted").arg(count)); }
};

template <class F>
auto guardedHandler(F f) {
  return [f](auto&&... args) { platform::guarded([&] { f(args...); }); };
}

} // namespace

FileSystem& batchFileSystem() {
  return fileSystemOverride() ? *fileSystemOverride() : static_cast<FileSystem&>(localFileSystem());
}
void setBatchFileSystem(FileSystem* fs) { fileSystemOverride() = fs; }

TForm1::TForm1() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Morvane - XRD File Conversion"));
  // Every format's reader and writer is in the tables before the start
  // choices are taken from them.
  registerBinaryFormats();
  registerTextFormats();
  buildControls();
  InitForm();
  connectHandlers();
  setFieldSuppliedListener([this](OptionField field) { fieldSupplied(field); });
}

TForm1::~TForm1() {
  setFieldSuppliedListener({});
  CleanUp();
}

void TForm1::buildControls() {
  // Group " File(s) to Convert "
  GroupBox1 = new QGroupBox(QStringLiteral(" File(s) to Convert "), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  InputType = new QComboBox(GroupBox1);
  InputType->setObjectName(QStringLiteral("InputType"));
  for (const InputFormat& f : kInputFormats) InputType->addItem(latin1(f.name));
  Button1 = new QPushButton(QStringLiteral("Select File(s)"), GroupBox1);
  Button1->setObjectName(QStringLiteral("Button1"));
  Edit1 = new QLineEdit(QStringLiteral("(none selected)"), GroupBox1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setReadOnly(true);
  Edit1->setEnabled(false);
  Edit1->setFocusPolicy(Qt::NoFocus);
  auto* g1 = new QGridLayout(GroupBox1);
  g1->addWidget(new QLabel(QStringLiteral("File Type : "), GroupBox1), 0, 0);
  g1->addWidget(InputType, 0, 1);
  g1->addWidget(Button1, 0, 2);
  g1->addWidget(Edit1, 1, 0, 1, 3);
  g1->setColumnStretch(1, 1);

  // Group " Output file details "
  GroupBox2 = new QGroupBox(QStringLiteral(" Output file details "), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  OutputType = new QComboBox(GroupBox2);
  OutputType->setObjectName(QStringLiteral("OutputType"));
  for (const OutputFormat& f : kOutputFormats) OutputType->addItem(latin1(f.name));
  Extension = new QComboBox(GroupBox2);
  Extension->setObjectName(QStringLiteral("Extension"));
  Extension->setEditable(true);
  Extension->setInsertPolicy(QComboBox::NoInsert);
  for (std::string_view e : kExtensions) Extension->addItem(latin1(e));
  const QString suffixHint = QStringLiteral("Added to filename if it already exists");
  SuffixLabel = new QLabel(QStringLiteral("Suffix :"), GroupBox2);
  SuffixLabel->setToolTip(suffixHint);
  Suffix = new QLineEdit(QStringLiteral("b"), GroupBox2);
  Suffix->setObjectName(QStringLiteral("Suffix"));
  Suffix->setToolTip(suffixHint);
  Suffix->setMaximumWidth(Suffix->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")) + 12);
  platform::setTypingLimit(Suffix, 3);
  UniqueFile = new QCheckBox(QStringLiteral("Ensure unique filename :"), GroupBox2);
  UniqueFile->setObjectName(QStringLiteral("UniqueFile"));
  UniqueFile->setChecked(true);
  UniqueFile->setLayoutDirection(Qt::RightToLeft); // caption before the box
  UniqueFile->setToolTip(QStringLiteral("Avoids overwriting of files"));
  OutputDir = new ElidedLabel(QString(), 300, GroupBox2);
  OutputDir->setObjectName(QStringLiteral("OutputDir"));
  Button2 = new QPushButton(QStringLiteral("Change Directory"), GroupBox2);
  Button2->setObjectName(QStringLiteral("Button2"));
  auto* g2 = new QGridLayout(GroupBox2);
  g2->addWidget(new QLabel(QStringLiteral(" File Type :"), GroupBox2), 0, 0);
  g2->addWidget(OutputType, 0, 1, 1, 3);
  g2->addWidget(new QLabel(QStringLiteral(" Extension :"), GroupBox2), 1, 0);
  g2->addWidget(Extension, 1, 1);
  g2->addWidget(SuffixLabel, 1, 2, Qt::AlignRight);
  g2->addWidget(Suffix, 1, 3);
  g2->addWidget(UniqueFile, 2, 0, 1, 4, Qt::AlignLeft);
  g2->addWidget(new QLabel(QStringLiteral(" Directory :"), GroupBox2), 3, 0);
  g2->addWidget(OutputDir, 3, 1, 1, 3);
  g2->addWidget(Button2, 4, 1, 1, 3, Qt::AlignLeft);
  g2->setColumnStretch(1, 1);

  // Group " Output Parameters "
  GroupBox3 = new QGroupBox(QStringLiteral(" Output Parameters "), this);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto numeric = [this](const char* name, int width) {
    auto* field = new TCurrencyEdit(GroupBox3);
    field->setObjectName(QLatin1String(name));
    field->setFixedWidth(width);
    return field;
  };
  const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("0,000.00000")) + 16;
  StartAngle = numeric("StartAngle", fieldWidth);
  StartAngle->setDecimalPlaces(3);
  StartAngle->setDisplayFormat(QStringLiteral(",0.000;-,0.000"));
  StartAngle->setEnabled(false);
  StartAngle->setMaxValue(160);
  FinishAngle = numeric("FinishAngle", fieldWidth);
  FinishAngle->setDecimalPlaces(3);
  FinishAngle->setDisplayFormat(QStringLiteral(",0.000;-,0.000"));
  FinishAngle->setEnabled(false);
  CountTime = numeric("CountTime", fieldWidth);
  CountTime->setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
  CountTime->setEnabled(false);
  CountTime->setMaxValue(999);
  CountTime->setValue(1);
  A2Ratio = numeric("A2Ratio", fieldWidth);
  A2Ratio->setDecimalPlaces(5);
  A2Ratio->setDisplayFormat(QStringLiteral(",0.00000;,0.00000"));
  A2Ratio->setEnabled(false);
  A2Ratio->setMaxValue(1);
  A2Ratio->setMinValue(0.00001L);
  A2Ratio->setValue(0.5L);
  Anode = new QComboBox(GroupBox3);
  Anode->setObjectName(QStringLiteral("Anode"));
  Anode->addItems({QStringLiteral("Cu"), QStringLiteral("Mo"), QStringLiteral("Co"), QStringLiteral("Fe"),
                   QStringLiteral("Cr"), QStringLiteral("Other")});
  Anode->setCurrentIndex(2);
  Anode->setEnabled(false);
  Wavelength = new QComboBox(GroupBox3);
  Wavelength->setObjectName(QStringLiteral("Wavelength"));
  Wavelength->setEditable(true);
  Wavelength->setInsertPolicy(QComboBox::NoInsert);
  for (const char* item : kWavelengthItems) Wavelength->addItem(QLatin1String(item));
  Wavelength->setCurrentIndex(2);
  Wavelength->setEnabled(false);
  Alpha2 = new QCheckBox(QStringLiteral("Alpha-2 stripped :"), GroupBox3);
  Alpha2->setObjectName(QStringLiteral("Alpha2"));
  Alpha2->setLayoutDirection(Qt::RightToLeft);
  Alpha2->setToolTip(QStringLiteral("Select if input was alpha-2 stripped"));
  Alpha2->setEnabled(false);
  WholeRange = new QCheckBox(QStringLiteral("Convert whole file (s)"), GroupBox3);
  WholeRange->setObjectName(QStringLiteral("WholeRange"));
  WholeRange->setChecked(true);
  auto* g3 = new QGridLayout(GroupBox3);
  int row = 0;
  auto addRow = [&](const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, GroupBox3);
    label->setEnabled(true);
    g3->addWidget(label, row, 0);
    g3->addWidget(field, row, 1, Qt::AlignLeft);
    ++row;
  };
  addRow(QStringLiteral("Start Angle :"), StartAngle);
  addRow(QStringLiteral("End Angle :"), FinishAngle);
  addRow(QStringLiteral("Count  Time :"), CountTime);
  addRow(QStringLiteral("Anode :"), Anode);
  addRow(QStringLiteral("Wavelength :"), Wavelength);
  g3->addWidget(Alpha2, row++, 0, 1, 2, Qt::AlignLeft);
  addRow(QStringLiteral("Alpha-2 ratio :"), A2Ratio);
  g3->addWidget(WholeRange, row++, 0, 1, 2, Qt::AlignLeft);
  Anode->setFixedWidth(fieldWidth);
  Wavelength->setFixedWidth(fieldWidth);

  Button3 = new QPushButton(QStringLiteral("Do That Convert Thang !!"), this);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setToolTip(QStringLiteral("Starts the conversion process"));
  Button5 = new QPushButton(QStringLiteral("Exit"), this);
  Button5->setObjectName(QStringLiteral("Button5"));
  OutputDate = new platform::RadioGroup(QStringLiteral(" Date of output file "),
                                        {QStringLiteral("Date of input file"), QStringLiteral("Today's date")}, this);
  OutputDate->setObjectName(QStringLiteral("OutputDate"));
  OutputDate->setToolTip(QStringLiteral("Sets the filedate shown by Windows"));
  OutputDate->setItemIndex(0);

  auto* left = new QVBoxLayout;
  left->addWidget(GroupBox1);
  left->addWidget(GroupBox2);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(GroupBox3);
  right->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(right);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(OutputDate);
  bottom->addStretch(1);
  bottom->addWidget(Button3, 0, Qt::AlignBottom);
  bottom->addWidget(Button5, 0, Qt::AlignBottom);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(bottom);
  all->setSizeConstraint(QLayout::SetFixedSize); // fixed-size window
}

void TForm1::connectHandlers() {
  connect(InputType, &QComboBox::activated, this, guardedHandler([this](int i) { SetInputType(i); }));
  connect(OutputType, &QComboBox::activated, this, guardedHandler([this](int i) { SetOutputType(i); }));
  connect(Button1, &QPushButton::clicked, this, guardedHandler([this](bool) { SelectFiles(); }));
  connect(Button2, &QPushButton::clicked, this, guardedHandler([this](bool) { Button2Click(); }));
  connect(Button3, &QPushButton::clicked, this, guardedHandler([this](bool) { Button3Click(); }));
  connect(Button5, &QPushButton::clicked, this, guardedHandler([this](bool) { Button5Click(); }));
  connect(Anode, &QComboBox::activated, this, guardedHandler([this](int i) { AnodeChange(i); }));
  connect(Wavelength->lineEdit(), &QLineEdit::textEdited, this,
          guardedHandler([this](const QString& t) { WavelengthChange(t); }));
  connect(Wavelength, &QComboBox::textActivated, this,
          guardedHandler([this](const QString& t) { WavelengthChange(t); }));
  connect(Alpha2, &QCheckBox::toggled, this, guardedHandler([this](bool on) { Alpha2Click(on); }));
  connect(UniqueFile, &QCheckBox::toggled, this, guardedHandler([this](bool on) { UniqueFileClick(on); }));
  connect(WholeRange, &QCheckBox::toggled, this, guardedHandler([this](bool on) { WholeRangeClick(on); }));
  connect(CountTime, &TCurrencyEdit::change, this, guardedHandler([this] { CountTimeChange(); }));
  connect(A2Ratio, &TCurrencyEdit::change, this, guardedHandler([this] { A2RatioChange(); }));
  connect(StartAngle, &TCurrencyEdit::change, this, guardedHandler([this] { StartAngleChange(); }));
  connect(FinishAngle, &TCurrencyEdit::change, this, guardedHandler([this] { FinishAngleChange(); }));
}

void TForm1::InitForm() {
  filterIndex_ = kInputFormats[kStartInputIndex].filterIndex;
  InputType->setCurrentIndex(kStartInputIndex);
  ReadProc = readerForInput(kStartInputIndex);
  OutputType->setCurrentIndex(kStartOutputIndex);
  WriteProc = writerForOutput(kStartOutputIndex);
  const int extension = kOutputFormats[kStartOutputIndex].extensionIndex;
  Extension->setCurrentIndex(extension);
  Extension->setEditText(Extension->itemText(extension));
  outputDir_ = QDir::currentPath();
  OutputDir->setText(QDir::toNativeSeparators(outputDir_ == QLatin1String("/") ? outputDir_ : outputDir_ + QLatin1Char('/')));
  delete Scan;
  Scan = new TScan();
}

void TForm1::CleanUp() {
  delete Scan;
  Scan = nullptr;
}

void TForm1::SetInputType(int index) {
  if (index < 0 || index >= kInputFormatCount) return;
  const InputFormat& f = kInputFormats[static_cast<std::size_t>(index)];
  ReadProc = readerForInput(index);
  filterIndex_ = f.filterIndex;
  const bool ticked = Alpha2->isChecked();
  applyChoice(CountTime, f.countTime, ticked);
  applyChoice(Anode, f.anode, ticked);
  applyChoice(Wavelength, f.wavelength, ticked);
  applyChoice(Alpha2, f.alpha2, ticked);
  applyChoice(A2Ratio, f.a2Ratio, ticked);
  if (f.showCobalt) {
    // Only what the lists show: the record keeps its anode and wavelengths.
    QSignalBlocker a(Anode), w(Wavelength);
    Anode->setCurrentIndex(2);
    Wavelength->setCurrentIndex(2);
  }
  Scan->Options = static_cast<std::uint8_t>((Scan->Options | f.optionsSet) & ~f.optionsClear);
}

void TForm1::SetOutputType(int index) {
  if (index < 0 || index >= kOutputFormatCount) return;
  const OutputFormat& f = kOutputFormats[static_cast<std::size_t>(index)];
  WriteProc = writerForOutput(index);
  QSignalBlocker block(Extension);
  Extension->setCurrentIndex(f.extensionIndex);
  Extension->setEditText(Extension->itemText(f.extensionIndex));
  Scan->Options = static_cast<std::uint8_t>((Scan->Options | f.optionsSet) & ~f.optionsClear);
}

void TForm1::fieldSupplied(OptionField field) {
  switch (field) {
  case OptionField::CountTime: CountTime->setEnabled(false); break;
  case OptionField::Anode: Anode->setEnabled(false); break;
  case OptionField::Wavelength: Wavelength->setEnabled(false); break;
  case OptionField::A2Ratio: A2Ratio->setEnabled(false); break;
  }
}

void TForm1::SelectFiles() {
  QStringList filters;
  for (const OpenFilter& f : kOpenFilters) filters << qtFilter(f);
  const QString selected = filters.value(filterIndex_ - 1);
  const QStringList chosen =
      platform::chooseOpenFiles(this, QStringLiteral("Open"), QString(), filters.join(QLatin1String(";;")), selected);
  if (chosen.isEmpty()) return;
  files_ = chosen;
  if (files_.size() == 1) {
    Edit1->setText(QDir::toNativeSeparators(files_.front()));
    Edit1->setCursorPosition(static_cast<int>(Edit1->text().size()));
  } else {
    Edit1->setText(QStringLiteral("%1 files selected").arg(files_.size()));
  }
  outputDir_ = QFileInfo(files_.front()).absolutePath();
  OutputDir->setText(QDir::toNativeSeparators(outputDir_));
  presetFromFirstFile();
}

void TForm1::presetFromFirstFile() {
  if (!ReadProc) throw BatchError("No reader is available for the chosen input format.");
  struct FreeCounts {
    ~FreeCounts() {
      if (Scan) Scan->freeCounts();
    }
  } freeCounts;
  if (!ReadProc(files_.front(), *Scan)) return;
  const TScan& s = *Scan;
  StartAngle->setMinValue(s.Start);
  StartAngle->setMaxValue(s.Finish);
  StartAngle->setValue(s.Start);
  FinishAngle->setMinValue(s.Start);
  FinishAngle->setMaxValue(s.Finish);
  FinishAngle->setValue(s.Finish);
  CountTime->setValue(Scan->StepTime);
  const int anodeIndex = Scan->AnodeNo - 1;
  {
    QSignalBlocker a(Anode), w(Wavelength);
    Anode->setCurrentIndex(anodeIndex < Anode->count() ? anodeIndex : -1);
    if (anodeIndex >= 5) {
      Wavelength->setEditText(QString::fromStdString(formatReal(Scan->Lambda1, 7, 5)));
      Anode->setEnabled(true);
      Wavelength->setEnabled(true);
    } else {
      Wavelength->setCurrentIndex(anodeIndex);
    }
  }
  Alpha2->setChecked(Scan->Alpha2Stripped);
  A2Ratio->setValue(Scan->Alpha2Ratio);
}

void TForm1::Button2Click() {
  DirectoryForm->setDirectory(outputDir_);
  if (DirectoryForm->ChooseDirectory()) {
    outputDir_ = DirectoryForm->directory();
    OutputDir->setText(DirectoryForm->Label1->text());
  } else {
    DirectoryForm->setDirectory(outputDir_);
  }
}

void TForm1::AnodeChange(int index) {
  if (index < 0 || index >= Anode->count()) return;
  Scan->AnodeNo = static_cast<std::uint8_t>(index + 1);
  const std::string item = kWavelengthItems[index];
  Scan->Lambda1 = convertReal(item).value;
  if (isTableAnode(Scan->AnodeNo)) Scan->Lambda2 = Lambda2Table[Scan->AnodeNo];
  QSignalBlocker block(Wavelength);
  Wavelength->setCurrentIndex(index);
  Wavelength->setEnabled(Scan->AnodeNo == kAnodeOther);
}

void TForm1::WavelengthChange(const QString& text) {
  const RealConversion c = convertReal(text.toLatin1().toStdString());
  bool ok = c.errorPos == 0 && !text.contains(QChar(0));
  for (QChar ch : text)
    if (ch.unicode() > 255) ok = false;
  if (ok) {
    Scan->Lambda1 = c.value;
    return;
  }
  QSignalBlocker block(Wavelength);
  Wavelength->setEditText(QString::fromStdString(formatReal(Scan->Lambda1, 7, 5)));
}

void TForm1::Alpha2Click(bool ticked) {
  Scan->Alpha2Stripped = ticked;
  A2Ratio->setEnabled(ticked);
}

void TForm1::CountTimeChange() { Scan->StepTime = static_cast<double>(CountTime->Value()); }
void TForm1::A2RatioChange() { Scan->Alpha2Ratio = static_cast<double>(A2Ratio->Value()); }
void TForm1::StartAngleChange() { FinishAngle->setMinValue(StartAngle->Value()); }
void TForm1::FinishAngleChange() { StartAngle->setMaxValue(FinishAngle->Value()); }
void TForm1::UniqueFileClick(bool ticked) { Suffix->setEnabled(ticked); }

void TForm1::WholeRangeClick(bool ticked) {
  StartAngle->setEnabled(!ticked);
  FinishAngle->setEnabled(!ticked);
}

BatchSettings TForm1::currentSettings() {
  BatchSettings s;
  s.wholeRange = WholeRange->isChecked();
  if (!s.wholeRange) {
    s.startAngle = StartAngle->Value();
    s.finishAngle = FinishAngle->Value();
  }
  s.outputDir = outputDir_;
  const QString typed = Extension->currentText();
  s.extension = normalizedExtension(typed);
  if (s.extension != typed) {
    QSignalBlocker block(Extension);
    Extension->setEditText(s.extension);
  }
  s.uniqueFile = UniqueFile->isChecked();
  s.suffix = Suffix->text();
  s.copyInputDate = OutputDate->itemIndex() == 0;
  return s;
}

void TForm1::setBatchControlsEnabled(bool enabled) {
  Button1->setEnabled(enabled);
  Button3->setEnabled(enabled);
  InputType->setEnabled(enabled);
  OutputType->setEnabled(enabled);
}

void TForm1::Button3Click() {
  if (batchRunning_) return;
  // Faults of the settings are told before anything is read or written.
  if (!WholeRange->isChecked()) {
    for (TCurrencyEdit* field : {StartAngle, FinishAngle}) {
      if (!field->editTextIsNumber()) {
        const NumberSeparators seps = separatorsOf(QLocale());
        throw BatchError(QStringLiteral("%1: %2")
                             .arg(field == StartAngle ? QStringLiteral("Start Angle") : QStringLiteral("End Angle"),
                                  notANumberMessage(NormalizeNumberText(field->text(), seps)))
                             .toStdString());
      }
    }
  }
  checkBatchSettings(currentSettings());
  if (!files_.isEmpty() && (!ReadProc || !WriteProc))
    throw BatchError("No reader or writer is available for the chosen formats.");

  platform::FlagGuard running(batchRunning_);
  setBatchControlsEnabled(false);
  struct Restore {
    TForm1* form;
    ~Restore() { form->setBatchControlsEnabled(true); }
  } restore{this};

  ProgressDisplay display;
  BatchIo io;
  io.read = ReadProc;
  io.write = WriteProc;
  io.fs = &batchFileSystem();
  io.settings = [this] { return currentSettings(); };
  io.cancelRequested = [] {
    QCoreApplication::processEvents();
    return Progress->cancelRequested();
  };
  io.observer = &display;
  try {
    runBatch(files_, *Scan, io);
  } catch (...) {
    // The progress window can be closed before the error box shows.
    Progress->batchEnded();
    if (closeAfterBatch_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    throw;
  }
  Progress->batchEnded();
  if (closeAfterBatch_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm1::Button5Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
  if (batchRunning_) {
    // The batch stops after the file in work; the window closes then.
    closeAfterBatch_ = true;
    Progress->CancelClick();
    event->ignore();
    return;
  }
  if (Progress) Progress->hide();
  if (DirectoryForm) DirectoryForm->hide();
  event->accept();
}

} // namespace morvane
