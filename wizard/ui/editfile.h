#pragma once
#include <QDialog>
#include <QMetaObject>
#include <QStringList>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class RadioGroup;
}

namespace quarnel {

// Step one of the wizard: the job-level choices (title, job type, profile,
// background, instrument, orientation function, roughness, asymmetry, data
// format), the counts of phases, background points, excluded regions and
// scattering sets, and the internal-standard phase. It writes no ICF line: step four and the later windows
// read its controls.
//
// Next (normal mode) checks the choices and counts first (an unchosen group
// and a bad count are listed in the missing-parameters dialog and the window
// stays); it then prepares the later windows for the chosen job type,
// profile and background (codeword edits of step four, of the atom window
// and of both further-parameter windows, found by their names; step three's
// groups and the number of its point and region rows) and moves on to step
// two of the engine dialect. The
// physically based background (9807 only) first shows its dialog; the
// dialog's OK leads on to step two, closing it otherwise back to step one.
// In new-example mode Next stores the window's values as the example's
// first section instead and shows step two beside this window.
class TEditfile : public QDialog {
  Q_OBJECT
public:
  TEditfile();

  void butnextClick();
  void butdefaultClick();
  void butcancelClick();
  void Button1Click();
  void optnbckgdClick(int index);
  void optasymClick(int index);

  // The step-two window of the engine dialect in use.
  static QDialog* stepTwoWindow();

  // The counts typed on this window, as numbers. Each bad count adds a line
  // naming it to `bad`; the result is empty when any count is bad. The
  // background-point count is asked for only with background item 2 (0
  // otherwise), the internal-standard phase (0 to the number of phases) only
  // in the 9807 dialect, whose line 2 holds it (0 otherwise).
  struct Counts {
    int phases = 0;
    int points = 0;
    int regions = 0;
    int sets = 0;
    int internalStandard = 0;
  };
  std::optional<Counts> readCounts(QStringList& bad) const;

  // The captions of the choice groups left without a chosen item among
  // those line 2 of the engine dialect in use writes: job type, background,
  // instrument, orientation function and roughness, and in the 9807 dialect
  // also asymmetry and data format. Line 2 has no place for "none": an
  // unchosen background would read as the physically based one. The profile
  // may stay unchosen on purpose ("Uncheck": the engine's conversion of a
  // 9411 file).
  QStringList unchosenGroups() const;

  QLabel* Label1 = nullptr; // "Title:"
  QLineEdit* Ititle = nullptr;
  platform::RadioGroup* optjobtyp = nullptr;
  platform::RadioGroup* optnprof = nullptr;
  QPushButton* Button1 = nullptr; // "Uncheck": no profile chosen
  platform::RadioGroup* optnbckgd = nullptr;
  QLineEdit* npoints = nullptr; // number of background points (beside item 2)
  platform::RadioGroup* optinstrm = nullptr;
  platform::RadioGroup* optipref = nullptr;
  platform::RadioGroup* optiabsr = nullptr;
  platform::RadioGroup* optasym = nullptr;
  platform::RadioGroup* optidata = nullptr;
  QLabel* Label4 = nullptr;     // "Number of phases (up to 8):"
  QLineEdit* nphase = nullptr;  // at most 2 characters
  QLabel* Label5 = nullptr;     // "Number of excluded regions:"
  QLineEdit* nexclude = nullptr;
  QLabel* Label6 = nullptr;     // "Number of scattering sets to be added manually:"
  QLineEdit* nscatter = nullptr;
  QLabel* label = nullptr;      // "Number of the phase used as internal standard (IST):"
  QLineEdit* isphase = nullptr;
  QPushButton* butdefault = nullptr; // "Defaults"
  QPushButton* butnext = nullptr;    // "Next >>"
  QPushButton* butcancel = nullptr;  // "Cancel"

private:
  void prepareLaterWindows(int jobType);
  void backgroundDialogClosed(int result);
  QMetaObject::Connection backgroundDialog_;
};

extern TEditfile* Editfile;

} // namespace quarnel
