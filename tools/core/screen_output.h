#pragma once
// The engine's screen output as the log panel shows it: whole lines, read
// from its file "screen.dat" at once or from its standard output piece by
// piece as it arrives. Lines end with LF, CR LF or CR; no character of a line
// is lost, however long it is, and a last line without a line end is a line.
// Bytes are Latin-1: one byte, one character.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace quarnel {

// Splits a stream of bytes into lines as the pieces come; a CR at the end of
// one piece and an LF at the start of the next make one line end.
class OutputLineSplitter {
public:
  // The lines that these bytes complete.
  QStringList add(QByteArrayView bytes);
  // At the end of the stream: the last line when it had no line end.
  QStringList finish();

private:
  QByteArray pending_;
  bool afterCr_ = false;
};

// The lines of a whole "screen.dat"; an empty file has none.
QStringList ScreenOutputLines(QByteArrayView bytes);

} // namespace quarnel
