#pragma once
// A phase of the document as CIF text and back.
//
// Writing gives the small CIF that the structure viewer is started on: the
// cell, the space-group symbol and one atom-site row per atom, every value as
// the document holds it, except that an empty value is written "?" and a
// number's decimal comma ".", so that the viewer reads every column.
//
// Reading takes the line-oriented subset of CIF that the phase import
// understands, in the file's first data block: a fixed list of tags at the
// start of a line (after any blanks, exact case) with their value on the same
// line, and the rows of the loop whose tags include "_atom_site_label", one
// row a line.
#include "editor/core/model.h"
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The CIF text of one phase (Latin-1 bytes, every line ending CR LF). Without
// a phase only the three heading lines are written.
QByteArray PhaseCifText(const Fase* phase);

// One atom site as the import turns it into atom values.
struct CifAtomSite {
  QString label;        // upper case
  QString multiplicity; // standard uncertainty removed
  QString scatteringType;
  QString x, y, z;      // standard uncertainty removed
  QString occupancy;    // decimal point at column 3, four decimals, trimmed
};

// What a CIF text gives for a phase; a value the file lacks is absent.
struct CifPhaseData {
  std::optional<QString> name;
  std::optional<QString> cellA, cellB, cellC, cellAlpha, cellBeta, cellGamma;
  std::optional<QString> formulaUnits;
  std::optional<QString> spaceGroup;
  std::vector<CifAtomSite> atoms;
};

// Reads a CIF text (Latin-1 bytes, LF, CR LF or CR line ends). A row of the
// atom loop with fewer values than its loop has tags raises EditorError naming
// `fileName` and the line, since the columns can no longer be told apart.
CifPhaseData ReadCifPhase(const QByteArray& bytes, const QString& fileName);

// The phase number `number` built from what the file gave: the values of a
// new phase where the file has none, one atom per site with the displacement
// values of a cleared atom; a file without atom sites gives a phase without
// atoms. Raises EditorError naming `fileName` when the file gave none of the
// values at all.
Fase ImportedCifPhase(const CifPhaseData& data, int number, const QString& fileName);

// The scattering-type name for a CIF type symbol: a trailing charge sign goes
// before its digit (Fe3+ gives FE+3), a sign without a digit is a charge of one
// (Na+ gives NA+1), a trailing zero charge goes (O0+ gives O), and the result
// is in upper case.
QString CifScatteringType(const QString& symbol);
