// The wizard's windows as start-up creates them: class, caption, hidden.
#include "platform/ui/window_instance.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile2.h"
#include "wizard/ui/editfile298.h"
#include "wizard/ui/editfile3.h"
#include "wizard/ui/editfile4.h"
#include "wizard/ui/editfile5.h"
#include "wizard/ui/editphase.h"
#include "wizard/ui/error_form.h"
#include "wizard/ui/fatoms.h"
#include "wizard/ui/form2.h"
#include "wizard/ui/form3.h"
#include "wizard/ui/form7.h"
#include "wizard/ui/form9.h"
#include "wizard/ui/formabout.h"
#include "wizard/ui/formajuref.h"
#include "wizard/ui/formfur.h"
#include "wizard/ui/formfur2.h"
#include "wizard/ui/formhelp.h"
#include "wizard/ui/formimport.h"
#include "wizard/ui/forminputfile.h"
#include "wizard/ui/formnew.h"
#include "wizard/ui/formplotter.h"
#include "wizard/ui/formrefine.h"
#include "wizard/ui/formrun.h"
#include "wizard/ui/formsalvou.h"
#include "wizard/ui/formselect.h"
#include "wizard/ui/formver.h"
#include "wizard/ui/mainform.h"
#include "wizard/ui/onecomplete.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {
struct Case {
  const char* className;
  std::function<std::unique_ptr<QWidget>()> create;
  std::function<void()> reset;
  QString caption;
};

template <class T>
Case make(const char* cls, T*& instance, const char* caption) {
  return {cls, [&instance] { return std::unique_ptr<QWidget>(platform::createWindowInstance(instance)); },
          [&instance] { instance = nullptr; }, QString::fromUtf8(caption)};
}
} // namespace

TEST(WizardWindows, CaptionAndHiddenAtCreation) {
  const std::vector<Case> cases = {
      make("TMainform", Mainform, "Quarnel 2.4 Beta"),
      make("TEditfile", Editfile, "Edit an Input Control File - Step One"),
      make("TFormRun", FormRun, "Run TARQ"),
      make("Tforminputfile", forminputfile, "Input File"),
      make("TFormAbout", FormAbout, "About Quarnel 2.4 Beta for Windows "),
      make("TEditFile2", EditFile2, "Edit an Input Control File - Step Two"),
      make("Tformver", formver, "TARQ Version"),
      make("TEditFile3", EditFile3, "Edit an Input Control File - Step Three"),
      make("TEditFile4", EditFile4, "Edit an Input Control File - Entering scattering sets"),
      make("TEditFile5", EditFile5, "Edit an Input Control File - Step Four"),
      make("Tonecomplete", onecomplete, "First block completed!"),
      make("TEditPhase", EditPhase, "Phase-specific parameters"),
      make("Terror", quarnel::error, "Parameters missing!"),
      make("Tfatoms", fatoms, "Atom-specific parameters"),
      make("Tformfur", formfur, "Further phase-specific parameters"),
      make("Tformfur2", formfur2, "Further phase-specific parameters"),
      make("Tformplotter", formplotter, "Plotter controls"),
      make("Tformhelp", formhelp, "Quarnel Help"),
      make("TEditFile298", EditFile298, "Edit an Input Control File - Step Two"),
      make("Tformselect", formselect, "Select from User-Defined Defaults"),
      make("Tformnew", formnew, "Create New Example"),
      make("TFormsalvou", Formsalvou, "Example saved!"),
      make("Tformajuref", formajuref, "Help for refinable parameters"),
      make("Tformrefine", formrefine, "Refined Parameters"),
      make("Tformimport", formimport, "Import phase"),
      make("TForm2", Form2, "Form2"),
      make("TForm3", Form3, "TARQ"),
      make("TForm7", Form7, "Powder Difraction"),
      make("TForm9", Form9, "Form9"),
  };
  ASSERT_EQ(cases.size(), 29u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    std::unique_ptr<QWidget> w = c.create();
    EXPECT_EQ(QString(w->metaObject()->className()), QString("quarnel::") + c.className);
    EXPECT_EQ(w->windowTitle(), c.caption);
    EXPECT_TRUE(w->isWindow());
    EXPECT_FALSE(w->isVisible());
    w.reset();
    c.reset();
  }
}
