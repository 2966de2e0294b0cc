#include "wizard/core/first_block.h"

#include "wizard/core/icf_lines.h"

#include <algorithm>

namespace quarnel {

namespace {
QString number(std::size_t n) { return QString::number(static_cast<qulonglong>(n)); }

// "2" when the higher box is ticked, else "1" for the lower, else "0".
QChar level(bool two, bool one) { return two ? u'2' : one ? u'1' : u'0'; }

bool physicalBackground(const GlobalBlockValues& v) { return v.backgroundModel == 3; }

// The engine reads the background coefficients only for the backgrounds they
// describe: the refined polynomial and the physically based background.
bool backgroundCoefficients(const GlobalBlockValues& v) { return v.backgroundModel == 0 || v.backgroundModel == 3; }
} // namespace

std::optional<int> countValue(const QString& typed) {
  const QString t = typed.trimmed();
  qsizetype i = t.startsWith(u'+') ? 1 : 0;
  if (i >= t.size()) return std::nullopt;
  long long value = 0;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
    if (value > 1'000'000'000) return std::nullopt;
  }
  return static_cast<int>(value);
}

QString wavelengthWithPoint(const QString& typed) {
  if (typed.trimmed().isEmpty() || typed.contains(u'.') || typed.contains(u',')) return typed;
  return typed + u'.';
}

bool neutronJob(int jobType) { return jobType == 1 || jobType == 3; }

QStringList firstBlockLines(const FirstBlockValues& v) {
  QStringList lines;
  const bool v9411 = v.dialect9411;
  const bool calculationOnly = v.jobType == 2 || v.jobType == 3;

  lines << v.title;

  // Control integers.
  IcfLine l2;
  l2.choice(v.jobType).choice(v.profile).right(QString::number(v.phases), 4);
  if (v.background == 3)
    l2.text(QStringLiteral("  -1"));
  else if (v.background == 2)
    l2.right(number(v.backgroundPoints.size()), 4);
  else
    l2.choice(v.background);
  l2.right(number(v.excludedRegions.size()), 4)
      .right(QString::number(v.scatteringSets), 4)
      .choice(v.instrument)
      .choice(v.orientation);
  if (!v9411) l2.choice(v.asymmetry);
  // The engine numbers the roughness models from 1.
  if (v.roughness < 0)
    l2.choice(-1);
  else
    l2.right(QString::number(v.roughness + 1), 4);
  if (!v9411) l2.choice(v.dataFormat).integer(v.internalStandard, 4);
  if (v9411)
    l2.comment(28, QStringLiteral("LINE 2"));
  else
    l2.comment(9, QStringLiteral("LINE 2.1"));
  lines << l2.line();

  // The physically based background's absorption correction and background
  // module; a dialog left without a choice gives the engine's first item.
  if (v.background == 3)
    lines << IcfLine()
                 .choice(std::max(v.absorption, 0))
                 .choice(std::max(v.backgroundModule, 0))
                 .comment(49, QStringLiteral("LINE 2.2"))
                 .line();

  // Output flags.
  const OutputFlags& f = v.flags;
  IcfLine l3;
  if (v9411) {
    l3.flag(f.iot).flag(f.ipl).text(level(f.ipc2, f.ipc1)).flag(f.mat).flag(f.nxt).flag(f.lst);
    l3.flag(f.ecalst2).flag(f.ecalst3).flag(f.ipl1).flag(f.ipl2).text(level(f.iplst2, f.iplst1));
    l3.comment(57, QStringLiteral("LINE 3"));
  } else {
    l3.flag(f.iot).flag(f.ipl).text(f.ipc3 ? QStringLiteral("3") : QString(level(f.ipc2, f.ipc1)));
    l3.flag(f.mat).flag(f.nxt).text(QStringLiteral(" "));
    // Column 11 stays "0": this dialect's wizard writes no plot-control line.
    l3.flag(f.lst).flag(f.ecalst2).flag(f.ecalst3).flag(f.ipl1).text(QStringLiteral("0 "));
    l3.text(level(f.iplst2, f.iplst1)).flag(f.ploss).flag(f.plcal).flag(f.plpol).flag(f.plcom);
    l3.text(QStringLiteral(" ")).flag(f.pldis).flag(f.plam).flag(f.plotbig);
    l3.comment(36, QStringLiteral("LINE 3"));
  }
  lines << l3.line();

  // Wavelengths and instrument constants.
  IcfLine l4;
  for (int i = 0; i < (v9411 ? 8 : 9); ++i) l4.real(v.instrument9[static_cast<std::size_t>(i)], 8);
  if (v9411) l4.comment(4, QStringLiteral("LINE 4"));
  lines << l4.line();

  // Cycles, convergence, relaxation, and the range of a calculated pattern.
  IcfLine l5;
  l5.integer(v.cycles[0], 4); // the number of cycles, a whole number
  for (std::size_t i = 1; i < v.cycles.size(); ++i) l5.real(v.cycles[i], 4);
  if (calculationOnly) {
    for (const QString& r : v.range) l5.real(r, 8);
    l5.comment(9, QStringLiteral("CYCLS EPS RELAX P_CALC"));
  } else {
    l5.comment(33, QStringLiteral("CYCLS EPS RELAX P_CALC"));
  }
  lines << l5.line();

  if (v.background == 2)
    for (const TextPair& p : v.backgroundPoints) lines << IcfLine().real(p.first, 8).real(p.second, 8).line();
  for (const TextPair& r : v.excludedRegions) lines << IcfLine().real(r.first, 8).real(r.second, 8).line();
  return lines;
}

QStringList globalBlockLines(const GlobalBlockValues& v) {
  QStringList lines;
  lines << IcfLine().right(v.refinedCount, 8).comment(49, QStringLiteral("PARAMS REFINED")).line();
  IcfLine values, codewords;
  for (const QString& s : v.values) values.real(s, 8);
  for (const QString& s : v.codewords) codewords.codeword(s, 8);
  lines << values.comment(1, QStringLiteral("ZER DISP TRANS p q r t")).line();
  lines << codewords.comment(1, QStringLiteral("CODEWORDS")).line();
  if (physicalBackground(v)) {
    IcfLine mono, monoCodewords;
    for (const QString& s : v.monochromator) mono.real(s, 8);
    for (const QString& s : v.monochromatorCodewords) monoCodewords.codeword(s, 8);
    lines << mono.comment(33, QStringLiteral("AM MON1 MON2")).line();
    lines << monoCodewords.comment(33, QStringLiteral("CODEWORDS")).line();
  }
  if (!backgroundCoefficients(v)) return lines;
  IcfLine back, backCodewords;
  for (const QString& s : v.background) back.real(s, 9);
  for (const QString& s : v.backgroundCodewords) backCodewords.codeword(s, 9);
  lines << back.comment(3, QStringLiteral("BACKGROUND")).line();
  lines << backCodewords.comment(3, QStringLiteral("CODEWORDS")).line();
  return lines;
}

QStringList globalBlockCodewords(const GlobalBlockValues& v) {
  QStringList codewords;
  for (const QString& s : v.codewords) codewords << s;
  if (physicalBackground(v))
    for (const QString& s : v.monochromatorCodewords) codewords << s;
  if (backgroundCoefficients(v))
    for (const QString& s : v.backgroundCodewords) codewords << s;
  return codewords;
}

QString scatteringSetHeader(const QString& nam, const QString& dfp, const QString& dfpp, const QString& aw) {
  return IcfLine().left(nam, 4).real(dfp, 8).real(dfpp, 8).real(aw, 8).line();
}

QString neutronScatteringSet(const QString& nam, const QString& dfp, const QString& aw) {
  return IcfLine().left(nam, 4).real(dfp, 8).real(aw, 8).line();
}

QString scatteringCoefficients(const std::array<QString, 9>& coefficients) {
  IcfLine line;
  for (const QString& c : coefficients) line.real(c, 8);
  return line.line();
}

QString scatteringPoint(const QString& posi, const QString& scat) {
  return IcfLine().real(posi, 8).real(scat, 8).line();
}

} // namespace quarnel
