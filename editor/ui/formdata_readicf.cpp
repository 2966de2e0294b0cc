// Opening an Input Control File in the main window: the file is read and
// parsed whole first (editor/core/icf_reader), and only a file that reads is
// shown: the global values in their controls, the sample, the codeword table,
// the lists, the first phase and its first atom. A file that cannot be read
// leaves the window, the document and the table as they were.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include "editor/core/document.h"
#include "editor/core/icf_reader.h"
#include "editor/core/number_text.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/grid_cells.h"
#include "editor/ui/formostrel.h"
#include "platform/core/flag_guard.h"
#include "platform/ui/radio_group.h"

namespace quarnel {

namespace {

void setText(QLineEdit* edit, const QString& text) {
  const QSignalBlocker block(edit);
  edit->setText(text);
}

// Fills a grid with a title row, the entries and the empty entry row.
void fillEntryGrid(QTableWidget* grid, const QString& first, const QString& second,
                   const std::vector<IcfPair>& entries) {
  const QSignalBlocker block(grid);
  const int n = static_cast<int>(entries.size());
  grid->setRowCount(n + 2);
  setCell(grid, 0, 0, first);
  setCell(grid, 0, 1, second);
  for (int k = 0; k < n; ++k) {
    setCell(grid, k + 1, 0, entries[static_cast<std::size_t>(k)].first);
    setCell(grid, k + 1, 1, entries[static_cast<std::size_t>(k)].second);
  }
  setCell(grid, n + 1, 0, QString());
  setCell(grid, n + 1, 1, QString());
}

int codewordNumberOf(const QString& codeword) {
  return codeword.isEmpty() ? 0 : CodewordNumber(codeword);
}

void selectFirst(QListWidget* list) {
  const QSignalBlocker block(list);
  list->setCurrentRow(list->count() > 0 ? 0 : -1);
}

} // namespace

void Tformdata::ReadICF() { ReadICF(Label194->text()); }

void Tformdata::ReadICF(const QString& path) {
  // Read and parse before anything changes: a failure raises here.
  const IcfDocument doc = ReadIcfFile(path);
  const IcfGlobals& g = doc.globals;

  const platform::FlagGuard filling(fillingControls);

  // The codeword table, rebuilt whole (MAXS follows into maxs and maxscaixa).
  FillCodewordTable(doc, theCodewords);
  for (QListWidget* list : {ListBox1, ListBox2, ListBox3}) {
    const QSignalBlocker block(list);
    list->clear();
  }

  // Line 1 and line 2, with the reactions of the radio groups. The choices
  // of line 2.2 go into the background dialog before it opens.
  setText(Ititle, g.Ititle);
  optjobtyp->setItemIndex(g.optjobtyp);
  optnprof->setItemIndex(g.optnprof);
  Label49->setText(g.Label49);
  if (doc.hasLine22 && formostrel) {
    formostrel->optias->setItemIndex(g.optias);
    formostrel->optfondo->setItemIndex(g.optfondo);
  }
  optnbckgd->setItemIndex(g.optnbckgd);
  excludedRegionCount = static_cast<std::int16_t>(g.excludedRegions.size());
  fillEntryGrid(StringGrid3, QStringLiteral("Low"), QStringLiteral("High"), g.excludedRegions);
  setGridWidth(StringGrid3, g.excludedRegions.empty() ? kRegionGridWidth : kRegionGridWideWidth);
  Button21->setEnabled(!g.excludedRegions.empty());

  // Scattering sets: the set table and the pair store.
  {
    const int sets = static_cast<int>(g.scatteringSets.size());
    Label28->setText(QString::number(sets));
    const QSignalBlocker blockSets(scat2);
    const QSignalBlocker blockPairs(datascat);
    scat2->setRowCount(std::max(sets, 1));
    for (int col = 0; col < scat2->columnCount(); ++col) setCell(scat2, 0, col, QString());
    int pairRow = 0;
    datascat->setRowCount(1);
    for (int s = 0; s < sets; ++s) {
      const IcfScatteringSet& set = g.scatteringSets[static_cast<std::size_t>(s)];
      const QString cells[14] = {set.mode, set.nam, set.dfp, set.dfpp, set.aw, set.a1, set.a2,
                                 set.a3,   set.a4,  set.b1,  set.b2,   set.b3, set.b4, set.c};
      for (int col = 0; col < 14 && col < scat2->columnCount(); ++col)
        setCell(scat2, s, col, cells[col]);
      for (const IcfPair& pair : set.pairs) {
        datascat->setRowCount(pairRow + 2);
        setCell(datascat, pairRow, 0, QString::number(s + 1));
        setCell(datascat, pairRow, 1, pair.first);
        setCell(datascat, pairRow, 2, pair.second);
        ++pairRow;
      }
    }
    for (int col = 0; col < 3; ++col) setCell(datascat, pairRow, col, QString());
    Label30->setText(QStringLiteral("0"));
    Button22->setEnabled(sets > 0);
    scatterBarActive = false;
    ScrollBar1->setRange(sets > 0 ? 1 : 0, sets);
    ScrollBar1->setValue(sets > 0 ? 1 : 0);
    scatterBarActive = true;
  }
  showScatteringSetsAfterRead();
  optinstrm->setItemIndex(g.optinstrm);
  optipref->setItemIndex(g.optipref);
  optasym->setItemIndex(g.optasym);
  optiabsr->setItemIndex(g.optiabsr);
  optidata->setItemIndex(g.optidata);
  internalStandardPhase = g.internalStandardPhase;

  // Line 3: the output flags. Column 3 "1" leaves ipc2 unticked.
  for (auto [box, ticked] : {std::pair{iot, g.iot}, {ipl, g.ipl}, {mat, g.mat}, {nxt, g.nxt},
                             {lst, g.lst}, {ecalst2, g.ecalst2}, {ecalst3, g.ecalst3},
                             {ipl1, g.ipl1}, {ipl2, g.ipl2}, {iplst1, g.iplst1},
                             {iplst2, g.iplst2}, {ploss, g.ploss}, {plcal, g.plcal},
                             {plpol, g.plpol}, {plcom, g.plcom}, {pldis, g.pldis},
                             {plam, g.plam}, {plotbig, g.plotbig}})
    box->setChecked(ticked);
  if (doc.phaseOutputFlag == u'1') {
    ipc1->setChecked(true);
    ipc2->setChecked(false);
  } else if (doc.phaseOutputFlag == u'2' || doc.phaseOutputFlag == u'3') {
    ipc2->setChecked(true);
    (doc.phaseOutputFlag == u'2' ? RadioButton3 : RadioButton4)->setChecked(true);
  }

  // Lines 4 and 5.
  for (auto [edit, text] :
       {std::pair{lambda1, g.lambda1}, {lambda2, g.lambda2}, {ratio, g.ratio}, {bkpos, g.bkpos},
        {wdt, g.wdt}, {cthm, g.cthm}, {tmr, g.tmr}, {rlim, g.rlim}, {sw, g.sw},
        {mcycle, g.mcycle}, {eps, g.eps}, {relax1, g.relax1}, {relax2, g.relax2},
        {relax3, g.relax3}, {relax4, g.relax4}, {thmin, g.thmin}, {step, g.step},
        {thmax, g.thmax}})
    setText(edit, text);

  // Background points: only model 2 has them; no point of the document read
  // before stays.
  backgroundPointCount = static_cast<int>(g.backgroundPoints.size());
  fillEntryGrid(StringGrid1, QStringLiteral("Position"), QStringLiteral("Intensity"),
                g.backgroundPoints);
  setGridWidth(StringGrid1, g.backgroundPoints.empty() ? kPointGridWidth : kPointGridAddedWidth);
  Button4->setEnabled(g.optnbckgd == 2 && !g.backgroundPoints.empty());

  // Global values and their codewords (lines 7 to 10, am, mon1, mon2).
  for (auto [edit, text] : {std::pair{zer, g.zer}, {disp, g.disp}, {transp, g.transp},
                            {p, g.p}, {Edit14, g.Edit14}, {r, g.r}, {t, g.t}})
    setText(edit, text);
  if (doc.hasBackgroundLines)
    for (auto [edit, text] : {std::pair{back1, g.back1}, {back2, g.back2}, {back3, g.back3},
                              {back4, g.back4}, {back5, g.back5}, {back6, g.back6}})
      setText(edit, text);
  if (doc.hasAmMonLines)
    for (auto [edit, text] : {std::pair{am, g.am}, {mon1, g.mon1}, {mon2, g.mon2}})
      setText(edit, text);
  for (const RefineMember& member : globalMembers) {
    const QString codeword = doc.globalCodeword(member.name);
    if (member.codeword)
      setText(member.codeword, codeword.isEmpty() ? QStringLiteral("00.0000") : codeword);
    const bool refined = codewordNumberOf(codeword) != 0;
    member.box->setChecked(refined);
    member.combo->setVisible(refined);
    if (refined) member.combo->setEditText(CodewordMultiplier(codeword));
  }
  if (doc.hasPlotLine) {
    setText(iscale, g.iscale);
    setText(idif, g.idif);
  }

  // Phases and atoms.
  theAmostra = doc.sample;
  for (const Fase& f : theAmostra.fases) {
    ListBox1->addItem(f.getName());
    ListBox3->addItem(f.getName());
  }
  selectFirst(ListBox1);
  selectFirst(ListBox3);

  const std::vector<QWidget*> phaseControls = {Button8, Button13, Button23, phsnm, fu,
                                               pref1,   pref2,    pref3,    symb,  afqpa, wtis};
  const bool hasPhase = theAmostra.numFases() > 0;
  if (hasPhase) {
    const Fase& f = theAmostra.fases[0];
    setText(phsnm, f.getName());
    Label57->setText(f.getAtomCountText());
    setText(fu, f.getFormulaUnits());
    setText(afqpa, f.getAfqpa());
    setText(pref1, f.getPrefDir1());
    setText(pref2, f.getPrefDir2());
    setText(pref3, f.getPrefDir3());
    setText(symb, f.getSpaceGroup());
    for (const RefineMember& member : profileMembers) {
      int value = -1;
      for (int v = Fase::kFirstRefinable; v < Fase::kValueCount; ++v)
        if (member.name == QLatin1String(Fase::codewordName(v))) value = v;
      if (value < 0) continue;
      const QString codeword =
          doc.phaseCodewords[0][static_cast<std::size_t>(value - Fase::kFirstRefinable)];
      setText(member.value, f.text(value));
      if (member.codeword) setText(member.codeword, codeword);
      const bool refined = f.flag(Fase::flagOfValue(value)) != 0;
      member.box->setChecked(refined);
      member.combo->setEnabled(refined);
      // Every box, refined or not: none keeps the document read before.
      member.combo->setEditText(f.text(value + Fase::kMultiplierOffset));
    }
  } else {
    // No phase: nothing of the phases read before stays ticked.
    for (QLineEdit* edit : {phsnm, fu, afqpa, pref1, pref2, pref3, symb, wtis})
      setText(edit, QString());
    Label57->setText(QStringLiteral("0"));
    for (const RefineMember& member : profileMembers) {
      if (member.codeword) setText(member.codeword, QString());
      member.box->setChecked(false);
      member.combo->setEnabled(false);
    }
  }
  for (QWidget* w : phaseControls) w->setEnabled(hasPhase);

  const bool hasAtom = hasPhase && theAmostra.fases[0].numAtomos() > 0;
  const std::vector<QWidget*> atomControls = {Edit1, m, ntyp, Button12};
  if (hasAtom) {
    const Fase& f = theAmostra.fases[0];
    for (const Atomo& atom : f.atomos) ListBox2->addItem(atom.getLabel());
    selectFirst(ListBox2);
    const Atomo& atom = f.atomos[0];
    setText(Edit1, atom.getLabel());
    setText(m, atom.getMultiplicity());
    setText(ntyp, atom.getScatteringName());
    for (const RefineMember& member : atomMembers) {
      int r = -1;
      for (int i = 0; i < Atomo::kRefinableCount; ++i)
        if (member.name == QLatin1String(Atomo::codewordName(i))) r = i;
      if (r < 0) continue;
      setText(member.value, atom.text(Atomo::kX + r));
      if (member.codeword)
        setText(member.codeword, doc.atomCodewords[0][0][static_cast<std::size_t>(r)]);
    }
    // Boxes and every multiplier box from the atom, refined or not: a
    // multiplier left from the document read before would be stored into
    // this one's atom at the next commit.
    showAtomRefineState(atom);
  } else {
    // No atom to show: nothing of the document read before stays enabled or
    // ticked.
    for (QLineEdit* edit : {Edit1, m, ntyp}) setText(edit, QString());
    for (const RefineMember& member : atomMembers) {
      setText(member.value, QString());
      if (member.codeword) setText(member.codeword, QString());
      member.box->setChecked(false);
      member.combo->setVisible(false);
    }
  }
  for (QWidget* w : atomControls) w->setEnabled(hasAtom);
  for (const RefineMember& member : atomMembers) {
    for (QWidget* w : {static_cast<QWidget*>(member.value), static_cast<QWidget*>(member.box)})
      w->setEnabled(hasAtom);
    if (member.codeword) member.codeword->setEnabled(hasAtom);
    // The B and occupancy combos are never disabled.
    if (member.name != QLatin1String("b0") && member.name != QLatin1String("n"))
      member.combo->setEnabled(hasAtom);
  }

  paginas->setVisible(true);
  shownPhaseIndex = 0;
  shownAtomIndex = 0;

  Label194->setText(path);
  currentFileName = FileNameOfPath(path);
  setWindowTitle(QStringLiteral("Quarnel 2.3 - Beta - ") + currentFileName);
}

} // namespace quarnel
