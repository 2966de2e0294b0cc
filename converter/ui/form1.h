#pragma once
// Morvane's main window: the input and output formats, the chosen files, the
// output options, the values a source format may lack, and the button that
// runs the batch.

#include "converter/core/batch.h"
#include "converter/core/format_table.h"
#include "converter/core/option_fields.h"
#include "converter/core/scan.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class RadioGroup;
}

namespace morvane {

class TCurrencyEdit;

class TForm1 : public QWidget {
  Q_OBJECT
public:
  TForm1();
  ~TForm1() override;

  QGroupBox* GroupBox1;
  QComboBox* InputType;
  QPushButton* Button1;
  QLineEdit* Edit1;

  QGroupBox* GroupBox2;
  QComboBox* OutputType;
  QComboBox* Extension;
  QLabel* SuffixLabel;
  QLineEdit* Suffix;
  QCheckBox* UniqueFile;
  QLabel* OutputDir;
  QPushButton* Button2;

  QGroupBox* GroupBox3;
  TCurrencyEdit* StartAngle;
  TCurrencyEdit* FinishAngle;
  TCurrencyEdit* CountTime;
  QComboBox* Anode;
  QComboBox* Wavelength;
  QCheckBox* Alpha2;
  TCurrencyEdit* A2Ratio;
  QCheckBox* WholeRange;

  QPushButton* Button3;
  QPushButton* Button5;
  platform::RadioGroup* OutputDate;

  // The open dialog's filter index (1-based) the input format chose.
  int openFilterIndex() const { return filterIndex_; }
  // The files of the last confirmed selection, in the dialog's order.
  const QStringList& chosenFiles() const { return files_; }
  // The folder outputs go to.
  QString outputDirectory() const { return outputDir_; }
  bool batchRunning() const { return batchRunning_; }

  // A file that supplies its own count time, anode, wavelength or alpha-2
  // ratio disables the field that sets it (its reader tells the window while
  // it reads); a new choice of the input format enables it again.
  void fieldSupplied(OptionField field);

  // Handlers.
  void InitForm();
  void SetInputType(int index);
  void SetOutputType(int index);
  void SelectFiles();
  void Button2Click();
  void AnodeChange(int index);
  void WavelengthChange(const QString& text);
  void Alpha2Click(bool ticked);
  void CountTimeChange();
  void A2RatioChange();
  void StartAngleChange();
  void FinishAngleChange();
  void UniqueFileClick(bool ticked);
  void WholeRangeClick(bool ticked);
  void Button3Click();
  void Button5Click();
  void CleanUp();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void buildControls();
  void connectHandlers();
  void presetFromFirstFile();
  BatchSettings currentSettings();
  void setBatchControlsEnabled(bool enabled);

  QStringList files_;
  QString outputDir_;
  int filterIndex_ = 1;
  bool batchRunning_ = false;
  bool closeAfterBatch_ = false;
};

extern TForm1* Form1;
// The one scan record, alive while the main window is.
extern TScan* Scan;
// The current reader and writer, chosen from the two format lists.
extern ReaderFn ReadProc;
extern WriterFn WriteProc;

// The file system the batch works on (tests may put another in).
FileSystem& batchFileSystem();
void setBatchFileSystem(FileSystem* fs); // nullptr restores the real one

} // namespace morvane
