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
