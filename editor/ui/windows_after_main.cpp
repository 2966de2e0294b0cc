#include "editor/ui/arqdata.h"
#include "editor/ui/formcodewords.h"
#include "editor/ui/formfases.h"
#include "editor/ui/formostrel.h"
#include "editor/ui/startup.h"
#include "tools/ui/form10.h"
#include "tools/ui/form11.h"
#include "tools/ui/form12.h"
#include "tools/ui/form4.h"
#include "tools/ui/form5.h"
#include "tools/ui/form6.h"
#include "tools/ui/form8.h"
#include "tools/ui/formspace.h"
#include "tools/ui/wavelengths.h"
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

namespace quarnel {

#define QUARNEL_WINDOW(cls, instance) windowSlot(QStringLiteral(#cls), QStringLiteral(#instance), instance)


// Nothing depends on this order, but it is the program's own and stays fixed.
std::vector<WindowSlot> windowsAfterMain() {
  return {
      QUARNEL_WINDOW(TMainform, Mainform),
      QUARNEL_WINDOW(TEditfile, Editfile),
      QUARNEL_WINDOW(TFormRun, FormRun),
      QUARNEL_WINDOW(Tforminputfile, forminputfile),
      QUARNEL_WINDOW(TFormAbout, FormAbout),
      QUARNEL_WINDOW(TEditFile2, EditFile2),
      QUARNEL_WINDOW(Tformver, formver),
      QUARNEL_WINDOW(TEditFile3, EditFile3),
      QUARNEL_WINDOW(TEditFile4, EditFile4),
      QUARNEL_WINDOW(TEditFile5, EditFile5),
      QUARNEL_WINDOW(Tonecomplete, onecomplete),
      QUARNEL_WINDOW(TEditPhase, EditPhase),
      QUARNEL_WINDOW(Terror, error),
      QUARNEL_WINDOW(Tfatoms, fatoms),
      QUARNEL_WINDOW(Tformfur, formfur),
      QUARNEL_WINDOW(Tformfur2, formfur2),
      QUARNEL_WINDOW(Tformplotter, formplotter),
      QUARNEL_WINDOW(Tformhelp, formhelp),
      QUARNEL_WINDOW(Tformostrel, formostrel),
      QUARNEL_WINDOW(TEditFile298, EditFile298),
      QUARNEL_WINDOW(Tformselect, formselect),
      QUARNEL_WINDOW(Tformnew, formnew),
      QUARNEL_WINDOW(TFormsalvou, Formsalvou),
      QUARNEL_WINDOW(Tformajuref, formajuref),
      QUARNEL_WINDOW(Tformrefine, formrefine),
      QUARNEL_WINDOW(Tformfases, formfases),
      QUARNEL_WINDOW(Tformcodewords, formcodewords),
      QUARNEL_WINDOW(Tformspace, formspace),
      QUARNEL_WINDOW(Tformimport, formimport),
      QUARNEL_WINDOW(Twavelengths, wavelengths),
      QUARNEL_WINDOW(TForm2, Form2),
      QUARNEL_WINDOW(TForm3, Form3),
      QUARNEL_WINDOW(TForm4, Form4),
      QUARNEL_WINDOW(TForm7, Form7),
      QUARNEL_WINDOW(TForm8, Form8),
      QUARNEL_WINDOW(TForm9, Form9),
      QUARNEL_WINDOW(TForm10, Form10),
      QUARNEL_WINDOW(TForm5, Form5),
      QUARNEL_WINDOW(TForm6, Form6),
      QUARNEL_WINDOW(TForm11, Form11),
      QUARNEL_WINDOW(TForm12, Form12),
  };
}

#undef QUARNEL_WINDOW

} // namespace quarnel
