#include "wizard/core/phase_lines.h"

#include "editor/core/icf_writer.h"
#include "editor/core/text_convert.h"
#include "wizard/core/first_block.h"

namespace quarnel {

namespace {
const QString kBlank = QStringLiteral(" ");
// Columns of AFQPA on the counts line of the 9807 dialect (a blank follows).
constexpr int kAfqpaWidth = 7;
} // namespace

QStringList missingPhaseFields(const PhaseFields& p, bool weightWritten) {
  const std::pair<const QString*, const char*> required[] = {
      {&p.name, "Phase name and number"},
      {&p.atoms, "Number of atoms in the asymetric unit"},
      {&p.formulaUnits, "Number of formula units in the unit cell"},
      {&p.prefDir[0], "Preferred orientation direction, first input box"},
      {&p.prefDir[1], "Preferred orientation direction, second input box"},
      {&p.prefDir[2], "Preferred orientation direction, third input box"},
      {&p.spaceGroup, "Space group symbol"},
      {&p.afqpa, "Particle absorption factor"},
  };
  QStringList missing;
  for (const auto& [text, line] : required)
    if (text->isEmpty()) missing << QString::fromLatin1(line);
  if (weightWritten && p.weight.isEmpty()) missing << QStringLiteral("Weight of internal standard (%)");
  return missing;
}

QStringList oversizedPhaseFields(const PhaseFields& p, bool dialect9411) {
  return IcfCountsLineOverflow(p.formulaUnits, dialect9411 ? nullptr : &p.afqpa, p.prefDir);
}

std::optional<int> atomCountOf(const QString& typed) {
  try {
    const int n = StrToInt(typed.trimmed());
    if (n >= 0) return n;
  } catch (const ConvertError&) {
  }
  return std::nullopt;
}

bool isInternalStandard(const QString& isphase, const QString& phaseNumber) {
  const std::optional<int> standard = countValue(isphase);
  return standard && *standard > 0 && standard == countValue(phaseNumber);
}

std::vector<IcfLine> phaseLines(const PhaseFields& p, const QString& phaseNumber, bool dialect9411,
                                bool internalStandard) {
  std::vector<IcfLine> lines(3);
  lines[0].left(p.name, 57).text(QStringLiteral("PHASE NUMBER  ")).text(phaseNumber);

  // #ATMS 1-4, #FU 5-8; in the 9807 dialect AFQPA 9-15 and a blank; the
  // orientation 17-20, 21-24, 25-28 in both dialects; the weight 29-35.
  IcfLine& counts = lines[1];
  counts.integer(p.atoms, 4).integer(p.formulaUnits, 4);
  if (dialect9411)
    counts.text(QString(8, u' '));
  else
    counts.real(p.afqpa, kAfqpaWidth).text(kBlank);
  for (const QString& d : p.prefDir) counts.real(d, 4);
  if (dialect9411)
    counts.comment(29, QStringLiteral("#ATMS #FU    PREFDIR"));
  else if (internalStandard)
    counts.real(p.weight, 7).comment(22, QStringLiteral("#ATMS #FU AFQPA PREFDIR"));
  else
    counts.comment(29, QStringLiteral("#ATMS #FU AFQPA PREFDIR"));

  lines[2].left(p.spaceGroup, 57).text(QStringLiteral("SPACE GROUP"));
  return lines;
}

std::vector<IcfLine> atomLines(const AtomFields& a, bool dialect9411) {
  std::vector<IcfLine> lines(4);
  // Label 1-4; in the 9807 dialect M 6-9 and NTYP 11-14, in the 9411 dialect
  // NTYP 5-8; the coordinates from column 17 in both.
  IcfLine& values = lines[0];
  if (dialect9411)
    values.left(a.label, 4).left(a.type, 4).text(QString(8, u' '));
  else
    values.left(a.label, 4).text(kBlank).integer(a.multiplicity, 4).text(kBlank).left(a.type, 4).text(
        QStringLiteral("  "));
  for (const QString& v : a.values) values.real(v, 8);
  values.text(dialect9411 ? QStringLiteral("  x y z B N") : QStringLiteral("  LBL M NTYP x y z B So"));

  lines[1].text(QString(16, u' '));
  for (const QString& c : a.codewords) lines[1].codeword(c, 8);
  for (const QString& b : a.betas) lines[2].real(b, 8);
  lines[2].comment(10, QStringLiteral("BETAS"));
  for (const QString& c : a.betaCodewords) lines[3].codeword(c, 8);
  return lines;
}

std::vector<IcfLine> scaleProfileCellLines(const ScaleProfileCell& v, bool dialect9411) {
  std::vector<IcfLine> lines(6);
  for (const QString& s : v.scale) lines[0].real(s, 8);
  lines[0].comment(41, QStringLiteral("SCALE B(OVERALL)"));
  for (const QString& c : v.scaleCodewords) lines[1].codeword(c, 8);
  // The CT value is written in both dialects, though the 9411 comment does
  // not name it.
  for (const QString& s : v.profile) lines[2].real(s, 8);
  if (dialect9411)
    lines[2].comment(9, QStringLiteral("U V W Z X Y"));
  else
    lines[2].text(QStringLiteral(" U V W CT Z X Y"));
  for (const QString& c : v.profileCodewords) lines[3].codeword(c, 8);
  for (const QString& s : v.cell) lines[4].real(s, 8);
  lines[4].comment(9, QStringLiteral("CELL PARAMETERS"));
  for (const QString& c : v.cellCodewords) lines[5].codeword(c, 8);
  return lines;
}

std::vector<IcfLine> orientationMixingLines(const OrientationMixing& v) {
  std::vector<IcfLine> lines(8);
  for (const QString& s : v.orientation) lines[0].real(s, 8);
  lines[0].comment(33, QStringLiteral("PREF1 PREF2 RIET_ASYM"));
  for (const QString& c : v.orientationCodewords) lines[1].codeword(c, 8);
  for (const QString& s : v.lowSide) lines[2].real(s, 8);
  lines[2].comment(33, QStringLiteral("NA NB NC (MIX_PARAMS)"));
  for (const QString& c : v.lowSideCodewords) lines[3].codeword(c, 8);
  for (const QString& s : v.highSide) lines[4].real(s, 8);
  lines[4].comment(33, QStringLiteral("NA NB NC (HIGH SIDE)"));
  for (const QString& c : v.highSideCodewords) lines[5].codeword(c, 8);
  lines[6].real(v.pearsonAsymmetry, 8).comment(49, QStringLiteral("PEARSON ASYM.FACTOR"));
  lines[7].codeword(v.pearsonAsymmetryCodeword, 8);
  return lines;
}

OrientationTexts orientationTexts(int orientationFunction) {
  if (orientationFunction == 0)
    return {QStringLiteral("Icorr=Iobs(G2+(1-G2)*exp[-G1*Alphak^2]"),
            QStringLiteral("G1 = 0 for no preferred orientation")};
  return {QStringLiteral("Icorr=Iobs(G1^2*(cos Alphak)^2 + (1/G1)*(sin Alphak)^2)^-3/2"),
          QStringLiteral("G1 = 1.000 for no preferred orientation")};
}

MixingPreset mixingPreset(int profile) {
  using enum MixingInput;
  switch (profile) {
  case 5: // pseudo-Voigt: NA and NB of the low side only
    return {QStringLiteral("n = NA + NB*(2Ø)"), QStringLiteral("n is the mixing parameter"), false,
            {Kept, Kept, NotUsed, NotUsed, NotUsed, NotUsed, NotUsed}};
  case 4: // split Pearson VII
  case 6: // Pearson VII
    return {QStringLiteral("m = NA + NB/(2Ø) + NC/(2Ø)^2       (m = m or mL or mH)"),
            QStringLiteral("NA, NB and NC are refinable parameters"), true,
            {Empty, Empty, Empty, Empty, Empty, Empty, Empty}};
  default:
    return {QStringLiteral("The following parameters are only used when pseudo-Voigt or one of the Pearson VII "
                           "functions is selected"),
            QString(), true, {NotUsed, NotUsed, NotUsed, NotUsed, NotUsed, NotUsed, NotUsed}};
  }
}

} // namespace quarnel
