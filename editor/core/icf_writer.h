#pragma once
// Composition of the whole Input Control File from the global values, the
// sample and the codeword table, in the fixed columns the refinement engine
// reads. Nothing here touches a window: the main window takes a snapshot of
// its controls (IcfGlobals) and shows the lines in its ICF page.
#include "editor/core/codeword_table.h"
#include "editor/core/icf_globals.h"
#include "editor/core/model.h"
#include "editor/core/text_convert.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <optional>

// A document that the file cannot carry as the user meant it (a refined
// parameter without a field, an impossible count, a label the engine would
// cut, ...). Nothing is composed.
class IcfCompositionError : public EditorError {
public:
  using EditorError::EditorError;
};

// The lines of the file, in order, without line ends. Raises
// IcfCompositionError for a document the file cannot carry, and ConvertError
// for a count or table cell that is not a number.
QStringList ComposeIcf(const IcfGlobals& globals, const Amostra& sample,
                       const CodewordTable& table);

// The lines as the file holds them: every line, the last one included,
// ended by CR LF.
QString IcfText(const QStringList& lines);
// The same as bytes, one byte per character (Latin-1).
QByteArray IcfBytes(const QStringList& lines);

// A real-valued field as the engine must read it: blanks around it dropped,
// "," turned into ".", and a point added where there is none (before an
// exponent: "1E-3" gives "1.E-3"; "2600" gives "2600."). The engine would
// read a real without a point as having implied decimals. An empty text
// stays empty (the engine reads blanks as zero).
QString IcfRealText(const QString& typed);

// A whole-number field as the engine must read it (the line-printer scales,
// the number of cycles): the number the text holds, blanks around it dropped
// (a blank after the digits would be read as a zero); nothing when the text
// is no whole number (StrToInt) or its number is below `least`.
std::optional<int> IcfWholeNumber(const QString& typed, int least);

// Why scattering set `number` (symbol `nam`), given by coefficients, cannot
// be written: the engine tells a line of coefficients from the first line of
// a table of (Posi, Scat) pairs by its third field, A2, and takes a line
// whose A2 reads as zero (blanks, "0", "00.0000", ...) for pairs. Empty when
// A2 is a number other than 0.
QString IcfCoefficientSetProblem(int number, const QString& nam, const QString& a2);

// The values of a phase's counts line that do not fit the columns the engine
// reads them from, which would push every later field of the line to the
// right: the number of formula units (4 columns, blanks around it dropped),
// the particle absorption factor (7 columns; pass none where the line has no
// place for it) and each orientation value (4 columns), the decimal point the
// file gives a real included. One description a value, in that order, such
// as "Particle absorption factor: a number that fits 7 columns, its decimal
// point included (typed: "0.123456")"; empty when all fit.
QStringList IcfCountsLineOverflow(const QString& formulaUnits, const QString* afqpa,
                                  const std::array<QString, 3>& prefDir);
