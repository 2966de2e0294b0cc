// The main window's side of writing the ICF: a snapshot of the controls that
// hold the global values, composed with the sample and the codeword table
// into the memo of page "ICF".
#include "editor/core/document.h"
#include "editor/core/icf_globals.h"
#include "editor/core/icf_writer.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/grid_cells.h"
#include "editor/ui/formostrel.h"
#include "platform/ui/radio_group.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace quarnel {

namespace {

// Entry rows of a grid with a title row and an empty last row: rows 1 to
// rowCount - 2, at most `limit` of them.
std::vector<IcfPair> entryRows(const QTableWidget* grid, int limit) {
  std::vector<IcfPair> rows;
  for (int r = 1; r <= grid->rowCount() - 2 && static_cast<int>(rows.size()) < limit; ++r)
    rows.push_back({cellText(grid, r, 0), cellText(grid, r, 1)});
  return rows;
}

int choice(const platform::RadioGroup* group) { return group ? group->itemIndex() : -1; }

} // namespace

IcfGlobals Tformdata::icfGlobalsFromControls() const {
  IcfGlobals g;
  g.Ititle = Ititle->text();
  g.optjobtyp = choice(optjobtyp);
  g.optnprof = choice(optnprof);
  g.Label49 = Label49->text();
  g.optnbckgd = choice(optnbckgd);
  g.optinstrm = choice(optinstrm);
  g.optipref = choice(optipref);
  g.optasym = choice(optasym);
  g.optiabsr = choice(optiabsr);
  g.optidata = choice(optidata);
  g.internalStandardPhase = internalStandardPhase;
  g.lambda1 = lambda1->text();
  g.lambda2 = lambda2->text();
  g.ratio = ratio->text();

  g.iot = iot->isChecked();
  g.ipl = ipl->isChecked();
  g.ipc1 = ipc1->isChecked();
  g.ipc2 = ipc2->isChecked();
  g.RadioButton3 = RadioButton3->isChecked();
  g.RadioButton4 = RadioButton4->isChecked();
  g.mat = mat->isChecked();
  g.nxt = nxt->isChecked();
  g.lst = lst->isChecked();
  g.ecalst2 = ecalst2->isChecked();
  g.ecalst3 = ecalst3->isChecked();
  g.ipl1 = ipl1->isChecked();
  g.ipl2 = ipl2->isChecked();
  g.iplst1 = iplst1->isChecked();
  g.iplst2 = iplst2->isChecked();
  g.ploss = ploss->isChecked();
  g.plcal = plcal->isChecked();
  g.plpol = plpol->isChecked();
  g.plcom = plcom->isChecked();
  g.pldis = pldis->isChecked();
  g.plam = plam->isChecked();
  g.plotbig = plotbig->isChecked();
  g.bkpos = bkpos->text();
  g.wdt = wdt->text();
  g.cthm = cthm->text();
  g.tmr = tmr->text();
  g.rlim = rlim->text();
  g.sw = sw->text();
  g.mcycle = mcycle->text();
  g.eps = eps->text();
  g.relax1 = relax1->text();
  g.relax2 = relax2->text();
  g.relax3 = relax3->text();
  g.relax4 = relax4->text();

  g.thmin = thmin->text();
  g.step = step->text();
  g.thmax = thmax->text();
  g.backgroundPoints = entryRows(StringGrid1, StringGrid1->rowCount());
  // The region count and the region grid agree except after reading a file
  // without regions, which leaves the grid as it was: the count is the file's.
  g.excludedRegions = entryRows(StringGrid3, std::max<int>(0, excludedRegionCount));

  // Scattering sets: rows of the set table, the set being edited as its
  // edits show it, each with its pairs from the pair store.
  int sets = 0;
  try {
    sets = StrToInt(Label28->text());
  } catch (const ConvertError&) {
    sets = 0;
  }
  sets = std::min(sets, scat2->rowCount());
  const QString editing = Label30->text();
  for (int k = 0; k < sets; ++k) {
    IcfScatteringSet set;
    const QString number = QString::number(k + 1);
    if (number == editing) {
      set.mode = RadioButton2->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
      set.nam = nam->text();
      set.dfp = dfp->text();
      set.dfpp = dfpp->text();
      set.aw = aw->text();
      set.a1 = a1->text();
      set.a2 = a2->text();
      set.a3 = a3->text();
      set.a4 = a4->text();
      set.b1 = b1->text();
      set.b2 = b2->text();
      set.b3 = b3->text();
      set.b4 = b4->text();
      set.c = c->text();
    } else {
      QString* fields[] = {&set.mode, &set.nam, &set.dfp, &set.dfpp, &set.aw,
                           &set.a1,   &set.a2,  &set.a3,  &set.a4,   &set.b1,
                           &set.b2,   &set.b3,  &set.b4,  &set.c};
      for (int col = 0; col < 14; ++col) *fields[col] = cellText(scat2, k, col);
    }
    for (int r = 0; r < datascat->rowCount() - 1; ++r)
      if (cellText(datascat, r, 0) == number)
        set.pairs.push_back({cellText(datascat, r, 1), cellText(datascat, r, 2)});
    g.scatteringSets.push_back(set);
  }

  g.zer = zer->text();
  g.disp = disp->text();
  g.transp = transp->text();
  g.p = p->text();
  g.Edit14 = Edit14->text();
  g.r = r->text();
  g.t = t->text();
  g.back1 = back1->text();
  g.back2 = back2->text();
  g.back3 = back3->text();
  g.back4 = back4->text();
  g.back5 = back5->text();
  g.back6 = back6->text();
  g.am = am->text();
  g.mon1 = mon1->text();
  g.mon2 = mon2->text();

  g.iscale = iscale->text();
  g.idif = idif->text();

  if (formostrel) {
    g.optias = choice(formostrel->optias);
    g.optfondo = choice(formostrel->optfondo);
  }
  return g;
}

void Tformdata::WriteICF() {
  const QStringList lines = ComposeIcf(icfGlobalsFromControls(), theAmostra, theCodewords);
  Memo1->setPlainText(lines.join(u'\n'));
}

} // namespace quarnel
