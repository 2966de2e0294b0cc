#pragma once
// How the wizard composes the lines of the ICF it builds. A line is one text
// built from left to right, field after field, with nothing between fields;
// the finished line goes into the wizard's ICF text as one new last line.
// Values are written exactly as their controls hold them: no conversion to a
// number, no change of the decimal separator, no trimming.
//
//   IcfLine line;
//   line.choice(jobType).choice(profile).right(phases, 4).comment(9, "LINE 2.1");
//   appendIcfLine(line.text());
#include <QString>
#include <QStringList>
#include <array>

namespace quarnel {

class IcfLine {
public:
  // The text as it stands, with no width.
  IcfLine& text(const QString& value);
  // Right-justified in `width` columns (the R4, R8 and R9 fields): blanks in
  // front of a shorter text; a text of `width` or more characters is written
  // whole and moves every later field to the right; an empty text gives
  // `width` blanks.
  IcfLine& right(const QString& value, int width);
  // Left-justified in `width` columns: blanks after a shorter text; a longer
  // text is written whole.
  IcfLine& left(const QString& value, int width);
  // A real-valued field right-justified in `width` columns, in the form the
  // engine must read: blanks around it dropped, "," turned into "." and a
  // point added where there is none ("2" gives "2."), since the engine reads
  // a real without a point as having implied decimals. An empty text gives
  // `width` blanks.
  IcfLine& real(const QString& typed, int width);
  // A whole-number field (a count) right-justified in `width` columns, with
  // the blanks around the typed text dropped (a blank after the digits would
  // be read as a zero).
  IcfLine& integer(const QString& typed, int width);
  // A codeword field: a real-valued field as above, whose text is also kept
  // in codewords(), so that the ICF text window knows which parameters the
  // lines refine.
  IcfLine& codeword(const QString& typed, int width);
  // A radio group's chosen item (choiceField).
  IcfLine& choice(int itemIndex);
  // One character for a check box: "1" ticked, "0" not.
  IcfLine& flag(bool ticked);
  // The comment that ends a line: `blanks` blanks and the label.
  IcfLine& comment(int blanks, const QString& label);

  const QString& line() const { return line_; }
  // The texts of the codeword fields, in the order they were added.
  const QStringList& codewords() const { return codewords_; }

private:
  QString line_;
  QStringList codewords_;
};

// Four columns for a radio group's chosen item: three blanks and the index
// counted from 0, or two blanks and "-1" when no item is chosen.
QString choiceField(int itemIndex);

// The plotter window's two lines (engine dialect 9411).
// Line-printer scales: the counts per character of the observed and
// calculated curves and of the difference curve, each right-justified in 8.
// The engine divides by both: they are whole numbers of 1 or more
// (IcfWholeNumber).
QString linePrinterLine(int iscale, int idif);
// Plot controls: the chosen item of each of the five groups (observed,
// calculated, reflection markers, difference, background) as a decimal
// number, then 4 blanks, the expansion factor `expand` as a real-valued field
// (IcfLine::real) right-justified in 8, 40 blanks and "CALCOMP INFO".
QString calcompLine(const std::array<int, 5>& choices, const QString& expand);

} // namespace quarnel
