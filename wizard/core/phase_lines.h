#pragma once
// The lines of one phase block of the ICF that the wizard composes: the three
// phase lines, four lines per atom, and the fourteen lines of the scale,
// profile, cell, orientation, mixing and Pearson asymmetry values with their
// codewords, in either engine dialect. Fields sit in the columns the engine
// reads; every real-valued field carries a decimal point, counts are whole
// numbers without blanks around them, names and symbols go in as typed. A
// text longer than its field is written whole and moves the rest of its line
// to the right.
#include "wizard/core/icf_lines.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace quarnel {

// What the phase window holds for one phase.
struct PhaseFields {
  QString name;          // phsnm
  QString atoms;         // n, #ATMS
  QString formulaUnits;  // fu, #FU
  std::array<QString, 3> prefDir; // pref1, pref2, pref3
  QString spaceGroup;    // symb
  QString afqpa;         // particle absorption factor (9807 only)
  QString weight;        // wtis, weight of the internal standard (9807 only)
};

// The lines of the missing-parameters list for the empty fields among the
// eight a phase needs (a text of blanks counts as filled), in window order,
// and then for an empty weight when `weightWritten` (the counts line of the
// internal-standard phase carries it in the 9807 dialect; the engine would
// read an empty one as 0).
QStringList missingPhaseFields(const PhaseFields& phase, bool weightWritten = false);

// The lines of the missing-parameters list for values the counts line
// cannot hold in their columns, which would push every later field one
// column right: the number of formula units, the particle absorption factor
// (9807 dialect only; the 9411 lines have no place for it) and the three
// orientation values, as the editor's writer checks them.
QStringList oversizedPhaseFields(const PhaseFields& phase, bool dialect9411);

// The number of atoms typed: a whole number of 0 or more, blanks around it
// allowed; nothing for any other text.
std::optional<int> atomCountOf(const QString& typed);

// True when step one's number of the internal-standard phase, as typed,
// names phase `phaseNumber`: compared as numbers, as the engine reads it
// from line 2 ("02" and " 2" name phase 2; "0" and a text that is no number
// name none).
bool isInternalStandard(const QString& isphase, const QString& phaseNumber);

// The name, counts and space-group lines of phase `phaseNumber`. In the 9807
// dialect the counts line of the internal-standard phase carries the weight.
std::vector<IcfLine> phaseLines(const PhaseFields& phase, const QString& phaseNumber, bool dialect9411,
                                bool internalStandard);

// What the atom window holds for one atom.
struct AtomFields {
  QString label;
  QString multiplicity; // M, written in the 9807 dialect only
  QString type;         // NTYP
  std::array<QString, 5> values;    // x, y, z, B, occupancy
  std::array<QString, 5> codewords; // cx, cy, cz, cb, cn
  std::array<QString, 6> betas;     // b11, b22, b33, b12, b13, b23
  std::array<QString, 6> betaCodewords;
};

// The four lines of one atom: values, their codewords, betas, their codewords.
std::vector<IcfLine> atomLines(const AtomFields& atom, bool dialect9411);

// The first further-parameters window: scale and overall B, the seven
// profile-width values (U, V, W, CT, Z, X, Y) and the cell, with codewords.
struct ScaleProfileCell {
  std::array<QString, 2> scale; // sf, q
  std::array<QString, 2> scaleCodewords;
  std::array<QString, 7> profile;
  std::array<QString, 7> profileCodewords;
  std::array<QString, 6> cell; // a, b, c, alpha, beta, gamma
  std::array<QString, 6> cellCodewords;
};
std::vector<IcfLine> scaleProfileCellLines(const ScaleProfileCell& values, bool dialect9411);

// The second window: G1, G2 and the asymmetry parameter, the mixing
// parameters of the low and of the high angle side, and the Pearson
// asymmetry factor, with codewords. The same in both dialects.
struct OrientationMixing {
  std::array<QString, 3> orientation; // g1, g2, p
  std::array<QString, 3> orientationCodewords;
  std::array<QString, 3> lowSide; // nal, nbl, ncl
  std::array<QString, 3> lowSideCodewords;
  std::array<QString, 3> highSide; // nah, nbh, nch
  std::array<QString, 3> highSideCodewords;
  QString pearsonAsymmetry; // a
  QString pearsonAsymmetryCodeword;
};
std::vector<IcfLine> orientationMixingLines(const OrientationMixing& values);

// The formula and the no-orientation value shown above G1 and G2 for the
// preferred-orientation function chosen in step one.
struct OrientationTexts {
  QString formula;
  QString noOrientation;
};
OrientationTexts orientationTexts(int orientationFunction);

// How the second window's mixing inputs are prepared for the profile chosen
// in step one. The seven inputs are NA, NB, NC of the low side, NA, NB, NC of
// the high side and the Pearson asymmetry factor, each with its codeword.
enum class MixingInput {
  Kept,        // text kept, enabled
  Empty,       // emptied, enabled
  NotUsed,     // ".0000" (codeword ".00"), disabled
};
struct MixingPreset {
  QString formula;       // Label12
  QString note;          // Label13
  bool lowSideCaption;   // "Low angle side of SP7:" shown
  std::array<MixingInput, 7> inputs;
};
MixingPreset mixingPreset(int profile);

} // namespace quarnel
