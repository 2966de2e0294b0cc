#include "editor/core/icf_writer.h"

#include <QLatin1StringView>
#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using L1 = QLatin1StringView;

bool isExponentLetter(QChar c) {
  return c == u'E' || c == u'e' || c == u'D' || c == u'd';
}

// Index of the exponent letter of a number text, -1 when it has none.
int exponentIndex(const QString& t) {
  for (qsizetype i = 1; i < t.size(); ++i)
    if (isExponentLetter(t[i]) && (t[i - 1].isDigit() || t[i - 1] == u'.'))
      return static_cast<int>(i);
  return -1;
}

// One line of the file, built field by field in a buffer on the stack.
class Line {
public:
  Line& text(const QString& t) {
    buf_.append(t.constData(), t.size());
    return *this;
  }
  Line& text(L1 t) {
    for (char c : t) buf_.append(QChar(static_cast<uchar>(c)));
    return *this;
  }
  Line& text(QChar c) {
    buf_.append(c);
    return *this;
  }
  Line& blanks(qsizetype n) { return fill(n, u' '); }
  Line& fill(qsizetype n, char16_t c) {
    if (n > 0) {
      const qsizetype at = buf_.size();
      buf_.resize(at + n);
      std::fill(buf_.begin() + at, buf_.end(), QChar(c));
    }
    return *this;
  }
  // Right-justified in `width` columns, never cut.
  Line& right(const QString& t, int width) { return blanks(width - t.size()).text(t); }
  // Left-justified in `width` columns, never cut.
  Line& left(const QString& t, int width) { return text(t).blanks(width - t.size()); }
  Line& integer(int v, int width) { return right(QString::number(v), width); }
  // An integer field (counts, multiplicity) as typed, without its blanks.
  Line& integerText(const QString& typed, int width) {
    const bool padded = !typed.isEmpty() && (typed.front().isSpace() || typed.back().isSpace());
    return right(padded ? typed.trimmed() : typed, width);
  }
  // A real-valued field.
  Line& real(const QString& typed, int width) { return right(IcfRealText(typed), width); }
  Line& flag(bool ticked) { return text(ticked ? u'1' : u'0'); }

  // A value with its decimal point moved to `column` of its text by blanks in
  // front and zeros appended up to `decimals` digits after that column
  // (AlignDecimal), then right-justified in `width` columns. Zeros and blanks
  // that the alignment adds are dropped where they would widen the field and
  // push every later field of the line (the user's own digits are never cut):
  // ".3333333" keeps its eight columns. A value with an exponent gets no
  // zeros (they would land in the exponent).
  Line& aligned(const QString& typed, int column, int decimals, int width) {
    static const QString point = QStringLiteral(".");
    const QString real = IcfRealText(typed);
    // IcfRealText gives every text but the empty one its point.
    const QString& t = real.isEmpty() ? point : real;
    qsizetype p = t.indexOf(u'.') + 1;
    qsizetype lead = std::max<qsizetype>(0, column - p);
    p += lead;
    const qsizetype k = p < t.size() ? t.size() - p : 0;
    qsizetype zeros = exponentIndex(t) >= 0 ? 0 : std::max<qsizetype>(0, decimals - k);
    const qsizetype total = lead + t.size() + zeros;
    if (total > width) zeros -= std::min(zeros, total - width);
    if (lead + t.size() > width) lead -= std::min(lead, lead + t.size() - width);
    blanks(width - (lead + t.size() + zeros));
    blanks(lead);
    text(t);
    fill(zeros, u'0');
    return *this;
  }

  QString take() const { return QString(buf_.constData(), buf_.size()); }

private:
  QVarLengthArray<QChar, 160> buf_;
};

struct Choice {
  int index;
  int count;
  const char* caption;
};

class Composer {
public:
  Composer(const IcfGlobals& g, const Amostra& s, const CodewordTable& t)
      : g_(g), sample_(s), table_(t) {}

  QStringList compose();

private:
  [[noreturn]] void report(const QString& message) const { throw IcfCompositionError(message); }
  void add(Line& line) { lines_ << line.take(); }

  void indexTable();
  void checkChoices() const;
  void globalBlock();
  void scatteringSets();
  void phaseBlock(int k);
  void atomBlock(int k, int j, const Atomo& atom);
  void plotLine();
  void checkCoverage() const;

  const std::vector<int>* rowsOf(int phase, int atom) const {
    const auto p = static_cast<std::size_t>(phase + 1);
    const auto a = static_cast<std::size_t>(atom + 1);
    if (phase < -1 || atom < -1 || p >= rowsOf_.size() || a >= rowsOf_[p].size()) return nullptr;
    return &rowsOf_[p][a];
  }
  // Codeword of the first row (in table order) of (phase, atom) whose name
  // is one of `names`; ".00" when there is none. The row counts as written.
  QString codeword(int phase, int atom, std::initializer_list<const char*> names);
  QString occupancyCodeword(int k, int j);
  QString written(int row);
  QString describe(int row) const;

  const IcfGlobals& g_;
  const Amostra& sample_;
  const CodewordTable& table_;
  QStringList lines_;
  int maxs_ = 0;
  std::vector<int> phaseOf_, atomOf_;  // per row, an empty cell as -1
  // Rows of each (phase + 1, atom + 1), in table order; only owners that
  // the file can hold are indexed.
  std::vector<std::vector<std::vector<int>>> rowsOf_;
  // Per phase: its rows named "occ...", in table order.
  std::unordered_map<int, std::vector<int>> occRows_;
  std::vector<char> written_;  // per row: its codeword went into the file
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
  phaseOf_.assign(static_cast<std::size_t>(maxs_) + 1, -1);
  atomOf_.assign(static_cast<std::size_t>(maxs_) + 1, -1);
  written_.assign(static_cast<std::size_t>(maxs_) + 1, 0);
  rowsOf_.assign(static_cast<std::size_t>(sample_.numFases()) + 1, {});
  rowsOf_[0].resize(1);
  for (int k = 0; k < sample_.numFases(); ++k)
    rowsOf_[static_cast<std::size_t>(k) + 1].resize(
        static_cast<std::size_t>(sample_.fases[static_cast<std::size_t>(k)].numAtomos()) + 1);
  for (int r = 1; r <= maxs_; ++r) {
    const CodewordRow& row = table_.row(r);
    const int p = row.phase.isEmpty() ? -1 : StrToInt(row.phase);
    const int a = row.atom.isEmpty() ? -1 : StrToInt(row.atom);
    phaseOf_[static_cast<std::size_t>(r)] = p;
    atomOf_[static_cast<std::size_t>(r)] = a;
    if (rowsOf(p, a)) rowsOf_[static_cast<std::size_t>(p + 1)][static_cast<std::size_t>(a + 1)].push_back(r);
    if (row.parameter.startsWith(L1("occ"))) occRows_[p].push_back(r);
  }
}

QString Composer::written(int row) {
  written_[static_cast<std::size_t>(row)] = 1;
  return IcfRealText(table_.row(row).value);
}

QString Composer::codeword(int phase, int atom, std::initializer_list<const char*> names) {
  if (const std::vector<int>* rows = rowsOf(phase, atom)) {
    for (int r : *rows) {
      const QString& name = table_.row(r).parameter;
      for (const char* n : names)
        if (name == L1(n)) return written(r);
    }
  }
  return QStringLiteral(".00");
}

// Atom j of phase k: a row (k, i, "occ" + j) links j to atom i with the
// opposite sign; a row (k, j, "occ...") is j's own shared occupancy; else
// the atom's own "n". The first such row in table order decides.
QString Composer::occupancyCodeword(int k, int j) {
  auto it = occRows_.find(k);
  if (it != occRows_.end()) {
    const QString partner = QStringLiteral("occ") + QString::number(j);
    for (int r : it->second) {
      if (table_.row(r).parameter == partner) return QStringLiteral("-") + written(r);
      if (atomOf_[static_cast<std::size_t>(r)] == j) return written(r);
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
      report(QStringLiteral("No item of \"%1\" is chosen.").arg(L1(c.caption)));
}

void Composer::globalBlock() {
  const int model = g_.optnbckgd;
  const bool calculationOnly = g_.optjobtyp == 2 || g_.optjobtyp == 3;

  if (model == 2 && g_.backgroundPoints.size() < 2)
    report(QStringLiteral("The interpolated background needs at least two points."));

  // Line 1: the title.
  lines_ << g_.Ititle;

  // Line 2: control integers.
  const int phaseCount = StrToInt(g_.Label49.trimmed());
  if (phaseCount < 0 || phaseCount > sample_.numFases())
    report(QStringLiteral("The document announces %1 phases but holds %2.")
               .arg(phaseCount)
               .arg(sample_.numFases()));
  phasesWritten_ = phaseCount;
  Line l2;
  l2.integer(g_.optjobtyp, 4).integer(g_.optnprof, 4).integer(phaseCount, 4);
  if (model == 3) l2.text(L1("  -1"));
  else if (model == 2) l2.integer(static_cast<int>(g_.backgroundPoints.size()), 4);
  else l2.integer(model, 4);
  l2.integer(static_cast<int>(g_.excludedRegions.size()), 4)
      .integer(static_cast<int>(g_.scatteringSets.size()), 4)
      .integer(g_.optinstrm, 4)
      .integer(g_.optipref, 4)
      .integer(g_.optasym, 4)
      .integer(g_.optiabsr + 1, 4)
      .integer(g_.optidata, 4)
      .integer(g_.internalStandardPhase, 4)
      .blanks(9)
      .text(L1("LINE 2.1"));
  add(l2);

  // Line 2.2: the choices of the physically based background.
  if (model == 3) {
    Line l;
    l.integer(std::max(g_.optias, 0), 4).integer(std::max(g_.optfondo, 0), 4).blanks(49).text(
        L1("LINE 2.2"));
    add(l);
  }

  // Line 3: output flags.
  Line l3;
  l3.flag(g_.iot).flag(g_.ipl);
  l3.text(g_.ipc2 ? (g_.RadioButton3 ? u'2' : u'3') : u'1');
  l3.flag(g_.mat).flag(g_.nxt).blanks(1);
  l3.flag(g_.lst).flag(g_.ecalst2).flag(g_.ecalst3).flag(g_.ipl1).flag(g_.ipl2).blanks(1);
  l3.text(g_.iplst1 ? (g_.iplst2 ? u'2' : u'1') : u'0');
  l3.flag(g_.ploss).flag(g_.plcal).flag(g_.plpol).flag(g_.plcom).blanks(1);
  l3.flag(g_.pldis).flag(g_.plam).flag(g_.plotbig).blanks(36).text(L1("LINE 3"));
  add(l3);

  // Line 4: wavelengths and instrument constants.
  Line l4;
  for (const QString* v : {&g_.lambda1, &g_.lambda2, &g_.ratio, &g_.bkpos, &g_.wdt, &g_.cthm,
                           &g_.tmr, &g_.rlim, &g_.sw})
    l4.real(*v, 8);
  add(l4);

  // Line 5: cycles, convergence, relaxation, and the calculation range.
  Line l5;
  l5.integerText(g_.mcycle, 4);
  for (const QString* v : {&g_.eps, &g_.relax1, &g_.relax2, &g_.relax3, &g_.relax4})
    l5.real(*v, 4);
  if (calculationOnly)
    l5.real(g_.thmin, 8).real(g_.step, 8).real(g_.thmax, 8);
  else
    l5.blanks(33).text(L1("CYCLS EPS RELAX P_CALC"));
  add(l5);

  // Lines 5a, background points, and 5b, excluded regions.
  if (model == 2)
    for (const IcfPair& pt : g_.backgroundPoints) {
      Line l;
      add(l.real(pt.first, 8).real(pt.second, 8));
    }
  for (const IcfPair& region : g_.excludedRegions) {
    Line l;
    add(l.real(region.first, 8).real(region.second, 8));
  }

  scatteringSets();

  // Line 6: number of refined parameters.
  Line l6;
  add(l6.integer(maxs_, 8).blanks(49).text(L1("PARAMS REFINED")));

  // Lines 7 and 8: global parameters and their codewords.
  Line l7;
  for (const QString* v : {&g_.zer, &g_.disp, &g_.transp, &g_.p, &g_.Edit14, &g_.r, &g_.t})
    l7.real(*v, 8);
  add(l7.text(L1(" ZER DISP TRANS p q r t")));
  Line l8;
  for (const char* n : {"zer", "disp", "transp", "p", "q", "r", "t"})
    l8.right(codeword(-1, -1, {n}), 8);
  add(l8.text(L1(" CODEWORDS")));

  // The physically based background: am, mon1, mon2 and their codewords.
  if (model == 3) {
    Line values;
    add(values.real(g_.am, 8).real(g_.mon1, 8).real(g_.mon2, 8).blanks(33).text(
        L1("AM MON1 MON2")));
    Line codes;
    for (const char* n : {"am", "mon1", "mon2"}) codes.right(codeword(-1, -1, {n}), 8);
    add(codes.blanks(33).text(L1("CODEWORDS")));
  }

  // Lines 9 and 10: background coefficients, which the engine reads only
  // for the refined polynomial and the physically based background.
  if (model == 0 || model == 3) {
    Line l9;
    for (const QString* v : {&g_.back1, &g_.back2, &g_.back3, &g_.back4, &g_.back5, &g_.back6})
      l9.real(*v, 9);
    add(l9.blanks(3).text(L1("BACKGROUND")));
    Line l10;
    for (const char* n : {"back1", "back2", "back3", "back4", "back5", "back6"})
      l10.right(codeword(-1, -1, {n}), 9);
    add(l10.blanks(3).text(L1("CODEWORDS")));
  }
}

// A real field that the engine reads as zero: blanks, or a number whose
// value is 0 ("00.0000", "0", "-0,0", "0.E0").
bool readsAsZero(const QString& typed) {
  QString t = IcfRealText(typed);
  if (t.isEmpty()) return true;
  for (QChar& ch : t)
    if (ch == u'D' || ch == u'd') ch = u'E';
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  return ok && v == 0.0;
}

void Composer::scatteringSets() {
  const bool neutron = g_.optjobtyp == 1 || g_.optjobtyp == 3;
  int number = 0;
  for (const IcfScatteringSet& set : g_.scatteringSets) {
    ++number;
    if (!neutron && set.isCoefficientSet()) {
      const QString problem = IcfCoefficientSetProblem(number, set.nam, set.a2);
      if (!problem.isEmpty()) report(problem);
    }
    Line head;
    head.left(set.nam, 4).real(set.dfp, 8);
    if (neutron) {
      add(head.real(set.aw, 8));
      continue;
    }
    add(head.real(set.dfpp, 8).real(set.aw, 8));
    if (set.isCoefficientSet()) {
      Line l;
      for (const QString* v : {&set.a1, &set.b1, &set.a2, &set.b2, &set.a3, &set.b3, &set.a4,
                               &set.b4, &set.c})
        l.real(*v, 8);
      add(l);
    } else {
      for (const IcfPair& pair : set.pairs) {
        Line l;
        add(l.real(pair.first, 8).real(pair.second, 8));
      }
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

  Line p1;
  add(p1.left(f.text(Fase::kName), 57).text(L1("PHASE NUMBER  ")).text(QString::number(k + 1)));
  const QString afqpa = f.text(Fase::kAfqpa);
  const QStringList overflow = IcfCountsLineOverflow(
      f.text(Fase::kFormulaUnits), &afqpa,
      {f.text(Fase::kPrefDir1), f.text(Fase::kPrefDir2), f.text(Fase::kPrefDir3)});
  if (!overflow.isEmpty())
    report(QStringLiteral("Phase %1 (%2): %3.").arg(k + 1).arg(f.getName(), overflow.join(QStringLiteral("; "))));
  Line p2;
  p2.integer(atoms, 4).integerText(f.text(Fase::kFormulaUnits), 4).real(afqpa, 7);
  p2.blanks(1).real(f.text(Fase::kPrefDir1), 4).real(f.text(Fase::kPrefDir2), 4);
  p2.real(f.text(Fase::kPrefDir3), 4).real(f.text(Fase::kWtis), 7);
  add(p2.blanks(22).text(L1("#ATMS #FU AFQPA PREFDIR")));
  Line p3;
  add(p3.left(f.text(Fase::kSpaceGroup), 57).text(L1("SPACE GROUP")));

  for (int j = 0; j < atoms; ++j) atomBlock(k, j, f.atomos[static_cast<std::size_t>(j)]);
  // The engine reads one line for the atom block even when it is empty.
  if (atoms == 0) lines_ << QString();

  Line p4;
  p4.real(f.text(Fase::kScale), 8).real(f.text(Fase::kOverallB), 8);
  add(p4.blanks(41).text(L1("SCALE Bo(OVERALL)")));
  Line p5;
  add(p5.right(codeword(k, -1, {"sf"}), 8).right(codeword(k, -1, {"q"}), 8));

  Line p6;
  for (int v : {Fase::kFwhmU, Fase::kFwhmV, Fase::kFwhmW, Fase::kFwhmCT, Fase::kFwhmZ,
                Fase::kFwhmX, Fase::kFwhmY})
    p6.real(f.text(v), 8);
  add(p6.text(L1(" U V W CT Z X Y")));
  Line p7;
  for (const char* n : {"u", "v", "w", "ct", "z", "x", "y"}) p7.right(codeword(k, -1, {n}), 8);
  add(p7);

  Line p8;
  for (int v = Fase::kCellA; v <= Fase::kCellGamma; ++v) p8.aligned(f.text(v), 2, 4, 8);
  add(p8.blanks(9).text(L1("CELL PARAMETERS")));
  // Tied cell parameters share the codeword of their row.
  Line p9;
  p9.right(codeword(k, -1, {"a", "a b", "a b c", "a b g", "a b c t"}), 8);
  p9.right(codeword(k, -1, {"b", "a b", "a b c", "a b g", "a b c t"}), 8);
  p9.right(codeword(k, -1, {"c", "a b c", "a b c t"}), 8);
  p9.right(codeword(k, -1, {"alpha"}), 8).right(codeword(k, -1, {"beta"}), 8);
  p9.right(codeword(k, -1, {"gamma", "a b g"}), 8);
  add(p9);

  Line p10;
  p10.aligned(f.text(Fase::kG1), 2, 2, 8).aligned(f.text(Fase::kG2), 2, 2, 8);
  p10.aligned(f.text(Fase::kAsymmetry), 2, 2, 8);
  add(p10.blanks(33).text(L1("PREF1 PREF2 R/RCF_ASYM")));
  Line p11;
  for (const char* n : {"g1", "g2", "ap"}) p11.right(codeword(k, -1, {n}), 8);
  add(p11);

  Line p12;
  p12.real(f.text(Fase::kNaLow), 8).real(f.text(Fase::kNbLow), 8).real(f.text(Fase::kNcLow), 8);
  add(p12.blanks(33).text(L1("NA NB NC (MIX_PARAMS)")));
  Line p13;
  for (const char* n : {"nal", "nbl", "ncl"}) p13.right(codeword(k, -1, {n}), 8);
  add(p13);
  Line p14;
  p14.real(f.text(Fase::kNaHigh), 8).real(f.text(Fase::kNbHigh), 8);
  p14.real(f.text(Fase::kNcHigh), 8);
  add(p14.blanks(33).text(L1("NA NB NC (HIGH SIDE)")));
  Line p15;
  for (const char* n : {"nah", "nbh", "nch"}) p15.right(codeword(k, -1, {n}), 8);
  add(p15);
  Line p16;
  add(p16.real(f.text(Fase::kSp7), 8).blanks(49).text(L1("PEARSON ASYM.FACTOR")));
  Line p17;
  add(p17.right(codeword(k, -1, {"sp7"}), 8));
}

void Composer::atomBlock(int k, int j, const Atomo& a) {
  const QString& label = a.text(Atomo::kLabel);
  if (label.size() > 4)
    report(QStringLiteral("The label \"%1\" of atom %2 of phase %3 is longer than the 4 "
                          "characters the engine reads.")
               .arg(label)
               .arg(j + 1)
               .arg(k + 1));
  // The engine reads the label in columns 1-4, the multiplicity in 6-9 and
  // the scattering type from column 11.
  Line a1;
  a1.left(label, 5).integerText(a.text(Atomo::kMultiplicity), 4).blanks(1);
  a1.left(a.text(Atomo::kScatteringName), 6);
  for (int v = Atomo::kX; v <= Atomo::kOccupancy; ++v) a1.aligned(a.text(v), 2, 5, 8);
  add(a1.blanks(2).text(L1("LBL M NTYP x y z B So")));
  // Tied coordinates share the codeword of their row.
  Line a2;
  a2.blanks(16);
  a2.right(codeword(k, j, {"x", "x y", "x z", "x y z"}), 8);
  a2.right(codeword(k, j, {"y", "x y", "y z", "x y z"}), 8);
  a2.right(codeword(k, j, {"z", "x z", "y z", "x y z"}), 8);
  a2.right(codeword(k, j, {"b0"}), 8).right(occupancyCodeword(k, j), 8);
  add(a2.blanks(2).text(L1("CODEWORDS")));
  Line a3;
  for (int v = Atomo::kBeta11; v <= Atomo::kBeta23; ++v) a3.real(a.text(v), 8);
  add(a3.blanks(10).text(L1("BETAS")));
  Line a4;
  for (const char* n : {"b11", "b22", "b33", "b12", "b13", "b23"})
    a4.right(codeword(k, j, {n}), 8);
  add(a4.blanks(10).text(L1("CODEWORDS")));
}

// The line-printer plot: the engine reads this line whenever the flag is set
// and divides by both values.
void Composer::plotLine() {
  const std::optional<int> iscale = IcfWholeNumber(g_.iscale, 1);
  const std::optional<int> idif = IcfWholeNumber(g_.idif, 1);
  if (!iscale || !idif)
    report(QStringLiteral("The line printer plot needs positive whole numbers of counts per "
                          "character (page \"Plotter Controls\")."));
  Line l;
  add(l.integer(*iscale, 8).integer(*idif, 8).blanks(41).text(L1("LINE PRINTER PLOT")));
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

// Every row 1..MAXS went into the file, and their numbers are exactly
// 1..MAXS: the engine is told to refine what the table holds, no more and no
// less.
void Composer::checkCoverage() const {
  static const QStringList backgroundNames = {"back1", "back2", "back3",
                                              "back4", "back5", "back6"};
  static const QStringList optionalNames = {"am", "mon1", "mon2"};
  std::vector<int> numbersSeen(static_cast<std::size_t>(maxs_) + 1, 0);
  for (int r = 1; r <= maxs_; ++r) {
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
      report(QStringLiteral("The file cannot hold %1: %2.").arg(describe(r), why));
    }
    int n = 0;
    try {
      n = CodewordNumber(IcfRealText(row.value));
    } catch (const ConvertError&) {
      n = 0;
    }
    if (n < 1 || n > maxs_)
      report(QStringLiteral("The codeword \"%1\" of %2 does not name a parameter from 1 to %3.")
                 .arg(row.value, describe(r))
                 .arg(maxs_));
    if (numbersSeen[static_cast<std::size_t>(n)])
      report(QStringLiteral("Parameter number %1 is given to both %2 and %3.")
                 .arg(n)
                 .arg(describe(numbersSeen[static_cast<std::size_t>(n)]), describe(r)));
    numbersSeen[static_cast<std::size_t>(n)] = r;
  }
}

QStringList Composer::compose() {
  checkChoices();
  indexTable();
  lines_.reserve(64 + sample_.numFases() * 24);
  globalBlock();
  atomsWritten_.assign(static_cast<std::size_t>(phasesWritten_), 0);
  for (int k = 0; k < phasesWritten_; ++k) phaseBlock(k);
  if (g_.ipl) plotLine();
  checkCoverage();
  return lines_;
}

} // namespace

QString IcfRealText(const QString& typed) {
  const bool padded = !typed.isEmpty() && (typed.front().isSpace() || typed.back().isSpace());
  QString t = padded ? typed.trimmed() : typed;
  if (t.isEmpty()) return t;
  bool comma = false;
  bool point = false;
  for (QChar c : std::as_const(t)) {
    if (c == u',') comma = true;
    else if (c == u'.') point = true;
  }
  if (comma) {
    t.replace(u',', u'.');
    return t;
  }
  if (point) return t;
  const int e = exponentIndex(t);
  if (e >= 0) {
    t.insert(e, u'.');
    return t;
  }
  return t + u'.';
}

std::optional<int> IcfWholeNumber(const QString& typed, int least) {
  try {
    const int value = StrToInt(typed.trimmed());
    if (value >= least) return value;
  } catch (const ConvertError&) {
  }
  return std::nullopt;
}

QString IcfCoefficientSetProblem(int number, const QString& nam, const QString& a2) {
  if (!readsAsZero(a2)) return QString();
  return QStringLiteral("Scattering set %1 (\"%2\") is given by coefficients, but its "
                        "coefficient A2 is 0 (\"%3\"): the engine would read the "
                        "coefficients as a table of (Posi, Scat) pairs. Give A2 a value "
                        "other than 0, or enter the set as pairs.")
      .arg(number)
      .arg(nam, a2);
}

QStringList IcfCountsLineOverflow(const QString& formulaUnits, const QString* afqpa,
                                  const std::array<QString, 3>& prefDir) {
  QStringList overflow;
  const auto check = [&overflow](const QString& written, const QString& typed, int width,
                                 const char* name, bool real) {
    if (written.size() <= width) return;
    overflow << QStringLiteral("%1: a number that fits %2 columns%3 (typed: \"%4\")")
                    .arg(QLatin1String(name))
                    .arg(width)
                    .arg(real ? QStringLiteral(", its decimal point included") : QString())
                    .arg(typed);
  };
  check(formulaUnits.trimmed(), formulaUnits, 4, "Number of formula units in the unit cell", false);
  if (afqpa) check(IcfRealText(*afqpa), *afqpa, 7, "Particle absorption factor", true);
  const char* const boxes[] = {"Preferred orientation direction, first input box",
                               "Preferred orientation direction, second input box",
                               "Preferred orientation direction, third input box"};
  for (std::size_t i = 0; i < prefDir.size(); ++i)
    check(IcfRealText(prefDir[i]), prefDir[i], 4, boxes[i], true);
  return overflow;
}

QStringList ComposeIcf(const IcfGlobals& globals, const Amostra& sample,
                       const CodewordTable& table) {
  return Composer(globals, sample, table).compose();
}

QString IcfText(const QStringList& lines) {
  qsizetype size = 0;
  for (const QString& line : lines) size += line.size() + 2;
  QString text;
  text.reserve(size);
  for (const QString& line : lines) {
    text += line;
    text += QLatin1StringView("\r\n");
  }
  return text;
}

QByteArray IcfBytes(const QStringList& lines) { return IcfText(lines).toLatin1(); }
