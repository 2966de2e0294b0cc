#include "editor/core/icf_reader.h"

#include "editor/core/number_text.h"

#include <QFile>

#include <algorithm>

namespace {

bool isBlank(QChar c) { return c.unicode() <= 0x20; }

// The text without every character up to and including the blank (blanks,
// tabs, other control characters) at both ends.
QString trimText(const QString& s) {
  int b = 0;
  int e = static_cast<int>(s.size());
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

// Columns s..e (1-based, inclusive) of a line, clipped at its end.
QString columns(const QString& line, int s, int e) { return SubText(line, s, e - s + 1); }
// The same, trimmed (one copy, of the trimmed text only).
QString field(const QString& line, int s, int e) {
  const int n = static_cast<int>(line.size());
  int b = s - 1;
  int end = std::min(e, n);
  if (b < 0) b = 0;
  while (b < end && isBlank(line[b])) ++b;
  while (end > b && isBlank(line[end - 1])) --end;
  return b < end ? line.mid(b, end - b) : QString();
}

bool allBlank(const QString& s) {
  for (QChar c : s)
    if (!isBlank(c)) return false;
  return true;
}

// Blank-separated words of a line.
QStringList words(const QString& line) {
  QStringList out;
  int i = 0;
  const int n = static_cast<int>(line.size());
  while (i < n) {
    while (i < n && isBlank(line[i])) ++i;
    const int b = i;
    while (i < n && !isBlank(line[i])) ++i;
    if (i > b) out << line.mid(b, i - b);
  }
  return out;
}

QString rightTrimmed(const QString& s) {
  int e = static_cast<int>(s.size());
  while (e > 0 && isBlank(s[e - 1])) --e;
  return s.left(e);
}

// The lines of the file: a line ends at LF, CR LF or CR; a last line without
// an end still counts.
std::vector<QString> splitLines(const QString& text) {
  std::vector<QString> lines;
  const int n = static_cast<int>(text.size());
  int start = 0;
  for (int i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c == u'\n' || c == u'\r') {
      lines.push_back(text.mid(start, i - start));
      if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.push_back(text.mid(start));
  return lines;
}

static_assert(std::tuple_size_v<IcfPhaseCodewords> == Fase::kValueCount - Fase::kFirstRefinable);
static_assert(std::tuple_size_v<IcfAtomCodewords> == Atomo::kRefinableCount);

const QString kTitles[4] = {QStringLiteral("Phase"), QStringLiteral("Atom"),
                            QStringLiteral("Parameter"), QStringLiteral("Value")};

bool isRightAngle(const QString& t) {
  return t == QStringLiteral("90.000") || t == QStringLiteral("90.0000");
}

class Parser {
public:
  explicit Parser(const QByteArray& bytes)
      : lines_(splitLines(QString::fromLatin1(bytes))), textSize_(bytes.size()) {}

  IcfDocument parse();

private:
  // --- lines ----------------------------------------------------------------
  bool atEnd() const { return pos_ >= lines_.size(); }
  const QString& peek() const { return lines_[pos_]; }
  // `what` names the line expected: a text, or a function that composes it
  // (called only when the file ends, so that reading builds no messages).
  template <class What>
  const QString& next(const What& what) {
    if (atEnd()) {
      if (pos_ == 0) throw IcfReadError(QStringLiteral("The file is empty."));
      throw IcfReadError(QStringLiteral("The file ends after line %1, before %2.")
                             .arg(static_cast<qulonglong>(pos_))
                             .arg(describe(what)));
    }
    return lines_[pos_++];
  }
  static QString describe(const QString& what) { return what; }
  template <class F>
  static QString describe(const F& what) {
    return what();
  }
  int lineNumber() const { return static_cast<int>(pos_); }

  [[noreturn]] void fail(const QString& problem) const {
    throw IcfReadError(QStringLiteral("Line %1: %2").arg(lineNumber()).arg(problem));
  }
  int toInt(const QString& text) const {
    try {
      return StrToInt(text);
    } catch (const ConvertError& e) {
      fail(e.message());
    }
  }

  // --- parts ------------------------------------------------------------------
  void line2();
  void line3();
  void pairLines(int count, std::vector<IcfPair>& into, const QString& what);
  void scatteringSets(int count);
  void refinedCount();
  void globalCodewords(const QString& line, const std::vector<std::pair<int, int>>& ranges,
                       std::initializer_list<const char*> names);
  void phase(int p);
  void atom(int p, int a, Fase& phase, std::vector<IcfAtomCodewords>& codewords);
  void plotLine();

  // --- codewords ----------------------------------------------------------------
  // Number of a codeword read from the file: 0 for a fixed value (".00", an
  // empty field, a codeword without a number); raises for a number outside
  // 1..MAXS (negative only where allowed).
  template <class What>
  int codewordNumber(const QString& t, const What& what, bool negativeAllowed) const;
  void fileRow(int n, int phase, int atom, const QString& name, const QString& codeword);
  void fileOccupancyLink(int n, int phase, int atom, const QString& codeword);

  std::vector<QString> lines_;
  qsizetype textSize_ = 0;
  std::size_t pos_ = 0;
  IcfDocument doc_;
  IcfGlobals& g_ = doc_.globals;
  int maxs_ = 0;
  int jobType_ = 0;
  int phaseCount_ = 0;
  int backgroundField_ = 0;
  int regionCount_ = 0;
  int setCount_ = 0;
  // Rows whose occupancy link was read from a negative codeword before the
  // positive partner filed the row: the partner keeps the link's name.
  std::vector<char> pendingLink_;
};

template <class What>
int Parser::codewordNumber(const QString& t, const What& what, bool negativeAllowed) const {
  if (t.isEmpty()) return 0;
  int n = 0;
  try {
    n = CodewordNumber(t);
  } catch (const ConvertError& e) {
    fail(QStringLiteral("%1 (codeword of %2)").arg(e.message(), describe(what)));
  }
  if (n == 0) return 0;
  if ((n < 0 && !negativeAllowed) || n > maxs_ || n < -maxs_)
    fail(QStringLiteral("the codeword '%1' of %2 names parameter %3, but the file refines "
                        "parameters 1 to %4 only.")
             .arg(t, describe(what))
             .arg(n)
             .arg(maxs_));
  return n;
}

void Parser::fileRow(int n, int phase, int atom, const QString& name, const QString& codeword) {
  CodewordRow& row = doc_.codewordRows[static_cast<std::size_t>(n)];
  const QString phaseText = QString::number(phase);
  if (pendingLink_[static_cast<std::size_t>(n)] && row.phase == phaseText && atom >= 0) {
    // The partner with the negative codeword came first: keep its link.
    pendingLink_[static_cast<std::size_t>(n)] = 0;
    row.atom = QString::number(atom);
    row.value = codeword;
    return;
  }
  pendingLink_[static_cast<std::size_t>(n)] = 0;
  row = CodewordRow{phaseText, QString::number(atom), name, codeword};
}

void Parser::fileOccupancyLink(int n, int phase, int atom, const QString& codeword) {
  CodewordRow& row = doc_.codewordRows[static_cast<std::size_t>(n)];
  const QString link = QStringLiteral("occ") + QString::number(atom);
  const QString phaseText = QString::number(phase);
  if (row.phase.isEmpty() && row.atom.isEmpty() && row.parameter.isEmpty()) {
    // The partner with the positive codeword comes later (or never): the
    // row holds the link and the positive codeword until the partner fills
    // in its atom.
    QString positive = codeword;
    if (positive.startsWith(u'-')) positive.remove(0, 1);
    row = CodewordRow{phaseText, QString(), link, positive};
    pendingLink_[static_cast<std::size_t>(n)] = 1;
    return;
  }
  // The partner filed the row before: it keeps its indexes and codeword.
  if (row.phase == phaseText) row.parameter = link;
}

// ---------------------------------------------------------------------------

struct Choice {
  int* target;
  int low;
  int high;
  const char* what;
};

void Parser::line2() {
  const QString& line = next(QStringLiteral("line 2 (the control numbers)"));
  const QStringList w = words(line);
  int f[12] = {};
  for (int i = 0; i < 12; ++i) {
    if (i >= w.size())
      fail(QStringLiteral("twelve whole numbers are expected, the line holds %1.").arg(i));
    f[i] = toInt(w[i]);
  }
  jobType_ = f[0];
  phaseCount_ = f[2];
  backgroundField_ = f[3];
  g_.optjobtyp = f[0];
  g_.optnprof = f[1];
  if (phaseCount_ < 0) fail(QStringLiteral("the number of phases, %1, is negative.").arg(f[2]));
  g_.Label49 = QString::number(phaseCount_);
  if (backgroundField_ >= 2)
    g_.optnbckgd = 2;
  else if (backgroundField_ >= 0)
    g_.optnbckgd = backgroundField_;
  else
    g_.optnbckgd = 3;
  regionCount_ = f[4] > 0 ? f[4] : 0;
  setCount_ = f[5] > 0 ? f[5] : 0;
  g_.optinstrm = f[6];
  g_.optipref = f[7];
  g_.optasym = f[8];
  g_.optiabsr = f[9] - 1;
  g_.optidata = f[10];
  const Choice choices[] = {
      {&g_.optjobtyp, 0, 3, "job type"},
      {&g_.optnprof, 0, 7, "profile function"},
      {&g_.optinstrm, 0, 1, "instrument"},
      {&g_.optipref, 0, 1, "preferred-orientation function"},
      {&g_.optasym, 0, 1, "asymmetry model"},
      {&g_.optiabsr, 0, 3, "surface-roughness model"},
      {&g_.optidata, 0, 7, "data-file format"},
  };
  for (const Choice& c : choices) {
    const int shown = c.target == &g_.optiabsr ? *c.target + 1 : *c.target;
    const int low = c.target == &g_.optiabsr ? c.low + 1 : c.low;
    const int high = c.target == &g_.optiabsr ? c.high + 1 : c.high;
    if (*c.target < c.low || *c.target > c.high)
      fail(QStringLiteral("the %1 %2 is not one of %3 to %4.")
               .arg(QString::fromLatin1(c.what))
               .arg(shown)
               .arg(low)
               .arg(high));
  }
  // The internal-standard phase: columns 45-48 decide; blank means none.
  g_.internalStandardPhase = f[11];
  const QString isp = field(line, 45, 48);
  g_.internalStandardPhase = isp.isEmpty() ? 0 : toInt(isp);
}

void Parser::line3() {
  const QString& line = next(QStringLiteral("line 3 (the output flags)"));
  const auto one = [&](int column) { return SubText(line, column, 1) == QStringLiteral("1"); };
  g_.iot = one(1);
  g_.ipl = one(2);
  doc_.phaseOutputFlag = line.size() >= 3 ? line[2] : QChar();
  if (doc_.phaseOutputFlag == u'1') {
    g_.ipc1 = true;
    g_.ipc2 = false;
  } else if (doc_.phaseOutputFlag == u'2') {
    g_.ipc2 = true;
    g_.RadioButton3 = true;
    g_.RadioButton4 = false;
  } else if (doc_.phaseOutputFlag == u'3') {
    g_.ipc2 = true;
    g_.RadioButton3 = false;
    g_.RadioButton4 = true;
  }
  g_.mat = one(4);
  g_.nxt = one(5);
  g_.lst = one(7);
  g_.ecalst2 = one(8);
  g_.ecalst3 = one(9);
  g_.ipl1 = one(10);
  g_.ipl2 = one(11);
  const QString c13 = SubText(line, 13, 1);
  g_.iplst1 = !c13.isEmpty() && c13[0] > u'0';
  g_.iplst2 = c13 == QStringLiteral("2");
  g_.ploss = one(14);
  g_.plcal = one(15);
  g_.plpol = one(16);
  g_.plcom = one(17);
  g_.pldis = one(19);
  g_.plam = one(20);
  g_.plotbig = one(21);
}

void Parser::pairLines(int count, std::vector<IcfPair>& into, const QString& what) {
  into.clear();
  for (int k = 1; k <= count; ++k) {
    const QString& line =
        next([&] { return QStringLiteral("%1 %2 of %3").arg(what).arg(k).arg(count); });
    const QStringList w = words(line);
    QString first, second;
    if (w.size() >= 2) {
      first = w[0];
      second = w[1];
    } else if (line.size() > 8) {
      // Two 8-column fields that touch.
      first = field(line, 1, 8);
      second = field(line, 9, 16);
    }
    if (first.isEmpty() || second.isEmpty())
      fail(QStringLiteral("%1 %2 needs two values.").arg(what).arg(k));
    into.push_back(IcfPair{ToICFDecimal(first), ToICFDecimal(second)});
  }
}

void Parser::scatteringSets(int count) {
  g_.scatteringSets.clear();
  if (count <= 0) return;
  // Files of the older layout announce their sets without holding them:
  // line 6 follows at once.
  if (!atEnd() && peek().contains(QStringLiteral("PARAMS REFINED"))) {
    doc_.olderLayout = true;
    return;
  }
  doc_.hasScatteringSetLines = true;
  const bool neutron = jobType_ == 1 || jobType_ == 3;
  for (int s = 1; s <= count; ++s) {
    const auto what = [s, count] {
      return QStringLiteral("scattering set %1 of %2").arg(s).arg(count);
    };
    const QString& head = next(what);
    IcfScatteringSet set;
    set.nam = field(head, 1, 4);
    set.dfp = field(head, 5, 12);
    if (neutron) {
      set.mode = QStringLiteral("1");
      set.aw = field(head, 13, 20);
      g_.scatteringSets.push_back(set);
      continue;
    }
    set.dfpp = field(head, 13, 20);
    set.aw = field(head, 21, 28);
    const QString& second = next(what);
    // A coefficient line holds nine 8-column fields; a table holds pairs of
    // two fields and ends with "-100".
    const auto isEnd = [](const QString& line) { return trimText(line) == QStringLiteral("-100"); };
    if (!isEnd(second) && (second.size() > 16 || !allBlank(columns(second, 17, 80)))) {
      set.mode = QStringLiteral("1");
      set.a1 = field(second, 1, 8);
      set.b1 = field(second, 9, 16);
      set.a2 = field(second, 17, 24);
      set.b2 = field(second, 25, 32);
      set.a3 = field(second, 33, 40);
      set.b3 = field(second, 41, 48);
      set.a4 = field(second, 49, 56);
      set.b4 = field(second, 57, 64);
      set.c = field(second, 65, 72);
    } else {
      set.mode = QStringLiteral("0");
      for (const QString* line = &second; !isEnd(*line); line = &next(what))
        set.pairs.push_back(IcfPair{field(*line, 1, 8), field(*line, 9, 16)});
    }
    g_.scatteringSets.push_back(set);
  }
}

void Parser::refinedCount() {
  const QString& line = next(QStringLiteral("line 6 (the number of refined parameters)"));
  doc_.maxsText = field(line, 1, 8);
  maxs_ = toInt(doc_.maxsText);
  if (maxs_ < 0)
    fail(QStringLiteral("the number of refined parameters, %1, is negative.").arg(maxs_));
  // Every refined parameter needs a codeword of at least two characters in
  // the file: a larger count is no count of this file.
  if (static_cast<qsizetype>(maxs_) > textSize_)
    fail(QStringLiteral("the number of refined parameters, %1, is more than the file can hold.")
             .arg(maxs_));
  doc_.codewordRows.assign(static_cast<std::size_t>(maxs_) + 1, CodewordRow{});
  doc_.codewordRows[0] = CodewordRow{kTitles[0], kTitles[1], kTitles[2], kTitles[3]};
  pendingLink_.assign(static_cast<std::size_t>(maxs_) + 1, 0);
}

void Parser::globalCodewords(const QString& line, const std::vector<std::pair<int, int>>& ranges,
                             std::initializer_list<const char*> names) {
  std::size_t i = 0;
  for (const char* n : names) {
    const QString name = QString::fromLatin1(n);
    const QString t = field(line, ranges[i].first, ranges[i].second);
    ++i;
    doc_.globalCodewords.emplace_back(name, t);
    const int number = codewordNumber(
        t, [&] { return QStringLiteral("\"%1\"").arg(name); }, false);
    if (number > 0) fileRow(number, -1, -1, name, t);
  }
}

void Parser::phase(int p) {
  const int k = p - 1;
  Fase f(p);
  for (int flag = 0; flag < Fase::kFlagCount; ++flag) f.setFlag(flag, 0);
  IcfPhaseCodewords codewords;
  std::vector<IcfAtomCodewords> atomCodewords;
  const auto which = [p] { return QStringLiteral("phase %1").arg(p); };

  // P1: the name, before "PHASE NUMBER" (which a long name pushes right).
  const QString& p1 = next([&] { return QStringLiteral("the name line of %1").arg(which()); });
  const qsizetype mark = p1.lastIndexOf(QStringLiteral("PHASE NUMBER"));
  f.setName(mark >= 57 ? trimText(p1.left(mark)) : field(p1, 1, 57));

  // P2: counts, AFQPA, preferred orientation, internal-standard weight. The
  // engine's columns leave column 16 blank; the older layout ends AFQPA
  // there.
  const QString& p2 = next([&] { return QStringLiteral("the count line of %1").arg(which()); });
  f.setAtomCountText(field(p2, 1, 4));
  const int atoms = toInt(f.getAtomCountText());
  if (atoms < 0) fail(QStringLiteral("the number of atoms, %1, is negative.").arg(atoms));
  f.setFormulaUnits(field(p2, 5, 8));
  if (SubText(p2, 16, 1).isEmpty() || isBlank(p2[15])) {
    f.setAfqpa(field(p2, 9, 15));
    f.setPrefDir1(field(p2, 17, 20));
    f.setPrefDir2(field(p2, 21, 24));
    f.setPrefDir3(field(p2, 25, 28));
    f.setWtis(field(p2, 29, 35));
  } else {
    doc_.olderLayout = true;
    f.setAfqpa(field(p2, 9, 16));
    f.setPrefDir1(field(p2, 17, 21));
    f.setPrefDir2(field(p2, 22, 26));
    f.setPrefDir3(field(p2, 27, 31));
    f.setWtis(field(p2, 32, 38));
  }

  // P3: space group.
  f.setSpaceGroup(field(
      next([&] { return QStringLiteral("the space-group line of %1").arg(which()); }), 1, 57));

  // The atoms; a phase without atoms has one empty line instead.
  for (int a = 1; a <= atoms; ++a) atom(p, a, f, atomCodewords);
  if (atoms == 0) {
    if (!atEnd() && allBlank(peek()))
      ++pos_;
    else
      doc_.olderLayout = true;
  }

  // P4 to P17: value lines and their codeword lines.
  struct Block {
    int count;
    int values[7];
    const char* what;
  };
  static const Block blocks[] = {
      {2, {Fase::kScale, Fase::kOverallB}, "scale line"},
      {7,
       {Fase::kFwhmU, Fase::kFwhmV, Fase::kFwhmW, Fase::kFwhmCT, Fase::kFwhmZ, Fase::kFwhmX,
        Fase::kFwhmY},
       "profile line"},
      {6,
       {Fase::kCellA, Fase::kCellB, Fase::kCellC, Fase::kCellAlpha, Fase::kCellBeta,
        Fase::kCellGamma},
       "cell line"},
      {3, {Fase::kG1, Fase::kG2, Fase::kAsymmetry}, "preferred-orientation line"},
      {3, {Fase::kNaLow, Fase::kNbLow, Fase::kNcLow}, "low-angle mixing line"},
      {3, {Fase::kNaHigh, Fase::kNbHigh, Fase::kNcHigh}, "high-angle mixing line"},
      {1, {Fase::kSp7}, "Pearson asymmetry line"},
  };
  int numbers[Fase::kValueCount] = {};
  for (const Block& b : blocks) {
    const char* what = b.what;
    const QString& values = next(
        [&] { return QStringLiteral("the %1 of %2").arg(QString::fromLatin1(what), which()); });
    // Every field of these lines is 8 columns wide.
    for (int i = 0; i < b.count; ++i) f.setText(b.values[i], field(values, 1 + 8 * i, 8 + 8 * i));
    const QString& codes = next([&] {
      return QStringLiteral("the codewords of the %1 of %2")
          .arg(QString::fromLatin1(what), which());
    });
    for (int i = 0; i < b.count; ++i) {
      const int v = b.values[i];
      const QString t = field(codes, 1 + 8 * i, 8 + 8 * i);
      const auto name = [v] { return QString::fromLatin1(Fase::codewordName(v)); };
      codewords[static_cast<std::size_t>(v - Fase::kFirstRefinable)] = t;
      const int n = codewordNumber(
          t, [&] { return QStringLiteral("\"%1\" of %2").arg(name(), which()); }, false);
      numbers[v] = n;
      const int flag = Fase::flagOfValue(v);
      if (n > 0) {
        fileRow(n, k, -1, name(), t);
        f.setFlag(flag, 1);
        f.setText(v + Fase::kMultiplierOffset, CodewordMultiplier(t));
      }
    }
    if (b.values[0] == Fase::kCellA) {
      // Tied cell parameters: one row under one codeword number.
      const int na = numbers[Fase::kCellA];
      const int nb = numbers[Fase::kCellB];
      const int nc = numbers[Fase::kCellC];
      const int ng = numbers[Fase::kCellGamma];
      if (na > 0 && nb == na) {
        QString tie;
        if (nc == na) {
          const bool rightAngles = isRightAngle(f.getCellAlpha()) &&
                                   isRightAngle(f.getCellBeta()) && isRightAngle(f.getCellGamma());
          tie = rightAngles ? QStringLiteral("a b c") : QStringLiteral("a b c t");
        } else if (ng == na) {
          tie = QStringLiteral("a b g");
        } else {
          tie = QStringLiteral("a b");
        }
        doc_.codewordRows[static_cast<std::size_t>(na)].parameter = tie;
      }
    }
  }
  doc_.sample.fases.push_back(std::move(f));
  doc_.phaseCodewords.push_back(std::move(codewords));
  doc_.atomCodewords.push_back(std::move(atomCodewords));
}

void Parser::atom(int p, int a, Fase& f, std::vector<IcfAtomCodewords>& codewordsOut) {
  const int k = p - 1;
  const int j = a - 1;
  const auto which = [a, p] { return QStringLiteral("atom %1 of phase %2").arg(a).arg(p); };
  Atomo at(a);
  IcfAtomCodewords codewords;

  const QString& a1 = next([&] { return QStringLiteral("the first line of %1").arg(which()); });
  if (!SubText(a1, 5, 1).isEmpty() && !isBlank(a1[4])) {
    // A label longer than 4 characters (older layout: label in columns 1-7,
    // multiplicity in 8-9).
    doc_.olderLayout = true;
    at.setLabel(field(a1, 1, 7));
    at.setMultiplicity(field(a1, 8, 9));
  } else {
    at.setLabel(field(a1, 1, 4));
    at.setMultiplicity(field(a1, 6, 9));
  }
  at.setScatteringName(field(a1, 11, 16));
  at.setX(field(a1, 17, 24));
  at.setY(field(a1, 25, 32));
  at.setZ(field(a1, 33, 40));
  at.setIsoB(field(a1, 41, 48));
  at.setOccupancy(field(a1, 49, 56));

  int numbers[Atomo::kRefinableCount] = {};
  const auto file = [&](int r, const QString& t) {
    codewords[static_cast<std::size_t>(r)] = t;
    const auto name = [r] { return QString::fromLatin1(Atomo::codewordName(r)); };
    const bool occupancy = r == Atomo::rOccupancy;
    const int n = codewordNumber(
        t, [&] { return QStringLiteral("\"%1\" of %2").arg(name(), which()); }, occupancy);
    numbers[r] = n;
    if (n == 0) return;
    if (n > 0)
      fileRow(n, k, j, name(), t);
    else
      fileOccupancyLink(-n, k, j, t);
    at.setFlag(r, 1);
    at.setMultiplier(r, CodewordMultiplier(t));
  };

  const QString& a2 = next([&] { return QStringLiteral("the codeword line of %1").arg(which()); });
  file(Atomo::rX, field(a2, 17, 24));
  file(Atomo::rY, field(a2, 25, 32));
  file(Atomo::rZ, field(a2, 33, 40));
  {
    // Tied coordinates: one row under one codeword number.
    const int nx = numbers[Atomo::rX];
    const int ny = numbers[Atomo::rY];
    const int nz = numbers[Atomo::rZ];
    QString tie;
    int row = 0;
    if (nx > 0 && ny == nx && nz == nx)
      tie = QStringLiteral("x y z"), row = nx;
    else if (nx > 0 && ny == nx)
      tie = QStringLiteral("x y"), row = nx;
    else if (nx > 0 && nz == nx)
      tie = QStringLiteral("x z"), row = nx;
    else if (ny > 0 && nz == ny)
      tie = QStringLiteral("y z"), row = ny;
    if (row > 0) doc_.codewordRows[static_cast<std::size_t>(row)].parameter = tie;
  }
  file(Atomo::rIsoB, field(a2, 41, 48));
  file(Atomo::rOccupancy, field(a2, 49, 56));

  const QString& a3 = next([&] { return QStringLiteral("the beta line of %1").arg(which()); });
  const int betaTexts[] = {Atomo::kBeta11, Atomo::kBeta22, Atomo::kBeta33,
                           Atomo::kBeta12, Atomo::kBeta13, Atomo::kBeta23};
  for (int i = 0; i < 6; ++i) at.setText(betaTexts[i], field(a3, 1 + 8 * i, 8 + 8 * i));
  const QString& a4 =
      next([&] { return QStringLiteral("the beta codeword line of %1").arg(which()); });
  for (int i = 0; i < 6; ++i) file(Atomo::rBeta11 + i, field(a4, 1 + 8 * i, 8 + 8 * i));

  f.atomos.push_back(std::move(at));
  codewordsOut.push_back(std::move(codewords));
}

void Parser::plotLine() {
  if (!g_.ipl || atEnd()) {
    if (g_.ipl) doc_.olderLayout = true;
    return;
  }
  const QString& line = next(QStringLiteral("the line-printer plot line"));
  g_.iscale = field(line, 1, 8);
  g_.idif = field(line, 9, 16);
  doc_.hasPlotLine = true;
}

IcfDocument Parser::parse() {
  // Line 1: the title, at most 65 characters, not trimmed.
  g_.Ititle = next(QStringLiteral("line 1 (the title)")).left(65);
  line2();

  // Line 2.2 of the physically based background: the older layout goes on
  // with line 3, whose first five columns are flags.
  if (g_.optnbckgd == 3) {
    const QString& l = next(QStringLiteral("line 3 (the output flags)"));
    // Their comments tell the two apart; without comments, line 3 starts
    // with five flag columns and line 2.2 with a right-justified number.
    const QString head = columns(l, 1, 5);
    const QString tail = rightTrimmed(l);
    const bool line3 = tail.endsWith(QStringLiteral("LINE 3")) ||
                       (!tail.endsWith(QStringLiteral("LINE 2.2")) && head.size() == 5 &&
                        !std::any_of(head.begin(), head.end(), isBlank));
    if (line3) {
      --pos_;
      doc_.olderLayout = true;
    } else {
      const QStringList w = words(columns(l, 1, 57));
      if (w.size() < 2)
        fail(QStringLiteral("two choices of the physically based background are expected."));
      g_.optias = toInt(w[0]);
      g_.optfondo = toInt(w[1]);
      if (g_.optias < 0 || g_.optfondo < 0)
        fail(QStringLiteral("the choices of the physically based background are negative."));
      doc_.hasLine22 = true;
    }
  }
  line3();

  // Line 4: wavelengths and instrument constants.
  {
    const QString& l = next(QStringLiteral("line 4 (the wavelengths)"));
    QString* targets[] = {&g_.lambda1, &g_.lambda2, &g_.ratio, &g_.bkpos, &g_.wdt,
                          &g_.cthm,    &g_.tmr,     &g_.rlim,  &g_.sw};
    for (int i = 0; i < 9; ++i) *targets[i] = field(l, 1 + 8 * i, 8 + 8 * i);
  }
  // Line 5: cycles, convergence, relaxation, calculation range.
  {
    const QString& l = next(QStringLiteral("line 5 (the cycles)"));
    QString* targets[] = {&g_.mcycle, &g_.eps, &g_.relax1, &g_.relax2, &g_.relax3, &g_.relax4};
    for (int i = 0; i < 6; ++i) *targets[i] = field(l, 1 + 4 * i, 4 + 4 * i);
    g_.thmin = field(l, 25, 32);
    g_.step = field(l, 33, 40);
    g_.thmax = field(l, 41, 48);
  }
  if (backgroundField_ >= 2)
    pairLines(backgroundField_, g_.backgroundPoints, QStringLiteral("background point"));
  else
    g_.backgroundPoints.clear();
  pairLines(regionCount_, g_.excludedRegions, QStringLiteral("excluded region"));
  scatteringSets(setCount_);

  refinedCount();

  // Line 7 and 8: global parameters and their codewords.
  {
    const QString& l = next(QStringLiteral("line 7 (the global parameters)"));
    QString* targets[] = {&g_.zer, &g_.disp, &g_.transp, &g_.p, &g_.Edit14, &g_.r, &g_.t};
    for (int i = 0; i < 7; ++i) *targets[i] = field(l, 1 + 8 * i, 8 + 8 * i);
    const QString& c = next(QStringLiteral("line 8 (the codewords of the global parameters)"));
    globalCodewords(c, {{1, 8}, {9, 16}, {17, 24}, {25, 32}, {33, 40}, {41, 48}, {49, 56}},
                    {"zer", "disp", "transp", "p", "q", "r", "t"});
  }

  // After line 8: the am/mon lines (model 3), then lines 9 and 10 (models 0
  // and 3; older files have them under every model).
  const auto isBackgroundLine = [](const QString& l) {
    return rightTrimmed(l).endsWith(QStringLiteral("BACKGROUND"));
  };
  const int model = g_.optnbckgd;
  if (model == 3) {
    const QString& l = next(QStringLiteral("the am, mon1, mon2 line"));
    const bool amLine = !isBackgroundLine(l) && (l.contains(QStringLiteral("AM MON1 MON2")) ||
                                                 allBlank(columns(l, 25, 54)));
    if (amLine) {
      g_.am = field(l, 1, 8);
      g_.mon1 = field(l, 9, 16);
      g_.mon2 = field(l, 17, 24);
      const QString& c = next(QStringLiteral("the codewords of am, mon1, mon2"));
      globalCodewords(c, {{1, 8}, {9, 16}, {17, 24}}, {"am", "mon1", "mon2"});
      doc_.hasAmMonLines = true;
    } else {
      --pos_;
      doc_.olderLayout = true;
    }
  }
  bool background = model == 0 || model == 3;
  if (!background && !atEnd() && isBackgroundLine(peek())) {
    background = true;
    doc_.olderLayout = true;
  }
  if (background) {
    const QString& l = next(QStringLiteral("line 9 (the background coefficients)"));
    QString* targets[] = {&g_.back1, &g_.back2, &g_.back3, &g_.back4, &g_.back5, &g_.back6};
    std::vector<std::pair<int, int>> ranges;
    for (int i = 0; i < 6; ++i) {
      ranges.emplace_back(1 + 9 * i, 9 + 9 * i);
      *targets[i] = field(l, ranges.back().first, ranges.back().second);
    }
    const QString& c = next(QStringLiteral("line 10 (the codewords of the background)"));
    globalCodewords(c, ranges, {"back1", "back2", "back3", "back4", "back5", "back6"});
    doc_.hasBackgroundLines = true;
  }

  for (int p = 1; p <= phaseCount_; ++p) phase(p);
  plotLine();
  return std::move(doc_);
}

} // namespace

QString IcfDocument::globalCodeword(const QString& name) const {
  for (const auto& [n, t] : globalCodewords)
    if (n == name) return t;
  return QString();
}

IcfDocument ParseIcf(const QByteArray& bytes) { return Parser(bytes).parse(); }

IcfDocument ReadIcfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw IcfReadError(QStringLiteral("Cannot open file \"%1\": %2").arg(path, file.errorString()));
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw IcfReadError(QStringLiteral("Cannot read file \"%1\": %2").arg(path, file.errorString()));
  try {
    return ParseIcf(bytes);
  } catch (const IcfReadError& e) {
    throw IcfReadError(QStringLiteral("%1 (file \"%2\")").arg(e.message(), path));
  }
}

void FillCodewordTable(const IcfDocument& document, CodewordTable& table) {
  CodewordTable::Batch batch(table);
  table.cutToTitleRow();
  table.writeTitles();
  for (std::size_t r = 1; r < document.codewordRows.size(); ++r)
    table.appendRow(document.codewordRows[r]);
  table.setMaxsText(document.maxsText);
}
