#include "editor/core/icf_writer.h"

#include "editor/core/number_text.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

QString blanks(int n) { return QString(n, u' '); }

bool isExponentLetter(QChar c) {
  return c == u'E' || c == u'e' || c == u'D' || c == u'd';
}

// Index of the exponent letter of a number text, -1 when it has none.
int exponentIndex(const QString& t) {
  for (int i = 1; i < t.size(); ++i)
    if (isExponentLetter(t[i]) && (t[i - 1].isDigit() || t[i - 1] == u'.')) return i;
  return -1;
}

QString real(const QString& typed, int width) { return PadLeft(IcfRealText(typed), width); }

// A value aligned at a column with a number of decimals (cell, G1, G2,
// asymmetry, coordinates, B, occupancy), right-justified in its field.
// Zeros that the alignment appends are dropped where they would widen the
// field and push every later field of the line; the user's own digits are
// never cut. A value with an exponent gets no zeros (they would land in the
// exponent).
QString aligned(const QString& typed, int column, int decimals, int width) {
  const QString t = IcfRealText(typed);
  if (exponentIndex(t) >= 0) return PadLeft(AlignDecimal(t, column, 0), width);
  QString r = AlignDecimal(t, column, decimals);
  for (int d = decimals; r.size() > width && d > 0;) {
    const QString shorter = AlignDecimal(t, column, --d);
    if (shorter.size() == r.size()) break;
    r = shorter;
  }
  return PadLeft(r, width);
}

QString integerText(const QString& typed, int width) { return PadLeft(typed.trimmed(), width); }

QString number(int v, int width) { return PadLeft(QString::number(v), width); }

QString flag(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

struct Choice {
  int index;
  int count;
  const char* caption;
};

// A parameter name of the table with the fields it stands for.
struct RowKey {
  int phase;
  int atom;
  QString name;
  bool operator<(const RowKey& o) const {
    return std::tie(phase, atom, name) < std::tie(o.phase, o.atom, o.name);
  }
};

class Composer {
public:
  Composer(const IcfGlobals& g, const Amostra& s, const CodewordTable& t)
      : g_(g), sample_(s), table_(t) {}

  QStringList compose();

private:
  [[noreturn]] void report(const QString& message) const { throw IcfCompositionError(message); }

  void indexTable();
  void checkChoices() const;
  void globalBlock();
  void scatteringSets();
  void phaseBlock(int k);
  void atomBlock(int k, int j, const Atomo& atom);
  void checkCoverage() const;

  // Codeword of the first row (in table order) of (phase, atom) whose name
  // is one of `names`; ".00" when there is none. The row counts as written.
  QString codeword(int phase, int atom, std::initializer_list<const char*> names);
  QString occupancyCodeword(int k, int j);
  QString fieldOf(int row);
  QString describe(int row) const;

  const IcfGlobals& g_;
  const Amostra& sample_;
  const CodewordTable& table_;
  QStringList lines_;
  int maxs_ = 0;
  int lastRow_ = 0;                    // rows 1..lastRow_ are searched
  std::vector<int> phaseOf_, atomOf_;  // per row, empty cells as -1
  std::map<RowKey, int> firstRow_;     // first row of each key
  std::map<int, std::vector<int>> occRows_;  // per phase: rows named "occ..."
  std::vector<char> written_;          // per row: its codeword went into the file
  int phasesWritten_ = 0;
  std::vector<int> atomsWritten_;
};

void Composer::indexTable() {
  maxs_ = table_.maxs();
  const int held = table_.rowCount() - 1;
  if (maxs_ != held)
    report(QStringLiteral("The table of refined parameters holds %1 parameters, but their count "
                          "(MAXS) is %2.")
               .arg(held)
               .arg(maxs_));
  lastRow_ = std::min(maxs_, held);
  phaseOf_.assign(static_cast<std::size_t>(lastRow_) + 1, -1);
  atomOf_.assign(static_cast<std::size_t>(lastRow_) + 1, -1);
  written_.assign(static_cast<std::size_t>(lastRow_) + 1, 0);
  for (int r = 1; r <= lastRow_; ++r) {
    const CodewordRow& row = table_.row(r);
    const int p = row.phase.isEmpty() ? -1 : StrToInt(row.phase);
    const int a = row.atom.isEmpty() ? -1 : StrToInt(row.atom);
    phaseOf_[static_cast<std::size_t>(r)] = p;
    atomOf_[static_cast<std::size_t>(r)] = a;
    firstRow_.emplace(RowKey{p, a, row.parameter}, r);
    if (row.parameter.startsWith(QStringLiteral("occ"))) occRows_[p].push_back(r);
  }
}

QString Composer::fieldOf(int row) {
  written_[static_cast<std::size_t>(row)] = 1;
  return IcfRealText(table_.row(row).value);
}

QString Composer::codeword(int phase, int atom, std::initializer_list<const char*> names) {
  int best = 0;
  for (const char* n : names) {
    auto it = firstRow_.find(RowKey{phase, atom, QString::fromLatin1(n)});
    if (it != firstRow_.end() && (best == 0 || it->second < best)) best = it->second;
  }
  return best == 0 ? QStringLiteral(".00") : fieldOf(best);
}

// Atom j of phase k: a row (k, i, "occ" + j) links j to atom i with the
// opposite sign; a row (k, j, "occ...") is j's own shared occupancy; else
// the atom's own "n". The first such row in table order decides.
QString Composer::occupancyCodeword(int k, int j) {
  const QString partner = QStringLiteral("occ") + QString::number(j);
  auto it = occRows_.find(k);
  if (it != occRows_.end()) {
    for (int r : it->second) {
      const CodewordRow& row = table_.row(r);
      if (row.parameter == partner) return QStringLiteral("-") + fieldOf(r);
      if (atomOf_[static_cast<std::size_t>(r)] == j) return fieldOf(r);
    }
  }
  return codeword(k, j, {"n"});
}

void Composer::checkChoices() const {
  const Choice choices[] = {
      {g_.optjobtyp, 4, "Job Type"},
      {g_.optnprof, 8, "Profile Selection"},
      {g_.optnbckgd, 4, "Background Model Control"},
      {g_.optinstrm, 2, "Instrumentation"},
      {g_.optipref, 2, "Preferred orientation function"},
      {g_.optasym, 2, "Asymmetry"},
      {g_.optiabsr, 4, "Choice of surface roughness model"},
      {g_.optidata, 8, "Input diffraction data file"},
  };
  for (const Choice& c : choices)
    if (c.index < 0 || c.index >= c.count)
      report(QStringLiteral("No item of \"%1\" is chosen.").arg(QString::fromLatin1(c.caption)));
}

void Composer::globalBlock() {
  const int model = g_.optnbckgd;
  const bool calculationOnly = g_.optjobtyp == 2 || g_.optjobtyp == 3;

  if (model == 2 && g_.backgroundPoints.size() < 2)
    report(QStringLiteral("The interpolated background needs at least two points."));

  // Line 1: title.
  lines_ << g_.Ititle;

  // Line 2: control integers.
  const int phaseCount = StrToInt(g_.Label49.trimmed());
  if (phaseCount < 0 || phaseCount > sample_.numFases())
    report(QStringLiteral("The document announces %1 phases but holds %2.")
               .arg(phaseCount)
               .arg(sample_.numFases()));
  phasesWritten_ = phaseCount;
  QString bg;
  if (model == 3) bg = QStringLiteral("  -1");
  else if (model == 2) bg = number(static_cast<int>(g_.backgroundPoints.size()), 4);
  else bg = number(model, 4);
  lines_ << number(g_.optjobtyp, 4) + number(g_.optnprof, 4) + number(phaseCount, 4) + bg +
                number(static_cast<int>(g_.excludedRegions.size()), 4) +
                number(static_cast<int>(g_.scatteringSets.size()), 4) + number(g_.optinstrm, 4) +
                number(g_.optipref, 4) + number(g_.optasym, 4) + number(g_.optiabsr + 1, 4) +
                number(g_.optidata, 4) + number(g_.internalStandardPhase, 4) + blanks(9) +
                QStringLiteral("LINE 2.1");

  // Line 2.2: the choices of the physically based background.
  if (model == 3)
    lines_ << number(std::max(g_.optias, 0), 4) + number(std::max(g_.optfondo, 0), 4) +
                  blanks(49) + QStringLiteral("LINE 2.2");

  // Line 3: output flags.
  QString l3;
  l3 += flag(g_.iot);
  l3 += flag(g_.ipl);
  l3 += g_.ipc2 ? (g_.RadioButton3 ? u'2' : u'3') : u'1';
  l3 += flag(g_.mat);
  l3 += flag(g_.nxt);
  l3 += u' ';
  l3 += flag(g_.lst);
  l3 += flag(g_.ecalst2);
  l3 += flag(g_.ecalst3);
  l3 += flag(g_.ipl1);
  l3 += flag(g_.ipl2);
  l3 += u' ';
  l3 += g_.iplst1 ? (g_.iplst2 ? u'2' : u'1') : u'0';
  l3 += flag(g_.ploss);
  l3 += flag(g_.plcal);
  l3 += flag(g_.plpol);
  l3 += flag(g_.plcom);
  l3 += u' ';
  l3 += flag(g_.pldis);
  l3 += flag(g_.plam);
  l3 += flag(g_.plotbig);
  lines_ << l3 + blanks(36) + QStringLiteral("LINE 3");

  // Line 4: wavelengths and instrument constants.
  lines_ << real(g_.lambda1, 8) + real(g_.lambda2, 8) + real(g_.ratio, 8) + real(g_.bkpos, 8) +
                real(g_.wdt, 8) + real(g_.cthm, 8) + real(g_.tmr, 8) + real(g_.rlim, 8) +
                real(g_.sw, 8);

  // Line 5: cycles, convergence, relaxation, and the calculation range.
  QString l5 = integerText(g_.mcycle, 4) + real(g_.eps, 4) + real(g_.relax1, 4) +
               real(g_.relax2, 4) + real(g_.relax3, 4) + real(g_.relax4, 4);
  if (calculationOnly)
    l5 += real(g_.thmin, 8) + real(g_.step, 8) + real(g_.thmax, 8);
  else
    l5 += blanks(33) + QStringLiteral("CYCLS EPS RELAX P_CALC");
  lines_ << l5;

  // Lines 5a: background points; 5b: excluded regions.
  if (model == 2)
    for (const IcfPair& pt : g_.backgroundPoints) lines_ << real(pt.first, 8) + real(pt.second, 8);
  for (const IcfPair& region : g_.excludedRegions)
    lines_ << real(region.first, 8) + real(region.second, 8);

  scatteringSets();

  // Line 6: number of refined parameters.
  lines_ << number(maxs_, 8) + blanks(49) + QStringLiteral("PARAMS REFINED");

  // Lines 7 and 8: global parameters and their codewords.
  lines_ << real(g_.zer, 8) + real(g_.disp, 8) + real(g_.transp, 8) + real(g_.p, 8) +
                real(g_.Edit14, 8) + real(g_.r, 8) + real(g_.t, 8) +
                QStringLiteral(" ZER DISP TRANS p q r t");
  QString l8;
  for (const char* n : {"zer", "disp", "transp", "p", "q", "r", "t"})
    l8 += PadLeft(codeword(-1, -1, {n}), 8);
  lines_ << l8 + QStringLiteral(" CODEWORDS");

  // The physically based background: am, mon1, mon2 and their codewords.
  if (model == 3) {
    lines_ << real(g_.am, 8) + real(g_.mon1, 8) + real(g_.mon2, 8) + blanks(33) +
                  QStringLiteral("AM MON1 MON2");
    QString cw;
    for (const char* n : {"am", "mon1", "mon2"}) cw += PadLeft(codeword(-1, -1, {n}), 8);
    lines_ << cw + blanks(33) + QStringLiteral("CODEWORDS");
  }

  // Lines 9 and 10: background coefficients, read by the engine only for
  // the refined polynomial and the physically based background.
  if (model == 0 || model == 3) {
    lines_ << real(g_.back1, 9) + real(g_.back2, 9) + real(g_.back3, 9) + real(g_.back4, 9) +
                  real(g_.back5, 9) + real(g_.back6, 9) + blanks(3) + QStringLiteral("BACKGROUND");
    QString cw;
    for (const char* n : {"back1", "back2", "back3", "back4", "back5", "back6"})
      cw += PadLeft(codeword(-1, -1, {n}), 9);
    lines_ << cw + blanks(3) + QStringLiteral("CODEWORDS");
  }
}

void Composer::scatteringSets() {
  const bool neutron = g_.optjobtyp == 1 || g_.optjobtyp == 3;
  for (const IcfScatteringSet& set : g_.scatteringSets) {
    if (neutron) {
      lines_ << PadRight(set.nam, 4) + real(set.dfp, 8) + real(set.aw, 8);
      continue;
    }
    lines_ << PadRight(set.nam, 4) + real(set.dfp, 8) + real(set.dfpp, 8) + real(set.aw, 8);
    if (set.isCoefficientSet()) {
      lines_ << real(set.a1, 8) + real(set.b1, 8) + real(set.a2, 8) + real(set.b2, 8) +
                    real(set.a3, 8) + real(set.b3, 8) + real(set.a4, 8) + real(set.b4, 8) +
                    real(set.c, 8);
    } else {
      for (const IcfPair& pair : set.pairs) lines_ << real(pair.first, 8) + real(pair.second, 8);
      lines_ << QStringLiteral("-100");
    }
  }
}

void Composer::phaseBlock(int k) {
  const Fase& f = sample_.fases[static_cast<std::size_t>(k)];
  const int atoms = StrToInt(f.getAtomCountText().trimmed());
  if (atoms < 0 || atoms > f.numAtomos())
    report(QStringLiteral("Phase %1 (%2) announces %3 atoms but holds %4.")
               .arg(k + 1)
               .arg(f.getName())
               .arg(atoms)
               .arg(f.numAtomos()));
  atomsWritten_[static_cast<std::size_t>(k)] = atoms;

  lines_ << PadRight(f.getName(), 57) + QStringLiteral("PHASE NUMBER  ") + QString::number(k + 1);
  lines_ << number(atoms, 4) + integerText(f.getFormulaUnits(), 4) + real(f.getAfqpa(), 7) +
                u' ' + real(f.getPrefDir1(), 4) + real(f.getPrefDir2(), 4) +
                real(f.getPrefDir3(), 4) + real(f.getWtis(), 7) + blanks(22) +
                QStringLiteral("#ATMS #FU AFQPA PREFDIR");
  lines_ << PadRight(f.getSpaceGroup(), 57) + QStringLiteral("SPACE GROUP");

  for (int j = 0; j < atoms; ++j) atomBlock(k, j, f.atomos[static_cast<std::size_t>(j)]);
  // The engine reads one line for the atom block even when it is empty.
  if (atoms == 0) lines_ << QString();

  lines_ << real(f.getScale(), 8) + real(f.getOverallB(), 8) + blanks(41) +
                QStringLiteral("SCALE Bo(OVERALL)");
  lines_ << PadLeft(codeword(k, -1, {"sf"}), 8) + PadLeft(codeword(k, -1, {"q"}), 8);

  lines_ << real(f.getFwhmU(), 8) + real(f.getFwhmV(), 8) + real(f.getFwhmW(), 8) +
                real(f.getFwhmCT(), 8) + real(f.getFwhmZ(), 8) + real(f.getFwhmX(), 8) +
                real(f.getFwhmY(), 8) + QStringLiteral(" U V W CT Z X Y");
  QString p7;
  for (const char* n : {"u", "v", "w", "ct", "z", "x", "y"}) p7 += PadLeft(codeword(k, -1, {n}), 8);
  lines_ << p7;

  lines_ << aligned(f.getCellA(), 2, 4, 8) + aligned(f.getCellB(), 2, 4, 8) +
                aligned(f.getCellC(), 2, 4, 8) + aligned(f.getCellAlpha(), 2, 4, 8) +
                aligned(f.getCellBeta(), 2, 4, 8) + aligned(f.getCellGamma(), 2, 4, 8) +
                blanks(9) + QStringLiteral("CELL PARAMETERS");
  // Tied cell parameters share the codeword of their row.
  lines_ << PadLeft(codeword(k, -1, {"a", "a b", "a b c", "a b g", "a b c t"}), 8) +
                PadLeft(codeword(k, -1, {"b", "a b", "a b c", "a b g", "a b c t"}), 8) +
                PadLeft(codeword(k, -1, {"c", "a b c", "a b c t"}), 8) +
                PadLeft(codeword(k, -1, {"alpha"}), 8) + PadLeft(codeword(k, -1, {"beta"}), 8) +
                PadLeft(codeword(k, -1, {"gamma", "a b g"}), 8);

  lines_ << aligned(f.getG1(), 2, 2, 8) + aligned(f.getG2(), 2, 2, 8) +
                aligned(f.getAsymmetry(), 2, 2, 8) + blanks(33) +
                QStringLiteral("PREF1 PREF2 R/RCF_ASYM");
  lines_ << PadLeft(codeword(k, -1, {"g1"}), 8) + PadLeft(codeword(k, -1, {"g2"}), 8) +
                PadLeft(codeword(k, -1, {"ap"}), 8);

  lines_ << real(f.getNaLow(), 8) + real(f.getNbLow(), 8) + real(f.getNcLow(), 8) + blanks(33) +
                QStringLiteral("NA NB NC (MIX_PARAMS)");
  lines_ << PadLeft(codeword(k, -1, {"nal"}), 8) + PadLeft(codeword(k, -1, {"nbl"}), 8) +
                PadLeft(codeword(k, -1, {"ncl"}), 8);
  lines_ << real(f.getNaHigh(), 8) + real(f.getNbHigh(), 8) + real(f.getNcHigh(), 8) + blanks(33) +
                QStringLiteral("NA NB NC (HIGH SIDE)");
  lines_ << PadLeft(codeword(k, -1, {"nah"}), 8) + PadLeft(codeword(k, -1, {"nbh"}), 8) +
                PadLeft(codeword(k, -1, {"nch"}), 8);
  lines_ << real(f.getSp7(), 8) + blanks(49) + QStringLiteral("PEARSON ASYM.FACTOR");
  lines_ << PadLeft(codeword(k, -1, {"sp7"}), 8);
}

void Composer::atomBlock(int k, int j, const Atomo& a) {
  if (a.getLabel().size() > 4)
    report(QStringLiteral("The label \"%1\" of atom %2 of phase %3 is longer than the 4 "
                          "characters the engine reads.")
               .arg(a.getLabel())
               .arg(j + 1)
               .arg(k + 1));
  lines_ << PadRight(a.getLabel(), 5) + integerText(a.getMultiplicity(), 4) + u' ' +
                PadRight(a.getScatteringName(), 6) + aligned(a.getX(), 2, 5, 8) +
                aligned(a.getY(), 2, 5, 8) + aligned(a.getZ(), 2, 5, 8) +
                aligned(a.getIsoB(), 2, 5, 8) + aligned(a.getOccupancy(), 2, 5, 8) + blanks(2) +
                QStringLiteral("LBL M NTYP x y z B So");
  // Tied coordinates share the codeword of their row.
  lines_ << blanks(16) + PadLeft(codeword(k, j, {"x", "x y", "x z", "x y z"}), 8) +
                PadLeft(codeword(k, j, {"y", "x y", "y z", "x y z"}), 8) +
                PadLeft(codeword(k, j, {"z", "x z", "y z", "x y z"}), 8) +
                PadLeft(codeword(k, j, {"b0"}), 8) + PadLeft(occupancyCodeword(k, j), 8) +
                blanks(2) + QStringLiteral("CODEWORDS");
  lines_ << real(a.getBeta11(), 8) + real(a.getBeta22(), 8) + real(a.getBeta33(), 8) +
                real(a.getBeta12(), 8) + real(a.getBeta13(), 8) + real(a.getBeta23(), 8) +
                blanks(10) + QStringLiteral("BETAS");
  QString a4;
  for (const char* n : {"b11", "b22", "b33", "b12", "b13", "b23"})
    a4 += PadLeft(codeword(k, j, {n}), 8);
  lines_ << a4 + blanks(10) + QStringLiteral("CODEWORDS");
}

QString Composer::describe(int r) const {
  const CodewordRow& row = table_.row(r);
  const int p = phaseOf_[static_cast<std::size_t>(r)];
  const int a = atomOf_[static_cast<std::size_t>(r)];
  QString what = QStringLiteral("refined parameter %1 (\"%2\"").arg(r).arg(row.parameter);
  if (a >= 0) what += QStringLiteral(" of atom %1").arg(a + 1);
  if (p >= 0) what += QStringLiteral(" of phase %1").arg(p + 1);
  return what + u')';
}

void Composer::checkCoverage() const {
  static const QStringList backgroundNames = {"back1", "back2", "back3",
                                              "back4", "back5", "back6"};
  static const QStringList optionalNames = {"am", "mon1", "mon2"};
  std::vector<int> numbersSeen(static_cast<std::size_t>(maxs_) + 1, 0);
  for (int r = 1; r <= lastRow_; ++r) {
    const CodewordRow& row = table_.row(r);
    const int p = phaseOf_[static_cast<std::size_t>(r)];
    const int a = atomOf_[static_cast<std::size_t>(r)];
    if (!written_[static_cast<std::size_t>(r)]) {
      QString why;
      if (p < 0 && a < 0 && backgroundNames.contains(row.parameter))
        why = QStringLiteral("background coefficients are written only for background models "
                             "0 and 3");
      else if (p < 0 && a < 0 && optionalNames.contains(row.parameter))
        why = QStringLiteral("am, mon1 and mon2 are written only for the physically based "
                             "background (model 3)");
      else if (p >= phasesWritten_ || (p < 0 && a >= 0))
        why = QStringLiteral("the file holds no such phase");
      else if (p >= 0 && a >= atomsWritten_[static_cast<std::size_t>(p)])
        why = QStringLiteral("the file holds no such atom");
      else
        why = QStringLiteral("no field of the file takes it, or another refined parameter "
                             "already holds its field");
      throw IcfCompositionError(
          QStringLiteral("The file cannot hold %1: %2.").arg(describe(r), why));
    }
    int n = 0;
    try {
      n = CodewordNumber(IcfRealText(row.value));
    } catch (const ConvertError&) {
      n = 0;
    }
    if (n < 1 || n > maxs_)
      throw IcfCompositionError(
          QStringLiteral("The codeword \"%1\" of %2 does not name a parameter from 1 to %3.")
              .arg(row.value, describe(r))
              .arg(maxs_));
    if (numbersSeen[static_cast<std::size_t>(n)])
      throw IcfCompositionError(
          QStringLiteral("Parameter number %1 is given to both %2 and %3.")
              .arg(n)
              .arg(describe(numbersSeen[static_cast<std::size_t>(n)]), describe(r)));
    numbersSeen[static_cast<std::size_t>(n)] = r;
  }
}

QStringList Composer::compose() {
  checkChoices();
  indexTable();
  globalBlock();
  atomsWritten_.assign(static_cast<std::size_t>(phasesWritten_), 0);
  for (int k = 0; k < phasesWritten_; ++k) phaseBlock(k);
  if (g_.ipl) {
    const auto positive = [](const QString& text) {
      try {
        return StrToInt(text.trimmed()) > 0;
      } catch (const ConvertError&) {
        return false;
      }
    };
    if (!positive(g_.iscale) || !positive(g_.idif))
      report(QStringLiteral("The line printer plot needs positive whole numbers of counts per "
                            "character (page \"Plotter Controls\")."));
    lines_ << number(StrToInt(g_.iscale.trimmed()), 8) + number(StrToInt(g_.idif.trimmed()), 8) +
                  blanks(41) + QStringLiteral("LINE PRINTER PLOT");
  }
  checkCoverage();
  return lines_;
}

} // namespace

QString IcfRealText(const QString& typed) {
  QString t = typed.trimmed();
  if (t.isEmpty()) return t;
  t.replace(u',', u'.');
  if (t.contains(u'.')) return t;
  const int e = exponentIndex(t);
  if (e >= 0) {
    t.insert(e, u'.');
    return t;
  }
  return t + u'.';
}

QStringList ComposeIcf(const IcfGlobals& globals, const Amostra& sample,
                       const CodewordTable& table) {
  return Composer(globals, sample, table).compose();
}

QString IcfText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    text += line;
    text += QStringLiteral("\r\n");
  }
  return text;
}

QByteArray IcfBytes(const QStringList& lines) { return IcfText(lines).toLatin1(); }
